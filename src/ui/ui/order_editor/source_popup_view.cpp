/*
 * Frames a source pop-up's content and opens it over the page's window; the mark set while framing
 * makes it one of the search pop-ups that a later opening closes first.
 */
#include "ui/order_editor/source_popup_view.h"

#include "ui/order_editor/client_popup_frame.h"
#include "ui/order_editor/editor_page_answers.h"

namespace order_editor {

void frameSourcePopup(QWidget *view, const QString &objectName, const QString &titleKey,
                      QWidget *table) {
    view->setObjectName(objectName);
    EditorPageAnswers::markSearchPopup(view);
    ClientPopupFrame::titled(view, titleKey, table);
}

DialogFrame *openSourcePopup(QWidget *page, QWidget *view) {
    EditorPageAnswers::closeSearchPopups(page);
    return ClientPopupFrame::openOver(page, view);
}

} // namespace order_editor
