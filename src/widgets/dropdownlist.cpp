#include "dropdownlist.h"

namespace Rimwise {

DropDownList::DropDownList(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
}

} // namespace Rimwise
