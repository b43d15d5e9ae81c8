// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>

class QToolButton;

namespace Rimwise {

class CaptionLabel;
class PictureBox;

// The information dialog: the version, a disclaimer about the accuracy of the
// results with the support line, and the publisher's credits. Its texts are
// built once, when the dialog is created. "I Accept" hides it (the dialog and
// its texts stay for the next opening); "Cancel" ends the program. Any other
// way of closing it also just hides it.
class InfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit InfoDialog(QWidget *parent = nullptr);

    // How many times the load step has built the texts (once per dialog).
    int loadCount() const { return m_loadCount; }

    // Ends the program for "Cancel". Replaceable, so the program can route it
    // through the main window's own ending and tests can watch it.
    static std::function<void()> endProgram;
    // The default ending: hides every window without a close event and leaves
    // every event loop.
    static void endProgramAtOnce();

signals:
    // "Cancel" was pressed; emitted just before endProgram runs.
    void cancelRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void load();
    void cancel();
    QToolButton *createButton(const QString &name, const QString &caption, int left);

    CaptionLabel *m_versionBox = nullptr;
    CaptionLabel *m_crappo = nullptr;
    CaptionLabel *m_orbelcrap = nullptr;
    PictureBox *m_title = nullptr;
    PictureBox *m_logo = nullptr;
    QToolButton *m_cancelButton = nullptr;
    QToolButton *m_exitButton = nullptr;
    int m_loadCount = 0;
};

} // namespace Rimwise
