// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>
#include <QString>

namespace Rimwise {

// The words on the main window's two signs, EXIT and MORE. Each sign is drawn
// with its word in English: red capitals centred on the sign. In another
// language the window shows the sign without its word and writes the word
// itself, translated, in the same face and colour, smaller where the word is
// longer than the sign has room for.
struct SignWord
{
    const char *picture = nullptr;  // the sign with its English word
    const char *blank = nullptr;    // the same sign without a word
    const char *text = nullptr;     // the English word, as the translation's source
    int letterPixels = 0;           // the letters' pixel size on the sign
    int width = 0;                  // the sign's size in pixels at scale 1
    int height = 0;
};

QList<SignWord> signWords();

// The sign shown as `picture` ("exit.png"); nothing when it has no word.
const SignWord *signWordOf(const QString &picture);

// The word in the language spoken.
QString signWordText(const SignWord &sign);

// Whether the language spoken writes the sign's word otherwise than English does.
bool signWordTranslated(const SignWord &sign);

// How the words are drawn: the face (bold), the room added between letters in
// pixels, and the colour.
QString signWordFamily();
constexpr double SignLetterSpacing = 0.5;
constexpr quint32 SignWordColour = 0xFFD80000;
// The margin the word keeps from the sign's sides, in pixels.
constexpr int SignWordMargin = 3;

} // namespace Rimwise
