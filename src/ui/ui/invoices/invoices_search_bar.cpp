/*
 * Builds the invoice list's search row on ListSearchBar and gives it up to two actions, both
 * handed over together with `grants`. Creating is decided at each press: createInvoice() asks the
 * stored refusal callback and then either reports the reason through the UIBloc or navigates.
 * Sending to SRI goes straight to the InvoicesBloc as an event. Both blocs are held by reference,
 * so they must outlive the bar.
 */
#include "ui/invoices/invoices_search_bar.h"

#include "domain/invoices/invoices_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"
#include "records/invoices/invoices_permissions.h"
#include "server/vault/route_permission.h"
#include "ui/shared/lists/record_actions.h"
#include "ui/shared/navigation/router.h"

InvoicesSearchBar::InvoicesSearchBar(const std::optional<QString> &query, InvoicesBloc &bloc,
                                     const InvoiceListMode &mode, const RoutePermission &grants,
                                     UIBloc &ui, std::function<std::optional<QString>()> refusal,
                                     QWidget *parent)
    : ListSearchBar(RoutePaths::invoices, QStringLiteral("Invoices"), query, parent)
    , _ui(ui)
    , _refusal(std::move(refusal)) {
    setCreateAction(RecordActions::create(QStringLiteral("Create Invoice"),
                                          RoutePaths::createInvoice, [this] { createInvoice(); }),
                    grants);
    // The mode is read once, here; a bar already made keeps or lacks the button whatever the mode
    // becomes later.
    if (mode.sendsAllToSri())
        _sendAll = addAction({.tooltip = QStringLiteral("Send all to SRI"),
                              .iconPath = QStringLiteral(":/assets/icons/send_archive.svg"),
                              .color = ActionColors::primary(),
                              .onPressed = [&bloc] { bloc.add(SendAllToSRIEvent()); },
                              .name = QStringLiteral("sendAllButton")},
                             grants);
}

void InvoicesSearchBar::createInvoice() {
    // Any string held counts as a refusal, even an empty one; only an empty optional lets the
    // navigation go on.
    if (const std::optional<QString> refusal = _refusal()) {
        _ui.add(ErrorEvent(i18n(*refusal)));
        return;
    }
    Router::go(this, RoutePaths::createInvoice);
}
