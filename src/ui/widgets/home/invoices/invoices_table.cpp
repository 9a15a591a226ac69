/*
 * Turns a page of invoices into table columns, row actions and navigation. show() reads the
 * window's width and the stored mode, has columns() build the matching set and hands it to the
 * ListPage with the rows; actions() then fills the last column row by row. Requests go to the bloc
 * as events, while a tap on a row goes through Router from the page. The page and the bloc are
 * held as plain pointers and are not owned.
 */
#include "ui/widgets/home/invoices/invoices_table.h"

#include "domain/blocs/invoices/invoices_bloc.h"
#include "platform/localization/localization.h"
#include "router/router.h"
#include "ui/utilities/screen/screen_utilities.h"
#include "ui/widgets/home/invoices/sri_status_colors.h"
#include "ui/widgets/misc/custom_datacell_with_status.h"
#include "ui/widgets/misc/icon_actions.h"
#include "ui/widgets/misc/list_page.h"
#include "utilities/general/form_values.h"
#include "utilities/general/format_currency.h"
#include "utilities/user_roles/action_keys.h"
#include "utilities/user_roles/route_paths.h"

#include <QPointer>

namespace {
constexpr int actionIconSize = 22;
constexpr int actionSpacing = 4;
constexpr int mostActions = 3; // invalidate, send, error
constexpr int nameWidth = 190;
// Compared with the state as the invoice carries it, before translation; the State column
// translates it only for display.
const QString completedState = QStringLiteral("Completed");
const QString invalidatedState = QStringLiteral("Invalidated");
} // namespace

namespace invoices {

InvoicesTable::InvoicesTable(QWidget *page, InvoicesBloc *bloc)
    : _page(page)
    , _bloc(bloc) {
}

bool InvoicesTable::isWide(const QWidget *context) {
    // Strictly wider: at 1024 the client's identification is still left out, at 1025 it is shown.
    return ScreenUtilities::width(context) > wideWindow;
}

QString InvoicesTable::viewLink(qint64 invoiceId) {
    // Invoice 42 gives the view route followed by "?invoiceId=42".
    return RoutePaths::viewInvoice + QStringLiteral("?invoiceId=") + QString::number(invoiceId);
}

QColor InvoicesTable::colorStatus(const InvoiceModel &row) {
    return SriStatusColors::of(row.sriStatus());
}

QString InvoicesTable::tooltipStatus(const InvoiceModel &row) {
    const QString mark = row.sriStatus();
    // An invoice without a status gets an empty tooltip, and no empty key is looked up.
    return mark.isEmpty() ? QString() : i18n(mark);
}

QList<TableColumn<InvoiceModel>> InvoicesTable::columns(bool wide,
                                                        const InvoiceListMode &mode) const {
    using Column = TableColumn<InvoiceModel>;
    // The sort keys are taken by position, so the order of InvoiceModel::attributes() must match
    // the indexes 0 to 5 used below. A column that is left out does not shift the others: Date
    // uses index 3 with or without Client ID.
    const QStringList &keys = InvoiceModel::attributes();
    const bool electronic = mode.table() == InvoiceListMode::Table::electronicBilling;
    // The dot needs both the electronic-billing table and a mode that shows the SRI status; the
    // colour of the State column needs only the table.
    const bool dot = electronic && mode.showsSriStatus();
    QList<Column> columns;
    Column number{.header = QStringLiteral("Invoice Number"),
                  .text = [](const InvoiceModel &i) { return i.invoice.invoiceNumber; },
                  .sortKey = keys.at(0)};
    if (dot) {
        // The cell becomes a widget holding the dot and the number, so the plain text is cleared.
        // The sort key set above stays, and the column sorts as before.
        number.text = {};
        number.maxWidth = 0;
        number.widget = [](const InvoiceModel &i, QWidget *parent) -> QWidget * {
            return new CustomDatacellWithStatus(tooltipStatus(i), i.invoice.invoiceNumber,
                                                colorStatus(i), parent);
        };
    }
    columns << number;
    columns << Column{.header = QStringLiteral("Client Name"),
                      .text = [](const InvoiceModel &i) { return i.clientName; },
                      .sortKey = keys.at(1),
                      .maxWidth = nameWidth,
                      .tooltip = [](const InvoiceModel &i) { return i.clientName; }};
    if (wide)
        columns << Column{.header = QStringLiteral("Client ID"),
                          .text = [](const InvoiceModel &i) { return i.clientRuc; },
                          .sortKey = keys.at(2)};
    columns << Column{
        .header = QStringLiteral("Date"),
        .text =
            [](const InvoiceModel &i) { return FormValues::dayMonthYearText(i.invoice.createdAt); },
        .sortKey = keys.at(3),
        .alignment = Qt::AlignCenter};
    // Rounded once, to cents, as every money column.
    columns << Column{
        .header = QStringLiteral("Total"),
        .text = [](const InvoiceModel &i) { return FormatCurrency::format(i.invoice.total); },
        .sortKey = keys.at(4),
        .alignment = Qt::AlignRight | Qt::AlignVCenter};
    Column state{.header = QStringLiteral("State"),
                 .text = [](const InvoiceModel &i) { return i18n(i.invoice.state); },
                 .sortKey = keys.at(5)};
    // A completed invoice's state takes its status colour; any other keeps the
    // text colour (its status colour is transparent, which would hide it).
    if (electronic)
        state.color = [](const InvoiceModel &i) {
            // An invalid QColor stands for no colour of its own.
            return i.invoice.state == completedState ? colorStatus(i) : QColor();
        };
    columns << state;
    columns << Column{.header = QStringLiteral("Actions"),
                      .alignment = Qt::AlignCenter,
                      .maxWidth = 0,
                      .widget = [this, mode](const InvoiceModel &i, QWidget *parent) {
                          // The column calls back into this object, so the InvoicesTable must live
                          // as long as the columns it returned. The mode is copied, so the actions
                          // keep to the mode the columns were built for.
                          return actions(i, mode, parent);
                      }};
    return columns;
}

QWidget *InvoicesTable::actions(const InvoiceModel &row, const InvoiceListMode &mode,
                                QWidget *parent) const {
    InvoicesBloc *bloc = _bloc;
    // The callbacks below copy the id, the row or the error text, because they run on a later
    // press, when the row reference may be gone.
    const qint64 id = row.invoice.id;
    const QString &state = row.invoice.state;
    const InvoiceListMode::Table table = mode.table();
    QList<IconAction> offered;
    // In electronic billing a sent invoice can no longer be invalidated here, whatever its state;
    // in the other tables sendToSRI plays no part. An invoice already invalidated never gets the
    // button.
    const bool mayInvalidate =
        state != invalidatedState &&
        (table != InvoiceListMode::Table::electronicBilling || !row.sendToSRI);
    // Of the actions here only this one carries an action key.
    if (mayInvalidate)
        offered << IconAction{.tooltip = QStringLiteral("Invalidate"),
                              .iconPath = QStringLiteral(":/assets/icons/block.svg"),
                              .color = ActionColors::redAccent(),
                              .actionKey = ActionKeys::Invoices::cancel,
                              .onPressed = [bloc, row] { bloc->add(ShowCancelInvoiceEvent(row)); },
                              .name = QStringLiteral("invalidateButton")};
    if (table == InvoiceListMode::Table::erp) {
        // Needs a mode that sends to the ERP, and ends once the invoice is completed. The error
        // button below does not depend on either, so a completed invoice can still show its
        // report.
        if (mode.sendsToErp() && state != completedState)
            offered << IconAction{.tooltip = QStringLiteral("Send to ERP"),
                                  .iconPath = QStringLiteral(":/assets/icons/send.svg"),
                                  .color = ActionColors::primary(),
                                  .onPressed = [bloc, id] { bloc->add(SendToERPEvent(id)); },
                                  .name = QStringLiteral("sendErpButton")};
        if (row.errorErp)
            offered << IconAction{
                .tooltip = QStringLiteral("Error"),
                .iconPath = QStringLiteral(":/assets/icons/error.svg"),
                .color = ActionColors::redAccent(),
                .onPressed = [bloc, error = *row.errorErp] { bloc->add(ShowErrorERPEvent(error)); },
                .name = QStringLiteral("errorButton")};
    }
    // A completed invoice not yet sent offers this next to Invalidate; once sendToSRI is set, both
    // disappear.
    if (table == InvoiceListMode::Table::electronicBilling && !row.sendToSRI &&
        state == completedState)
        offered << IconAction{.tooltip = QStringLiteral("Sent To SRI"),
                              .iconPath = QStringLiteral(":/assets/icons/send.svg"),
                              .color = ActionColors::primary(),
                              .onPressed = [bloc, id] { bloc->add(SendToSRIEvent(id)); },
                              .name = QStringLiteral("sendSriButton")};
    // mostActions is the most a single row can offer: three in the ERP table, two in electronic
    // billing and one in the plain table. Raise it when a table gains an action that can appear
    // beside these.
    return IconActions::centredRow(offered, actionIconSize, actionSpacing, mostActions, parent);
}

void InvoicesTable::show(ListPage *list, const InvoiceStateModel &model) const {
    // Rows may be tapped after the page is gone; the QPointer is null by then and the tap does
    // nothing.
    const QPointer<QWidget> page(_page);
    const auto open = [page](const InvoiceModel &row) {
        if (page)
            Router::go(page, viewLink(row.invoice.id));
    };
    // Width and mode are read at this moment, so a resized window or a changed mode shows in the
    // columns only after the next show().
    list->showPage(columns(isWide(list), InvoiceListMode::stored()), model.invoices, model.metadata,
                   std::function<void(const InvoiceModel &)>(open));
}

} // namespace invoices
