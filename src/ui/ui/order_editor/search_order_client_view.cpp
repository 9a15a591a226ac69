#include "ui/order_editor/search_order_client_view.h"

#include "ui/order_editor/client_popup_frame.h"
#include "ui/order_editor/editor_page_answers.h"
#include "ui/order_editor/order_clients_table.h"
#include "ui/shared/layout/rounded_panel.h"
#include "ui/shared/lists/record_dialog.h"

#include <QVBoxLayout>

namespace order_editor {

SearchOrderClientView::SearchOrderClientView(OrderEditor *editor, const CurrentUserData &user,
                                             ClientsStateModel clients,
                                             std::optional<QString> typed, bool framed,
                                             OrderClientsTable::Rules rules, QWidget *parent)
    : QWidget(parent)
    , _table(new OrderClientsTable(editor, user, std::move(clients), std::move(typed), rules)) {
    setObjectName(QStringLiteral("searchOrderClientView"));
    EditorPageAnswers::markSearchPopup(this);
    auto *content = new RecordDialog(QStringLiteral("Clients"), _table);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (framed) {
        auto *panel = new RoundedPanel(QWIDGETSIZE_MAX, this, 30, true);
        panel->column()->addWidget(content);
        layout->addWidget(panel);
    } else {
        layout->addWidget(content);
    }
}

DialogFrame *SearchOrderClientView::open(QWidget *context, OrderEditor *editor,
                                         const CurrentUserData &user, ClientsStateModel clients,
                                         std::optional<QString> typed, bool framed,
                                         OrderClientsTable::Rules rules) {
    return ClientPopupFrame::openOver(context,
                                      new SearchOrderClientView(editor, user, std::move(clients),
                                                                std::move(typed), framed, rules));
}

} // namespace order_editor
