// SPDX-License-Identifier: GPL-3.0-or-later
#include "signwords.h"

#include <QCoreApplication>


namespace Rimwise {

QList<SignWord> signWords()
{
    return {
        //: the word on the main window's small sign that ends the program, in capitals; a short word keeps its letters large
        {"exit.png", "exit_blank.png", QT_TRANSLATE_NOOP("Signs", "EXIT"), 17, 48, 26},  // not translated: files
        //: the word on the main window's sign that opens the menu of the other windows, in capitals; a short word keeps its letters large
        {"more.png", "more_blank.png", QT_TRANSLATE_NOOP("Signs", "MORE"), 16, 59, 55},  // not translated: files
    };
}

const SignWord *signWordOf(const QString &picture)
{
    static const QList<SignWord> signs = signWords();
    for (const SignWord &sign : signs) {
        if (picture == QLatin1String(sign.picture))
            return &sign;
    }
    return nullptr;
}

QString signWordText(const SignWord &sign)
{
    return QCoreApplication::translate("Signs", sign.text);
}

bool signWordTranslated(const SignWord &sign)
{
    return signWordText(sign) != QLatin1String(sign.text);
}

QString signWordFamily()
{
    return QStringLiteral("Liberation Sans");  // not translated: a font family
}

} // namespace Rimwise
