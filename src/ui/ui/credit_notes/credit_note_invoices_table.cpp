#include "ui/credit_notes/credit_note_invoices_table.h"

#include "domain/credit_notes/new_credit_note_bloc.h"
#include "platform/text/form_values.h"
#include "platform/text/format_currency.h"
#include "ui/order_editor/no_results.h"
#include "ui/order_editor/popup_search_field.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QStackedLayout>

namespace new_credit_note {

CreditNoteInvoicesTable::CreditNoteInvoicesTable(NewCreditNoteBloc *bloc,
                                                 InvoiceStateModel invoices, QWidget *parent)
    : QWidget(parent)
    , _bloc(bloc)
    , _search(new order_editor::PopupSearchField(
          bloc,
          [bloc](OrderEditor::Signal) {
              return bloc->status() == order_editor::EditorStatus::SourceLoading;
          },
          [bloc](const QString &text) { bloc->add(SearchCreditNoteInvoicePopupEvent(text)); },
          this))
    , _table(new CustomDataTable(this)) {
    setObjectName(QStringLiteral("creditNoteInvoicesTable"));
    _table->setObjectName(QStringLiteral("creditNoteInvoices"));
    _stack = _search->layOut(this, new order_editor::NoResults(nullptr, this), _table);

    connect(_table, &CustomDataTable::rowTapped, this, &CreditNoteInvoicesTable::choose);
    bloc->listen(this, [this](const NewCreditNoteBloc::StatePtr &state) {
        if (state->status == order_editor::EditorStatus::SourcesPopup)
            show(static_cast<const ShowSearchCreditNoteInvoicePopup &>(*state).result());
    });
    show(std::move(invoices));
}

void CreditNoteInvoicesTable::show(InvoiceStateModel invoices) {
    _invoices = std::move(invoices);
    const QList<TableColumn<InvoiceModel>> columns{
        {.header = "Invoice Number",
         .text = [](const InvoiceModel &i) { return i.invoice.invoiceNumber; },
         .maxWidth = 0}, // numbers, dates and amounts are read whole
        {.header = "Client Name",
         .text = [](const InvoiceModel &i) { return i.clientName; },
         .tooltip = [](const InvoiceModel &i) { return i.clientName; }},
        {.header = "Client ID", .text = [](const InvoiceModel &i) { return i.clientRuc; }},
        {.header = "Date",
         .text =
             [](const InvoiceModel &i) {
                 return i.invoice.createdAt.isValid()
                            ? i.invoice.createdAt.toString(FormValues::dayPattern)
                            : QString();
             },
         .maxWidth = 0},
        {.header = "Total",
         .text = [](const InvoiceModel &i) { return FormatCurrency::format(i.invoice.total); },
         .alignment = Qt::AlignRight | Qt::AlignVCenter,
         .maxWidth = 0},
    };
    _table->setContent(columns, _invoices.invoices);
    _stack->setCurrentIndex(_invoices.invoices.isEmpty() ? 0 : 1);
}

void CreditNoteInvoicesTable::choose(int row) {
    if (row < 0 || row >= _invoices.invoices.size())
        return;
    const qint64 id = _invoices.invoices.at(row).invoice.id;
    NewCreditNoteBloc *bloc = _bloc;
    RecordDialog::closeDialogOf(this);
    bloc->add(AddCreditNoteInvoiceEvent(id));
}

} // namespace new_credit_note
