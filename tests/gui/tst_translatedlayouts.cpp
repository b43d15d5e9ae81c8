// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in every language Rimwise speaks, laid out at its normal size:
// each text a control shows fits the room the control gives it, and no two
// labels side by side cover each other. A failure names the window, the
// control, the text and how many pixels it lacks, for whoever shortens the text
// or widens the control.
#include "pairentry.h"
#include "pseudotext.h"

#include "candidateswindow.h"
#include "comparisonpage.h"
#include "report/comparisonreport.h"
#include "road/details.h"
#include "state/comparisonstate.h"
#include "display/diagramlabels.h"
#include "display/signwords.h"
#include "instruments/graphicbutton.h"
#include "picturebox.h"
#include "detailswindow.h"
#include "equivalentswindow.h"
#include "fitmentwindow.h"
#include "galleries.h"
#include "i18n/language.h"
#include "infodialog.h"
#include "linechart.h"
#include "sizes/sizename.h"
#include "state/candidates.h"
#include "table/numberformat.h"
#include "typesizes.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableWidget>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>

#include <cmath>
#include <functional>
#include <memory>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

namespace {

// ---------------------------------------------------------------------------
// What does not fit.

struct Fault
{
    QString window;
    QString control;
    QString text;
    int shortfall = 0;  // pixels
    QString what;       // "width", "height", "overlaps Foo", ...
};

QString describe(const QList<Fault> &faults)
{
    QStringList lines;
    for (const Fault &f : faults) {
        QString text = f.text;
        text.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\r'), QLatin1String("\\r"));
        if (text.size() > 90)
            text = text.left(87) + QStringLiteral("...");
        lines << QStringLiteral("  %1 / %2: \"%3\" lacks %4 px of %5")
                     .arg(f.window, f.control.isEmpty() ? QStringLiteral("(unnamed)") : f.control, text)
                     .arg(f.shortfall)
                     .arg(f.what);
    }
    return lines.join(QLatin1Char('\n'));
}

QString controlName(const QWidget *widget)
{
    // An unnamed part is named by the nearest named parent, so it can be found.
    QString name = widget->objectName();
    if (!name.isEmpty())
        return name;
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (!parent->objectName().isEmpty())
            return parent->objectName() + QStringLiteral(" > ") + QLatin1String(widget->metaObject()->className());
    }
    return QLatin1String(widget->metaObject()->className());
}

bool isRich(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
           || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// The room a label gives its text: its contents rectangle less its margin.
QRect labelRoom(const QLabel *label)
{
    const int m = label->margin();
    return label->contentsRect().adjusted(m, m, -m, -m);
}

// The size the label's text takes when laid out in `width` (a word-wrapped
// label breaks its lines there; another takes its lines as they are).
QSize labelTextSize(const QLabel *label, int width)
{
    const QString text = label->text();
    if (isRich(label)) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        if (label->wordWrap())
            document.setTextWidth(width);
        return QSize(int(std::ceil(label->wordWrap() ? document.idealWidth() : document.size().width())),
                     int(std::ceil(document.size().height())));
    }
    int flags = Qt::TextExpandTabs;
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    if (label->buddy())
        flags |= Qt::TextShowMnemonic;
    const QRect bounds = label->fontMetrics().boundingRect(
        QRect(0, 0, label->wordWrap() ? width : 1 << 20, 1 << 20), flags, text);
    return bounds.size();
}

// How far a plain label's line boxes reach beyond the ink of its letters, above
// and below: a label whose line box is a pixel taller than the label still shows
// every letter whole. The top is that of the first line's letters, the bottom
// that of the last line's (a descender on an upper line of a wrapped label lies
// over the next line, not at the label's edge). Rich text is measured by its
// line boxes alone.
struct InkSlack
{
    int top = 0;
    int bottom = 0;
};

InkSlack inkSlack(const QLabel *label, int width)
{
    if (isRich(label))
        return {};
    QString text = label->text();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QString first = text;
    QString last = text;
    if (label->wordWrap()) {
        QTextLayout layout(text, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QList<QPair<int, int>> lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines.append({line.textStart(), line.textLength()});
        }
        layout.endLayout();
        if (!lines.isEmpty()) {
            first = text.mid(lines.first().first, lines.first().second);
            last = text.mid(lines.last().first, lines.last().second);
        }
    }
    const QFontMetrics metrics = label->fontMetrics();
    const QRect firstInk = metrics.tightBoundingRect(first.trimmed());
    const QRect lastInk = metrics.tightBoundingRect(last.trimmed());
    if (firstInk.isEmpty() || lastInk.isEmpty())
        return {};
    // The ink's top and bottom, relative to the baseline (up is negative).
    return {std::max(0, metrics.ascent() + firstInk.top()), std::max(0, metrics.descent() - lastInk.bottom() - 1)};
}

// Where a label's letters lie, in its own coordinates: its text aligned in its
// room as it is drawn, less the line boxes' empty reach.
QRect inkArea(const QLabel *label)
{
    const QRect room = labelRoom(label);
    const QSize need = labelTextSize(label, room.width());
    const QRect block = QStyle::alignedRect(label->layoutDirection(), QStyle::visualAlignment(label->layoutDirection(),
                                                                                              label->alignment()),
                                            need, room);
    const InkSlack slack = inkSlack(label, room.width());
    return block.adjusted(0, slack.top, 0, -slack.bottom);
}

// The key an entry's text gives it: the letter or digit after a single '&',
// lower case; none for a text without one ("&&" shows an ampersand).
QChar acceleratorKey(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return QChar();
}

class LayoutCheck
{
public:
    explicit LayoutCheck(const QString &window)
        : m_window(window)
    {
    }

    const QList<Fault> &faults() const { return m_faults; }
    // How many texts were measured.
    int checked() const { return m_checked; }

    // Every visible control of the window (not those of other windows it owns).
    void walk(QWidget *window)
    {
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (QWidget *widget : widgets) {
            if (widget->window() != window || !widget->isVisibleTo(window) || widget->size().isEmpty())
                continue;
            check(widget);
        }
        for (QWidget *parent : widgets) {
            if (parent->window() == window && parent->isVisibleTo(window))
                checkOverlaps(parent);
        }
        checkKeys(window, widgets);
    }

    // A window of its own, at its smallest, fits the smallest screen the windows
    // are made for: 1366 x 768, less a 40-pixel panel and a 30-pixel title bar.
    void checkSmallest(QWidget *window)
    {
        const QSize room(1366, 768 - 40 - 30);
        const QSize smallest = window->minimumSizeHint().expandedTo(window->minimumSize());
        if (smallest.width() > room.width())
            add(window, window->windowTitle(), smallest.width() - room.width(), QStringLiteral("a 1366-pixel screen's width"));
        if (smallest.height() > room.height())
            add(window, window->windowTitle(), smallest.height() - room.height(),
                QStringLiteral("a 768-pixel screen's height"));
    }

    // Each key a text gives (the letter after '&') reaches one control of the
    // window alone: the buttons, the labels of fields, the group boxes and the tabs.
    void checkKeys(QWidget *window, const QList<QWidget *> &widgets)
    {
        QHash<QChar, QString> keys;
        const auto note = [&](const QString &control, const QString &text) {
            const QChar key = acceleratorKey(text);
            if (key.isNull())
                return;
            if (keys.contains(key))
                add(control, text, 0, QStringLiteral("a key of its own (\"%1\" has it too)").arg(keys.value(key)));
            else
                keys.insert(key, text);
        };
        for (QWidget *widget : widgets) {
            if (widget->window() != window || !widget->isVisibleTo(window))
                continue;
            if (auto *button = qobject_cast<QAbstractButton *>(widget))
                note(controlName(widget), button->text());
            else if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
                note(controlName(widget), label->text());
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                note(controlName(widget), group->title());
            else if (auto *tabs = qobject_cast<QTabBar *>(widget))
                for (int i = 0; i < tabs->count(); ++i)
                    note(controlName(widget), tabs->tabText(i));
        }
    }

    void check(QWidget *widget)
    {
        if (auto *label = qobject_cast<QLabel *>(widget))
            checkLabel(label);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            checkButton(button);
        else if (auto *box = qobject_cast<QComboBox *>(widget))
            checkCombo(box);
        else if (auto *bar = qobject_cast<QTabBar *>(widget))
            checkTabs(bar);
        else if (auto *header = qobject_cast<QHeaderView *>(widget))
            checkHeader(header);
        else if (auto *view = qobject_cast<QAbstractItemView *>(widget))
            checkCells(view);
        else if (auto *edit = qobject_cast<QTextEdit *>(widget))
            checkTextBox(edit);
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            checkGroupTitle(group);
    }

    // A menu sizes itself to its widest entry and never cuts one short; what
    // can go wrong is an entry wider than the screen.
    void checkMenu(QMenu *menu, const QString &name)
    {
        menu->ensurePolished();
        const QRect screen = menu->screen() ? menu->screen()->availableGeometry() : QRect(0, 0, 800, 600);
        const QSize wanted = menu->sizeHint();
        // Each entry's key (the letter after '&') opens that entry alone.
        QHash<QChar, QString> keys;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            const QChar key = acceleratorKey(action->text());
            if (!key.isNull()) {
                if (keys.contains(key))
                    add(action->objectName(), action->text(), 0,
                        QStringLiteral("a key of its own (\"%1\" has it too)").arg(keys.value(key)));
                keys.insert(key, action->text());
            }
            ++m_checked;
            const QFontMetrics metrics(action->font().resolve(menu->font()));
            QString text = action->text();
            const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
            const int need = metrics.size(Qt::TextShowMnemonic, text).width()
                             + (shortcut.isEmpty() ? 0 : metrics.horizontalAdvance(shortcut) + 12);
            if (need > screen.width())
                add(action->objectName(), text, need - screen.width(), QStringLiteral("the screen's width"));
            if (action->menu())
                checkMenu(action->menu(), name + QStringLiteral(" > ") + action->menu()->title());
        }
        if (wanted.width() > screen.width())
            add(menu->objectName().isEmpty() ? name : menu->objectName(), menu->title(), wanted.width() - screen.width(),
                QStringLiteral("the screen's width"));
    }

private:
    void add(const QString &control, const QString &text, int shortfall, const QString &what)
    {
        m_faults << Fault{m_window, control, text, shortfall, what};
    }
    void add(const QWidget *widget, const QString &text, int shortfall, const QString &what)
    {
        add(controlName(widget), text, shortfall, what);
    }

    void checkLabel(QLabel *label)
    {
        if (label->text().trimmed().isEmpty() || !label->pixmap().isNull())
            return;
        ++m_checked;
        const QRect room = labelRoom(label);
        const QSize need = labelTextSize(label, room.width());
        if (need.width() > room.width())
            add(label, label->text(), need.width() - room.width(), QStringLiteral("width"));
        const QRect ink = inkArea(label);
        const int vertical = std::max(room.top() - ink.top(), ink.bottom() - room.bottom());
        if (vertical > 0)
            add(label, label->text(), vertical, QStringLiteral("height"));
    }

    void checkButton(QAbstractButton *button)
    {
        const QString text = button->text();
        if (text.trimmed().isEmpty())
            return;
        const QFontMetrics metrics = button->fontMetrics();
        QSize need = metrics.size(Qt::TextShowMnemonic, text);
        QRect room;
        if (auto *push = qobject_cast<QPushButton *>(button)) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.features = push->isDefault() || push->autoDefault() ? QStyleOptionButton::AutoDefaultButton
                                                                        : QStyleOptionButton::None;
            room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            if (!push->icon().isNull())
                need.rwidth() += push->iconSize().width() + 4;
            // The contents also hold the focus frame's margin on either side.
            need.rwidth() += 2 * push->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, push) / 2;
        } else if (auto *check = qobject_cast<QCheckBox *>(button)) {
            QStyleOptionButton option;
            option.initFrom(check);
            room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        } else if (auto *radio = qobject_cast<QRadioButton *>(button)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        } else if (auto *tool = qobject_cast<QToolButton *>(button)) {
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                return;
            // The frame's few pixels on either side; the text below or beside the icon.
            room = tool->rect().adjusted(3, 3, -3, -3);
            if (tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
                room.setTop(room.top() + tool->iconSize().height());
            else if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
                room.setLeft(room.left() + tool->iconSize().width() + 4);
        } else {
            return;  // a painted button of the main window: its caption is its picture
        }
        ++m_checked;
        if (need.width() > room.width())
            add(button, text, need.width() - room.width(), QStringLiteral("width"));
        if (need.height() > room.height())
            add(button, text, need.height() - room.height(), QStringLiteral("height"));
    }

    void checkCombo(QComboBox *box)
    {
        const QString text = box->currentText();
        if (text.isEmpty())
            return;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.currentText = text;
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        int need = box->fontMetrics().horizontalAdvance(text);
        if (!box->itemIcon(box->currentIndex()).isNull())
            need += box->iconSize().width() + 4;
        ++m_checked;
        if (need > field.width())
            add(box, text, need - field.width(), QStringLiteral("width"));
    }

    void checkTabs(QTabBar *bar)
    {
        const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            ++m_checked;
            const QRect tab = bar->tabRect(i);
            const int need = bar->fontMetrics().size(Qt::TextShowMnemonic, bar->tabText(i)).width() + space;
            const int shortfall = std::max(need - tab.width(), tab.right() - bar->rect().right());
            if (shortfall > 0)
                add(bar, bar->tabText(i), shortfall, QStringLiteral("width"));
        }
    }

    // Header sections show their whole text: the tables are sized to them and
    // a clipped or elided heading is not intended anywhere.
    void checkHeader(QHeaderView *header)
    {
        QAbstractItemModel *model = header->model();
        if (!model)
            return;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int count = header->orientation() == Qt::Horizontal ? model->columnCount() : model->rowCount();
        for (int i = 0; i < count; ++i) {
            if (header->isSectionHidden(i) || header->sectionSize(i) == 0)
                continue;
            const QString text = model->headerData(i, header->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            QFont font = header->font();
            const QVariant fontData = model->headerData(i, header->orientation(), Qt::FontRole);
            if (fontData.canConvert<QFont>())
                font = fontData.value<QFont>().resolve(font);
            ++m_checked;
            const QSize size = QFontMetrics(font).size(0, text);
            const int needWidth = size.width() + 2 * margin;
            const int needHeight = size.height() + 2 * margin;
            const QString name = controlName(header) + QStringLiteral(" [%1]").arg(i);
            const int width = header->orientation() == Qt::Horizontal ? header->sectionSize(i) : header->width();
            const int height = header->orientation() == Qt::Horizontal ? header->height() : header->sectionSize(i);
            if (needWidth > width)
                add(name, text, needWidth - width, QStringLiteral("width"));
            if (needHeight > height + margin)  // the style lets a heading into its margin
                add(name, text, needHeight - height - margin, QStringLiteral("height"));
        }
    }

    // Each cell of a table shows its whole text (a cell's text is elided or cut
    // where it does not fit). The first rows stand for a long list's others.
    void checkCells(QAbstractItemView *view)
    {
        QAbstractItemModel *model = view->model();
        if (!model)
            return;
        auto *table = qobject_cast<QTableView *>(view);
        const int rows = std::min(model->rowCount(), 60);
        for (int row = 0; row < rows; ++row) {
            if (table && table->isRowHidden(row))
                continue;
            for (int column = 0; column < model->columnCount(); ++column) {
                if (table && table->isColumnHidden(column))
                    continue;
                const QModelIndex index = model->index(row, column);
                const QString text = index.data(Qt::DisplayRole).toString();
                const QRect cell = view->visualRect(index);
                if (text.trimmed().isEmpty() || cell.isEmpty())
                    continue;
                ++m_checked;
                QStyleOptionViewItem option;
                option.initFrom(view->viewport());
                option.font = view->font();
                option.rect = cell;
                option.textElideMode = view->textElideMode();
                if (table && table->wordWrap())
                    option.features |= QStyleOptionViewItem::WrapText;
                option.showDecorationSelected = true;
                QAbstractItemDelegate *delegate = view->itemDelegateForIndex(index);
                QSize need;
                if (delegate->metaObject() == &QStyledItemDelegate::staticMetaObject) {
                    // Qt's own delegate: the style's text margins around the text.
                    need = delegate->sizeHint(option, index);
                } else {
                    // A delegate of the program's own (the comparison table's)
                    // draws the text in the cell less its grid lines and a
                    // pixel's margin.
                    QFont font = view->font();
                    const QVariant fontData = index.data(Qt::FontRole);
                    if (fontData.canConvert<QFont>())
                        font = fontData.value<QFont>().resolve(font);
                    const QRect room = cell.adjusted(1, 1, -2, -2);
                    const int flags = (option.features & QStyleOptionViewItem::WrapText) ? int(Qt::TextWordWrap) : 0;
                    const QRect bounds = QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, text);
                    need = bounds.size() + (cell.size() - room.size());
                }
                const QString name = controlName(view) + QStringLiteral(" [%1,%2]").arg(row).arg(column);
                if (need.width() > cell.width())
                    add(name, text, need.width() - cell.width(), QStringLiteral("width"));
                if (need.height() > cell.height())
                    add(name, text, need.height() - cell.height(), QStringLiteral("height"));
            }
        }
    }

    // A text box shows its whole text, or lets the reader scroll to the rest.
    void checkTextBox(QTextEdit *edit)
    {
        if (edit->document()->isEmpty())
            return;
        ++m_checked;
        const int height = int(std::ceil(edit->document()->size().height()));
        const int room = edit->viewport()->height();
        if (height > room && edit->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            add(edit, edit->toPlainText(), height - room, QStringLiteral("height (it cannot scroll)"));
    }

    void checkGroupTitle(QGroupBox *group)
    {
        const QString title = group->title();
        if (title.isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = title;
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        ++m_checked;
        const int need = group->fontMetrics().size(Qt::TextShowMnemonic, title).width();
        const int shortfall = std::max(need - label.width(), label.right() - group->rect().right());
        if (shortfall > 0)
            add(group, title, shortfall, QStringLiteral("width"));
    }

    // Where a label's letters lie, in its parent's coordinates, as far as the
    // label shows them.
    static QRect textArea(const QLabel *label)
    {
        return inkArea(label).intersected(label->rect()).translated(label->pos());
    }

    // No two labels side by side cover each other's text (a label and its own
    // shadow, the same text a pixel away, are one caption).
    void checkOverlaps(QWidget *parent)
    {
        QList<QLabel *> labels;
        for (QObject *child : parent->children()) {
            auto *label = qobject_cast<QLabel *>(child);
            if (label && !label->isWindow() && label->isVisibleTo(parent) && !label->text().trimmed().isEmpty()
                && label->pixmap().isNull())
                labels << label;
        }
        for (qsizetype i = 0; i < labels.size(); ++i) {
            for (qsizetype j = i + 1; j < labels.size(); ++j) {
                if (labels.at(i)->text() == labels.at(j)->text())
                    continue;
                const QRect common = textArea(labels.at(i)).intersected(textArea(labels.at(j)));
                if (common.isEmpty())
                    continue;
                add(labels.at(i), labels.at(i)->text(), std::min(common.width(), common.height()),
                    QStringLiteral("overlap with ") + controlName(labels.at(j)));
            }
        }
    }

    QString m_window;
    QList<Fault> m_faults;
    int m_checked = 0;
};

// ---------------------------------------------------------------------------
// Languages.

// Every text lengthened as a long translation would be (Qt's own too).
class PseudoTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        if (!source || !*source)
            return QString();
        return Pseudo::pseudoTranslated(QString::fromUtf8(source));
    }
};

// One text made far too long: the Close button of Qt's button boxes.
class OneLongTextTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "QPlatformTheme") == 0 && qstrcmp(source, "&Close") == 0)
            return QStringLiteral("&Close this window and return to the comparison of the two sizes");
        if (qstrcmp(context, "QPlatformTheme") == 0 && qstrcmp(source, "Close") == 0)
            return QStringLiteral("Close this window and return to the comparison of the two sizes");
        return QString();
    }
};

// The language of a row, spoken as the program speaks it at start-up, for as
// long as it lives.
class Speaking
{
public:
    explicit Speaking(const QString &language)
    {
        if (language == QLatin1String("stretched")) {
            setReaderNumberStyle(QLocale(QStringLiteral("de_DE")));
        } else if (language == QLatin1String("pseudo")) {
            add(std::make_unique<PseudoTranslator>());
            setReaderNumberStyle(QLocale(QStringLiteral("de_DE")));
        } else if (language == QLatin1String("too long")) {
            add(std::make_unique<OneLongTextTranslator>());
        } else if (language == QLatin1String("catalogue")) {
            auto own = std::make_unique<QTranslator>();
            m_loaded = own->load(qEnvironmentVariable("RIMWISE_LAYOUT_CATALOGUE"));
            add(std::move(own));
            setReaderNumberStyle(QLocale(QStringLiteral("de_DE")));
        } else {
            // As the program speaks it.
            m_loaded = speakLanguage(language);
        }
    }
    ~Speaking()
    {
        for (const auto &translator : m_translators)
            QCoreApplication::removeTranslator(translator.get());
        speakLanguage(QStringLiteral("en"));
        setReaderNumberStyle(QLocale::c());
        QLocale::setDefault(QLocale::c());
    }
    bool loaded() const { return m_loaded; }

private:
    void add(std::unique_ptr<QTranslator> translator)
    {
        QCoreApplication::installTranslator(translator.get());
        m_translators.push_back(std::move(translator));
    }
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    bool m_loaded = true;
};

// ---------------------------------------------------------------------------
// The windows, opened as the user opens them.

TireSize sizeNamed(const Window &w, const char *name)
{
    const SizeNameResult result = parseSizeName(QString::fromLatin1(name), w.form->sizeData());
    if (!canChooseSize(result, w.form->sizeData()))
        qFatal("fixture size does not read: %s", name);
    return result.size;
}

// The Units submenu of MORE, when the program has one: named so (its object
// name, or its English title), or in another language at the place the
// English one was found.
QMenu *unitsMenu(const Form1 *form)
{
    static int foundAt = -1;
    const QList<QAction *> entries = form->moreMenu()->actions();
    for (int i = 0; i < entries.size(); ++i) {
        QMenu *menu = entries.at(i)->menu();
        if (!menu)
            continue;
        const bool named = menu->objectName().contains(QLatin1String("Units"), Qt::CaseInsensitive)
                           || entries.at(i)->objectName().contains(QLatin1String("Units"), Qt::CaseInsensitive)
                           || QString(menu->title()).remove(QLatin1Char('&')) == QLatin1String("Units");
        if (named) {
            foundAt = i;
            return menu;
        }
    }
    if (foundAt >= 0 && foundAt < entries.size())
        return entries.at(foundAt)->menu();
    return nullptr;
}

// Metric chosen as the user chooses it: the last entry of MORE > Units.
bool chooseMetric(const Form1 *form)
{
    QMenu *menu = unitsMenu(form);
    if (!menu)
        return false;
    QList<QAction *> entries;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            entries << action;
    }
    if (entries.size() < 2)
        return false;
    entries.last()->trigger();
    return true;
}

struct Opened
{
    QWidget *widget = nullptr;
    QMenu *menu = nullptr;
    std::unique_ptr<QWidget> owned;  // a window the test made itself
    QString problem;                 // what is missing of the window as it should be
};

using Opener = std::function<Opened(Window &)>;

Opened shown(QWidget *widget)
{
    Opened opened;
    opened.widget = widget;
    if (widget && !widget->isVisible())
        widget->show();
    if (widget && !QTest::qWaitForWindowExposed(widget))
        opened.widget = nullptr;
    return opened;
}

Opened owned(QWidget *widget)
{
    Opened opened = shown(widget);
    opened.owned.reset(widget);
    return opened;
}

struct WindowRow
{
    const char *name;
    bool hasUnits;
    bool showsTexts;  // the galleries are pictures alone
    Opener open;
};

const QList<WindowRow> &windowRows()
{
    static const QList<WindowRow> rows = {
        {"Form1", true, true, [](Window &w) { return shown(w.form.get()); }},
        {"details", true, true,
         [](Window &w) {
             w.form->chooseOriginalSize(sizeNamed(w, "LT265/70R17"));
             w.form->chooseNewSizeAsNamed(sizeNamed(w, "35x12.50R17LT"));
             w.form->setRatioTexts(QStringLiteral("3.73"), QString());
             w.form->setTransmission(QStringLiteral("4.17 2.34 1.52 1.14 0.87 0.69"), QStringLiteral("2.72"));
             w.form->showDetails();
             Opened opened = shown(w.form->detailsWindow());
             // The gears' table, a row for each of the six gears, and their chart
             // are part of what is checked.
             const auto *gears = opened.widget ? opened.widget->findChild<QTableWidget *>(QStringLiteral("GearsTable"))
                                               : nullptr;
             int gearRows = 0;
             for (int row = 0; gears && row < gears->rowCount(); ++row)
                 gearRows += gears->isRowHidden(row) ? 0 : 1;
             const auto *chart = opened.widget ? opened.widget->findChild<QWidget *>(QStringLiteral("GearChart"))
                                               : nullptr;
             if (gearRows != 6 || !chart || !chart->isVisibleTo(opened.widget))
                 opened.problem = QStringLiteral("the details window shows %1 gears and %2 chart")
                                      .arg(gearRows)
                                      .arg(chart && chart->isVisibleTo(opened.widget) ? QStringLiteral("its")
                                                                                      : QStringLiteral("no"));
             return opened;
         }},
        {"fitment", true, true,
         [](Window &w) {
             w.form->showFitment();
             return shown(w.form->fitmentWindow());
         }},
        {"candidates", true, true,
         [](Window &w) {
             w.form->setRatioTexts(QStringLiteral("3.73"), QString());
             CandidatesWindow *window = w.form->candidates();
             window->addCandidate(Candidate{sizeNamed(w, "P205/55R16"), std::nullopt, QString()});
             window->addCandidate(Candidate{sizeNamed(w, "P215/60R15"), std::nullopt, QString()});
             w.form->showCandidates();
             return shown(window);
         }},
        {"equivalents", true, true,
         [](Window &w) {
             w.form->showEquivalents();
             return shown(w.form->equivalentsWindow());
         }},
        {"type sizes", false, true,
         [](Window &w) {
             w.form->showTypeSizes();
             return shown(w.form->typeSizes());
         }},
        {"information", false, true, [](Window &w) { return owned(new InfoDialog(w.form.get())); }},
        {"tire gallery", false, false, [](Window &w) { return owned(new PickTire(w.form.get())); }},
        {"wheel gallery", false, false, [](Window &w) { return owned(new PickWheel(w.form.get())); }},
        {"MORE menu", true, true,
         [](Window &w) {
             Opened opened;
             opened.menu = w.form->moreMenu();
             return opened;
         }},
        {"equivalents table menu", false, true,
         [](Window &w) {
             w.form->showEquivalents();
             Opened opened;
             auto *menu = new QMenu;
             if (auto *table = w.form->equivalentsWindow()->findChild<QAbstractItemView *>())
                 menu->addActions(table->actions());
             opened.menu = menu;
             opened.owned.reset(menu);
             return opened;
         }},
        {"gear chart menu", false, true,
         [](Window &w) {
             w.form->setRatioTexts(QStringLiteral("3.73"), QString());
             w.form->setTransmission(QStringLiteral("4.17 2.34 1.52 1.14 0.87 0.69"), QString());
             w.form->showDetails();
             Opened opened;
             if (auto *chart = w.form->detailsWindow()->findChild<LineChart *>(QStringLiteral("GearChart"))) {
                 opened.menu = chart->createContextMenu();
                 opened.owned.reset(opened.menu);
             }
             return opened;
         }},
    };
    return rows;
}

// Every text the window shows now lengthened as the pseudo-translation
// lengthens it, whether or not it is marked for translation yet: where German
// will not fit.
void stretchTexts(QWidget *window)
{
    if (!window)
        return;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (!label->text().isEmpty() && label->pixmap().isNull())
                label->setText(Pseudo::pseudoTranslated(label->text()));
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (!button->text().isEmpty())
                button->setText(Pseudo::pseudoTranslated(button->text()));
        } else if (auto *bar = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < bar->count(); ++i)
                bar->setTabText(i, Pseudo::pseudoTranslated(bar->tabText(i)));
        } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
            QAbstractItemModel *model = header->model();
            const int count = !model ? 0 : header->orientation() == Qt::Horizontal ? model->columnCount()
                                                                                   : model->rowCount();
            for (int i = 0; i < count; ++i) {
                const QString text = model->headerData(i, header->orientation()).toString();
                if (!text.isEmpty())
                    model->setHeaderData(i, header->orientation(), Pseudo::pseudoTranslated(text));
            }
        }
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            group->setTitle(Pseudo::pseudoTranslated(group->title()));
        if (auto *table = qobject_cast<QTableWidget *>(widget)) {
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int column = 0; column < table->columnCount(); ++column) {
                    if (QTableWidgetItem *item = table->item(row, column))
                        item->setText(Pseudo::pseudoTranslated(item->text()));
                }
            }
        }
    }
    QCoreApplication::processEvents();
}

void stretchMenu(QMenu *menu)
{
    for (QAction *action : menu->actions()) {
        if (!action->text().isEmpty())
            action->setText(Pseudo::pseudoTranslated(action->text()));
    }
}

// Texts that lack a few pixels in the window's own English design, as it has
// always been drawn: in any language they may lack as much, and no more.
struct DesignedShortfall
{
    const char *window;   // the row's window
    const char *control;  // as the fault names it
    int pixels;
};

const DesignedShortfall designedShortfalls[] = {
    // The bold heading's word "CLEARANCE" is 3 px wider than the table's last
    // column (1180 twips) less its lines: drawn centred, it loses a pixel or two
    // at either side.
    {"Form1", "Grid [0,4]", 3},
};

QList<Fault> beyondDesign(const QString &window, const QList<Fault> &faults)
{
    QList<Fault> beyond;
    for (const Fault &fault : faults) {
        bool allowed = false;
        for (const DesignedShortfall &designed : designedShortfalls) {
            if (window == QLatin1String(designed.window) && fault.control == QLatin1String(designed.control)
                && fault.what == QLatin1String("width") && fault.shortfall <= designed.pixels)
                allowed = true;
        }
        if (!allowed)
            beyond << fault;
    }
    return beyond;
}

struct Checked
{
    bool opened = false;
    bool metricChosen = true;
    bool catalogueLoaded = true;
    QString problem;
    int texts = 0;
    QList<Fault> faults;
};

// Opens the window of the row in a new main window speaking `language` (in
// metric when asked), lets `change` alter it, and checks every text.
Checked checkWindow(const QString &language, const WindowRow &row, bool metric,
                    const std::function<void(Window &, QWidget *)> &change = {})
{
    const Speaking speaking(language);
    Window w;
    Checked result;
    result.catalogueLoaded = speaking.loaded();
    if (metric)
        result.metricChosen = chooseMetric(w.form.get());
    if (!result.metricChosen)
        return result;
    Opened window = row.open(w);
    LayoutCheck check(QString::fromLatin1(row.name) + (metric ? QStringLiteral(" (metric)") : QString())
                      + QStringLiteral(" in ") + language);
    result.opened = window.widget || window.menu;
    result.problem = window.problem;
    if (change)
        change(w, window.widget);
    if (language == QLatin1String("stretched")) {
        stretchTexts(window.widget);
        if (window.menu)
            stretchMenu(window.menu);
    }
    if (window.widget) {
        QCoreApplication::processEvents();
        check.walk(window.widget);
        if (window.widget != w.form.get())
            check.checkSmallest(window.widget);
    }
    if (window.menu)
        check.checkMenu(window.menu, QString::fromLatin1(row.name));
    if (window.widget && window.widget != w.form.get() && !window.owned)
        window.widget->hide();
    result.texts = check.checked();
    result.faults = beyondDesign(QString::fromLatin1(row.name), check.faults());
    return result;
}

} // namespace

class TestTranslatedLayouts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installTestEnding();
    }

    // The check of the keys: two controls of a window, or two entries of a
    // menu, given the same letter after '&' are caught, whatever its case; a
    // label that is no field's label gives no key, and "&&" is an ampersand.
    void checkFindsSharedKeys_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("labelHasField");
        QTest::addColumn<bool>("shared");
        QTest::newRow("two buttons") << "&Speichern" << "&Suchen" << true << true;
        QTest::newRow("upper and lower case") << "&Felge" << "Ober&fläche" << true << true;
        QTest::newRow("keys of their own") << "&Speichern" << "S&uchen" << true << false;
        QTest::newRow("label of no field") << "&Speichern" << "&Suchen" << false << false;
        QTest::newRow("an ampersand") << "R&&D &Test" << "&Rad" << true << false;
    }
    void checkFindsSharedKeys()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, labelHasField);
        QFETCH(bool, shared);

        QWidget window;
        window.resize(600, 400);
        auto *button = new QPushButton(first, &window);
        button->setObjectName(QStringLiteral("First"));
        button->setGeometry(10, 10, 200, 30);
        auto *label = new QLabel(second, &window);
        label->setObjectName(QStringLiteral("Second"));
        label->setGeometry(10, 60, 200, 30);
        auto *field = new QLineEdit(&window);
        field->setGeometry(220, 60, 200, 30);
        if (labelHasField)
            label->setBuddy(field);
        LayoutCheck check(QStringLiteral("fixture"));
        check.walk(&window);
        const QList<Fault> &faults = check.faults();
        QCOMPARE(faults.size(), shared ? 1 : 0);
        if (shared) {
            QCOMPARE(faults.first().control, QStringLiteral("Second"));
            QVERIFY(faults.first().what.contains(first));
        }

        QMenu menu;
        menu.addAction(first);
        menu.addAction(labelHasField ? second : QStringLiteral("Ende"));
        LayoutCheck menuCheck(QStringLiteral("fixture menu"));
        menuCheck.checkMenu(&menu, QStringLiteral("menu"));
        QCOMPARE(menuCheck.faults().size(), shared ? 1 : 0);
    }

    // The check itself, on controls made too small for their texts: each kind
    // of control is caught, with its name and shortfall; the same controls
    // large enough pass.
    void checkFindsClippedText_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<bool>("tooSmall");
        QTest::addColumn<QString>("what");
        for (int c = 0; c < 11; ++c) {
            static const char *const names[] = {"label", "wrapped label", "rich label", "button", "check box",
                                                "group box", "tab", "header", "overlap", "table cell",
                                                "combo box"};
            static const char *const whats[] = {"width", "height", "height", "width", "width",
                                                "width", "width", "width", "overlap with Second", "width",
                                                "width"};
            QTest::newRow(qPrintable(QStringLiteral("%1 too small").arg(QLatin1String(names[c]))))
                << c << true << QString::fromLatin1(whats[c]);
            QTest::newRow(qPrintable(QStringLiteral("%1 large enough").arg(QLatin1String(names[c]))))
                << c << false << QString();
        }
    }
    void checkFindsClippedText()
    {
        QFETCH(int, control);
        QFETCH(bool, tooSmall);
        QFETCH(QString, what);
        QWidget window;
        window.setObjectName(QStringLiteral("Window"));
        window.resize(600, 400);
        const QString text = QStringLiteral("Reifendurchmesser und Einpresstiefe");
        const int width = tooSmall ? 60 : 420;
        QWidget *made = nullptr;
        switch (control) {
        case 0: {
            auto *label = new QLabel(text, &window);
            label->setGeometry(10, 10, width, 30);
            made = label;
            break;
        }
        case 1: {
            auto *label = new QLabel(text + QStringLiteral(" ") + text, &window);
            label->setWordWrap(true);
            label->setGeometry(10, 10, 200, tooSmall ? 20 : 200);
            made = label;
            break;
        }
        case 2: {
            auto *label = new QLabel(QStringLiteral("<b>Achtung:</b> ") + text + QStringLiteral(" ") + text, &window);
            label->setWordWrap(true);
            label->setGeometry(10, 10, 200, tooSmall ? 20 : 200);
            made = label;
            break;
        }
        case 3: {
            auto *button = new QPushButton(text, &window);
            button->setGeometry(10, 10, width, 30);
            made = button;
            break;
        }
        case 4: {
            auto *box = new QCheckBox(text, &window);
            box->setGeometry(10, 10, width, 30);
            made = box;
            break;
        }
        case 5: {
            auto *box = new QGroupBox(text, &window);
            box->setGeometry(10, 10, width, 100);
            made = box;
            break;
        }
        case 6: {
            auto *bar = new QTabBar(&window);
            bar->addTab(text);
            bar->setUsesScrollButtons(false);
            bar->setExpanding(false);
            bar->setElideMode(Qt::ElideRight);
            bar->setGeometry(10, 10, width, 30);
            made = bar;
            break;
        }
        case 7: {
            auto *table = new QTableWidget(1, 1, &window);
            table->setHorizontalHeaderLabels({text});
            table->horizontalHeader()->resizeSection(0, tooSmall ? 60 : 400);
            table->setGeometry(10, 10, 560, 200);
            made = table->horizontalHeader();
            break;
        }
        case 8: {
            auto *first = new QLabel(text, &window);
            first->setObjectName(QStringLiteral("First"));
            first->setGeometry(10, 10, 400, 30);
            auto *second = new QLabel(QStringLiteral("Felgenbreite"), &window);
            second->setObjectName(QStringLiteral("Second"));
            second->setGeometry(tooSmall ? 100 : 420, 10, 150, 30);
            second->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            made = first;
            break;
        }
        case 9: {
            auto *table = new QTableWidget(1, 1, &window);
            table->setItem(0, 0, new QTableWidgetItem(text));
            table->horizontalHeader()->hide();
            table->setColumnWidth(0, tooSmall ? 60 : 400);
            table->setGeometry(10, 10, 560, 200);
            made = table;
            break;
        }
        case 10: {
            auto *box = new QComboBox(&window);
            box->addItem(text);
            box->setGeometry(10, 10, tooSmall ? 80 : 420, 30);
            made = box;
            break;
        }
        }
        if (made->objectName().isEmpty())
            made->setObjectName(QStringLiteral("Control"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        LayoutCheck check(QStringLiteral("test window"));
        check.walk(&window);
        const QString found = describe(check.faults());
        if (!tooSmall) {
            QVERIFY2(check.faults().isEmpty(), qPrintable(found));
            return;
        }
        QVERIFY2(!check.faults().isEmpty(), "nothing found");
        const Fault &fault = check.faults().first();
        QCOMPARE(fault.window, QStringLiteral("test window"));
        QVERIFY2(fault.control.startsWith(made->objectName()) || fault.control.startsWith(QLatin1String("Control")),
                 qPrintable(found));
        QVERIFY2(fault.text.contains(QLatin1String("Reifendurchmesser"))
                     || fault.text.contains(QLatin1String("Einpresstiefe")),
                 qPrintable(found));
        QVERIFY2(fault.shortfall > 0, qPrintable(found));
        QVERIFY2(fault.what.startsWith(what), qPrintable(found));
    }

    // A label 60 pixels wide with a text of 200 lacks about 140 pixels: the
    // shortfall is the text's width less the room, measured as it is drawn.
    void shortfallIsTheMissingWidth()
    {
        QWidget window;
        auto *label = new QLabel(QStringLiteral("Reifendurchmesser"), &window);
        label->setObjectName(QStringLiteral("Diameter"));
        label->setGeometry(0, 0, 60, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        LayoutCheck check(QStringLiteral("w"));
        check.walk(&window);
        QCOMPARE(check.faults().size(), 1);
        QCOMPARE(check.faults().first().shortfall,
                 label->fontMetrics().horizontalAdvance(QStringLiteral("Reifendurchmesser")) - 60);
    }

    // Every window, in every language, in both unit systems where it has them.
    void windowsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("metric");
        QStringList languages = spokenLanguagesForTest();
        if (qEnvironmentVariableIsSet("RIMWISE_LAYOUT_CATALOGUE"))
            languages << QStringLiteral("catalogue");
        if (qEnvironmentVariableIsSet("RIMWISE_LAYOUT_PSEUDO"))
            languages << QStringLiteral("pseudo") << QStringLiteral("stretched");
        for (const QString &language : languages) {
            for (int i = 0; i < windowRows().size(); ++i) {
                const WindowRow &row = windowRows().at(i);
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(language, QLatin1String(row.name))))
                    << language << i << false;
                if (row.hasUnits)
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 metric").arg(language, QLatin1String(row.name))))
                        << language << i << true;
            }
        }
    }
    void windowsFit()
    {
        QFETCH(QString, language);
        QFETCH(int, window);
        QFETCH(bool, metric);
        const Checked checked = checkWindow(language, windowRows().at(window), metric);
        if (!checked.metricChosen)
            QSKIP("the program has no MORE > Units menu yet");
        QVERIFY2(checked.catalogueLoaded, "the language's catalogue did not load");
        QVERIFY2(checked.opened, "the window did not open");
        QVERIFY2(checked.problem.isEmpty(), qPrintable(checked.problem));
        // Every window and menu shows texts; none measured means the walk missed it.
        QVERIFY2(checked.texts > 0 || !windowRows().at(window).showsTexts, "no text was measured");
        // The whole list, however long (a failure's message is cut short).
        if (!checked.faults.isEmpty())
            qInfo().noquote() << describe(checked.faults);
        QVERIFY2(checked.faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 of %2 texts do not fit:\n").arg(checked.faults.size()).arg(checked.texts)
                            + describe(checked.faults)));
    }

    // The dimension diagram beside the table: in English its words are part of
    // the picture; in another language the window shows the picture without
    // them and writes them itself, translated, and each fits its box (along
    // the box for the two turned upright).
    void diagramWordsFit_data() { addLanguageRows(); }
    void diagramWordsFit()
    {
        QFETCH(QString, language);
        const Speaking speaking(language);
        QVERIFY(speaking.loaded());
        const bool english = language == QLatin1String("en");
        QCOMPARE(diagramLabelsTranslated(), !english);
        QFont font(diagramLabelFamily());
        font.setPixelSize(DiagramLabelPixelSize);
        const QFontMetricsF metrics(font);
        QStringList tooLong;
        for (const DiagramLabel &label : diagramLabels()) {
            const QString text = diagramLabelText(label);
            const double room = label.angle == 0.0 ? label.box.width() : label.box.height();
            if (metrics.horizontalAdvance(text) > room)
                tooLong << QStringLiteral("\"%1\": %2 px in %3").arg(text).arg(metrics.horizontalAdvance(text)).arg(room);
        }
        QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join(QLatin1String("; "))));

        Window w;
        auto *diagram = w.form->findChild<PictureBox *>(QStringLiteral("Image7"));
        QVERIFY(diagram);
        QCOMPARE(diagram->picture().deviceIndependentSize(), QSizeF(202, 198));
        QStringList written;
        for (const PictureBox::Caption &caption : diagram->captions())
            written << caption.text;
        QStringList expected;
        if (!english) {
            for (const DiagramLabel &label : diagramLabels())
                expected << diagramLabelText(label);
        }
        QCOMPARE(written, expected);
        if (language == QLatin1String("de"))
            QVERIFY(written.contains(QStringLiteral("Felgendurchmesser")));
    }

    // The printed page with every section (gears, wheels and fitment): in every
    // language and both units its tables stay within the page's width, and keep
    // their words and figures whole. A heading may break its lines at a blank or
    // after a hyphen ("Geschwindigke|it" is broken); a figure, right-aligned, only
    // at a blank in its note in brackets ("65 mph (main|speedometer)"; "2,788|rpm"
    // and "31.2 km/|h" are broken).
    void pageKeepsWordsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("metric");
        for (const QString &language : spokenLanguagesForTest()) {
            QTest::newRow(qPrintable(language + QLatin1String(" imperial"))) << language << false;
            QTest::newRow(qPrintable(language + QLatin1String(" metric"))) << language << true;
        }
    }
    void pageKeepsWordsWhole()
    {
        QFETCH(QString, language);
        QFETCH(bool, metric);
        const Speaking speaking(language);
        QVERIFY(speaking.loaded());
        Window w;
        const SizeData &data = w.form->sizeData();
        ComparisonInput input;
        input.original = parseSizeName(QStringLiteral("LT265/70R17"), data).size;
        input.newer = parseSizeName(QStringLiteral("35x12.50R17LT"), data).size;
        input.units = metric ? UnitSystem::Metric : UnitSystem::Imperial;
        input.ratio = 3.73;
        input.gears = {4.17, 2.34, 1.52, 1.14, 0.87, 0.69};
        input.lowRange = 2.72;
        input.wheelsInUse = true;
        input.originalWheel = WheelEntry{7.5, 25};
        input.newWheel = WheelEntry{9.0, -12};
        ComparisonPage page;
        page.comparison = computeComparison(input, data);
        QVERIFY(page.comparison.fitment);
        page.finalDrive = gearingRatio(QStringLiteral("3.73"));
        QTextDocument document;
        layOutComparisonPage(document, page);
        QVERIFY2(document.size().width() <= PageWidth, qPrintable(QString::number(document.size().width())));

        QStringList broken;
        int tableBlocks = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (!QTextCursor(block).currentTable())
                continue;
            ++tableBlocks;
            const QString text = block.text();
            const bool figure = block.blockFormat().alignment() & Qt::AlignRight;
            const QTextLayout *layout = block.layout();
            for (int i = 1; i < layout->lineCount(); ++i) {
                const int start = layout->lineAt(i).textStart();
                const bool blankBefore = text.at(start - 1) == QLatin1Char(' ');
                const qsizetype note = text.indexOf(QLatin1String(" ("));
                // A figure keeps a number with its unit: "116 km/h" is never broken.
                const bool afterNumber = start >= 2 && text.at(start - 2).isDigit();
                const bool allowed = figure ? blankBefore && note >= 0 && start > note && !afterNumber
                                            : blankBefore || text.at(start - 1) == QLatin1Char('-');
                if (!allowed)
                    broken << text.left(start) + QLatin1Char('|') + text.mid(start);
            }
        }
        QVERIFY(tableBlocks > 100);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1String("; "))));

        // In English the three fit side by side: the engine speeds stand beside
        // the speed tables, at the same height.
        if (language == QLatin1String("en")) {
            const auto tableStartingWith = [&](const QString &heading) -> QTextTable * {
                for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
                    QTextTable *table = QTextCursor(block).currentTable();
                    if (table && block.text() == heading && table->cellAt(block.position()).row() == 0)
                        return table;
                }
                return nullptr;
            };
            QTextTable *speeds = tableStartingWith(QStringLiteral("Speedometer shows"));
            QTextTable *engine = tableStartingWith(QStringLiteral("Engine speed"));
            QVERIFY(speeds && engine);
            QAbstractTextDocumentLayout *layout = document.documentLayout();
            QCOMPARE(layout->frameBoundingRect(engine).top(), layout->frameBoundingRect(speeds).top());
        }
    }

    // The signs' words: in English the signs as drawn; in another language the
    // signs without their words, and the words written on them, translated,
    // inside the sign's margins and no smaller than 12 pixels (the English
    // words are 16 and 17).
    void signWordsFit_data() { addLanguageRows(); }
    void signWordsFit()
    {
        QFETCH(QString, language);
        const Speaking speaking(language);
        QVERIFY(speaking.loaded());
        const bool english = language == QLatin1String("en");
        Window w;
        for (const SignWord &sign : signWords()) {
            const QString picture = QLatin1String(sign.picture);
            auto *button = w.form->findChild<GraphicButton *>(
                picture == QLatin1String("exit.png") ? QStringLiteral("ExitButton") : QStringLiteral("ToolsButton"));
            QVERIFY(button);
            QCOMPARE(button->picture().deviceIndependentSize(), QSizeF(sign.width, sign.height));
            if (english) {
                QVERIFY(button->caption().isEmpty());
                continue;
            }
            QCOMPARE(signWordTranslated(sign), true);
            QCOMPARE(button->caption(), signWordText(sign));
            const QFont font = button->captionFont();
            const double width = QFontMetricsF(font).horizontalAdvance(button->caption());
            QVERIFY2(width <= sign.width - 2 * SignWordMargin,
                     qPrintable(QStringLiteral("\"%1\": %2 px on a %3 px sign").arg(button->caption()).arg(width).arg(sign.width)));
            QVERIFY2(font.pixelSize() >= 12,
                     qPrintable(QStringLiteral("\"%1\" at %2 px").arg(button->caption()).arg(font.pixelSize())));
        }
        if (language == QLatin1String("de"))
            QCOMPARE(w.form->findChild<GraphicButton *>(QStringLiteral("ExitButton"))->caption(), QStringLiteral("ENDE"));

        // The information dialog's buttons show the same sign: as drawn in
        // English, with the word written on it in another language.
        InfoDialog dialog(w.form.get());
        auto *cancel = dialog.findChild<QToolButton *>(QStringLiteral("CancelButton"));
        QVERIFY(cancel);
        const QImage icon = cancel->icon().pixmap(QSize(48, 26)).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage drawn = QImage(QStringLiteral(":/pictures/exit.png")).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), drawn.size());
        QCOMPARE(icon == drawn, english);
    }

    // The check sees a text that does not fit in a real window: the main
    // window's "Enter Final Ratio" caption given a German text of the length a
    // translation could have; and the details window's Close button, whose text
    // comes from Qt's own catalogue, grows with its text (the window's layout
    // makes room), so a long one is no fault there.
    void aTooLongTextIsFound()
    {
        const QString longer = QStringLiteral("Achsübersetzung eingeben");
        int room = 0;
        int advance = 0;
        const Checked form = checkWindow(QStringLiteral("en"), windowRows().at(0), false,
                                         [&](Window &, QWidget *window) {
                                             auto *label = window->findChild<QLabel *>(QStringLiteral("Label4"));
                                             QVERIFY(label);
                                             label->setText(longer);
                                             room = labelRoom(label).width();
                                             // A word-wrapped caption breaks between the words: the
                                             // longer word is what must fit.
                                             advance = label->fontMetrics().horizontalAdvance(
                                                 label->wordWrap() ? QStringLiteral("Achsübersetzung") : longer);
                                         });
        QVERIFY(form.opened);
        QVERIFY2(advance > room, "the longer text fits: choose a longer one");
        QList<Fault> found;
        for (const Fault &fault : form.faults) {
            if (fault.control == QLatin1String("Label4") && fault.what == QLatin1String("width"))
                found << fault;
        }
        QVERIFY2(found.size() == 1, qPrintable(describe(form.faults)));
        QCOMPARE(found.first().window, QStringLiteral("Form1 in en"));
        QCOMPARE(found.first().text, longer);
        QCOMPARE(found.first().what, QStringLiteral("width"));
        // The text's advance less the room, give or take the last letter's overhang.
        QVERIFY2(std::abs(found.first().shortfall - (advance - room)) <= 1, qPrintable(describe(found)));

        QString closeText;
        const Checked details = checkWindow(QStringLiteral("too long"), windowRows().at(1), false,
                                            [&](Window &, QWidget *window) {
                                                if (auto *close = window->findChild<QAbstractButton *>(
                                                        QStringLiteral("CloseButton")))
                                                    closeText = close->text();
                                            });
        QVERIFY2(closeText.contains(QLatin1String("return to the comparison")), qPrintable(closeText));
        QVERIFY(details.opened);
        for (const Fault &fault : details.faults)
            QVERIFY2(fault.control != QLatin1String("CloseButton"), qPrintable(describe(details.faults)));
    }

private:
    // Every language the program speaks: a language added is laid out too.
    static QStringList spokenLanguagesForTest() { return spokenLanguages(); }
    // A row for each language, in a column "language".
    static void addLanguageRows()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : spokenLanguagesForTest())
            QTest::newRow(qPrintable(language)) << language;
    }
};

QTEST_MAIN(TestTranslatedLayouts)
#include "tst_translatedlayouts.moc"
