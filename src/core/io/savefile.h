// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace Rimwise {

// Writes a whole file safely: the bytes go to a temporary file in the same
// folder, which replaces the target only once it is complete, so a failed write
// never leaves half a file and never destroys an existing one. Returns an empty
// string on success, otherwise the reason in a few words ("Permission denied",
// "It is a folder", ...), ready to be shown after the file's name.
QString saveFile(const QString &path, const QByteArray &bytes);

} // namespace Rimwise
