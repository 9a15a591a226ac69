#pragma once

#include "domain/blocs/order_editor/order_editor_bloc.h"

class QWidget;

namespace order_editor {

// What an order editor's page does on its holder's one-shot states, the same
// on both pages: the client and product pop-ups of a search without one hit,
// the client form for "Create Client" (its new client goes to this holder), the
// printed order's document view, and the order list after a save. Other states
// are the views' concern.
class EditorPageAnswers {
public:
    static inline const QString ordersRoute = QStringLiteral("/home/orders");

    template <typename Base>
    static void answer(QWidget *page, OrderEditorBloc<Base> *bloc, const Base &state);
};

} // namespace order_editor
