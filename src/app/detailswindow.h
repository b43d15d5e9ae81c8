#pragma once

#include "sizes/tiresize.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTableWidget;

namespace Rimwise {

class Form1;

// The details window: what the main window's pair of sizes does on the road, in
// miles and kilometres (dimensions and revolutions, the speedometer against the
// actual speed, the odometer and the calibrator's figure, engine speed and the
// final drive that restores it, a measured diameter for each tire, the
// four-wheel-drive caution, and the load and speed check). Every figure and text
// comes from the core (road/details.h); this only places them.
//
// It is modeless and follows the main window: after every refresh cycle it shows
// the current pair, and its final drive follows the main window's original ratio
// box. While it is hidden it only notes that it is out of date and catches up
// when shown again. Closing it (Escape, Close, the title bar) hides it; the
// program goes on. It first opens at the size its contents take and then grows
// when they need more room, never shrinking by itself (so it does not jump as
// the figures change); where the screen is too small its contents scroll.
class DetailsWindow : public QDialog
{
    Q_OBJECT
public:
    explicit DetailsWindow(Form1 *form);
    ~DetailsWindow() override;

    // Shows the window beside the main window (where the screen has room) when it
    // is hidden, and brings it to the front.
    void showBeside();

    // The main window has a new pair (or speed): show it.
    void follow();
    // The main window's original ratio box now reads `text`: the final drive box
    // here takes it as it is, and reads it by the one rule (gearingRatio): a
    // ratio outside the usual range is kept and said to be so, a text with no
    // usable ratio gives the figures 3.73, and says so.
    void followRatioText(const QString &text);

    // Escape, Close and the title bar's close: the window hides. It has no result
    // to give, and QDialog::done (which Qt 6.4 runs for this) leaves some memory
    // behind at every closing, about 180 bytes measured.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildDimensions();
    void buildSpeeds();
    void buildMeasured();
    void buildOdometer();
    void buildGearing();
    void buildDrivetrain();
    void buildLoadSpeed();
    QRect availableArea() const;
    void growToContents();
    void refresh();
    void refreshGearing(double oldDiameter, double newDiameter);
    void refreshLoadSpeed();

    Form1 *m_form;
    bool m_stale = true;
    bool m_sized = false;  // given its first size

    QScrollArea *m_scroll = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QLabel *m_pair = nullptr;
    QTableWidget *m_dimensions = nullptr;
    QGroupBox *m_speedGroup = nullptr;
    QTableWidget *m_speeds = nullptr;

    QGroupBox *m_measured = nullptr;
    QLineEdit *m_oldMeasured = nullptr;
    QLineEdit *m_newMeasured = nullptr;
    QLabel *m_oldMeasuredReading = nullptr;
    QLabel *m_newMeasuredReading = nullptr;
    QLabel *m_measuredNote = nullptr;
    QLabel *m_loadedEstimate = nullptr;

    QGroupBox *m_odometer = nullptr;
    QLabel *m_odometerMiles = nullptr;
    QLabel *m_odometerKilometres = nullptr;
    QLabel *m_correctionFactor = nullptr;
    QLabel *m_calibrator = nullptr;

    QGroupBox *m_gearing = nullptr;
    QLineEdit *m_finalDrive = nullptr;
    QLabel *m_finalDriveNote = nullptr;
    QDoubleSpinBox *m_topGear = nullptr;
    QTableWidget *m_engine = nullptr;
    QLabel *m_restoringRatio = nullptr;
    QLabel *m_nearestRatios[2] = {nullptr, nullptr};

    QGroupBox *m_drivetrain = nullptr;
    QLabel *m_drivetrainText = nullptr;

    QGroupBox *m_loadSpeed = nullptr;
    QComboBox *m_oldLoad = nullptr;
    QComboBox *m_oldSpeed = nullptr;
    QComboBox *m_newLoad = nullptr;
    QComboBox *m_newSpeed = nullptr;
    QLabel *m_loadVerdict = nullptr;
    QLabel *m_speedVerdict = nullptr;
    QLabel *m_conclusion = nullptr;
};

} // namespace Rimwise
