#pragma once

#include "domain/billing/paid_document_events.h"
#include "domain/order_editor/editor_status.h"
#include "ui/order_editor/no_results.h"
#include "ui/order_editor/popup_search_field.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QList>
#include <QStackedLayout>
#include <QWidget>

namespace order_editor {

// The list of a billing editor's source pop-up (the new invoice's orders, the
// new credit note's invoices) on its holder `Holder`, a NewBilledDocumentBloc:
// a search field over the source documents found, or "No results found.", with
// a small ring while the pop-up's own search runs; each answer of that search
// replaces the list. A tap on a row hands that document over to be made into
// the document once the pop-up has closed. A kind's table gives its columns.
template <typename H> class SourceDocumentsTable : public QWidget {
public:
    using Holder = H;
    using Kind = typename Holder::DocumentKind;
    using Sources = typename Kind::Sources;
    using Row = typename Kind::SourceRow;

    PopupSearchField *searchField() const { return _search; }
    CustomDataTable *table() const { return _table; }
    // The source documents on show.
    const QList<Row> &shown() const { return _found.rows; }

protected:
    SourceDocumentsTable(Holder *bloc, QWidget *parent)
        : QWidget(parent)
        , _bloc(bloc)
        , _search(new PopupSearchField(
              bloc,
              [bloc](OrderEditor::Signal) { return bloc->status() == EditorStatus::SourceLoading; },
              [bloc](const QString &text) {
                  bloc->add(billed::SearchSourcePopupEvent<Kind>(text));
              },
              this))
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

    // Closes the pop-up, which may end this table, then posts `event`.
    template <typename Event> void closeAndAdd(Event event) {
        Holder *bloc = _bloc;
        RecordDialog::closeDialogOf(this);
        bloc->add(std::move(event));
    }

private:
    // The kind's columns, built again for each list.
    virtual QList<TableColumn<Row>> columns() = 0;

    void show(Sources found) {
        _found = std::move(found);
        _table->setContent(columns(), _found.rows);
        _stack->setCurrentIndex(_found.rows.isEmpty() ? 0 : 1);
    }

    void choose(int row) {
        if (row < 0 || row >= _found.rows.size())
            return;
        closeAndAdd(billed::AddSourceEvent<Kind>(Kind::sourceId(_found.rows.at(row))));
    }

    Holder *_bloc;
    PopupSearchField *_search;
    CustomDataTable *_table;
    QStackedLayout *_stack = nullptr;
    Sources _found;
};

} // namespace order_editor
