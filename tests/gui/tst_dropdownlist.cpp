// SPDX-License-Identifier: GPL-3.0-or-later
#include "dropdownlist.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QtTest>

using namespace Rimwise;

namespace {

QFont narrowBold()
{
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

// Differs from narrowBold() in family, size and weight alike, so a popup that kept the other font
// fails every part of sameFace().
QFont large()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(20);
    return font;
}

// Whether the list has made its popup: the popup's list view is a child of it.
bool popupMade(const QComboBox &list)
{
    // Searches the children, at any depth, instead of calling view(), because view() makes the
    // popup when there is none and the answer would then always be yes.
    return !list.findChildren<QAbstractItemView *>().isEmpty();
}

void fill(QComboBox &list)
{
    list.addItems({QStringLiteral("135"), QStringLiteral("215"), QStringLiteral("33x12.50R15LT")});
}

// Compares just the attributes that the two test fonts set. Comparing whole QFont objects could
// also fail on details that neither font names.
bool sameFace(const QFont &a, const QFont &b)
{
    return a.family() == b.family() && a.pointSizeF() == b.pointSizeF() && a.weight() == b.weight();
}

} // namespace

class TestDropDownList : public QObject
{
    Q_OBJECT

private slots:
    void popupShowsTheItemsInTheListsFont_data()
    {
        QTest::addColumn<bool>("fontGivenTwice");
        QTest::addColumn<bool>("viewReadFirst");
        QTest::newRow("font given once") << false << false;
        QTest::newRow("font given twice") << true << false;
        // Something (a screen reader, say) asked for the popup's list view
        // before the font was given.
        QTest::newRow("view read before the font") << false << true;
    }

    void popupShowsTheItemsInTheListsFont()
    {
        QFETCH(bool, fontGivenTwice);
        QFETCH(bool, viewReadFirst);
        DropDownList list;
        fill(list);
        if (viewReadFirst)
            QVERIFY(list.view());
        // The large font goes first, so a popup that took the first font given and ignored the
        // second would show 20 points instead of 9.75.
        if (fontGivenTwice)
            list.setFont(large());
        list.setFont(narrowBold());
        list.resize(120, 24);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        list.showPopup();
        QVERIFY(popupMade(list));
        QVERIFY(list.view()->isVisible());
        QCOMPARE(list.view()->model()->rowCount(), 3);
        QVERIFY(sameFace(list.view()->font(), narrowBold()));
        list.hidePopup();
        QVERIFY(!list.view()->isVisible());
    }

    void fontChangedAfterOpeningReachesThePopup()
    {
        DropDownList list;
        fill(list);
        list.setFont(narrowBold());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.showPopup();
        list.hidePopup();
        list.setFont(large());
        // Checked while the popup is closed as well as after it opens again: the view already
        // exists here, and the new font must reach it without waiting for the next showPopup().
        QVERIFY(sameFace(list.view()->font(), large()));
        list.showPopup();
        QVERIFY(sameFace(list.view()->font(), large()));
        list.hidePopup();
    }

    void sizeHintFollowsAFontGivenAfterIt()
    {
        // A size hint asked for before a change of font is not kept: the list
        // measures again in its new font, as a QComboBox does.
        DropDownList list;
        QComboBox plain;
        // The cast gives both entries one pointer type, which the braced list needs. Both boxes
        // get the same items and font, so the plain one can serve as the measure for the other.
        for (QComboBox *box : {static_cast<QComboBox *>(&list), &plain}) {
            fill(*box);
            box->setFont(narrowBold());
        }
        const QSize small = list.sizeHint();
        QCOMPARE(small, plain.sizeHint());
        list.setFont(large());
        plain.setFont(large());
        // Equality with the plain box would also hold if neither had grown, so growth is checked
        // on its own first.
        QVERIFY2(list.sizeHint().width() > small.width(), qPrintable(QString::number(list.sizeHint().width())));
        QCOMPARE(list.sizeHint(), plain.sizeHint());
        QCOMPARE(list.minimumSizeHint(), plain.minimumSizeHint());
    }
};

QTEST_MAIN(TestDropDownList)
#include "tst_dropdownlist.moc"
