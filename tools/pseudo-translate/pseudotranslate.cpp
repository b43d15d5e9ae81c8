// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a pseudo-translated catalogue: every message of a Qt Linguist .ts file
// (lupdate's output) translated into its own text lengthened by about a third,
// so the windows can be checked for texts that will not fit before the real
// translations exist.
//
//   pseudotranslate IN.ts OUT.ts [FACTOR]
//
// FACTOR is how much longer each word becomes (1.35 by default). Compile OUT.ts
// with lrelease; the layout test reads it (see README, Languages).
#include "pseudotext.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

// Hands back 1, the exit status for failure, so that main can report a reason and leave in a
// single return statement.
int fail(const QString &message)
{
    std::fputs(qPrintable(QStringLiteral("pseudotranslate: ") + message + QLatin1Char('\n')), stderr);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // The application object has to exist before arguments() is called, because the list is taken
    // from it.
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name is entry 0, so a size of 3 means IN and OUT, and 4 means FACTOR was
    // given too.
    if (arguments.size() < 3 || arguments.size() > 4)
        return fail(QStringLiteral("usage: pseudotranslate IN.ts OUT.ts [FACTOR]"));
    double factor = 1.35;
    if (arguments.size() == 4) {
        bool ok = false;
        factor = arguments.at(3).toDouble(&ok);
        if (!ok || factor < 1.0 || factor > 4.0)
            return fail(QStringLiteral("FACTOR is a number from 1 to 4"));
    }
    QFile in(arguments.at(1));
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read ") + arguments.at(1));
    // Opened only after IN has opened, since Truncate empties an existing file: a mistyped IN
    // leaves an earlier OUT as it was.
    QFile out(arguments.at(2));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write ") + arguments.at(2));

    QXmlStreamReader xml(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    // The language is fixed; the attributes of IN's own TS element are not consulted.
    writer.writeAttribute(QStringLiteral("language"), QStringLiteral("de"));
    writer.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("en"));
    int messages = 0;
    bool inContext = false;
    // atEnd() also turns true on a parse error, so malformed XML ends this loop as well and is
    // told apart after it.
    while (!xml.atEnd()) {
        xml.readNext();
        // The flag pairs this end tag with a context start that was written.
        if (xml.isEndElement() && xml.name() == QLatin1String("context") && inContext) {
            writer.writeEndElement();
            inContext = false;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("context")) {
            writer.writeStartElement(QStringLiteral("context"));
            inContext = true;
        } else if (xml.name() == QLatin1String("name") && inContext) {
            writer.writeTextElement(QStringLiteral("name"), Rimwise::Pseudo::elementText(xml));
        } else if (xml.name() == QLatin1String("message")) {
            QString source;
            QString comment;
            // Reads up to the message's end tag before anything is written, so the order of its
            // children in IN does not matter and other children, such as an existing translation,
            // are dropped.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                    break;
                if (xml.isStartElement() && xml.name() == QLatin1String("source"))
                    source = Rimwise::Pseudo::elementText(xml);
                else if (xml.isStartElement() && xml.name() == QLatin1String("comment"))
                    comment = Rimwise::Pseudo::elementText(xml);
            }
            writer.writeStartElement(QStringLiteral("message"));
            writer.writeTextElement(QStringLiteral("source"), source);
            // Qt looks a text up by its context, source and comment together, so the comment is
            // carried over unchanged.
            if (!comment.isEmpty())
                writer.writeTextElement(QStringLiteral("comment"), comment);
            writer.writeTextElement(QStringLiteral("translation"), Rimwise::Pseudo::pseudoTranslated(source, factor));
            writer.writeEndElement();
            ++messages;
        }
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    if (xml.hasError())
        return fail(QStringLiteral("%1: %2 at line %3").arg(arguments.at(1), xml.errorString()).arg(xml.lineNumber()));
    std::printf("pseudotranslate: %d texts lengthened by %.2f\n", messages, factor);
    return 0;
}
