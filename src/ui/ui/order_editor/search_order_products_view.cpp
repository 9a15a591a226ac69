#include "ui/order_editor/search_order_products_view.h"

#include "domain/account/current_user_data.h"
#include "ui/order_editor/editor_page_answers.h"
#include "ui/order_editor/order_products_table.h"
#include "ui/order_editor/order_products_table_mosaic.h"
#include "ui/shared/dialogs/custom_dialog_desktop.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QVBoxLayout>

namespace order_editor {

SearchOrderProductsView::SearchOrderProductsView(OrderEditor *editor,
                                                 const EditorServices &services,
                                                 ProductsStateModel products,
                                                 OrderProductsTable::Rules rules, QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("searchOrderProductsView"));
    EditorPageAnswers::markSearchPopup(this);
    QWidget *body = nullptr;
    if (services.user.get().user.restaurantMode)
        body = _mosaic = new OrderProductsTableMosaic(editor, services.ui, std::move(products));
    else
        body = _table = new OrderProductsTable(editor, services.ui, std::move(products), rules);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new RecordDialog(QStringLiteral("Products"), body));
}

CustomDialogDesktop *SearchOrderProductsView::open(QWidget *context, OrderEditor *editor,
                                                   const EditorServices &services,
                                                   ProductsStateModel products,
                                                   OrderProductsTable::Rules rules) {
    auto *view = new SearchOrderProductsView(editor, services, std::move(products), rules);
    auto *dialog = new CustomDialogDesktop(view, context);
    // The five columns of the list want more than a desktop window's share
    // below about 1,200 pixels: the panel widens rather than scroll sideways.
    if (view->table())
        dialog->setContentWidth(view->table()->table()->unsqueezedWidth() +
                                2 * RecordDialog::sideMargin);
    dialog->setClosesOnOutsideClick();
    dialog->open();
    return dialog;
}

} // namespace order_editor
