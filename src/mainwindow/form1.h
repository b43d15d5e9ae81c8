#pragma once

#include "startup/sizedata.h"

#include <QWidget>

namespace Rimwise {

// The main window.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    explicit Form1(const SizeData &data, QWidget *parent = nullptr);
    ~Form1() override;

    // Fills both flotation lists with the file's sizes and selects entry 0 of each.
    void fillFlotationLists(const QStringList &names);

private:
    SizeData m_data;
};

} // namespace Rimwise
