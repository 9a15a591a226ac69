#pragma once

#include <QWidget>

class DialogFrame;

namespace order_editor {

// Names `view`, marks it as one of the editor's search pop-ups and lays `table`
// out in it under the title `titleKey`.
void frameSourcePopup(QWidget *view, const QString &objectName, const QString &titleKey,
                      QWidget *table);
// Opens `view` over the window of `page`, in place of the search pop-up of
// the page's editor on show, if any.
DialogFrame *openSourcePopup(QWidget *page, QWidget *view);

// The pop-up of a billing editor's source documents (the new invoice's orders,
// the new credit note's invoices): the title `titleKey` with the close button,
// a divider, and the documents found in `Table`. It is one of the editor's
// search pop-ups, so a later search's pop-up replaces it instead of stacking.
template <typename Table> class SourcePopupView : public QWidget {
public:
    Table *table() const { return _table; }

protected:
    SourcePopupView(const QString &objectName, const QString &titleKey, Table *table,
                    QWidget *parent)
        : QWidget(parent)
        , _table(table) {
        frameSourcePopup(this, objectName, titleKey, _table);
    }

private:
    Table *_table;
};

} // namespace order_editor
