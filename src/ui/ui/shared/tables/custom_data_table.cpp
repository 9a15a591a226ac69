#include "ui/shared/tables/custom_data_table.h"

#include "platform/localization/i18n.h"
#include "ui/shared/layout/reading_order.h"
#include "ui/shared/screen/screen_utilities.h"
#include "ui/shared/tables/sort_icon.h"
#include "ui/shared/themes/app_theme.h"
#include "ui/shared/themes/touch_targets.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEasingCurve>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <numeric>

static_assert(CustomDataTable::touchTarget == TouchTargets::minimum);

namespace {
constexpr int cellPadding = 8;

// Whether a screen reader would find no name on `control` (a button's own
// text names it).
bool lacksName(const QWidget *control) {
    if (!control->accessibleName().isEmpty())
        return false;
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text().isEmpty();
    return qobject_cast<const QLineEdit *>(control) || qobject_cast<const QComboBox *>(control) ||
           qobject_cast<const QAbstractSpinBox *>(control);
}

// Controls in a cell without a name of their own (a line's quantity field) take
// the column's title, and the record's first text as their description: a
// screen reader says what they change and on which record.
void nameCellControls(QWidget *cell, const QString &title, const QString &record) {
    QList<QWidget *> controls = cell->findChildren<QWidget *>();
    controls.prepend(cell);
    for (QWidget *control : std::as_const(controls)) {
        if (qobject_cast<QAbstractSpinBox *>(control->parentWidget()) ||
            qobject_cast<QComboBox *>(control->parentWidget()) || !lacksName(control))
            continue;
        control->setAccessibleName(title);
        if (control->accessibleDescription().isEmpty() && control->toolTip().isEmpty())
            control->setAccessibleDescription(record);
    }
}

// The line under a row's cell. Filled as a one-pixel rectangle: the same
// pixels as a line, but the translucent colour is blended in one span, where
// a stroked line went through the rasterizer for every cell on every paint.
void dividerUnder(QPainter *painter, const QRect &cell) {
    painter->fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1),
                      AppTheme::active().tableLine);
}

// Rows as plain lines: no focus frame on a cell, a divider under each row; the
// texts of a wrapping column in as many lines as the row holds.
class RowDelegate : public QStyledItemDelegate {
public:
    RowDelegate(const DataTableModel *model, QObject *parent)
        : QStyledItemDelegate(parent)
        , _model(model) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        QStyleOptionViewItem plain = option;
        plain.state &= ~QStyle::State_HasFocus;
        // Read in place: a copy of the column is a copy of its functions.
        const QList<DataColumn> &columns = _model->columns();
        if (index.column() < columns.size() && columns.at(index.column()).wraps)
            plain.features |= QStyleOptionViewItem::WrapText;
        plain.rect.adjust(cellPadding, 0, -cellPadding, 0);
        QStyledItemDelegate::paint(painter, plain, index);
        dividerUnder(painter, option.rect);
        if (option.state & QStyle::State_Selected) {
            painter->save();
            // A picker's current row: outlined in the focus colour, which
            // stands out from the page where the selection's tint does not.
            const QRect row = option.rect.adjusted(0, 1, 0, -1);
            painter->setPen(QPen(AppTheme::active().focus, 2));
            painter->drawLine(row.topLeft(), row.topRight());
            painter->drawLine(row.bottomLeft(), row.bottomRight());
            if (index.column() == 0)
                painter->drawLine(row.topLeft(), row.bottomLeft());
            if (index.column() == index.model()->columnCount() - 1)
                painter->drawLine(row.topRight(), row.bottomRight());
            painter->restore();
        }
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(2 * cellPadding, 0);
    }

private:
    const DataTableModel *_model;
};

// A record of the narrow form: its first line in bold over the others, the
// block centred in the row, each line ending in an ellipsis where it does not
// fit.
class RecordLinesDelegate : public RowDelegate {
public:
    using RowDelegate::RowDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        const QStringList lines = index.data().toString().split(QLatin1Char('\n'));
        const QColor ink = plain.palette.color(QPalette::Text);
        QFont bold = plain.font;
        bold.setBold(true);
        plain.text.clear();
        plain.state &= ~QStyle::State_HasFocus;
        const QWidget *view = plain.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, view);

        const QRect area = option.rect.adjusted(cellPadding, 0, -cellPadding, 0);
        const QFontMetrics boldMetrics(bold);
        const QFontMetrics plainMetrics(plain.font);
        const int height =
            boldMetrics.lineSpacing() + int(lines.size() - 1) * plainMetrics.lineSpacing();
        int top = area.top() + std::max(0, (area.height() - height) / 2);
        painter->save();
        painter->setPen(ink);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QFontMetrics &metrics = i == 0 ? boldMetrics : plainMetrics;
            painter->setFont(i == 0 ? bold : plain.font);
            const QRect line(area.left(), top, area.width(), metrics.lineSpacing());
            painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                              metrics.elidedText(lines.at(i), Qt::ElideRight, line.width()));
            top += metrics.lineSpacing();
        }
        painter->restore();
        dividerUnder(painter, option.rect);
    }
};

// The frame of a cell widget. In the pinned last column it is opaque and draws
// the row's divider itself, since the other columns scroll under it; a line on
// its left edge shows where they pass under.
class CellFrame : public QWidget {
public:
    CellFrame(bool pinned, QWidget *parent)
        : QWidget(parent)
        , _pinned(pinned) {}
    bool isPinned() const { return _pinned; }
    void setEdge(bool edge) {
        if (edge != _edge) {
            _edge = edge;
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent *) override {
        if (!_pinned)
            return;
        QPainter painter(this);
        painter.fillRect(rect(), AppTheme::active().background);
        painter.setPen(AppTheme::active().tableLine);
        painter.drawLine(rect().bottomLeft(), rect().bottomRight());
        if (_edge)
            painter.drawLine(rect().topLeft(), rect().bottomLeft());
    }

private:
    bool _pinned;
    bool _edge = false;
};

// The "ease" timing curve.
QEasingCurve easeCurve() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.25, 0.1), QPointF(0.25, 1.0), QPointF(1.0, 1.0));
    return curve;
}

// A text column keeps about this many letters before headers give way.
constexpr int readableLetters = 12;

// Enough rows to size the columns; widths are capped anyway.
constexpr int rowsMeasured = 100;
// The rows whose cell widgets size the widget columns (and the narrow form's rows).
constexpr int probedRows = 10;
} // namespace

CustomDataTable::CustomDataTable(QWidget *parent)
    : QTableView(parent)
    , _model(new DataTableModel(this))
    , _header(new DataTableHeader(this))
    , _verticalAnimation(new QPropertyAnimation(this))
    , _horizontalAnimation(new QPropertyAnimation(this))
    , _recordLines(new RecordLinesDelegate(_model, this)) {
    setHorizontalHeader(_header);
    setModel(_model);
    setItemDelegate(new RowDelegate(_model, this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setFocusPolicy(Qt::StrongFocus);
    // Tab leaves the table for the next control (through its cells' widgets,
    // row by row), instead of going round its cells for ever.
    setTabKeyNavigation(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(defaultRowHeight);
    verticalHeader()->setResizeContentsPrecision(rowsMeasured);
    _header->setResizeContentsPrecision(rowsMeasured);
    _header->setSectionResizeMode(QHeaderView::Fixed); // the table sets the widths

    for (auto [animation, bar] : {std::pair{_verticalAnimation, verticalScrollBar()},
                                  std::pair{_horizontalAnimation, horizontalScrollBar()}}) {
        animation->setTargetObject(bar);
        animation->setPropertyName("value");
        animation->setDuration(animationMs);
        animation->setEasingCurve(easeCurve());
    }

    connect(this, &QTableView::clicked, this,
            [this](const QModelIndex &index) { Q_EMIT rowTapped(index.row()); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CustomDataTable::createVisibleCellWidgets);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, _header,
            &DataTableHeader::placeSortIcons);
}

bool CustomDataTable::pinsLastColumn() const {
    const QList<DataColumn> &columns = _model->columns();
    return _pinsLastColumn && !columns.isEmpty() && bool(columns.last().widget);
}

void CustomDataTable::setPinsLastColumn(bool pins) {
    _pinsLastColumn = pins;
    _header->setPinnedSection(pinsLastColumn() ? _model->columnCount() - 1 : -1);
}

void CustomDataTable::setColumns(int rowCount, QList<DataColumn> columns) {
    _declared = std::move(columns);
    _rowCount = rowCount;
    showForm();
}

bool CustomDataTable::wantsNarrowForm() const {
    const bool declared = std::any_of(_declared.cbegin(), _declared.cend(),
                                      [](const DataColumn &c) { return c.narrowLine > 0; });
    return declared && ScreenUtilities::isMobile(this);
}

QList<DataColumn> CustomDataTable::narrowColumns(const QList<DataColumn> &declared) {
    std::array<QList<std::function<QString(int)>>, narrowLines> texts;
    const DataColumn *first = nullptr;
    for (const DataColumn &column : declared) {
        const std::function<QString(int)> &text =
            column.narrowText ? column.narrowText : column.text;
        if (column.narrowLine < 1 || column.narrowLine > narrowLines || !text)
            continue;
        texts[column.narrowLine - 1].append(text);
        if (!first && column.narrowLine == 1)
            first = &column;
    }
    DataColumn record;
    if (first) {
        record.header = first->header;
        record.sortKey = first->sortKey;
        record.translateHeader = first->translateHeader;
    }
    record.alignment = defaultCellAlignment;
    record.text = [texts](int row) {
        QStringList lines;
        for (const QList<std::function<QString(int)>> &line : texts) {
            if (line.isEmpty())
                continue;
            QStringList parts;
            for (const std::function<QString(int)> &text : line) {
                if (const QString part = text(row); !part.isEmpty())
                    parts << part;
            }
            // A line with nothing to say this time takes no room.
            if (!parts.isEmpty())
                lines << parts.join(narrowSeparator);
        }
        return lines.join(QLatin1Char('\n'));
    };
    // The whole record, for a line cut short.
    record.tooltip = [text = record.text](int row) {
        return QString(text(row)).replace(QLatin1Char('\n'), narrowSeparator);
    };
    QList<DataColumn> columns{record};
    if (!declared.isEmpty() && declared.last().widget) {
        DataColumn actions = declared.last();
        actions.widget = [made = actions.widget](int row, QWidget *parent) {
            return touchActions(made(row, nullptr), parent);
        };
        columns << actions;
    }
    return columns;
}

QWidget *CustomDataTable::touchActions(QWidget *made, QWidget *parent) {
    // Buttons a finger can hit, two abreast, so the record keeps most of the
    // width; anything else is shown as it was made.
    if (!made)
        return nullptr;
    const QList<QAbstractButton *> buttons =
        made->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    if (buttons.isEmpty()) {
        made->setParent(parent);
        return made;
    }
    auto *grid = new QWidget(parent);
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(touchGap);
    for (int i = 0; i < buttons.size(); ++i) {
        QAbstractButton *button = buttons.at(i);
        button->setMinimumSize(std::max(button->minimumWidth(), touchTarget),
                               std::max(button->minimumHeight(), touchTarget));
        layout->addWidget(button, i / 2, i % 2);
    }
    delete made;
    return grid;
}

int CustomDataTable::narrowRowHeight() const {
    QFont bold = font();
    bold.setBold(true);
    int declaredLines = 0;
    for (const DataColumn &column : _declared)
        declaredLines = std::max(declaredLines, std::min(column.narrowLine, narrowLines));
    const int lines = QFontMetrics(bold).lineSpacing() +
                      std::max(0, declaredLines - 1) * fontMetrics().lineSpacing();
    int height = std::max({_rowHeight, lines + 2 * cellPadding, touchTarget + 4});
    // As tall as the fullest actions cell of the first rows.
    const QList<DataColumn> &columns = _model->columns();
    if (_narrow && columns.size() > 1 && columns.last().widget) {
        for (int row = 0; row < std::min(_rowCount, probedRows); ++row) {
            const std::unique_ptr<QWidget> probe(columns.last().widget(row, nullptr));
            if (probe)
                TouchTargets::fitWithin(probe.get(), this);
            if (probe)
                height = std::max(height, probe->sizeHint().height() + 4);
        }
    }
    return height;
}

void CustomDataTable::showForm() {
    _verticalAnimation->stop();
    _horizontalAnimation->stop();
    _rowsWithWidgets.clear();
    ensurePolished(); // the theme's font, which the narrow rows are measured by
    _narrow = wantsNarrowForm();
    QList<DataColumn> columns = _narrow ? narrowColumns(_declared) : _declared;
    _hasWidgetColumns = std::any_of(columns.cbegin(), columns.cend(),
                                    [](const DataColumn &c) { return bool(c.widget); });
    if (QAbstractItemDelegate *first = _narrow ? _recordLines : nullptr;
        itemDelegateForColumn(0) != first)
        setItemDelegateForColumn(0, first);
    _model->setContent(_rowCount, std::move(columns));
    verticalHeader()->setDefaultSectionSize(_narrow ? narrowRowHeight() : _rowHeight);
    measureColumns();
    fitColumns();
    _header->setPinnedSection(pinsLastColumn() ? _model->columnCount() - 1 : -1);
    _header->rebuildSortIcons();
    createVisibleCellWidgets();
}

void CustomDataTable::setRowHeight(std::optional<int> height) {
    _rowHeight = height.value_or(defaultRowHeight);
    verticalHeader()->setDefaultSectionSize(_narrow ? narrowRowHeight() : _rowHeight);
}

void CustomDataTable::setSort(const QString &orderBy, const QString &orderType,
                              DataTableHeader::SortHandler onSort) {
    _header->setSortState(orderBy, orderType, std::move(onSort));
}

void CustomDataTable::setSort(const QStringList &sortedKeys, const QString &orderType,
                              DataTableHeader::SortHandler onSort) {
    _header->setSortState(sortedKeys, orderType, std::move(onSort));
}

SortIcon *CustomDataTable::sortIcon(int column) const {
    return _header->sortIcon(column);
}

CustomDataTable::WidgetWidths CustomDataTable::widgetColumnWidths(const DataColumn &column) const {
    // The cells of one column hold the same kind of widget, though their texts
    // differ: a few made aside tell their widths before any comes into view.
    WidgetWidths widths;
    for (int row = 0; row < std::min(_model->rowCount(), probedRows); ++row) {
        const std::unique_ptr<QWidget> probe(column.widget(row, nullptr));
        if (!probe)
            continue;
        TouchTargets::fitWithin(probe.get(), this);
        const WidgetWidths one = widgetWidthsOf(probe.get());
        widths.wish = std::max(widths.wish, one.wish);
        widths.least = std::max(widths.least, one.least);
    }
    return widths;
}

CustomDataTable::WidgetWidths CustomDataTable::widgetWidthsOf(const QWidget *widget) {
    if (!widget)
        return {-1, -1};
    // As a layout sizes it: a fixed width beats the widget's own wish.
    const int most = std::max(widget->minimumWidth(), widget->maximumWidth());
    const int wish = std::clamp(widget->sizeHint().width(), widget->minimumWidth(), most);
    const int least = widget->minimumWidth() > 0
                          ? widget->minimumWidth()
                          : std::clamp(widget->minimumSizeHint().width(), 0, wish);
    return {wish + 2 * cellPadding, least + 2 * cellPadding};
}

QList<int> CustomDataTable::textWidthsOf(const QList<int> &rows) const {
    QList<int> widths;
    const QList<DataColumn> &columns = _model->columns();
    for (const int row : rows) {
        for (int column = 0; column < columns.size(); ++column) {
            const DataColumn &declared = columns.at(column);
            widths.append(declared.text && !declared.widget
                              ? sizeHintForIndex(_model->index(row, column)).width()
                              : 0);
        }
    }
    return widths;
}

void CustomDataTable::refreshRows(const QList<int> &rows, const QList<int> &before) {
    if (_narrow) {
        // The narrow form's row height reads the first rows' actions.
        showForm();
        return;
    }
    // The columns keep their widths unless a changed cell asks for another.
    bool measure = textWidthsOf(rows) != before;
    const QList<DataColumn> &columns = _model->columns();
    bool made = false;
    for (const int row : rows) {
        _model->rowChanged(row);
        if (!_hasWidgetColumns)
            continue;
        const bool probed = row < probedRows;
        if (!_rowsWithWidgets.contains(row)) {
            // Made when it comes into view; a probed row may size its column.
            measure = measure || probed;
            continue;
        }
        made = true;
        for (int column = 0; column < columns.size(); ++column) {
            if (!columns.at(column).widget)
                continue;
            const QModelIndex index = _model->index(row, column);
            const auto contentOf = [](QWidget *frame) -> QWidget * {
                QLayoutItem *item = frame && frame->layout() ? frame->layout()->itemAt(0) : nullptr;
                if (QWidget *content = item ? item->widget() : nullptr) {
                    content->ensurePolished();
                    return content;
                }
                return nullptr;
            };
            QWidget *frame = indexWidget(index);
            const WidgetWidths was = widgetWidthsOf(contentOf(frame));
            // The frame stays and takes the new widget: a new index widget has
            // the view lay out and draw again every row in sight.
            if (frame) {
                fillCell(frame, columns.at(column), row);
            } else {
                frame = cellWidget(columns.at(column), row,
                                   pinsLastColumn() && column + 1 == columns.size());
                setIndexWidget(index, frame);
            }
            const WidgetWidths now = widgetWidthsOf(contentOf(frame));
            measure = measure || (probed && (was.wish != now.wish || was.least != now.least));
        }
    }
    if (measure) {
        measureColumns();
        fitColumns();
    } else {
        placePinnedColumn();
    }
    if (made)
        chainCellControls();
}

void CustomDataTable::measureColumns() {
    ensurePolished(); // the theme's font sizes, before the table is first shown
    _header->ensurePolished();
    _stableWidths.clear();
    _stretches.clear();
    _keepsLetters.clear();
    _measures.clear();
    _contentMeasured = false;
    _measuredRows = rowsToMeasure();
    const QList<DataColumn> &columns = _model->columns();
    for (int i = 0; i < columns.size(); ++i) {
        const DataColumn &column = columns.at(i);
        ColumnMeasure measure;
        measure.header = _header->titleWidth(i);
        measure.widget = bool(column.widget);
        if (measure.widget)
            measure.widgetWidths = widgetColumnWidths(column);
        // A name keeps room for its letters ('x' is a fair average of a
        // name's): its limit is at least that wide.
        measure.letters =
            column.minLetters > 0 && !measure.widget
                ? fontMetrics().horizontalAdvance(QString(column.minLetters, QLatin1Char('x'))) +
                      2 * cellPadding
                : 0;
        measure.limit = column.maxWidth > 0 ? std::max(column.maxWidth, measure.letters) : 0;
        const bool limitedText = measure.limit > 0 && !measure.widget;
        // A limited text's own width counts only where the columns do not
        // fit at their header and limit: measuring every text of a long list
        // costs more than showing it, so it waits until then.
        if (!limitedText)
            measure.content = measure.widget ? measure.widgetWidths.wish : textContentWidth(i);
        _stableWidths.append(limitedText ? std::max(measure.header, measure.limit)
                                         : std::max(measure.header, measure.capped()));
        _stretches.append(!measure.widget);
        _keepsLetters.append(measure.letters > 0);
        _measures.append(measure);
    }
}

QList<int> CustomDataTable::rowsToMeasure() const {
    // QTableView::sizeHintForColumn's choice: the rows in view from the top
    // one (all from there down while the table is hidden), then those above
    // it, at most rowsMeasured.
    const int top = std::max(0, verticalHeader()->visualIndexAt(0));
    int bottom = verticalHeader()->visualIndexAt(viewport()->height());
    if (!isVisible() || bottom == -1)
        bottom = _model->rowCount() - 1;
    QList<int> rows;
    for (int row = top; row <= bottom && rows.size() < rowsMeasured; ++row)
        rows.append(row);
    for (int row = top - 1; row >= 0 && rows.size() < rowsMeasured; --row)
        rows.append(row);
    return rows;
}

int CustomDataTable::textContentWidth(int column) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int width = 0;
    for (const int row : _measuredRows) {
        const QModelIndex index = _model->index(row, column);
        width = std::max(width, itemDelegateForIndex(index)->sizeHint(option, index).width());
    }
    return showGrid() ? width + 1 : width;
}

void CustomDataTable::measureContent() {
    if (_contentMeasured)
        return;
    _contentMeasured = true;
    _contentWidths.clear();
    _floors.fill({});
    const int readable = fontMetrics().averageCharWidth() * readableLetters + 2 * cellPadding;
    const QList<DataColumn> &columns = _model->columns();
    for (int i = 0; i < _measures.size(); ++i) {
        ColumnMeasure &measure = _measures[i];
        if (!measure.content)
            measure.content = textContentWidth(i);
        const int header = measure.header;
        // A column that keeps its title whole never shortens it; the others
        // break it into two lines first, and cut it short only after that.
        const int compactTitle = columns.at(i).wholeHeader ? header : _header->compactTitleWidth(i);
        const int wrappedTitle = columns.at(i).wholeHeader ? header : _header->wrappedTitleWidth(i);
        const bool widget = measure.widget;
        const WidgetWidths widgetWidths = measure.widgetWidths;
        const int content = *measure.content;
        const int letters = measure.letters;
        const bool limitedText = measure.limit > 0 && !widget;
        const int capped = measure.capped();
        const int fitted = std::max(header, capped);
        _contentWidths.append(fitted);

        // What each column keeps at each stage of giving way (see the header).
        const int cut = limitedText ? std::min(header, fitted) : fitted;
        const int shown = std::min(cut, widget ? content : capped);
        const int compact = std::min(cut, std::max(shown, compactTitle));
        const int wrapped = std::min(cut, std::max(shown, wrappedTitle));
        const int readableText = std::min(fitted, std::max(cut, readable));
        const std::array<int, stages> floors{
            // 1. limited texts down to a readable width;
            readableText,
            // 2. headers wider than what their column shows, broken into two
            //    lines, while those texts stay readable;
            limitedText ? std::min(readableText, std::max(wrapped, std::min(capped, readable)))
                        : wrapped,
            // 3. those headers cut short, while those texts still stay readable;
            limitedText ? std::min(readableText, std::max(compact, std::min(capped, readable)))
                        : compact,
            // 4. limited texts down to their header;
            compact,
            // 5. limited texts down to their shortened title, whatever their
            //    content: a few letters are better than scrolling for a few pixels.
            limitedText ? std::min(compact, compactTitle) : compact,
            // 6. widgets that can give way (texts that end in an ellipsis)
            //    down to the least they take, their title shortened.
            widget ? std::min(compact, std::max(widgetWidths.least, compactTitle))
                   : (limitedText ? std::min(compact, compactTitle) : compact),
            // 7. texts down to what they show, their titles shortened further:
            //    a title cut short is better than scrolling for a few pixels.
            widget ? std::min(compact, std::max(widgetWidths.least, compactTitle))
                   : std::min(compact, shown),
        };
        // Never below what must stay readable (the text itself, when shorter),
        // nor below a title that stays whole.
        const int kept =
            std::max(std::min(fitted, letters), columns.at(i).wholeHeader ? header : 0);
        for (int stage = 0; stage < stages; ++stage)
            _floors[stage].append(std::max(floors[stage], kept));
    }
}

namespace {
// Narrows the columns towards their floors until they fit `room` (a phone-wide
// table): each gives in proportion to what it can give.
void cutToRoom(QList<int> &widths, const QList<int> &floors, int room) {
    const auto sum = [](const QList<int> &list) {
        return std::accumulate(list.cbegin(), list.cend(), 0);
    };
    const int slack = sum(widths) - sum(floors);
    const int cut = std::min(sum(widths) - room, slack);
    if (cut <= 0)
        return;
    int given = 0;
    for (int i = 0; i < widths.size(); ++i) {
        const int share = int(qint64(widths.at(i) - floors.at(i)) * cut / slack);
        widths[i] -= share;
        given += share;
    }
    // What the rounding left, a pixel from each column that can still give.
    for (int i = 0; given < cut; i = (i + 1) % int(widths.size())) {
        if (widths.at(i) > floors.at(i)) {
            --widths[i];
            ++given;
        }
    }
}
} // namespace

int CustomDataTable::unsqueezedWidth() const {
    const int columns = std::accumulate(_stableWidths.cbegin(), _stableWidths.cend(), 0);
    return columns + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

void CustomDataTable::fitColumns() {
    // A resize while new columns are being set (a header that grows taller
    // for them) finds measures of the old ones: the new ones are fitted next.
    if (_measures.size() != _model->columnCount())
        return;
    const auto total = [](const QList<int> &widths) {
        return std::accumulate(widths.cbegin(), widths.cend(), 0);
    };
    const int room = viewport()->width();
    _fittedRoom = room;
    if (_narrow || total(_stableWidths) > room)
        measureContent();
    if (_narrow) {
        // The record takes what its actions leave.
        QList<int> widths = _contentWidths;
        if (!widths.isEmpty()) {
            widths[0] = std::max(0, room - (total(widths) - widths.first()));
            for (int i = 0; i < widths.size(); ++i)
                setColumnWidth(i, widths.at(i));
        }
        placePinnedColumn();
        return;
    }
    QList<int> widths = total(_stableWidths) <= room ? _stableWidths : _contentWidths;
    for (const QList<int> &floors : _floors)
        cutToRoom(widths, floors, room);
    const int spare = room - total(widths);
    if (spare > 0 && !widths.isEmpty()) {
        // The names, where the table has them; else every text column.
        QList<int> takers;
        for (int i = 0; i < _keepsLetters.size(); ++i) {
            if (_keepsLetters.at(i))
                takers.append(i);
        }
        if (takers.isEmpty()) {
            for (int i = 0; i < _stretches.size(); ++i) {
                if (_stretches.at(i))
                    takers.append(i);
            }
        }
        if (takers.isEmpty())
            takers.append(int(widths.size()) - 1);
        for (int n = 0; n < takers.size(); ++n) {
            // The remainder goes to the last taker, so the columns end flush.
            const int share = spare / int(takers.size());
            widths[takers.at(n)] += n + 1 == takers.size() ? spare - share * n : share;
        }
    }
    for (int i = 0; i < widths.size(); ++i)
        setColumnWidth(i, widths.at(i));
    placePinnedColumn();
}

void CustomDataTable::placePinnedColumn() {
    if (!pinsLastColumn())
        return;
    const int last = _model->columnCount() - 1;
    const int natural = columnViewportPosition(last);
    const int left = std::min(natural, viewport()->width() - columnWidth(last));
    const bool covers = left < natural; // other columns pass under it
    QList<int> rows(_rowsWithWidgets.cbegin(), _rowsWithWidgets.cend());
    std::sort(rows.begin(), rows.end());
    for (const int row : std::as_const(rows)) {
        auto *frame = dynamic_cast<CellFrame *>(indexWidget(_model->index(row, last)));
        if (!frame)
            continue;
        frame->move(left, frame->y());
        frame->setEdge(covers);
        // Over the cell widgets that pass under it; the order of the rows'
        // widgets is left alone while nothing does.
        if (covers)
            frame->raise();
    }
    _header->placePinnedSection(left, covers);
}

void CustomDataTable::createVisibleCellWidgets() {
    if (!_hasWidgetColumns || _model->rowCount() == 0)
        return;
    const int first = std::max(rowAt(0), 0);
    int last = rowAt(viewport()->height() - 1);
    if (last < 0)
        last = _model->rowCount() - 1;
    const QList<DataColumn> &columns = _model->columns();
    bool made = false;
    for (int row = first; row <= last; ++row) {
        if (_rowsWithWidgets.contains(row))
            continue;
        _rowsWithWidgets.insert(row);
        made = true;
        for (int column = 0; column < columns.size(); ++column) {
            if (columns.at(column).widget)
                setIndexWidget(_model->index(row, column),
                               cellWidget(columns.at(column), row,
                                          pinsLastColumn() && column + 1 == columns.size()));
        }
    }
    placePinnedColumn();
    if (made)
        chainCellControls();
}

void CustomDataTable::chainCellControls() {
    // Rows are made as they come into view, each at the end of the window's
    // Tab order: Tab goes from the table through its rows' controls in order.
    QList<QWidget *> controls{this};
    QList<int> rows = _rowsWithWidgets.values();
    std::sort(rows.begin(), rows.end());
    for (int row : rows) {
        for (int column = 0; column < _model->columnCount(); ++column) {
            if (QWidget *cell = indexWidget(_model->index(row, column)))
                controls += ReadingOrder::controlsOf(cell);
        }
    }
    ReadingOrder::chain(controls);
}

QWidget *CustomDataTable::cellWidget(const DataColumn &column, int row, bool pinned) {
    // A frame keeps the widget at its own size, placed like the column's text.
    auto *frame = new CellFrame(pinned, viewport());
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(cellPadding, 2, cellPadding, 2);
    fillCell(frame, column, row);
    return frame;
}

void CustomDataTable::fillCell(QWidget *frame, const DataColumn &column, int row) {
    auto *layout = static_cast<QHBoxLayout *>(frame->layout());
    if (QLayoutItem *item = layout->takeAt(0)) {
        // As the view lets go of a cell's widget: out of sight at once, deleted
        // once the event that replaced it is over.
        if (QWidget *old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    QWidget *made = column.widget(row, frame);
    if (made) {
        TouchTargets::fitWithin(made, this);
        const QList<DataColumn> &columns = _model->columns();
        const auto first = std::find_if(columns.cbegin(), columns.cend(),
                                        [](const DataColumn &each) { return bool(each.text); });
        nameCellControls(made, column.translateHeader ? i18n(column.header) : column.header,
                         first != columns.cend() ? first->text(row) : QString());
        layout->addWidget(made, 0, column.alignment);
    }
}

void CustomDataTable::nameUnnamed(QWidget *page, const QString &name) {
    for (CustomDataTable *table : page->findChildren<CustomDataTable *>()) {
        if (table->accessibleName().isEmpty())
            table->setAccessibleName(name);
    }
}

void CustomDataTable::setPicksRows(bool picks) {
    _picksRows = picks;
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(picks ? QAbstractItemView::SingleSelection : QAbstractItemView::NoSelection);
}

int CustomDataTable::currentRow() const {
    if (!_picksRows || !selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

bool CustomDataTable::moveCurrentRow(int step) {
    const int rows = _model->rowCount();
    if (!_picksRows || rows == 0)
        return false;
    const int current = currentRow();
    const int row =
        current < 0 ? (step > 0 ? 0 : rows - 1) : std::clamp(current + step, 0, rows - 1);
    selectRow(row);
    scrollTo(_model->index(row, 0));
    return true;
}

bool CustomDataTable::tapCurrentRow() {
    const int row = currentRow();
    if (row < 0)
        return false;
    Q_EMIT rowTapped(row);
    return true;
}

bool CustomDataTable::_handleKeyEvent(const QKeyEvent *event) {
    if (_picksRows) {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Once per press: the release does not move the row again.
            if (event->type() == QEvent::KeyPress)
                moveCurrentRow(event->key() == Qt::Key_Up ? -1 : 1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return event->type() == QEvent::KeyPress ? tapCurrentRow() : false;
        default:
            break;
        }
    }
    switch (event->key()) {
    case Qt::Key_Up:
        animateScroll(verticalScrollBar(), _verticalAnimation, -verticalStep);
        return true;
    case Qt::Key_Down:
        animateScroll(verticalScrollBar(), _verticalAnimation, verticalStep);
        return true;
    case Qt::Key_Left:
        animateScroll(horizontalScrollBar(), _horizontalAnimation, -horizontalStep);
        return true;
    case Qt::Key_Right:
        animateScroll(horizontalScrollBar(), _horizontalAnimation, horizontalStep);
        return true;
    default:
        return false;
    }
}

void CustomDataTable::animateScroll(QScrollBar *bar, QPropertyAnimation *animation, int delta) {
    // The offset is read when the key arrives, also in the middle of a scroll.
    const int from = bar->value();
    const int to = std::clamp(from + delta, bar->minimum(), bar->maximum());
    animation->stop();
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->start();
}

void CustomDataTable::keyPressEvent(QKeyEvent *event) {
    if (_handleKeyEvent(event))
        event->accept();
    else
        QTableView::keyPressEvent(event);
}

// Releasing an arrow key scrolls as well: each key event moves the table.
void CustomDataTable::keyReleaseEvent(QKeyEvent *event) {
    if (_handleKeyEvent(event))
        event->accept();
    else
        QTableView::keyReleaseEvent(event);
}

void CustomDataTable::showEvent(QShowEvent *event) {
    QTableView::showEvent(event);
    // Not from a text field the user is typing in (a list's search field).
    if (_takesFocusWhenShown && !qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        setFocus(Qt::OtherFocusReason);
    // Filled before it was in its window, it may need the other form.
    if (wantsNarrowForm() != _narrow)
        showForm();
    createVisibleCellWidgets();
}

void CustomDataTable::resizeEvent(QResizeEvent *event) {
    QTableView::resizeEvent(event);
    if (wantsNarrowForm() != _narrow) {
        showForm();
        return;
    }
    fitColumns();
    createVisibleCellWidgets();
}

void CustomDataTable::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    if (dx != 0 && pinsLastColumn()) {
        placePinnedColumn();
        // What scrolled under the pinned column is drawn again, not moved.
        viewport()->update();
        _header->viewport()->update();
    }
}

void CustomDataTable::updateGeometries() {
    QTableView::updateGeometries();
    // A vertical scroll bar that came or went changed the room.
    if (_fittedRoom >= 0 && viewport()->width() != _fittedRoom)
        fitColumns();
}

void CustomDataTable::updateEditorGeometries() {
    QTableView::updateEditorGeometries();
    placePinnedColumn();
}

void CustomDataTable::contextMenuEvent(QContextMenuEvent *event) {
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        Q_EMIT rowLongPressed(index.row());
}
