#pragma once

#include "domain/models/invoices/invoice_model.h"
#include "domain/models/states/invoice_state_model.h"
#include "domain/utilities/invoices/invoice_list_mode.h"
#include "ui/widgets/misc/table_column.h"

#include <QColor>
#include <QList>
#include <QString>

class InvoicesBloc;
class ListPage;
class QWidget;

// The invoice screens have line tables of this name too.
namespace invoices {

// The invoice list on the invoices page, in the table of the company's
// operating mode (plain, ERP or electronic billing): number, client, the
// client's identification (only on a window wider than 1024 logical pixels),
// date, total and state, all sortable, and the actions each row offers:
//
// - Invalidate, for a user granted it, while the invoice is not invalidated
//   (in electronic billing also only before it went to the tax authority);
// - in the ERP table, Send to ERP while the ERP may still take it, and Error
//   when the ERP has a report on it;
// - in the electronic-billing table, Sent To SRI for a completed invoice not
//   sent yet; there the number carries the SRI status dot and a completed
//   invoice's state its colour.
//
// A tap on a row opens the invoice view.
class InvoicesTable {
public:
    static constexpr int wideWindow = 1024;

    // `page` is the view the rows navigate from; `bloc` hears the rows' requests.
    InvoicesTable(QWidget *page, InvoicesBloc *bloc);

    // Whether the window of `context` is wide enough for every column.
    static bool isWide(const QWidget *context);
    // "/home/invoices/view?invoiceId=<id>".
    static QString viewLink(qint64 invoiceId);
    // The SRI status of a row: its dot's colour and tooltip (translated).
    static QColor colorStatus(const InvoiceModel &row);
    static QString tooltipStatus(const InvoiceModel &row);

    QList<TableColumn<InvoiceModel>> columns(bool wide, const InvoiceListMode &mode) const;
    // Shows the rows of `model` on `list`, with the columns for its window and
    // the company's mode as stored now.
    void show(ListPage *list, const InvoiceStateModel &model) const;

private:
    QWidget *actions(const InvoiceModel &row, const InvoiceListMode &mode, QWidget *parent) const;

    QWidget *_page;
    InvoicesBloc *_bloc;
};

} // namespace invoices
