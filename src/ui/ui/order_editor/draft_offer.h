#pragma once

#include <QString>

struct AppContext;
class EditorDrafts;
class OrderEditor;
class QWidget;

namespace order_editor {

// Keeps the draft of `editor` (named `kind`: "order"...) for the signed-in
// user, and first offers back one an earlier run left, with the question
// `questionKey` ("Restore the order you were typing at {}?", the time in the
// locale's short form): "Yes" puts it back, "No" discards it. A draft's file
// that cannot be read is set aside, and the error bar says so.
EditorDrafts *keepDrafts(QWidget *page, OrderEditor &editor, const AppContext &context,
                         const QString &kind, const QString &questionKey);

} // namespace order_editor
