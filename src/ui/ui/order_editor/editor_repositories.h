#pragma once

#include "domain/order_editor/order_editor_bloc.h"

struct AppContext;

namespace order_editor {

// What a document editor's holder (new order, order edit, new invoice, new
// credit note) and a stored document's view ask the server besides the
// document's own resource: clients, products, the printed documents (on the
// signed-in account of `context`) and the parameters. Each registration that
// makes an editor builds its set here.
OrderEditorRepositories editorRepositories(const AppContext &context);

} // namespace order_editor
