/*
 * Draws the table's column titles and lays real SortIcon widgets over the sections whose model
 * header carries a sort key. setSortState() stores the current order and the handler, then
 * rebuilds the icons, which pass a press on to that handler. Icons do not move with their sections
 * by themselves, so resize and geometry signals run placeSortIcons(). The size hint and the
 * painting both set aside room for the icon, using the same two constants.
 */
#include "ui/widgets/misc/data_table_header.h"

#include "ui/widgets/misc/data_table_model.h"
#include "ui/widgets/misc/sort_icon.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace {
constexpr int iconSlot = 30; // the sort control and its margin
constexpr int titlePadding = 8;
} // namespace

DataTableHeader::DataTableHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent) {
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    // Sorting goes through the icons alone; a press on the title itself does nothing.
    setSectionsClickable(false);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(this, &QHeaderView::sectionResized, this, &DataTableHeader::placeSortIcons);
    connect(this, &QHeaderView::geometriesChanged, this, &DataTableHeader::placeSortIcons);
}

QString DataTableHeader::sortKey(int logicalIndex) const {
    if (!model())
        return {};
    return model()
        ->headerData(logicalIndex, Qt::Horizontal, DataTableModel::SortKeyRole)
        .toString();
}

void DataTableHeader::setSortState(const QString &orderBy, const QString &orderType,
                                   SortHandler onSort) {
    // Stored before the rebuild, because the new icons take the order from these fields.
    _orderBy = orderBy;
    _orderType = orderType;
    _onSort = std::move(onSort);
    rebuildSortIcons();
}

SortIcon *DataTableHeader::sortIcon(int logicalIndex) const {
    if (logicalIndex < 0 || logicalIndex >= _icons.size())
        return nullptr;
    return _icons.at(logicalIndex);
}

void DataTableHeader::rebuildSortIcons() {
    // The icons are children of the viewport and would stay on screen if only the list were
    // cleared. Deleting through a QPointer that is already null does nothing.
    for (const QPointer<SortIcon> &icon : std::as_const(_icons))
        delete icon.data();
    _icons.clear();
    const int sections = count();
    for (int i = 0; i < sections; ++i) {
        const QString key = sortKey(i);
        if (key.isEmpty()) {
            // The null entry keeps positions in _icons equal to logical indexes, which sortIcon()
            // and placeSortIcons() rely on.
            _icons.append(nullptr);
            continue;
        }
        // Makes one callback per direction. The handler is looked up at the press, and an empty
        // one is ignored.
        auto sort = [this, key](const char *direction) {
            return [this, key, direction] {
                if (_onSort)
                    _onSort(key, QString::fromLatin1(direction));
            };
        };
        // Unsorted → descending → ascending → unsorted.
        auto *icon = new SortIcon(_orderBy, _orderType, key, sort("desc"), sort(""), sort("asc"),
                                  viewport());
        icon->show();
        _icons.append(icon);
    }
    placeSortIcons();
}

void DataTableHeader::placeSortIcons() {
    for (int i = 0; i < _icons.size(); ++i) {
        SortIcon *icon = _icons.at(i);
        if (!icon)
            continue;
        const int left = sectionViewportPosition(i);
        const int width = sectionSize(i);
        const QSize size = icon->sizeHint();
        // Right-aligned with a gap of 4, centred in height. A section at 100 that is 120 wide,
        // with a 20 x 20 icon in a header 40 high, puts the icon at 100 + 120 - 20 - 4 = 196, 10.
        icon->setGeometry(left + width - size.width() - 4, (height() - size.height()) / 2,
                          size.width(), size.height());
        icon->setVisible(!isSectionHidden(i) && width > 0);
    }
}

QSize DataTableHeader::sectionSizeFromContents(int logicalIndex) const {
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    // A title whose base width is 60 asks for 76, or 106 when the column sorts.
    size.rwidth() += 2 * titlePadding;
    if (!sortKey(logicalIndex).isEmpty())
        size.rwidth() += iconSlot;
    return size;
}

void DataTableHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const {
    // Titles line up with the cells' text and stop before the sort control,
    // ending in an ellipsis.
    const bool sortable = !sortKey(logicalIndex).isEmpty();
    QStyleOptionHeader option;
    initStyleOption(&option);
    // Adds the section's own data, such as its text, to the header-wide option, so it must come
    // after initStyleOption().
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    painter->save();
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    QStyleOptionHeader label = option;
    // Only the label is narrowed; the background above fills the whole section. In a sortable
    // section 120 wide the title gets 120 - 8 - 30 = 82.
    label.rect = rect.adjusted(titlePadding, 0, sortable ? -iconSlot : -titlePadding, 0);
    label.text = painter->fontMetrics().elidedText(option.text, Qt::ElideRight, label.rect.width());
    style()->drawControl(QStyle::CE_HeaderLabel, &label, painter, this);
    painter->restore();
}
