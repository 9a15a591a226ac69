#pragma once

#include "records/orders/line_list.h"
#include "ui/shared/tables/table_column.h"

#include <QList>
#include <QWidget>

class CustomDataTable;
class OrderEditor;

namespace order_editor {
class LinesTable;
}

namespace document_view {

// The lines of a stored document's view, read-only, as they were stored: item, quantity, unit
// price, discount percent, discount total and total. A tap on a line whose product has a picture
// shows the picture.
class DocumentTable : public QWidget {
    Q_OBJECT
public:
    explicit DocumentTable(OrderEditor *document, QWidget *parent = nullptr);

    static QList<TableColumn<OrderProductModel>> columns();
    CustomDataTable *table() const;

private:
    void rebuild();
    void showLines();

    OrderEditor *_document;
    order_editor::LinesTable *_lines;
    LineList _shown;
};

} // namespace document_view
