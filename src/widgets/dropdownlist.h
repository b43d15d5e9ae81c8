// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

namespace Rimwise {

// The window's drop-down list: a QComboBox that is never edited. Its popup
// shows the items in the list's own font, which a change of the list's font
// passes on to it.
class DropDownList : public QComboBox
{
    Q_OBJECT
public:
    explicit DropDownList(QWidget *parent = nullptr);
};

} // namespace Rimwise
