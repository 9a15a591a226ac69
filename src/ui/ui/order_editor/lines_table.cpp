/*
 * Puts the shared data table in a margin-free layout and answers row taps with the product's
 * picture. The tapped row is an index into the photo list, which must stay in step with the
 * table's rows.
 */
#include "ui/order_editor/lines_table.h"

#include "platform/localization/i18n.h"
#include "ui/shared/pictures/show_image.h"

#include <QBoxLayout>

namespace order_editor {

LinesTable::LinesTable(QWidget *parent)
    : QWidget(parent)
    , _table(new CustomDataTable(this)) {
    _table->setObjectName(QStringLiteral("orderLines"));
    _table->setAccessibleName(i18n("Products"));
    _table->setRowHeight(rowHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_table);
    connect(_table, &CustomDataTable::rowTapped, this, &LinesTable::showPicture);
}

void LinesTable::showPicture(int row) {
    // An empty entry means no picture, so the tap does nothing.
    if (row < 0 || row >= _photos.size() || _photos.at(row).isEmpty())
        return;
    ShowImage::open(this, _photos.at(row));
}

} // namespace order_editor
