#pragma once

#include <QComboBox>

namespace Rimwise {

// A drop-down list that makes its popup when the popup is first needed. A
// QComboBox makes its popup (a window with a list view and scrollers) at its
// first change of font, so as to give the popup that font; a window of several
// lists in their own fonts would make every popup while it is being built. Here,
// until the popup is first opened or a size hint asked for, a change of font
// goes no further than any widget's, and the popup, when it is made, takes the
// list's font as it would be given it. Afterwards a change of font is handled as
// QComboBox handles it (which also forgets the size hints it keeps).
class DropDownList : public QComboBox
{
    Q_OBJECT
public:
    explicit DropDownList(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    bool m_popupOpened = false;
    mutable bool m_sizeHintTaken = false;
};

} // namespace Rimwise
