#pragma once

#include "domain/order_editor/order_editor_events.h"

#include <QObject>

class OrderEditor;
class UIBloc;

namespace order_editor {

// Adds the products a pop-up picks to the editor's lines; the editor says
// "Added product" once the lines really took units (a line already at its
// stock takes none, and then nothing is said). A product the editor refuses
// (out of stock) is not posted; the error bar says why.
class ProductAdder : public QObject {
    Q_OBJECT
public:
    // The refusals go to `ui`.
    ProductAdder(OrderEditor *editor, UIBloc &ui, QObject *parent);

    // Posts `change` to the editor.
    void add(AddOrderProductEvent change);

private:
    OrderEditor *_editor;
    UIBloc &_ui;
};

} // namespace order_editor
