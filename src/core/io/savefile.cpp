// SPDX-License-Identifier: GPL-3.0-or-later
#include "savefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace Rimwise {

QString saveFile(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return QCoreApplication::translate("VehicleFile", "No file name was given");
    const QFileInfo info(path);
    // QSaveFile would fail on a folder only when renaming; say so plainly instead.
    if (info.isDir())
        return QCoreApplication::translate("VehicleFile", "It is a folder");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}

} // namespace Rimwise
