// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicleactions.h"

#include "accessibleids.h"
#include "candidateswindow.h"
#include "form1.h"
#include "io/savefile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>

namespace Rimwise {

namespace {

// Holds the absolute paths that remember() stores, newest first. A different key would leave the
// lists already stored on users' machines unread.
const QString RecentKey = QStringLiteral("recentVehicles");  // not translated: a settings key

QString fileFilter()
{
    //: the file dialogs' filters; keep the patterns in brackets as they are
    return VehicleActions::tr("Rimwise vehicles (*.%1);;All files (*)").arg(vehicleFileSuffix());
}

// The file's name as a message shows it.
QString shownName(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// An incomplete description is stored as none at all, and applyVehicle() turns none back into a
// blank description when the file is opened again.
std::optional<ServiceDescription> completeService(const ServiceDescription &service)
{
    return service.isComplete() ? std::optional(service) : std::nullopt;
}

} // namespace

VehicleActions::VehicleActions(Form1 *form)
    : QObject(form),
      m_form(form)
{
    askSavePath = [this](const QString &suggested) {
        QString path = QFileDialog::getSaveFileName(m_form, tr("Save vehicle"), suggested, fileFilter());
        // The suffix is what follows the last dot, so "truck" gets the vehicle suffix, while
        // "truck.old" already has one and keeps it.
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QLatin1Char('.') + vehicleFileSuffix();
        return path;
    };
    askOpenPath = [this] {
        return QFileDialog::getOpenFileName(m_form, tr("Open vehicle"), QString(), fileFilter());
    };
    showFault = [this](const QString &title, const QString &text) {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, m_form);
        box.setObjectName(QStringLiteral("VehicleFileMessage"));
        box.exec();
    };
    // The "more" menu is this menu's parent and deletes it; this class holds a plain pointer.
    m_recentMenu = new QMenu(tr("Recent vehicles"), form->moreMenu());
    nameControl(m_recentMenu, QStringLiteral("RecentVehiclesMenu"), tr("The vehicle files used last"),
                tr("Recent vehicles"));
    connect(m_recentMenu, &QMenu::aboutToShow, this, &VehicleActions::rebuildRecentMenu);
    // The first fill also sets whether the menu is enabled. A disabled submenu cannot be opened,
    // so aboutToShow alone could not enable it later.
    rebuildRecentMenu();
}

VehicleActions::~VehicleActions() = default;

Vehicle VehicleActions::currentVehicle() const
{
    const ComparisonState &state = m_form->state();
    CandidatesWindow *candidates = m_form->candidatesWindow();
    Vehicle vehicle;
    // There may be no candidates window yet; the vehicle then keeps its blank name and note and
    // its empty list.
    if (candidates) {
        vehicle.name = candidates->vehicleName();
        vehicle.note = candidates->note();
        vehicle.candidates = candidates->candidates();
    }
    // The third member is the load range, which is left empty here for both sides: a vehicle saved
    // from the windows carries load ranges only in its candidates.
    vehicle.original = Candidate{state.original, completeService(state.originalService), QString()};
    vehicle.newSide = Candidate{state.replacement, completeService(state.newService), QString()};
    vehicle.ratioText = state.originalRatioText;
    vehicle.newRatioText = state.newRatioText;
    vehicle.topGear = state.topGear;
    vehicle.gearsText = state.gearsText;
    vehicle.lowRangeText = state.lowRangeText;
    // A measurement kept only while it still describes its side's size.
    for (Side side : {Side::Original, Side::New}) {
        MeasuredEntry entry = measuredEntry(state, side);
        // An entry that no longer counts is saved as a blank one, so opening the file later does
        // not bring an outdated measurement back.
        if (measuredTextInForce(state, side).isEmpty())
            entry = MeasuredEntry();
        (side == Side::Original ? vehicle.originalMeasured : vehicle.newMeasured) = entry;
    }
    vehicle.originalWheel = state.originalWheel;
    vehicle.newWheel = state.newWheel;
    vehicle.wheelsInUse = state.wheelsInUse;
    return vehicle;
}

void VehicleActions::applyVehicle(const Vehicle &vehicle)
{
    // The ratings first, so the refresh cycles below show them.
    m_form->setServiceDescription(Side::Original, vehicle.original.service.value_or(ServiceDescription()));
    // Cleared before it is known whether the file has a new side. Without this, a file with no new
    // side would leave the previous vehicle's ratings standing there.
    m_form->setServiceDescription(Side::New, ServiceDescription());
    // The original goes before the new size. When the vehicle has no new side, that side stays as
    // this call leaves it.
    m_form->chooseOriginalSize(vehicle.original.size);
    if (vehicle.newSide) {
        m_form->setServiceDescription(Side::New, vehicle.newSide->service.value_or(ServiceDescription()));
        m_form->chooseNewSizeAsNamed(vehicle.newSide->size);
    }
    m_form->setRatioTexts(vehicle.ratioText, vehicle.newRatioText);
    m_form->setTopGear(vehicle.topGear);
    m_form->setTransmission(vehicle.gearsText, vehicle.lowRangeText);
    m_form->setMeasuredEntry(Side::Original, vehicle.originalMeasured);
    m_form->setMeasuredEntry(Side::New, vehicle.newMeasured);
    m_form->setWheels(vehicle.originalWheel, vehicle.newWheel, vehicle.wheelsInUse);
    m_form->candidates()->setVehicle(vehicle.name, vehicle.note, vehicle.candidates);
    // Comes last, so that the drawing has the ratios, gears, measurements, wheels and candidates
    // set above.
    m_form->RepaintScreen();
}

bool VehicleActions::openVehicleFile(const QString &path)
{
    const QString title = tr("Rimwise - Open vehicle");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showFault(title, vehicleOpenMessage(shownName(path), file.errorString()));
        return false;
    }
    // One byte more than the limit is asked for, so that readVehicle() can tell a file that is too
    // large from one exactly at the limit, without a huge file being loaded whole.
    const VehicleReading reading = readVehicle(file.read(LargestVehicleFile + 1), m_form->sizeData());
    if (!reading.ok()) {
        showFault(title, vehicleOpenMessage(shownName(path), reading.error));
        return false;
    }
    applyVehicle(*reading.vehicle);
    // Set only after the file has been applied, so a failed opening leaves "save again" on the
    // earlier file. The absolute form also lets remember() recognize a file first named by a
    // relative path.
    m_currentFile = QFileInfo(path).absoluteFilePath();
    remember(m_currentFile);
    // A vehicle's candidates are what the buyer came back for.
    if (reading.vehicle->candidates.count() > 0 && m_form->isVisible())
        m_form->showCandidates();
    return true;
}

bool VehicleActions::saveVehicleFile(const QString &path)
{
    // saveFile() returns the fault's text, empty on success. On a fault the current file and the
    // recent list stay as they were.
    const QString fault = saveFile(path, writeVehicle(currentVehicle(), m_form->sizeData()));
    if (!fault.isEmpty()) {
        showFault(tr("Rimwise - Save vehicle"), vehicleSaveMessage(shownName(path), fault));
        return false;
    }
    m_currentFile = QFileInfo(path).absoluteFilePath();
    remember(m_currentFile);
    return true;
}

void VehicleActions::saveVehicle()
{
    QString suggested = m_currentFile;
    if (suggested.isEmpty()) {
        QString name = currentVehicle().name.trimmed();
        // Characters that file systems refuse or read as folder separators become hyphens: "Truck
        // 33/35" is offered as "Truck 33-35". A name of blanks only was trimmed to nothing above
        // and falls back to the translated word for "vehicle".
        name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral("-"));
        //: the file name offered for a vehicle without a name
        suggested = (name.isEmpty() ? tr("vehicle") : name) + QLatin1Char('.') + vehicleFileSuffix();
    }
    const QString path = askSavePath(suggested);
    if (!path.isEmpty())
        saveVehicleFile(path);
}

void VehicleActions::saveVehicleAgain()
{
    if (m_currentFile.isEmpty())
        saveVehicle();
    else
        saveVehicleFile(m_currentFile);
}

void VehicleActions::openVehicle()
{
    const QString path = askOpenPath();
    if (!path.isEmpty())
        openVehicleFile(path);
}

QStringList VehicleActions::recentFiles() const
{
    // Cut on reading as well as on writing, so a longer stored list still gives at most
    // RecentCount entries. A missing key gives an empty list.
    return QSettings().value(RecentKey).toStringList().mid(0, RecentCount);
}

void VehicleActions::remember(const QString &path)
{
    QStringList files = recentFiles();
    // Removing before prepending moves a known file to the front instead of listing it twice: with
    // A, B, C stored, using C gives C, A, B. Paths are compared as plain text, so callers pass
    // them in absolute form.
    files.removeAll(path);
    files.prepend(path);
    // With five files stored, a sixth pushes out the one used longest ago.
    QSettings().setValue(RecentKey, files.mid(0, RecentCount));
    rebuildRecentMenu();
}

void VehicleActions::rebuildRecentMenu()
{
    m_recentMenu->clear();
    const QStringList files = recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        // The ampersand makes the number the entry's shortcut key. The number is filled in before
        // the file name, so a "%1" within a file name is not taken for a place marker.
        QAction *action = m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        action->setObjectName(QStringLiteral("RecentVehicle%1").arg(i + 1));
        action->setToolTip(shownName(path));
        action->setData(path);
        // The path is captured by value, since the list it comes from is gone by the time the
        // entry is chosen.
        connect(action, &QAction::triggered, this, [this, path] { openVehicleFile(path); });
    }
    m_recentMenu->setEnabled(!files.isEmpty());
}

} // namespace Rimwise
