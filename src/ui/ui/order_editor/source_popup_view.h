#pragma once

#include <QString>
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
// the new credit note's invoices): the title `Table::popupTitleKey` with the
// close button, a divider, and the documents found in `Table`, a
// SourceDocumentsTable; the pop-up is named `Table::popupName`. It is one of
// the editor's search pop-ups, so a later search's pop-up replaces it instead
// of stacking.
template <typename Table> class SourcePopupView : public QWidget {
public:
    using Holder = typename Table::Holder;
    using Sources = typename Table::Sources;

    SourcePopupView(Holder *bloc, Sources found, QWidget *parent = nullptr)
        : QWidget(parent)
        , _table(new Table(bloc, std::move(found))) {
        frameSourcePopup(this, Table::popupName, Table::popupTitleKey, _table);
    }

    // Opens the pop-up over the window of `context`, in place of the editor's
    // search pop-up on show; a click outside closes it.
    static DialogFrame *open(QWidget *context, Holder *bloc, Sources found) {
        return openSourcePopup(context, new SourcePopupView(bloc, std::move(found)));
    }

    Table *table() const { return _table; }

private:
    Table *_table;
};

} // namespace order_editor
