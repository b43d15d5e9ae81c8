// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace Rimwise {

// The languages Rimwise speaks, English (the language its texts are written
// in) first: "en", "de", "es", "fr".
QStringList spokenLanguages();

// The spoken language a language or locale name stands for ("de", "de_DE",
// "de-AT", "de_DE.UTF-8", "fr_CA", "C" for English), or nothing.
std::optional<QString> spokenLanguage(const QString &name);

// The language to speak. The --lang option wins when given; else the first
// entry of the LANGUAGE variable ("fr:de", the GNU form) that is spoken; else
// the first of the system's languages (QLocale::system().uiLanguages(), most
// preferred first) when it is spoken; else English. A --lang that names no
// spoken language gives nothing: the caller says so.
std::optional<QString> chooseLanguage(const std::optional<QString> &option, const QString &languageVariable,
                                      const QStringList &systemLanguages);

// The locale numbers are written in for `language`: the system's own when it is
// of that language (so de_AT or fr_CH keep their conventions), else the
// language's main locale (English: as the program has always written them).
QLocale numberLocale(const QString &language, const QLocale &system);

// Takes --lang LANGUAGE or --lang=LANGUAGE out of `arguments` (the program
// first) and gives its value; an empty value when --lang is the last argument.
// Nothing when the option is not there.
std::optional<QString> takeLanguageOption(QStringList &arguments);

// The language of this run: --lang taken out of `arguments`, then the LANGUAGE
// variable and the system's languages, as chooseLanguage() says. Nothing when
// --lang names no spoken language; `given` then holds what it named.
std::optional<QString> languageOfRun(QStringList &arguments, QString *given = nullptr);

// Speaks `language` from now on: installs Rimwise's catalogue (compiled into
// the program) and Qt's own for its dialogs on the application, in place of
// the language spoken before, and makes the language's numbers the reader's
// number style and Qt's default locale. Call after the application object
// exists and before any text is made. English installs no catalogue. False
// when the language's catalogue cannot be read (its texts stay English).
bool speakLanguage(const QString &language);

// While it lives, the program's texts made on this thread are in English, the
// language they are written in, whatever language the program speaks: for what
// another program reads (the JSON), which is the same in every language. Takes
// effect over the catalogues installed before installSourceLanguage().
class SourceLanguage
{
public:
    SourceLanguage();
    ~SourceLanguage();
    SourceLanguage(const SourceLanguage &) = delete;
    SourceLanguage &operator=(const SourceLanguage &) = delete;

private:
    bool m_wasSource;
};

// Puts the translator that gives the source texts while a SourceLanguage lives
// before every catalogue installed so far (speakLanguage calls it last). It
// answers nothing at other times, so the catalogues answer as before.
void installSourceLanguage();

// The start of every run: takes --lang out of `arguments` and speaks the run's
// language (languageOfRun, speakLanguage), and gives it. Nothing, after
// writing unknownLanguageMessage() to standard error, when --lang names no
// spoken language; the run then ends with the usage error status.
std::optional<QString> speakLanguageOfRun(QStringList &arguments);

// The message for a --lang that names no spoken language, in English (the
// language is not known yet): names the languages that are spoken.
QString unknownLanguageMessage(const QString &given);

} // namespace Rimwise
