#pragma once

#include "sizes/tiresize.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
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
// program goes on.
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
    // The main window's original ratio box now reads `text`: a number there
    // becomes the final drive here.
    void followRatioText(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildDimensions();
    void buildSpeeds();
    void buildMeasured();
    void buildOdometer();
    void buildGearing();
    void buildDrivetrain();
    void buildLoadSpeed();
    void refresh();
    void refreshMeasuredReadings();
    void refreshGearing(double oldDiameter, double newDiameter);
    void refreshLoadSpeed();

    Form1 *m_form;
    bool m_stale = true;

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
    QDoubleSpinBox *m_finalDrive = nullptr;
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
