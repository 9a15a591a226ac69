#include "ui/order_editor/product_adder.h"

#include "domain/order_editor/order_editor.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/bloc/bloc.h"
#include "platform/localization/localization.h"

#include <typeinfo>

namespace order_editor {

namespace {
// The units of `product` over every line of it.
double unitsOf(const LineList &lines, const ProductModel &product) {
    double units = 0;
    for (const OrderProductModel &line : lines) {
        if (line.product.id == product.id)
            units += line.quantity;
    }
    return units;
}
} // namespace

ProductAdder::ProductAdder(OrderEditor *editor, UIBloc &ui, QObject *parent)
    : QObject(parent)
    , _editor(editor)
    , _ui(ui)
    , _lines(editor->orderLines()) {
    connect(&editor->holder(), &BlocBase::eventAdded, this, &ProductAdder::added);
    _editor->onChange(this, [this](OrderEditor::Signal signal) {
        if (signal == OrderEditor::Signal::LineChanged)
            answered();
        _lines = _editor->orderLines();
    });
}

void ProductAdder::add(const AddOrderProductEvent &change) {
    // A product the editor does not take (out of stock) is refused, saying why.
    if (const std::optional<QString> refusal = _editor->pickRefusal(change.product)) {
        _ui.add(ErrorEvent(*refusal));
        return;
    }
    _adding = change.product;
    _editor->holder().add(change);
    _adding.reset();
}

void ProductAdder::added(const QByteArray &eventType) {
    if (eventType == typeid(AddOrderProductEvent).name())
        _pending.push_back(_adding);
}

void ProductAdder::answered() {
    if (_pending.empty())
        return;
    const std::optional<ProductModel> product = _pending.front();
    _pending.pop_front();
    if (product && unitsOf(_editor->orderLines(), *product) > unitsOf(_lines, *product))
        _ui.add(MessageEvent(i18n("Added product") + QLatin1Char(' ') + product->name));
}

} // namespace order_editor
