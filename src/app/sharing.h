// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/comparisonreport.h"

#include <QObject>
#include <QString>

#include <functional>

class QFileDialog;
class QPrinter;
class QWidget;

namespace Rimwise {

class Form1;
struct ComparisonPage;

// Takes the main window's comparison out of the program: onto the clipboard (the
// text report and an HTML table), into a file in one of the command line's
// formats, as a picture of the window, onto paper and into a PDF of the same
// page. Every file is written whole or not at all (saveFile); a failure is shown
// in a message box naming the file and the reason, and the program carries on.
//
// The printer support is touched only when Print is chosen, so it costs the
// start-up nothing.
class ComparisonSharing : public QObject
{
    Q_OBJECT
public:
    // Also lets the window's text boxes keep Ctrl+C for their selection.
    explicit ComparisonSharing(Form1 *form);

    // The comparison the window shows now, as `rimwise compare` computes it.
    Comparison comparison() const;

    void copyComparison();
    void saveComparison();
    void savePicture();
    void print();
    void exportPdf();

    // The folder the next file dialog opens in: that of the last file chosen in
    // this run (the documents folder at first).
    QString lastFolder() const;

    // How a file dialog is run: exec() normally; tests replace it to answer the
    // dialog (selectFile, selectNameFilter) and return QDialog::Accepted.
    static std::function<int(QFileDialog *dialog)> execFileDialog;
    // How the printer is chosen: the print dialog normally; false when cancelled.
    static std::function<bool(QPrinter *printer, QWidget *parent)> choosePrinter;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Choice
    {
        QString path;
        QString filter;
    };
    Choice chooseFile(const char *name, const QString &title, const QString &stem, const QStringList &filters);
    bool write(const QString &path, const QByteArray &bytes);
    ComparisonPage currentPage() const;
    static QByteArray pdf(const ComparisonPage &page);

    Form1 *m_form;
    QString m_lastFolder;
};

} // namespace Rimwise
