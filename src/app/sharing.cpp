// SPDX-License-Identifier: GPL-3.0-or-later
#include "sharing.h"

#include "accessibleids.h"
#include "comparisonpage.h"
#include "form1.h"
#include "io/savefile.h"
#include "report/windowcomparison.h"
#include "road/details.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTextEdit>

namespace Rimwise {

namespace {

// The texts of Copy, Save, Save picture, Print and Export PDF.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Sharing)
};

} // namespace

// Receives the dialog fully set up and returns its result code. It is called without a test for
// emptiness, so a replacement must be callable.
std::function<int(QFileDialog *dialog)> ComparisonSharing::execFileDialog = [](QFileDialog *dialog) {
    return dialog->exec();
};

std::function<bool(QPrinter *printer, QWidget *parent)> ComparisonSharing::choosePrinter = [](QPrinter *printer,
                                                                                                QWidget *parent) {
    QPrintDialog dialog(printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setWindowTitle(Texts::tr("Print comparison"));
    dialog.setAccessibleName(dialog.windowTitle());
    setAccessibleDescriptionFor(&dialog, QString());
    // One page: no page range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
};

namespace {

// Ties a report format to its filter text. saveComparison() offers the rows in this order and
// finds the format again by comparing the text, so each text must be unique; the first row is the
// dialog's starting filter.
struct FormatFilter
{
    ReportFormat format;
    const char *filter;
};

// The save dialog's filters: the chosen one picks the format and the extension.
const FormatFilter ReportFilters[] = {
    //: a file dialog's filter; keep the part in brackets as it is
    {ReportFormat::Text, QT_TRANSLATE_NOOP("Sharing", "Text (*.txt)")},
    {ReportFormat::Csv, QT_TRANSLATE_NOOP("Sharing", "CSV (*.csv)")},
    {ReportFormat::Json, QT_TRANSLATE_NOOP("Sharing", "JSON (*.json)")},
    //: a file dialog's filter; keep the part in brackets as it is
    {ReportFormat::Markdown, QT_TRANSLATE_NOOP("Sharing", "Markdown (*.md)")},
};

//: a file dialog's filter; keep the part in brackets as it is
const char PictureFilter[] = QT_TRANSLATE_NOOP("Sharing", "PNG picture (*.png)");
const char PdfFilter[] = QT_TRANSLATE_NOOP("Sharing", "PDF (*.pdf)");

// A file dialog's filter in the reader's language.
QString filterText(const char *filter)
{
    return QCoreApplication::translate("Sharing", filter);
}

// "csv" for "CSV (*.csv)".
QString suffixOf(const QString &filter)
{
    const qsizetype start = filter.lastIndexOf(QLatin1String("(*."));
    if (start < 0)
        return QString();
    // In "CSV (*.csv)" the mark "(*." starts at 4, so mid(7) gives "csv)" and dropping the last
    // character leaves "csv".
    return filter.mid(start + 3).chopped(1);
}

// The name with the filter's extension: in place of another filter's, or added
// after the name ("notes.txt" under CSV gives "notes.csv", "tires.2024" gives
// "tires.2024.csv"). The size names' dots ("33x12.50R15LT") are no extension.
QString withSuffix(const QString &name, const QString &filter, const QStringList &filters)
{
    const QString suffix = suffixOf(filter);
    // Only the text after the last dot, taken from the name without looking at the disk: "50R15LT"
    // for a name ending in "33x12.50R15LT". That matches no filter, so such a name is kept whole
    // and gets the extension added.
    const QString current = QFileInfo(name).suffix();
    // Whatever its case, a fitting extension stays as typed: "A.CSV" is not changed to "A.csv".
    if (current.compare(suffix, Qt::CaseInsensitive) == 0)
        return name;
    // Only extensions of this dialog's own filters are replaced. With the PNG filter alone,
    // "notes.txt" becomes "notes.txt.png".
    for (const QString &other : filters) {
        // Chopping the extension leaves its dot: "notes.txt" becomes "notes." and then
        // "notes.csv".
        if (current.compare(suffixOf(other), Qt::CaseInsensitive) == 0)
            return name.chopped(current.size()) + suffix;
    }
    return name + QLatin1Char('.') + suffix;
}

// Page size of the country's paper: Letter where the measures are the US ones, A4 elsewhere.
QPageSize localPaper()
{
    // Only the US system counts; the British imperial one is a separate value in QLocale and gets
    // A4.
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                 : QPageSize::A4);
}

QMarginsF pageMargins()
{
    // On A4 (210 by 297 mm) this leaves 180 by 267 mm to paint on. The PDF and the printer both
    // start from it.
    return QMarginsF(15, 15, 15, 15);  // millimetres
}

QString documentTitle(const Comparison &c)
{
    //: the printed or exported document's title: the two sizes compared
    return Texts::tr("Rimwise: %1 and %2").arg(c.original.name, c.newer.name);
}

} // namespace

ComparisonSharing::ComparisonSharing(Form1 *form)
    : QObject(form),
      m_form(form)
{
    // Finds only the boxes that exist now, so the form must have built its controls before this
    // object is created. A box added later would handle the Copy key by itself.
    for (QLineEdit *edit : form->findChildren<QLineEdit *>())
        edit->installEventFilter(this);
    for (QTextEdit *box : form->findChildren<QTextEdit *>())
        box->installEventFilter(this);
}

bool ComparisonSharing::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends ShortcutOverride to the focused widget before it tries shortcuts. Accepted, the key
    // goes to the widget as an ordinary key press; ignored, it is free to trigger a shortcut.
    if (event->type() != QEvent::ShortcutOverride || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy))
        return QObject::eventFilter(watched, event);
    // A text box with a selection copies it; without one, the key is the window's
    // Copy comparison. (A line edit would otherwise take the key either way.)
    bool selection = false;
    if (const auto *edit = qobject_cast<QLineEdit *>(watched))
        selection = edit->hasSelectedText();
    else if (const auto *box = qobject_cast<QTextEdit *>(watched))
        selection = box->textCursor().hasSelection();
    event->setAccepted(selection);
    // Stops the event here in both cases, so that the box's own handler cannot accept the key
    // after all.
    return true;
}

QString ComparisonSharing::lastFolder() const
{
    if (!m_lastFolder.isEmpty())
        return m_lastFolder;
    // Looked up when a dialog first needs it, not at start-up.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system can name a documents folder that does not exist, hence the check before falling
    // back to the home folder.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

Comparison ComparisonSharing::comparison() const
{
    // Computed afresh from the form at each call. An action that needs it more than once keeps one
    // result, so that its file name and contents agree.
    return computeComparison(m_form->comparisonInput(), m_form->sizeData());
}

void ComparisonSharing::copyComparison()
{
    const Comparison c = comparison();
    // Holds two forms of the same comparison; the program pasted into takes the one it can use.
    // The clipboard takes ownership in setMimeData(), so it is not deleted here.
    auto *data = new QMimeData;
    data->setText(formatComparison(c, ReportFormat::Text));
    data->setHtml(comparisonHtml(c));
    QGuiApplication::clipboard()->setMimeData(data);
}

// Returns an empty Choice when the user cancels, which callers detect by the empty path. The
// filter list must not be empty, since its first entry is the default and the fallback.
ComparisonSharing::Choice ComparisonSharing::chooseFile(const char *name, const QString &title, const QString &stem,
                                                        const QStringList &filters)
{
    QFileDialog dialog(m_form, title);
    dialog.setObjectName(QLatin1String(name));
    dialog.setAccessibleName(title);
    setAccessibleDescriptionFor(&dialog, QString());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDirectory(lastFolder());
    dialog.selectFile(withSuffix(stem, filters.first(), filters));
    // A name typed without an extension takes the chosen filter's, before the
    // dialog asks whether to replace an existing file; choosing another filter
    // changes the extension of the name in the dialog.
    dialog.setDefaultSuffix(suffixOf(filters.first()));
    // Capturing by reference is sound because the dialog is local: it is gone, and the connection
    // with it, before either reference ends.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &filters](const QString &filter) {
        dialog.setDefaultSuffix(suffixOf(filter));
        // value(0) gives an empty string when nothing is selected, where first() would need an
        // entry.
        const QString name = QFileInfo(dialog.selectedFiles().value(0)).fileName();
        if (!name.isEmpty())
            dialog.selectFile(withSuffix(name, filter, filters));
    });
    if (execFileDialog(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};

    Choice choice{dialog.selectedFiles().first(), dialog.selectedNameFilter()};
    // saveComparison() looks the format up by this text, so a filter that is not one of ours gives
    // way to the first.
    if (!filters.contains(choice.filter))
        choice.filter = filters.first();
    choice.path = withSuffix(choice.path, choice.filter, filters);
    // Remembered as soon as a file is chosen, even if writing it fails later, and shared by the
    // save, picture and PDF dialogs.
    m_lastFolder = QFileInfo(choice.path).absolutePath();
    return choice;
}

bool ComparisonSharing::write(const QString &path, const QByteArray &bytes)
{
    const QString reason = saveFile(path, bytes);
    if (reason.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Rimwise"),  // not translated: the program's name
                    //: %1 is the file, %2 the reason
                    Texts::tr("%1 could not be saved: %2.").arg(QDir::toNativeSeparators(path), reason),
                    QMessageBox::Ok, m_form);
    box.setObjectName(QStringLiteral("SaveFailed"));
    box.setAccessibleName(Texts::tr("Not saved"));
    setAccessibleDescriptionFor(&box, QString());
    box.exec();
    return false;
}

void ComparisonSharing::saveComparison()
{
    QStringList filters;
    for (const FormatFilter &entry : ReportFilters)
        filters << filterText(entry.filter);
    const Comparison c = comparison();
    const Choice choice = chooseFile("SaveComparisonDialog", Texts::tr("Save comparison"), comparisonFileStem(c),
                                     filters);
    if (choice.path.isEmpty())
        return;
    ReportFormat format = ReportFormat::Text;
    for (const FormatFilter &entry : ReportFilters) {
        if (choice.filter == filterText(entry.filter))
            format = entry.format;
    }
    write(choice.path, formatComparison(c, format).toUtf8());
}

void ComparisonSharing::savePicture()
{
    // The window as it is now, before a dialog covers anything.
    const QImage picture = m_form->grab().toImage();
    const Choice choice = chooseFile("SavePictureDialog", Texts::tr("Save picture"),
                                     comparisonFileStem(comparison()), {filterText(PictureFilter)});
    if (choice.path.isEmpty())
        return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    write(choice.path, bytes);
}

ComparisonPage ComparisonSharing::currentPage() const
{
    ComparisonPage page;
    page.comparison = comparison();
    page.picture = m_form->grab().toImage();
    // The final drive read from the original ratio box as the details window reads it.
    page.finalDrive = gearingRatio(m_form->originalRatioText());
    page.date = QDate::currentDate();
    return page;
}

QByteArray ComparisonSharing::pdf(const ComparisonPage &page)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(documentTitle(page.comparison));
    writer.setCreator(pageFooterProgram());
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(localPaper(), QPageLayout::Portrait, pageMargins(), QPageLayout::Millimeter));
    QPainter painter(&writer);
    // The painter's origin already lies at the corner inside the margins, so only the size of the
    // paint area is used. At 300 dpi, A4 gives about 2126 by 3154 pixels.
    paintComparisonPage(painter, QRectF(QPointF(), writer.pageLayout().paintRectPixels(writer.resolution()).size()),
                        page);
    // Finishes the document in the buffer; before this the bytes are not yet a complete PDF.
    painter.end();
    return bytes;
}

void ComparisonSharing::exportPdf()
{
    const ComparisonPage page = currentPage();
    const Choice choice = chooseFile("ExportPdfDialog", Texts::tr("Export PDF"),
                                     comparisonFileStem(page.comparison), {filterText(PdfFilter)});
    if (!choice.path.isEmpty())
        write(choice.path, pdf(page));
}

void ComparisonSharing::print()
{
    const ComparisonPage page = currentPage();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentTitle(page.comparison));
    printer.setCreator(pageFooterProgram());
    printer.setPageMargins(pageMargins(), QPageLayout::Millimeter);
    if (!choosePrinter(&printer, m_form))
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Rimwise"),  // not translated: the program's name
                        //: %1 is the printer's name
                        Texts::tr("The comparison could not be printed on %1.").arg(printer.printerName()),
                        QMessageBox::Ok, m_form);
        box.setObjectName(QStringLiteral("PrintFailed"));
        setAccessibleDescriptionFor(&box, QString());
        box.exec();
        return;
    }
    paintComparisonPage(painter, QRectF(QPointF(), printer.pageRect(QPrinter::DevicePixel).size()), page);
    painter.end();
}

} // namespace Rimwise
