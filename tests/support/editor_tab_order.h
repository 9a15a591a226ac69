#pragma once

#include "focus_chain.h"

#include "ui/order_editor/order_details.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/orders_table.h"
#include "ui/order_editor/search_bar.h"
#include "ui/shared/forms/form_text_field.h"

#include <QLineEdit>

// Tab on a document editor, from the client field: the search bar, the lines,
// then the amounts with their buttons, each part in its reading order. What is
// wrong, or empty; the chain walked goes to `walked` when given.
inline QString editorTabFault(order_editor::OrderEditorMainView *main,
                              QList<QPointer<QWidget>> *walked = nullptr) {
    return FocusChain::readFrom(main->searchBar()->clientField()->edit(),
                                {main->searchBar(), main->lines(), main->details()}, walked);
}
