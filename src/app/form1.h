// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sizes/sizedata.h"
#include "sizes/tiredimensions.h"
#include "sizes/tiresize.h"
#include "state/comparisonstate.h"

#include <QHash>
#include <QLatin1String>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QKeySequence;
class QLineEdit;
class QMenu;

namespace Rimwise {

class ClickableLabel;
class ComparisonGrid;
class CandidatesWindow;
class ComparisonSharing;
struct ComparisonInput;
class DetailsWindow;
class FitmentWindow;
class DialGauge;
class EquivalentsWindow;
class GraphicButton;
class InfoDialog;
class LedIndicator;
class PickTire;
class PickWheel;
class PictureBox;
class PlainFrame;
class RichTextBox;
class SevenSegmentDisplay;
class TypeSizes;
class VehicleActions;

// The units setting kept for the next start (MORE > Units): imperial unless
// metric was chosen.
UnitSystem savedUnits();
void saveUnits(UnitSystem units);

// The main window: the original size and the new size, and everything the
// change between them does to dimensions, speed and clearances.
//
// The comparison itself lives in a ComparisonState: the handlers of the lists,
// lamps, arrows and ratio boxes change it and the refresh cycle shows it. The
// window keeps only what belongs to its drawing: the flag that keeps the
// program's own control changes from running the size logic again, and the
// scale and centres of the pictures.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    enum class LoadStep { Run, Skip };

    // Builds every control at its design values and runs the window's load step
    // (which a layout test may skip to see the design state).
    explicit Form1(const SizeData &data, LoadStep loadStep = LoadStep::Run, QWidget *parent = nullptr);
    ~Form1() override;

    // Start-up's filling of the flotation lists: both are emptied, receive the
    // file's sizes in order, and entry 0 of each is selected (which runs the
    // lists' selection handlers).
    void fillFlotationLists(const QStringList &names);

    // The size logic and the refresh cycle.
    void ProcessOldSizeChange();
    void RepaintScreen();
    void SetOldTireDimensions();
    void SetNewTireDimensions();
    void UpdateWheelImages();
    void UpdateGrid();
    void UpdateGauges();
    void LoadWarningBox();
    void SetUpGrid();
    void LoadCombos();
    // Ends the program at once, without a question.
    void Die();

    // Makes `size` the new size through what the user's own clicks do: a metric
    // size sets the new width, series and rim, and lights the new side's P or LT
    // lamp when neither is lit (the original's kind when that is metric, else P);
    // a flotation size lights the new side's FLT lamp and selects that entry of
    // its list. Then one refresh cycle runs. A size the lists cannot show is
    // ignored.
    void chooseNewSize(const TireSize &size);
    // The same, and then the kind and tread lamps of the new side as the size
    // states them (a size typed by name says whether it is P or LT, and its tread).
    void chooseNewSizeAsNamed(const TireSize &size);
    // Makes `size` the original size through what the user's own clicks do: the
    // kind lamp, the lists' entries and the tread lamp, each change going through
    // ProcessOldSizeChange (which resets the new side to the original). A size
    // the lists cannot show is ignored.
    void chooseOriginalSize(const TireSize &size);

    // Opens the dialog of typed sizes, its original field holding `original`
    // (the window's original size, with its ratings, when that is null).
    void showTypeSizes(const QString &original = QString());

public slots:
    // Opens the equivalent-size finder (created on first use) in front.
    void showEquivalents();

public:
    // The comparison the window shows.
    const ComparisonState &state() const { return m_state; }
    const TireSize &oldSize() const { return m_state.original; }
    const TireSize &newSize() const { return m_state.replacement; }
    const TireDimensions &oldTire() const { return m_state.originalTire; }
    const TireDimensions &newTire() const { return m_state.newTire; }
    const SizeData &sizeData() const { return m_data; }
    bool inhibitEvents() const { return m_inhibitEvents; }
    float gridScale() const { return m_gridScale; }
    double pictureScale() const { return m_pictureScale; }
    qint16 oldCenterX() const { return m_oldCenterX; }
    qint16 oldCenterY() const { return m_oldCenterY; }
    qint16 newCenterX() const { return m_newCenterX; }
    qint16 newCenterY() const { return m_newCenterY; }
    bool pickForNew() const { return m_pickForNew; }
    PickTire *pickTire() const { return m_pickTire; }
    PickWheel *pickWheel() const { return m_pickWheel; }
    InfoDialog *infoDialog() const { return m_info; }
    EquivalentsWindow *equivalentsWindow() const { return m_equivalents; }
    // The dialog of typed sizes, created the first time it is opened; nullptr before.
    TypeSizes *typeSizes() const { return m_typeSizes; }

    // What the gauges show: the indicated speed and the actual speed on the new
    // tires, whole mph; and the text of the original's final drive ratio box.
    int indicatedSpeed() const;
    int actualSpeedShown() const;
    // The actual-speed readout: whole mph, or whole km/h in metric units.
    int actualSpeedReadout() const;
    QString originalRatioText() const;

    // How the window and every window beside it show lengths and speeds: the
    // comparison's units change, the window is shown anew, and refreshed()
    // lets the other windows follow. The Units menu shows the choice.
    void setUnits(UnitSystem units);
    QMenu *unitsMenu() const { return m_unitsMenu; }

    // The menu of the MORE button and of a right-click on the window. Each entry
    // is an action of the window too, so its shortcut works while the window has
    // the focus, whether or not the menu is open.
    QMenu *moreMenu() const { return m_moreMenu; }
    // Where a window of the frame size opens beside this one: where the user last
    // put it, kept on the screen it is on, or else beside this window, covering as
    // little of its table and instruments as the screen allows.
    QPoint placeWindow(const QSize &frame, const std::optional<QPoint> &userPosition) const;

    // The details window, created the first time it is asked for; nullptr before.
    DetailsWindow *detailsWindow() const { return m_details; }
    // Opens the details window (creating it the first time) beside this one.
    void showDetails();
    // The details window's choices, kept in the comparison's state: a measured
    // diameter as typed (empty for none), taken as measured on the side's
    // current size, and a tire's load index and speed symbol.
    void setMeasured(Side side, const QString &text);
    void setServiceDescription(Side side, const ServiceDescription &description);
    // The details window's transmission, as typed: the gear ratios and the low
    // range (empty for none).
    void setTransmission(const QString &gearsText, const QString &lowRangeText);
    // The same entry as it was kept (a vehicle file's), measured on its own size.
    void setMeasuredEntry(Side side, const MeasuredEntry &entry);
    // The details window's top gear ratio.
    void setTopGear(double gear);
    // The final drive ratio boxes' texts, as the user would type them: the
    // original's first (which the new box follows), then the new one's.
    void setRatioTexts(const QString &original, const QString &replacement);
    // Each side's wheel, and whether wheels are part of the comparison.
    void setWheels(const WheelEntry &original, const WheelEntry &replacement, bool inUse);

    // The candidates window, created the first time it is asked for; nullptr before.
    CandidatesWindow *candidatesWindow() const { return m_candidates; }
    // The same, created now when it is not there yet (not shown).
    CandidatesWindow *candidates();
    // Opens the candidates window beside this one.
    void showCandidates();
    // Save vehicle..., Open vehicle... and Recent vehicles of the menu.
    VehicleActions *vehicleActions() const { return m_vehicleActions; }

    // The wheels-and-fitment window, created the first time it is asked for;
    // nullptr before.
    FitmentWindow *fitmentWindow() const { return m_fitment; }
    // Opens it beside this one; from then on the wheels are part of the
    // comparison (Copy, Save and Print include the fitment).
    void showFitment();
    // The fitment window's wheel of a side, kept in the comparison's state.
    void setWheel(Side side, const WheelEntry &wheel);

    // The pair, the indicated speed and the ratio boxes as the command line's
    // comparison input: what Copy, Save and Print of the menu write.
    ComparisonInput comparisonInput() const;
    // Copy, Save, Save picture, Print and Export PDF of the menu.
    ComparisonSharing *sharing() const { return m_sharing; }

    // How Die ends the program; tests replace it.
    static std::function<void()> endProgram;
    // Called with the name of each procedure of the refresh cycle as it starts
    // (RepaintScreen, SetNewTireDimensions, UpdateWheelImages, ...); unset normally.
    static std::function<void(const char *)> trace;

signals:
    // After every refresh cycle, once the window shows the new pair.
    void refreshed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // The designed control of that name, of that class (null for another class).
    template<class T = QWidget>
    T *designed(const char *name) const
    {
        return qobject_cast<T *>(m_designed.value(QLatin1String(name)));
    }
    void buildControls();
    void applyPictures();
    void applyStackingAndTabOrder();
    void connectHandlers();
    void buildMoreMenu();
    QAction *addMoreAction(const QString &text, const QKeySequence &shortcut, const char *name);
    void Form_Load();
    void showInfo();
    void pickTireFor(bool forNew);
    void pickWheelFor(bool forNew);
    void createPickWheel();
    void swapWheelOnDoubleClick();
    void stepNewSize(SizePart part, int direction);
    void stepSpeed(bool up);
    // A kind or tread lamp of one side clicked: the state takes the choice and
    // the side's lamps show it.
    void chooseKind(Side side, TireKind kind);
    void chooseTread(Side side, Tread tread);
    void showKind(Side side);
    void showNewSizeNumbers();
    // Where the actual speedometer shows the readout's km/h, in its own pixels.
    QRect actualSpeedUnitArea() const;

    SizeData m_data;
    // The designed controls by their names (which live as long as the program).
    QHash<QLatin1String, QWidget *> m_designed;
    ComparisonState m_state;
    // Raised while the size logic changes controls itself, so that their change
    // handlers do not run it again.
    bool m_inhibitEvents = false;
    bool m_inOldSizeChange = false;       // ProcessOldSizeChange is running
    bool m_oldSizeChangePending = false;  // a user change arrived meanwhile
    float m_gridScale = 0;
    double m_pictureScale = 0;
    qint16 m_oldCenterX = 0;
    qint16 m_oldCenterY = 0;
    qint16 m_newCenterX = 0;
    qint16 m_newCenterY = 0;
    bool m_pickForNew = false;
    QPixmap m_background;  // the brushed metal, from the first paint on

    PickTire *m_pickTire = nullptr;
    PickWheel *m_pickWheel = nullptr;
    InfoDialog *m_info = nullptr;
    QMenu *m_moreMenu = nullptr;
    QMenu *m_unitsMenu = nullptr;
    // Owned here like the finder: a top-level window with no parent widget.
    DetailsWindow *m_details = nullptr;
    // Owned here the same way.
    FitmentWindow *m_fitment = nullptr;
    // Owned here: a top-level window with no parent widget, deleted with this one.
    EquivalentsWindow *m_equivalents = nullptr;
    ComparisonSharing *m_sharing = nullptr;
    TypeSizes *m_typeSizes = nullptr;
    // Owned here like the finder.
    CandidatesWindow *m_candidates = nullptr;
    VehicleActions *m_vehicleActions = nullptr;

    // Controls the procedures use.
    LedIndicator *OldP = nullptr, *OldLTR = nullptr, *OldFLT = nullptr, *OldHWY = nullptr, *OldTRAC = nullptr;
    LedIndicator *NewP = nullptr, *NewLTR = nullptr, *NewFLT = nullptr, *NewHWY = nullptr, *NewTRAC = nullptr;
    QComboBox *TireWidthOldbox = nullptr, *RatioOldBox = nullptr, *WheelDiaOldBox = nullptr;
    QComboBox *OldFloatBox = nullptr, *NewFloatBox = nullptr;
    ClickableLabel *TireWidthNewBox = nullptr, *RatioNewBox = nullptr, *WheelDiaNewBox = nullptr;
    ClickableLabel *OldSep1 = nullptr, *NewSep1 = nullptr;
    ClickableLabel *TitleOld = nullptr, *TitleOldShadow = nullptr, *TitleNew = nullptr, *TitleNewShadow = nullptr;
    ClickableLabel *TireDiameterOldBox = nullptr, *TireWidthInchesOld = nullptr, *TreadWidthInchesOld = nullptr;
    ClickableLabel *TireDiameterNewBox = nullptr, *TireWidthInchesNew = nullptr, *TreadWidthInchesNew = nullptr;
    ClickableLabel *CYAbox = nullptr;
    GraphicButton *NewTWU = nullptr, *NewTWD = nullptr, *NewRU = nullptr, *NewRD = nullptr;
    GraphicButton *NewWDU = nullptr, *NewWDD = nullptr, *SpedoUp = nullptr, *SpedoDown = nullptr;
    GraphicButton *ExitButton = nullptr, *ToolsButton = nullptr;
    PictureBox *Image1 = nullptr, *Image3 = nullptr;
    PictureBox *OldTlab1 = nullptr, *OldTlab2 = nullptr, *NewTlab1 = nullptr, *NewTlab2 = nullptr;
    PictureBox *OldGrid1 = nullptr, *OldGrid2 = nullptr, *NewGrid1 = nullptr, *NewGrid2 = nullptr;
    PictureBox *WheelImageOld = nullptr, *TireImageOld = nullptr, *WidthImageOld = nullptr, *TreadImageOld = nullptr;
    PictureBox *WheelImageNew = nullptr, *TireImageNew = nullptr, *WidthImageNew = nullptr, *TreadImageNew = nullptr;
    DialGauge *SpedoOld = nullptr, *SpedoNew = nullptr, *TachOld = nullptr, *TachNew = nullptr;
    SevenSegmentDisplay *OldSpeedBox = nullptr, *NewSpeedBox = nullptr;
    QLineEdit *OldRatioBox = nullptr, *NewRatioBox = nullptr;
    RichTextBox *WarningBox = nullptr, *WarningBox2 = nullptr;
    ComparisonGrid *Grid = nullptr;
    PlainFrame *Frame1 = nullptr;
};

} // namespace Rimwise
