// SPDX-License-Identifier: GPL-3.0-or-later
#include "typesizes.h"

#include "accessibleids.h"
#include "form1.h"
#include "sizes/sizename.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace Rimwise {

namespace {

// The reading shown, and heard whole by a listener.
void showReading(QLabel *label, const QString &text)
{
    label->setText(text);
    label->setAccessibleName(text);
}

} // namespace

// The dialog is built once as a child of the form, so the form outlives it and m_form stays valid.
// Typing only refreshes the readings and the OK button; the form itself changes in apply(), after
// the dialog is accepted.
TypeSizes::TypeSizes(Form1 *form)
    : QDialog(form),
      m_form(form)
{
    nameControl(this, QStringLiteral("TypeSizes"), tr("The original and new sizes typed by name"));
    setWindowTitle(tr("Rimwise - Type sizes"));

    // One translated sentence serves both fields: %1 stays in the text until arg() puts each
    // field's own sample size into it.
    const QString example = tr("A size as written on the sidewall or in a listing, such as %1");
    m_originalEdit = new QLineEdit(this);
    nameControl(m_originalEdit, QStringLiteral("OriginalSizeEdit"), example.arg(QStringLiteral("LT265/70R17 121/118S")),
                tr("Original size"));
    m_newEdit = new QLineEdit(this);
    nameControl(m_newEdit, QStringLiteral("NewSizeEdit"),
                example.arg(QStringLiteral("35x12.50R17LT")) + tr("; empty to leave the new side"),
                tr("New size"));
    m_originalReading = new QLabel(this);
    nameControl(m_originalReading, QStringLiteral("OriginalSizeReading"));
    m_newReading = new QLabel(this);
    nameControl(m_newReading, QStringLiteral("NewSizeReading"));
    for (QLabel *reading : {m_originalReading, m_newReading}) {
        reading->setWordWrap(true);
        // Plain text, so a character such as < in a reading is shown as it stands and not taken
        // for markup.
        reading->setTextFormat(Qt::PlainText);
    }
    // The width a long reason needs, not the longest it could be.
    m_originalEdit->setMinimumWidth(360);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    nameControl(m_buttons, QStringLiteral("TypeSizesButtons"));
    nameControl(m_buttons->button(QDialogButtonBox::Ok), QStringLiteral("TypeSizesOk"), QString(),
                tr("OK"));
    nameControl(m_buttons->button(QDialogButtonBox::Cancel), QStringLiteral("TypeSizesCancel"), QString(),
                tr("Cancel"));

    auto *fields = new QFormLayout;
    auto *originalLabel = new QLabel(tr("&Original size:"), this);
    // The buddy makes the label's & key move the focus to the field.
    originalLabel->setBuddy(m_originalEdit);
    auto *newLabel = new QLabel(tr("&New size:"), this);
    newLabel->setBuddy(m_newEdit);
    fields->addRow(originalLabel, m_originalEdit);
    fields->addRow(QString(), m_originalReading);
    fields->addRow(newLabel, m_newEdit);
    fields->addRow(QString(), m_newReading);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_buttons);

    connect(m_originalEdit, &QLineEdit::textChanged, this, &TypeSizes::updateReadings);
    connect(m_newEdit, &QLineEdit::textChanged, this, &TypeSizes::updateReadings);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // QDialog emits accepted after it has hidden itself, so apply() runs with the dialog already
    // closed, even when it then changes nothing.
    connect(this, &QDialog::accepted, this, &TypeSizes::apply);
    updateReadings();
}

void TypeSizes::openWith(const QString &original, const QString &replacement)
{
    m_originalEdit->setText(original);
    m_newEdit->setText(replacement);
    // setText() emits textChanged only when the text differs, so reopening with the same two texts
    // would otherwise leave the old readings and OK state.
    updateReadings();
    // open() returns at once, unlike exec(), so the focus is set below while the dialog is
    // showing; the outcome arrives later through the accepted signal.
    open();
    // The focus goes to the first field that needs work: the original when its name cannot be
    // chosen, otherwise the new size. Its text is selected so that typing replaces it.
    const bool originalReads = canChooseSize(parseSizeName(original, m_form->sizeData()), m_form->sizeData());
    QLineEdit *focus = originalReads ? m_newEdit : m_originalEdit;
    focus->setFocus();
    focus->selectAll();
}

void TypeSizes::updateReadings()
{
    const SizeData &data = m_form->sizeData();
    const SizeNameResult original = parseSizeName(m_originalEdit->text(), data);
    showReading(m_originalReading, sizeNameReading(original, data));
    // An empty or blank new size counts as readable, so OK then depends on the original alone.
    bool newReads = true;
    if (m_newEdit->text().trimmed().isEmpty()) {
        showReading(m_newReading, emptyNewSizeReading());
    } else {
        const SizeNameResult replacement = parseSizeName(m_newEdit->text(), data);
        showReading(m_newReading, sizeNameReading(replacement, data));
        newReads = canChooseSize(replacement, data);
    }
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(canChooseSize(original, data) && newReads);
}

// Parses both fields again instead of keeping results from updateReadings(). Both names are
// checked before the first change to the form, so a bad new size also holds back a good original.
void TypeSizes::apply()
{
    const SizeData &data = m_form->sizeData();
    const SizeNameResult original = parseSizeName(m_originalEdit->text(), data);
    // Stays without a value when the new field is blank, which leaves the form's new side alone
    // below.
    std::optional<SizeNameResult> replacement;
    if (!m_newEdit->text().trimmed().isEmpty())
        replacement = parseSizeName(m_newEdit->text(), data);
    // Enter in a field accepts even while OK is disabled; a name that does not read changes nothing.
    if (!canChooseSize(original, data) || (replacement && !canChooseSize(*replacement, data)))
        return;

    // The ratings go into the state first, so the refresh cycles below show them.
    bool ratings = false;
    // A name that gives no service description makes no call here, and so does not ask for the
    // extra repaint at the end.
    if (original.service) {
        m_form->setServiceDescription(Side::Original, *original.service);
        ratings = true;
    }
    if (replacement && replacement->service) {
        m_form->setServiceDescription(Side::New, *replacement->service);
        ratings = true;
    }
    m_form->chooseOriginalSize(original.size);
    if (replacement)
        m_form->chooseNewSizeAsNamed(replacement->size);
    // The sizes may have been those shown already, which runs no cycle.
    if (ratings)
        m_form->RepaintScreen();
}

} // namespace Rimwise
