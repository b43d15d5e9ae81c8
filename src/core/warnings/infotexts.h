// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

namespace Rimwise {

// The publisher of Rimwise, as the information dialog credits it. The name and
// the city are names, never translated; the advertisement is translated where
// it is shown (creditsText).
namespace Publisher {
inline constexpr QLatin1String Name("Quillfeather Tire Tools");  // not translated: a name
inline constexpr QLatin1String City("Port Ellery");  // not translated: a name
inline constexpr QLatin1String WebAddress("www.quillfeather.example");
inline constexpr QLatin1String Advertisement(QT_TRANSLATE_NOOP("Info", "Try our LugLedger torque log!"));
inline constexpr QLatin1String SupportAddress("support@quillfeather.example");
} // namespace Publisher

// The texts of the information dialog. A carriage return (character 13, no
// line feed) breaks their lines.

// "Rimwise Version 4.2  Build 0149", a carriage return and the comments: the
// revision has at least four digits, the other numbers none to spare.
QString versionText(int major, int minor, int revision, const QString &comments);

// Three paragraphs: where the dimensions come from, that the user must verify
// the fitment, and the support line ending with the given address.
QString disclaimerText(const QString &supportAddress);

// The publisher's name (after one blank), city, web address and an
// advertisement (each after two blanks), one to a line.
QString creditsText();

} // namespace Rimwise
