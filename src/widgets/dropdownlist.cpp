// SPDX-License-Identifier: GPL-3.0-or-later
#include "dropdownlist.h"

namespace Rimwise {

DropDownList::DropDownList(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
}

} // namespace Rimwise
