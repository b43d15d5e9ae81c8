// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include "table/numberformat.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <cstdio>

namespace Rimwise {

namespace {

thread_local bool t_sourceLanguage = false;

// The source text itself while a SourceLanguage lives on the asking thread;
// else no answer, and the next translator is asked.
class SourceTextTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        return t_sourceLanguage && sourceText ? QString::fromUtf8(sourceText) : QString();
    }
};

} // namespace

SourceLanguage::SourceLanguage()
    : m_wasSource(t_sourceLanguage)
{
    t_sourceLanguage = true;
}

SourceLanguage::~SourceLanguage()
{
    t_sourceLanguage = m_wasSource;
}

void installSourceLanguage()
{
    // Lives as long as the program; installed again, it is asked first again.
    static SourceTextTranslator translator;
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::installTranslator(&translator);
}

QStringList spokenLanguages()
{
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")};
}

std::optional<QString> spokenLanguage(const QString &name)
{
    QString code = name.trimmed().toLower();
    // "de_DE.UTF-8@euro": the language is what stands before '_', '-', '.' or '@'.
    const qsizetype end = code.indexOf(QRegularExpression(QStringLiteral("[_.@-]")));
    if (end >= 0)
        code.truncate(end);
    if (code == QLatin1String("c") || code == QLatin1String("posix"))
        code = QStringLiteral("en");
    if (spokenLanguages().contains(code))
        return code;
    return std::nullopt;
}

std::optional<QString> chooseLanguage(const std::optional<QString> &option, const QString &languageVariable,
                                      const QStringList &systemLanguages)
{
    if (option)
        return spokenLanguage(*option);
    for (const QString &entry : languageVariable.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (const auto spoken = spokenLanguage(entry))
            return spoken;
    }
    if (!systemLanguages.isEmpty()) {
        if (const auto spoken = spokenLanguage(systemLanguages.first()))
            return spoken;
    }
    return QStringLiteral("en");
}

QLocale numberLocale(const QString &language, const QLocale &system)
{
    if (spokenLanguage(system.name()) == language && system.language() != QLocale::C)
        return system;
    if (language == QLatin1String("en"))
        return QLocale::c();
    return QLocale(language);
}

std::optional<QString> takeLanguageOption(QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument.startsWith(QLatin1String("--lang="))) {
            const QString value = argument.mid(7);
            arguments.removeAt(i);
            return value;
        }
        if (argument == QLatin1String("--lang")) {
            const QString value = i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
            arguments.remove(i, i + 1 < arguments.size() ? 2 : 1);
            return value;
        }
    }
    return std::nullopt;
}

std::optional<QString> languageOfRun(QStringList &arguments, QString *given)
{
    const std::optional<QString> option = takeLanguageOption(arguments);
    if (given && option)
        *given = *option;
    return chooseLanguage(option, qEnvironmentVariable("LANGUAGE"), QLocale::system().uiLanguages());
}

namespace {

// The locale the system writes numbers in, as the POSIX variables name it
// (LC_ALL, else LC_NUMERIC, else LANG). QLocale::system() is not asked: on some
// platforms its name follows LANGUAGE while its numbers stay the C locale's.
QLocale systemNumberLocale()
{
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (name.isEmpty())
            continue;
        if (name == QLatin1String("C") || name == QLatin1String("POSIX") || name.startsWith(QLatin1String("C.")))
            return QLocale::c();
        return QLocale(name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0));
    }
#ifdef Q_OS_UNIX
    return QLocale::c();
#else
    return QLocale::system();
#endif
}

} // namespace

bool speakLanguage(const QString &language)
{
    const QLocale numbers = numberLocale(language, systemNumberLocale());
    setReaderNumberStyle(numbers);
    // Qt's own widgets (spin boxes, dates) follow the same locale, in English
    // too: the system's may write its numbers otherwise.
    QLocale::setDefault(numbers);
    // Both live as long as the program; the language spoken before is dropped.
    static QTranslator own;
    static QTranslator qt;
    QCoreApplication::removeTranslator(&own);
    QCoreApplication::removeTranslator(&qt);
    if (language == QLatin1String("en"))
        return true;
    const bool loaded = own.load(QStringLiteral(":/i18n/rimwise_%1.qm").arg(language));
    if (loaded)
        QCoreApplication::installTranslator(&own);
    if (qt.load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    // What another program reads can still be written in English.
    installSourceLanguage();
    return loaded;
}

std::optional<QString> speakLanguageOfRun(QStringList &arguments)
{
    QString given;
    const std::optional<QString> language = languageOfRun(arguments, &given);
    if (!language) {
        std::fputs(qPrintable(unknownLanguageMessage(given) + QLatin1Char('\n')), stderr);
        return std::nullopt;
    }
    speakLanguage(*language);
    return language;
}

QString unknownLanguageMessage(const QString &given)
{
    // not translated: no language is chosen yet
    return QStringLiteral("--lang: \"%1\" is not a language Rimwise speaks (en, de, es, fr)").arg(given);
}

} // namespace Rimwise
