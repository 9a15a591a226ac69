/*
 * Paints bold column titles in one or two lines, keeps a sort control on each sortable column, and
 * can hold one section in place over the others. The model supplies titles and sort keys; setting
 * the sort state rebuilds the controls, whose presses go to the stored handler. The controls are
 * child widgets of the viewport, so they are placed again when sections resize or the pinned one
 * moves. Width questions go through the section size computed here, so measuring, painting and
 * tooltips agree on the room around a title.
 */
#include "ui/shared/tables/data_table_header.h"

#include "ui/shared/themes/app_theme.h"

#include "ui/shared/tables/data_table_model.h"
#include "ui/shared/tables/sort_icon.h"
#include "ui/shared/themes/touch_targets.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QToolTip>

#include <limits>
#include <optional>
#include <utility>

namespace {
constexpr int iconSlot = 30; // the sort control and its margin

// The sort control's slot, larger where fingers press it (TouchTargets).
int sortSlot(const QWidget *header) {
    // The 4 is the gap that placeSortIcons leaves at the section's right edge.
    return TouchTargets::applies(header) ? TouchTargets::minimum + 4 : iconSlot;
}
constexpr int titlePadding = 8;
constexpr int compactLetters = 3;

// The title in two lines, broken at the blank that leaves the longer line
// shortest; none for a single word.
std::optional<std::pair<QString, QString>> twoLines(const QString &title,
                                                    const QFontMetrics &metrics) {
    std::optional<std::pair<QString, QString>> best;
    int bestWidth = std::numeric_limits<int>::max();
    // Tries each blank in turn. With letters of equal width, "Sum of price" gives 8 for "Sum / of
    // price" and 6 for "Sum of / price", so the second break wins.
    for (qsizetype at = title.indexOf(u' '); at > 0; at = title.indexOf(u' ', at + 1)) {
        const QString first = title.left(at);
        const QString second = title.mid(at + 1).trimmed();
        // A trailing blank leaves nothing for the second line, so it is no place to break.
        if (second.isEmpty())
            continue;
        const int width =
            std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        // Strictly less, so the earliest of equally good breaks stays.
        if (width < bestWidth) {
            bestWidth = width;
            best = std::pair{first, second};
        }
    }
    return best;
}
} // namespace

DataTableHeader::DataTableHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent) {
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setSectionsClickable(false);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The sort controls are widgets of their own and do not follow the sections by themselves.
    connect(this, &QHeaderView::sectionResized, this, &DataTableHeader::placeSortIcons);
    connect(this, &QHeaderView::geometriesChanged, this, &DataTableHeader::placeSortIcons);
}

QString DataTableHeader::sortKey(int logicalIndex) const {
    if (!model())
        return {};
    // An empty key, also the answer without a model, marks a column that does not sort; the icons,
    // the widths and the painting all test for it.
    return model()
        ->headerData(logicalIndex, Qt::Horizontal, DataTableModel::SortKeyRole)
        .toString();
}

void DataTableHeader::setSortState(const QString &orderBy, const QString &orderType,
                                   SortHandler onSort) {
    _orderBy = orderBy;
    _orderType = orderType;
    // The two overloads exclude each other: each clears the other's field, since rebuildSortIcons
    // looks at both.
    _sortedKeys.clear();
    _onSort = std::move(onSort);
    rebuildSortIcons();
}

void DataTableHeader::setSortState(const QStringList &sortedKeys, const QString &orderType,
                                   SortHandler onSort) {
    _orderBy.clear();
    _orderType = orderType;
    _sortedKeys = sortedKeys;
    _onSort = std::move(onSort);
    rebuildSortIcons();
}

SortIcon *DataTableHeader::sortIcon(int logicalIndex) const {
    if (logicalIndex < 0 || logicalIndex >= _icons.size())
        return nullptr;
    return _icons.at(logicalIndex);
}

// Builds a new list beside the old one, moving over the controls that can stay, then deletes what
// is left in the old. It must run after the columns change, because the controls are matched to
// columns by logical index.
void DataTableHeader::rebuildSortIcons() {
    const QColor color = palette().color(QPalette::ButtonText);
    const int sections = count();
    QList<QPointer<SortIcon>> icons;
    QStringList keys;
    icons.reserve(sections);
    keys.reserve(sections);
    for (int i = 0; i < sections; ++i) {
        const QString key = sortKey(i);
        keys.append(key);
        if (key.isEmpty()) {
            icons.append(nullptr);
            continue;
        }
        // A column listed in the sorted keys is given its own key as the sorted one, so several
        // columns can show the same direction at once; the others are compared with the single
        // order field.
        const QString sorted = _sortedKeys.contains(key) ? key : _orderBy;
        // The model is not null here: a non-empty key can only have come from it.
        const QString title = model()->headerData(i, Qt::Horizontal).toString();
        // A control that would show the same is kept: one made anew costs more
        // than the rows under it, and its first paint has the table drawn again.
        const bool same = i < _icons.size() && _icons.at(i) && _iconKeys.value(i) == key &&
                          color == _iconColor &&
                          _icons.at(i)->kind() == SortIcon::kindFor(sorted, _orderType, key);
        if (same) {
            // Taking the control out of the old list keeps it from the delete loop below. The
            // title is set again because it may have changed while the key did not.
            icons.append(std::exchange(_icons[i], nullptr));
            icons.last()->nameAfter(title);
            continue;
        }
        // The handler is looked up at the press, not captured, so a control that was kept calls
        // the handler set last.
        auto sort = [this, key](const char *direction) {
            return [this, key, direction] {
                if (_onSort)
                    _onSort(key, QString::fromLatin1(direction));
            };
        };
        // Unsorted → descending → ascending → unsorted.
        auto *icon =
            new SortIcon(sorted, _orderType, key, sort("desc"), sort(""), sort("asc"), viewport());
        icon->nameAfter(title);
        // A child added to a parent that is already visible stays hidden until shown.
        icon->show();
        icons.append(icon);
    }
    // Only replaced controls and those of dropped columns remain here; entries that were moved out
    // are null, and deleting null does nothing.
    for (const QPointer<SortIcon> &icon : std::as_const(_icons))
        delete icon.data();
    _icons = std::move(icons);
    _iconKeys = std::move(keys);
    _iconColor = color;
    placeSortIcons();
}

QString DataTableHeader::title(int logicalIndex) const {
    return model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
}

int DataTableHeader::textWidth(const QString &text) const {
    QFont bold = font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(text);
}

int DataTableHeader::roomAround(int logicalIndex) const {
    // What the section size adds to the bare text. Since it is measured from the one-line title,
    // it can be added to any shorter text of the same column.
    return std::max(0, titleWidth(logicalIndex) - textWidth(title(logicalIndex)));
}

int DataTableHeader::wrappedTitleWidth(int logicalIndex) const {
    QFont bold = font();
    bold.setBold(true);
    const auto lines = twoLines(title(logicalIndex), QFontMetrics(bold));
    const int full = titleWidth(logicalIndex);
    if (!lines)
        return full;
    const int text = std::max(textWidth(lines->first), textWidth(lines->second));
    // With a one-line width of 160 for a text of 95, the room is 65; if the longer of two lines is
    // 50, the result is 115. It never exceeds the one-line width.
    return std::min(full, text + roomAround(logicalIndex));
}

QSize DataTableHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    for (int i = 0; i < count(); ++i) {
        // A column counts only if it is visible, too narrow for one line, and gains from a break;
        // a single word has equal widths and is passed over.
        if (isSectionHidden(i) || sectionSize(i) >= titleWidth(i) ||
            wrappedTitleWidth(i) >= titleWidth(i))
            continue;
        size.setHeight(std::max(size.height(),
                                QHeaderView::sizeHint().height() + fontMetrics().lineSpacing()));
        // One such column is enough, as the whole header shares a height.
        break;
    }
    return size;
}

int DataTableHeader::compactTitleWidth(int logicalIndex) const {
    const QString title = this->title(logicalIndex);
    const QString compact = title.left(compactLetters) + QChar(0x2026);
    const int full = titleWidth(logicalIndex);
    // Three letters and the ellipsis make four characters, so "Name" keeps its full width while
    // "Price" may shrink to "Pri…".
    if (compact.size() >= title.size())
        return full;
    // Measured as the header measures its titles.
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    QFont bold = font();
    bold.setBold(true);
    option.fontMetrics = QFontMetrics(bold);
    option.text = compact;
    const int text =
        style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this).width();
    // The base class is called by name to leave out this class's additions. The difference is the
    // padding and, on a sortable column, the sort slot: 16 + 30 = 46 without touch targets.
    const int extra = full - QHeaderView::sectionSizeFromContents(logicalIndex).width();
    return std::min(full, text + extra);
}

void DataTableHeader::setPinnedSection(int logicalIndex) {
    _pinned = logicalIndex;
    // The largest int never wins the minimum in sectionLeft, so the section stays at its natural
    // place, and no control counts as lying under it.
    _pinnedLeft = std::numeric_limits<int>::max(); // where it stands, until placed
    _pinnedEdge = false;
    viewport()->update();
}

void DataTableHeader::placePinnedSection(int left, bool edge) {
    // Repeated calls with an unchanged place cost no layout or repaint.
    if (_pinned < 0 || (left == _pinnedLeft && edge == _pinnedEdge))
        return;
    _pinnedLeft = left;
    _pinnedEdge = edge;
    placeSortIcons();
    viewport()->update();
}

int DataTableHeader::sectionLeft(int logicalIndex) const {
    const int natural = sectionViewportPosition(logicalIndex);
    // Pinning only pulls a section to the left: with a pinned place of 300, a natural 500 becomes
    // 300, but a natural 200 stays 200.
    return logicalIndex == _pinned ? std::min(natural, _pinnedLeft) : natural;
}

void DataTableHeader::placeSortIcons() {
    for (int i = 0; i < _icons.size(); ++i) {
        SortIcon *icon = _icons.at(i);
        if (!icon)
            continue;
        const int left = sectionLeft(i);
        const int width = sectionSize(i);
        // At least its least size: a finger's target may be larger than its picture.
        const QSize size = icon->sizeHint().expandedTo(icon->minimumSize());
        // Four pixels short of the right edge: a section at 100, 120 wide, puts a control 26 wide
        // at 190. A control taller than the header starts at the top instead of above it.
        icon->setGeometry(left + width - size.width() - 4,
                          std::max(0, (height() - size.height()) / 2), size.width(), size.height());
        // The control of a column passing under the pinned one goes with it.
        const bool underPinned =
            _pinned >= 0 && i != _pinned && icon->geometry().right() >= _pinnedLeft;
        // Visibility is set anew each time, so a control returns once its column is shown again or
        // has come out from under the pinned one.
        icon->setVisible(!isSectionHidden(i) && width > 0 && !underPinned);
    }
}

QSize DataTableHeader::sectionSizeFromContents(int logicalIndex) const {
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    // Padding for both sides. titleWidth reads this result, so a change here also moves the limits
    // for wrapping, compact titles and tooltips.
    size.rwidth() += 2 * titlePadding;
    if (!sortKey(logicalIndex).isEmpty()) {
        // Room for the sort control, which is larger where fingers press it.
        size.rwidth() += sortSlot(this);
        if (TouchTargets::applies(this))
            size.setHeight(std::max(size.height(), TouchTargets::minimum));
    }
    return size;
}

void DataTableHeader::paintEvent(QPaintEvent *event) {
    QHeaderView::paintEvent(event);
    // The pinned index is kept when the model changes, so it may lie beyond the present sections.
    if (_pinned < 0 || _pinned >= count() || isSectionHidden(_pinned))
        return;
    const int left = sectionLeft(_pinned);
    // The base class has already painted the section at its natural place; without a shift or an
    // edge line there is nothing to add.
    if (left == sectionViewportPosition(_pinned) && !_pinnedEdge)
        return;
    QPainter painter(viewport());
    const QRect rect(left, 0, sectionSize(_pinned), viewport()->height());
    // Painted after all the others, so it covers the titles passing beneath it.
    paintSection(&painter, rect, _pinned);
    if (_pinnedEdge) {
        painter.setPen(AppTheme::active().tableLine);
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
    }
}

bool DataTableHeader::viewportEvent(QEvent *event) {
    if (event->type() != QEvent::ToolTip)
        return QHeaderView::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    int logical = logicalIndexAt(help->pos());
    // logicalIndexAt knows only natural positions, so the pinned section is tested separately
    // where it is painted, and wins over the column beneath.
    if (_pinned >= 0 && help->pos().x() >= sectionLeft(_pinned) &&
        help->pos().x() < sectionLeft(_pinned) + sectionSize(_pinned))
        logical = _pinned;
    // Compares with the one-line width, so a title broken into two lines has its tooltip too.
    if (logical >= 0 && sectionSize(logical) < titleWidth(logical))
        QToolTip::showText(help->globalPos(),
                           model()->headerData(logical, Qt::Horizontal).toString(), this);
    else
        QToolTip::hideText();
    // Marks the event as handled, which keeps the base class from showing a tooltip of its own.
    return true;
}

void DataTableHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const {
    // Titles line up with the cells' text and stop before the sort control,
    // ending in an ellipsis.
    const bool sortable = !sortKey(logicalIndex).isEmpty();
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    painter->save();
    // The background takes the whole section; only the label is drawn in the narrower rectangle
    // below.
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    QStyleOptionHeader label = option;
    // A sortable section 150 wide, without touch targets, leaves 150 - 8 - 30 = 112 for its title.
    label.rect = rect.adjusted(titlePadding, 0, sortable ? -sortSlot(this) : -titlePadding, 0);
    const QFontMetrics metrics = painter->fontMetrics();
    // Two lines are tried only when one is too narrow; a title without a usable blank falls
    // through to the plain ellipsis.
    const auto lines = metrics.horizontalAdvance(option.text) > label.rect.width()
                           ? twoLines(option.text, metrics)
                           : std::nullopt;
    if (lines) {
        // Too long for one line: two, each cut short only if even that is too little.
        label.text = metrics.elidedText(lines->first, Qt::ElideRight, label.rect.width()) + u'\n' +
                     metrics.elidedText(lines->second, Qt::ElideRight, label.rect.width());
    } else {
        label.text = metrics.elidedText(option.text, Qt::ElideRight, label.rect.width());
    }
    style()->drawControl(QStyle::CE_HeaderLabel, &label, painter, this);
    painter->restore();
}
