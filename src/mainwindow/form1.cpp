/*
 * Sets up the main window at a fixed 1021 by 715 pixels, holding the size data by value.
 */
#include "form1.h"

namespace Rimwise {

Form1::Form1(const SizeData &data, QWidget *parent)
    : QWidget(parent), m_data(data)
{
    setObjectName(QStringLiteral("Form1"));
    setAccessibleDescription(QStringLiteral("Form1"));
    setFixedSize(1021, 715);
}

Form1::~Form1() = default;

void Form1::fillFlotationLists(const QStringList &names)
{
    Q_UNUSED(names);
}

} // namespace Rimwise
