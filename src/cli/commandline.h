// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace Rimwise::Cli {

// Rimwise on the command line: `rimwise compare` and `rimwise equivalents`
// answer with the numbers the window shows, without a window and without a
// display. Only the core library does the work.

enum ExitStatus {
    Success = 0,
    SizeDataUnreadable = 1,  // sizing.txt is missing, unreadable or damaged
    UsageError = 2,          // an unknown command or option, a missing or bad argument, an unparsable size
    UnknownSize = 3,         // a well-formed size the data does not know
    VehicleFileUnreadable = 4,  // a vehicle file is missing, damaged, newer or names a size it cannot
};

// What one run writes and how it ends.
struct Outcome
{
    int status = Success;
    QString out;  // the result, for stdout; empty after an error
    QString err;  // the error message, for stderr
};

// Whether the arguments open the window: none, or only --sizing FILE
// (--sizing=FILE) and a vehicle file (FILE.rimwise), which the window's start reads.
bool opensWindow(int argc, char *argv[]);

// Runs a command: arguments as QCoreApplication::arguments() gives them (the
// program first); sizing.txt is read from programFolder unless --sizing or
// RIMWISE_SIZING names another file.
Outcome execute(const QStringList &arguments, const QString &programFolder);

// The program's entry for a run with arguments: a QCoreApplication, execute(),
// the outcome written to stdout and stderr, the exit status returned.
int run(int &argc, char *argv[]);

} // namespace Rimwise::Cli
