// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/vehiclefile.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QMenu;

namespace Rimwise {

class Form1;

// Save vehicle..., Open vehicle... and Recent vehicles: the comparison's
// vehicle (the main window's state with the candidates window's list, name and
// note) to and from a vehicle file. A file that cannot be read changes nothing:
// it is read and checked whole before any of it is applied. The last five files
// opened or saved are kept in the settings, the most recent first.
class VehicleActions : public QObject
{
    Q_OBJECT
public:
    static constexpr int RecentCount = 5;

    explicit VehicleActions(Form1 *form);
    ~VehicleActions() override;

    // The vehicle as the windows hold it now.
    Vehicle currentVehicle() const;
    // Sets the windows to the vehicle: the original (with its ratings), the new
    // side, the final drive, top gear, measured diameters, wheels, candidates,
    // name and note; one refresh cycle shows it.
    void applyVehicle(const Vehicle &vehicle);

    // Reads the file and applies it, and shows the candidates window when the
    // file has candidates; on a fault shows a message naming the file and the
    // fault, and returns false with nothing changed.
    bool openVehicleFile(const QString &path);
    // Writes the vehicle to the file; on a fault shows a message and returns false.
    bool saveVehicleFile(const QString &path);

    // The file last opened or saved; empty before.
    QString currentFile() const { return m_currentFile; }
    QStringList recentFiles() const;
    // "Recent vehicles": one entry per recent file, disabled when there is none.
    QMenu *recentMenu() const { return m_recentMenu; }

    // Where the user's choices come from; tests replace them. An empty path
    // stands for Cancel.
    std::function<QString(const QString &suggested)> askSavePath;
    std::function<QString()> askOpenPath;
    // Shows a fault: title and text. The default is a warning message box.
    std::function<void(const QString &title, const QString &text)> showFault;

public slots:
    // Asks where to save (the file last used, or the vehicle's name, suggested).
    void saveVehicle();
    // Saves to the file last used without asking; asks when there is none.
    void saveVehicleAgain();
    // Asks which file to open.
    void openVehicle();

private:
    void remember(const QString &path);
    void rebuildRecentMenu();

    Form1 *m_form;
    QString m_currentFile;
    QMenu *m_recentMenu = nullptr;
};

} // namespace Rimwise
