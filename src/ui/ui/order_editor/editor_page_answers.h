#pragma once

#include "domain/order_editor/order_editor_bloc.h"
#include "ui/order_editor/editor_services.h"
#include "ui/order_editor/order_clients_table.h"

class QWidget;

namespace order_editor {

// What an editor's page does on its holder's one-shot states, the same on the
// order and invoice pages: the client and product pop-ups of a search without
// one hit, the client form for "Create Client" (its new client goes to this
// holder, as one of `clientModule`), the printed order's document view, and
// the order list after a save; `clientRules` shape the client pop-up. Other
// states are the views' concern.
class EditorPageAnswers {
public:
    static inline const QString ordersRoute = QStringLiteral("/home/orders");

    // One search pop-up at a time: a search answered while one shows replaces
    // it instead of stacking a second one. Each pop-up's content is marked,
    // and the page closes those of its pop-ups before it opens another. A
    // barcode scanned while one shows adds its product, as on the page.
    static void markSearchPopup(QWidget *content);
    static void closeSearchPopups(QWidget *page);

    template <typename Base>
    static void answer(QWidget *page, OrderEditorBloc<Base> *bloc, const EditorServices &services,
                       const Base &state, const QString &clientModule = QStringLiteral("orders"),
                       OrderClientsTable::Rules clientRules = {});
};

} // namespace order_editor
