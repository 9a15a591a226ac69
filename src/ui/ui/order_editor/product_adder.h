#pragma once

#include "domain/order_editor/order_editor_events.h"
#include "records/orders/line_list.h"

#include <QList>
#include <QObject>

#include <deque>
#include <optional>

class OrderEditor;
class UIBloc;

namespace order_editor {

// Adds the products a pop-up picks to the editor's lines and says "Added
// product" only once the editor has really added units: a line already at its
// stock takes none, and then nothing is said. A product the editor refuses
// (out of stock) is not posted; the error bar says why. Every line change the editor
// makes answers one added AddOrderProductEvent, in the order they were added,
// so each answer is matched with its event, whoever added it.
class ProductAdder : public QObject {
    Q_OBJECT
public:
    // "Added product" goes to `ui`.
    ProductAdder(OrderEditor *editor, UIBloc &ui, QObject *parent);

    // Posts `change` to the editor.
    void add(const AddOrderProductEvent &change);

private:
    void added(const QByteArray &eventType);
    void answered();

    OrderEditor *_editor;
    UIBloc &_ui;
    // The product of each line change still to be answered: ours, or none for
    // a change someone else added.
    std::deque<std::optional<ProductModel>> _pending;
    std::optional<ProductModel> _adding;
    // The lines as the editor held them before its latest state.
    LineList _lines;
};

} // namespace order_editor
