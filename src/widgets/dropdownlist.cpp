/*
 * Holds font changes back from QComboBox until showPopup or one of the size hints has set its
 * flag; neither flag is ever cleared.
 */
#include "dropdownlist.h"

#include <QEvent>

namespace Rimwise {

DropDownList::DropDownList(QWidget *parent)
    : QComboBox(parent)
{
}

QSize DropDownList::sizeHint() const
{
    m_sizeHintTaken = true;
    return QComboBox::sizeHint();
}

QSize DropDownList::minimumSizeHint() const
{
    m_sizeHintTaken = true;
    return QComboBox::minimumSizeHint();
}

void DropDownList::showPopup()
{
    m_popupOpened = true;
    QComboBox::showPopup();
}

void DropDownList::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange && !m_popupOpened && !m_sizeHintTaken) {
        // Calls QWidget directly, passing over QComboBox, whose handler would act on the popup.
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

} // namespace Rimwise
