// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "besidewindow.h"

#include "sizes/tiresize.h"
#include "units.h"

#include <QDialog>
#include <QPoint>

#include <optional>

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTableWidget;
class QTimer;

namespace Rimwise {

class Form1;
class LineChart;
struct SpeedRow;

// The details window: what the main window's pair of sizes does on the road, in
// miles and kilometres (dimensions and revolutions, the speedometer against the
// actual speed, the odometer and the calibrator's figure, engine speed and the
// final drive that restores it, every gear of a transmission the user types
// with its crawl ratio and two charts, a measured diameter for each tire, the
// four-wheel-drive caution, and the load and speed check). Every figure and text
// comes from the core (road/details.h); this only places them.
//
// It is modeless and follows the main window: after every refresh cycle it shows
// the current pair, and its final drive follows the main window's original ratio
// box. While it is hidden it only notes that it is out of date and catches up
// when shown again. Closing it (Escape, Close, the title bar) hides it; the
// program goes on.
//
// The measured diameters and the ratings are the comparison's (ComparisonState):
// the window writes them through the main window and reads them back. A measured
// diameter belongs to the size it was measured on; when that side's size
// changes it is cleared, and the window says so for a moment.
//
// A window of its own with no parent widget, which the main window can be
// raised above; the main window owns it. Its sections stand in one column that
// scrolls. It first opens at the size its contents take, at most 720 x 680
// pixels and within the screen, and then keeps that size while the figures
// change. It opens beside the main window, or where it covers least of its
// table and instruments, and once the user has moved it, where the user left
// it.
class DetailsWindow : public BesideWindow
{
    Q_OBJECT
public:
    explicit DetailsWindow(Form1 *form);
    ~DetailsWindow() override;

    // The main window has a new pair (or speed): show it.
    void follow();
    // The main window's original ratio box now reads `text`: the final drive box
    // here takes it as it is, and reads it by the one rule (gearingRatio): a
    // ratio outside the usual range is kept and said to be so, a text with no
    // usable ratio gives the figures 3.73, and says so.
    void followRatioText(const QString &text);

protected:
    void refresh() override;
    void sizeForFirstShowing(const QSize &decoration) override;

private:
    void buildDimensions();
    void buildSpeeds();
    void buildMeasured();
    void buildOdometer();
    void buildGearing();
    void buildGears();
    void buildDrivetrain();
    void buildLoadSpeed();
    QSize firstSize() const;
    // Lays out what depends on the unit system (the row and column headings,
    // which speedometer row is bold, the order of the odometer's sentences).
    void showUnits(UnitSystem units);
    void showMainSpeedometerRow(const QList<SpeedRow> &rows);
    void refreshGearing(double oldDiameter, double newDiameter);
    void refreshLoadSpeed();
    void refreshGears(double oldDiameter, double newDiameter, double finalDrive);

    UnitSystem m_units = UnitSystem::Imperial;  // the unit system the headings are laid out for

    QScrollArea *m_scroll = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QLabel *m_pair = nullptr;
    QTableWidget *m_dimensions = nullptr;
    QLabel *m_sidewallNote = nullptr;
    QGroupBox *m_speedGroup = nullptr;
    QTableWidget *m_speeds = nullptr;

    QGroupBox *m_measured = nullptr;
    QLineEdit *m_oldMeasured = nullptr;
    QLineEdit *m_newMeasured = nullptr;
    QLabel *m_oldMeasuredReading = nullptr;
    QLabel *m_newMeasuredReading = nullptr;
    QLabel *m_measuredCleared = nullptr;
    QTimer *m_clearedTimer = nullptr;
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
    QLabel *m_nearestCaption = nullptr;
    QLabel *m_nearestRatios[2] = {nullptr, nullptr};

    // Every gear: the ratios as typed, a low range, the table and the charts.
    QGroupBox *m_gears = nullptr;
    QComboBox *m_gearPresets = nullptr;
    QLineEdit *m_gearRatios = nullptr;
    QLabel *m_gearRatiosNote = nullptr;
    QLineEdit *m_lowRange = nullptr;
    QLabel *m_lowRangeNote = nullptr;
    QTableWidget *m_gearsTable = nullptr;
    QLabel *m_crawlRatio = nullptr;
    LineChart *m_gearChart = nullptr;
    LineChart *m_speedoChart = nullptr;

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
