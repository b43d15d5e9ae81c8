// SPDX-License-Identifier: GPL-3.0-or-later
#include "infodialog.h"

#include "accessibleids.h"
#include "fonts.h"
#include "instruments/graphicbutton.h"
#include "picturebox.h"
#include "pictures.h"
#include "twips.h"
#include "version.h"
#include "captionlabel.h"
#include "warnings/infotexts.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace Rimwise {

namespace {

const QColor DialogBackground(0xC0, 0xC0, 0xC0);
const QColor PanelBackground(0xE0, 0xE0, 0xE0);

// Changes a copy of the widget's palette, so its other colours stay. Without auto-fill a child
// widget would leave its background unpainted and the colour would not show.
void setBackground(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette pal = widget->palette();
    pal.setColor(role, colour);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

// The buttons' EXIT sign; in another language the sign without its word and
// the word written on it, as on the main window's Exit button.
QIcon exitSign()
{
    const SignWord *sign = signWordOf(QStringLiteral("exit.png"));  // not translated: a file
    if (!sign || !signWordTranslated(*sign))
        return QIcon(QStringLiteral(":/pictures/exit.png"));  // not translated: a file
    QPixmap picture = loadPicture(QLatin1String(sign->blank));
    const QString word = signWordText(*sign);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(fontToFit(signWordFont(*sign), word, sign->width - 2 * SignWordMargin));
    painter.setPen(QColor::fromRgb(SignWordColour));
    painter.drawText(QRectF(0, 0, sign->width + 0.5, sign->height), Qt::AlignCenter, word);
    painter.end();
    return QIcon(picture);
}

} // namespace

// Runs in place of any fixed ending, so whoever replaces it takes over hiding the windows and
// leaving the event loops too.
std::function<void()> InfoDialog::endProgram = &InfoDialog::endProgramAtOnce;

InfoDialog::InfoDialog(QWidget *parent)
    : QDialog(parent)
{
    nameControl(this, QStringLiteral("Info"));  // not translated: object names
    setWindowTitle(QStringLiteral("Rimwise"));  // not translated: the program's name
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twipsRect(0, 0, 6330, 7095).size());
    setSizeGripEnabled(false);
    setBackground(this, QPalette::Window, DialogBackground);

    // Created from back to front, so later controls lie above earlier ones.
    m_versionBox = new CaptionLabel(QStringLiteral("Label1"), this);  // not translated: a placeholder load() replaces
    nameControl(m_versionBox, QStringLiteral("VersionBox"));
    m_versionBox->setFont(designFont(arial(), 8.25));
    m_versionBox->setGeometry(twipsRect(180, 660, 5895, 465));

    m_crappo = new CaptionLabel(QStringLiteral("Label1"), this);  // not translated: a placeholder load() replaces
    nameControl(m_crappo, QStringLiteral("Crappo"));  // not translated: object names
    m_crappo->setFont(designFont(arialNarrow(), 9));
    m_crappo->setWordWrap(true);
    m_crappo->setGeometry(twipsRect(180, 1080, 5895, 2235));

    m_orbelcrap = new CaptionLabel(this);
    nameControl(m_orbelcrap, QStringLiteral("Orbelcrap"));  // not translated: object names
    m_orbelcrap->setFont(designFont(arial(), 9.75, true));
    setBackground(m_orbelcrap, QPalette::Window, PanelBackground);
    {
        QPalette pal = m_orbelcrap->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        m_orbelcrap->setPalette(pal);
    }
    m_orbelcrap->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_orbelcrap->setLineWidth(1);
    m_orbelcrap->setGeometry(twipsRect(120, 5910, 3645, 1050));

    m_title = new PictureBox(this);
    nameControl(m_title, QStringLiteral("Image4"));  // not translated: object names
    m_title->setAccessibleName(tr("Rimwise title"));
    m_title->setTwipsRect(720, 60, 5010, 540);
    m_title->setPicture(loadPicture(QStringLiteral("title.png")));

    m_logo = new PictureBox(this);
    nameControl(m_logo, QStringLiteral("Image1"));  // not translated: object names
    m_logo->setAccessibleName(tr("Rimwise logo"));
    m_logo->setTwipsRect(2580, 6045, 1080, 810);
    m_logo->setPicture(loadPicture(QStringLiteral("logo_dialog.png")));

    // The buttons lie above everything else; "I Accept" is first in the tab
    // order and "Cancel" last.
    m_exitButton = createButton(QStringLiteral("ExitButton"), tr("I Accept"), 5100);
    m_cancelButton = createButton(QStringLiteral("CancelButton"), tr("Cancel"), 3900);
    m_exitButton->setFocus();

    connect(m_exitButton, &QToolButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QToolButton::clicked, this, &InfoDialog::cancel);

    load();
}

QToolButton *InfoDialog::createButton(const QString &objectName, const QString &caption, int left)
{
    auto *button = new QToolButton(this);
    nameControl(button, objectName);
    button->setAccessibleName(caption);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(exitSign());
    button->setIconSize(QSize(48, 26));
    button->setFont(designFont(uiFace(), 12, true));
    button->setFocusPolicy(Qt::StrongFocus);
    setBackground(button, QPalette::Button, PanelBackground);
    button->setGeometry(twipsRect(left, 6120, 1155, 885));
    return button;
}

// The load step: the three texts in their fixed order, once per dialog.
void InfoDialog::load()
{
    ++m_loadCount;
    m_crappo->setCaption(disclaimerText(Publisher::SupportAddress));
    m_orbelcrap->setCaption(creditsText());
    m_versionBox->setCaption(versionText(Version::Major, Version::Minor, Version::Revision,
                                         QString::fromUtf8(Version::Comments)));
}

void InfoDialog::cancel()
{
    emit cancelRequested();
    // An empty std::function would throw when called, so clearing the hook leaves only the signal.
    if (endProgram)
        endProgram();
}

void InfoDialog::endProgramAtOnce()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        window->hide();
    // Does not end the process: the loops return, and the code after each exec() still runs.
    QCoreApplication::exit(0);
}

// The dialog is reused, so the focus could otherwise still be on "Cancel" from the last opening.
void InfoDialog::showEvent(QShowEvent *event)
{
    // Whenever the dialog opens, "I Accept" holds the focus.
    m_exitButton->setFocus();
    QDialog::showEvent(event);
}

void InfoDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the button that has the focus, and "I Accept" otherwise:
    // it is the dialog's default button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The Enter key of the number pad carries KeypadModifier, so that one is ignored; with Ctrl,
    // Shift or Alt the key goes on to QDialog.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        QToolButton *button = focusWidget() == m_cancelButton ? m_cancelButton : m_exitButton;
        button->click();
        return;
    }
    // Escape arrives here too: QDialog rejects, which hides the dialog without running cancel().
    QDialog::keyPressEvent(event);
}

} // namespace Rimwise
