#pragma once

#include "domain/order_editor/editor_status.h"
#include "ui/order_editor/no_results.h"
#include "ui/order_editor/popup_search_field.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QStackedLayout>
#include <QWidget>

#include <functional>

namespace order_editor {

// The list of a billing editor's source pop-up (the new invoice's orders, the
// new credit note's invoices) on its holder `Holder`, a NewBilledDocumentBloc whose
// source documents come as `Sources`: a search field over the documents found,
// or "No results found.", with a small ring while the pop-up's own search runs;
// each answer of that search replaces the list. A tap on a row hands that
// document over (choose) once the pop-up has closed.
template <typename H, typename S> class SourceDocumentsTable : public QWidget {
public:
    using Holder = H;
    using Sources = S;

    PopupSearchField *searchField() const { return _search; }
    CustomDataTable *table() const { return _table; }

protected:
    // `search` posts the pop-up's search for a text.
    SourceDocumentsTable(Holder *bloc, std::function<void(const QString &text)> search,
                         QWidget *parent)
        : QWidget(parent)
        , _bloc(bloc)
        , _search(new PopupSearchField(
              bloc,
              [bloc](OrderEditor::Signal) { return bloc->status() == EditorStatus::SourceLoading; },
              std::move(search), this))
        , _table(new CustomDataTable(this)) {}

    // Lays the search field out over the list in `owner`, then shows `found`
    // and every later answer of the pop-up's search.
    void start(QWidget *owner, Sources found) {
        _stack = _search->layOut(owner, new NoResults(nullptr, this), _table);
        connect(_table, &CustomDataTable::rowTapped, this, [this](int row) { choose(row); });
        _bloc->listen(this, [this](const typename Holder::StatePtr &state) {
            if (state->status == EditorStatus::SourcesPopup)
                show(static_cast<const typename Holder::States::SourcesPopup &>(*state).result());
        });
        show(std::move(found));
    }

    template <typename Row>
    void showRows(const QList<TableColumn<Row>> &columns, const QList<Row> &rows) {
        _table->setContent(columns, rows);
        _stack->setCurrentIndex(rows.isEmpty() ? 0 : 1);
    }

    // Closes the pop-up, which may end this table, then posts `event`.
    template <typename Event> void closeAndAdd(Event event) {
        Holder *bloc = _bloc;
        RecordDialog::closeDialogOf(this);
        bloc->add(std::move(event));
    }

private:
    virtual void show(Sources found) = 0;
    virtual void choose(int row) = 0;

    Holder *_bloc;
    PopupSearchField *_search;
    CustomDataTable *_table;
    QStackedLayout *_stack = nullptr;
};

} // namespace order_editor
