#pragma once

#include "records/catalog/product_dashboard_model.h"
#include "ui/statistics/panel_box.h"

#include <QList>

class CustomDataTable;
class PictureLoader;

namespace statistics {

// The period's best-selling products in a table: photo, code, name, units and
// sales. An empty list shows no panel at all (the page leaves it out).
class MostSelledProducts : public PanelBox {
    Q_OBJECT
public:
    explicit MostSelledProducts(const QList<ProductDashboardModel> &products,
                                QWidget *parent = nullptr);

    CustomDataTable *table() const { return _table; }

private:
    QWidget *photo(const ProductDashboardModel &product, QWidget *parent);

    CustomDataTable *_table;
    PictureLoader *_pictures;
};

} // namespace statistics
