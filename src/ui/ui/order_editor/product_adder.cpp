#include "ui/order_editor/product_adder.h"

#include "domain/order_editor/order_editor.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/bloc/bloc.h"

namespace order_editor {

ProductAdder::ProductAdder(OrderEditor *editor, UIBloc &ui, QObject *parent)
    : QObject(parent)
    , _editor(editor)
    , _ui(ui) {
}

void ProductAdder::add(AddOrderProductEvent change) {
    // A product the editor does not take (out of stock) is refused, saying why.
    if (const std::optional<QString> refusal = _editor->pickRefusal(change.product)) {
        _ui.add(ErrorEvent(*refusal));
        return;
    }
    change.announced = true;
    _editor->holder().add(std::move(change));
}

} // namespace order_editor
