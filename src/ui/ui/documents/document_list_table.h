#pragma once

#include "domain/billing/billed_documents_bloc.h"
#include "domain/invoices/invoice_list_mode.h"
#include "platform/localization/i18n.h"
#include "server/vault/route_permission.h"
#include "ui/documents/document_columns.h"
#include "ui/invoices/sri_status_colors.h"
#include "ui/shared/lists/list_page.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/shared/screen/screen_utilities.h"
#include "ui/shared/tables/custom_datacell_with_status.h"
#include "ui/shared/tables/table_column.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// A list of tax documents (invoices or credit notes) in the table of the
// company's operating mode (plain, ERP or electronic billing): number, client,
// the client's identification (only on a window wider than 1024 logical
// pixels), date, total and state, all sortable, and the actions each row
// offers:
//
// - Invalidate, for a user granted it in the vault, while the document is not invalidated
//   (in electronic billing also only before it went to the tax authority);
// - in the ERP table, Send to ERP while the ERP may still take it, and Error
//   when the ERP has a report on it;
// - in the electronic-billing table, Sent To SRI for a completed document not
//   sent yet; there the number carries the SRI status dot and a completed
//   document's state its colour.
//
// A tap on a row opens the document's view. `Kind` (InvoiceKind,
// CreditNoteKind) gives the rows and their headers, the number column's text,
// the view's link, the invalidate action's key and the company flag of its ERP
// sends; the rows' requests go to its list holder.
template <typename Kind> class DocumentListTable {
public:
    using Row = typename Kind::Row;
    using Model = typename Kind::Page;
    using Bloc = BilledDocumentsBloc<Kind>;

    static constexpr int wideWindow = 1024;

    // `page` is the view the rows navigate from; `bloc` hears the rows' requests;
    // the company's mode and the grants are read from `vault` at each build.
    DocumentListTable(QWidget *page, Bloc &bloc, const DatabaseService &vault)
        : _page(page)
        , _bloc(bloc)
        , _vault(vault)
        , _grants(vault) {}

    // Whether the window of `context` is wide enough for every column.
    static bool isWide(const QWidget *context) {
        return ScreenUtilities::width(context) > wideWindow;
    }
    // The view of the document `id`: "/home/invoices/view?invoiceId=<id>"...
    static QString viewLink(qint64 id) {
        return Kind::viewRoute + QLatin1Char('?') + Kind::idKey + QLatin1Char('=') +
               QString::number(id);
    }
    // The SRI status of a row: its dot's colour and tooltip (translated).
    static QColor colorStatus(const Row &row) { return SriStatusColors::of(row.sriStatus()); }
    static QString tooltipStatus(const Row &row) {
        const QString mark = row.sriStatus();
        return mark.isEmpty() ? QString() : i18n(mark);
    }

    QList<TableColumn<Row>> columns(bool wide, const InvoiceListMode &mode) const;

    // Shows the rows of `model` on `list`, with the columns for its window and
    // the company's mode as stored now.
    void show(ListPage *list, const Model &model) const {
        const QPointer<QWidget> page(_page);
        const auto open = [page](const Row &row) {
            if (page)
                Router::go(page, viewLink(row.header.id));
        };
        list->showPage(columns(isWide(list), InvoiceListMode::stored(_vault, Kind::autoSyncKey)),
                       model.rows, model.metadata, std::function<void(const Row &)>(open));
    }

private:
    static constexpr int actionIconSize = 22;
    static constexpr int actionSpacing = 4;
    static constexpr int mostActions = 3; // invalidate, send, error
    static inline const QString completedState = QStringLiteral("Completed");
    static inline const QString invalidatedState = QStringLiteral("Invalidated");

    QWidget *actions(const Row &row, const InvoiceListMode &mode, QWidget *parent) const;

    QWidget *_page;
    Bloc &_bloc;
    const DatabaseService &_vault;
    RoutePermission _grants;
};

template <typename Kind>
QList<TableColumn<typename Kind::Row>>
DocumentListTable<Kind>::columns(bool wide, const InvoiceListMode &mode) const {
    using Column = TableColumn<Row>;
    const bool electronic = mode.table() == InvoiceListMode::Table::electronicBilling;
    QList<Column> columns = documentColumns<Row>(
        wide, Kind::numberHeaderKey, [](const Row &r) { return r.header.invoiceNumber; },
        [](const Row &r) -> const auto & { return r.header; });
    if (electronic && mode.showsSriStatus()) {
        // The cell shows the dot beside the number; the narrow form the text.
        Column &number = columns.first();
        number.maxWidth = 0;
        number.widget = [](const Row &r, QWidget *parent) -> QWidget * {
            return new CustomDatacellWithStatus(tooltipStatus(r), r.header.invoiceNumber,
                                                colorStatus(r), parent);
        };
    }
    // A completed document's state takes its status colour; any other keeps the
    // text colour (its status colour is transparent, which would hide it).
    if (electronic)
        columns.last().color = [](const Row &r) {
            return r.header.state == completedState ? colorStatus(r) : QColor();
        };
    columns << Column{
        .header = QStringLiteral("Actions"),
        .alignment = Qt::AlignCenter,
        .maxWidth = 0,
        .widget = [this, mode](const Row &r, QWidget *parent) { return actions(r, mode, parent); }};
    return columns;
}

template <typename Kind>
QWidget *DocumentListTable<Kind>::actions(const Row &row, const InvoiceListMode &mode,
                                          QWidget *parent) const {
    Bloc *bloc = &_bloc;
    const qint64 id = row.header.id;
    const QString &state = row.header.state;
    const InvoiceListMode::Table table = mode.table();
    QList<IconAction> offered;
    const bool mayInvalidate =
        state != invalidatedState &&
        (table != InvoiceListMode::Table::electronicBilling || !row.sendToSRI);
    if (mayInvalidate)
        offered << IconAction{
            .tooltip = QStringLiteral("Invalidate"),
            .iconPath = QStringLiteral(":/assets/icons/block.svg"),
            .color = ActionColors::redAccent(),
            .actionKey = Kind::cancelAction,
            .onPressed = [bloc, row] { bloc->add(billed::ShowCancelDocumentEvent<Kind>(row)); },
            .name = QStringLiteral("invalidateButton")};
    if (table == InvoiceListMode::Table::erp) {
        if (mode.sendsToErp() && state != completedState)
            offered << IconAction{
                .tooltip = QStringLiteral("Send to ERP"),
                .iconPath = QStringLiteral(":/assets/icons/send.svg"),
                .color = ActionColors::primary(),
                .onPressed = [bloc, id] { bloc->add(billed::SendToERPEvent<Kind>(id)); },
                .name = QStringLiteral("sendErpButton")};
        if (row.errorErp)
            offered << IconAction{.tooltip = QStringLiteral("Error"),
                                  .iconPath = QStringLiteral(":/assets/icons/error.svg"),
                                  .color = ActionColors::redAccent(),
                                  .onPressed =
                                      [bloc, error = *row.errorErp] {
                                          bloc->add(billed::ShowErrorERPEvent<Kind>(error));
                                      },
                                  .name = QStringLiteral("errorButton")};
    }
    if (table == InvoiceListMode::Table::electronicBilling && !row.sendToSRI &&
        state == completedState)
        offered << IconAction{
            .tooltip = QStringLiteral("Sent To SRI"),
            .iconPath = QStringLiteral(":/assets/icons/send.svg"),
            .color = ActionColors::primary(),
            .onPressed = [bloc, id] { bloc->add(billed::SendToSRIEvent<Kind>(id)); },
            .name = QStringLiteral("sendSriButton")};
    return IconActions::centredRow(offered, _grants, actionIconSize, actionSpacing, mostActions,
                                   parent);
}
