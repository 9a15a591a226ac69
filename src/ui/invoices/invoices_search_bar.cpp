/*
 * Gives the invoice list's search bar its create button and, in modes that send everything to SRI,
 * a button that posts that request to the bloc. Creating first asks InvoiceCreationGate: a refusal
 * goes out as an error on the UIBloc, and otherwise the router moves to the creation route.
 */
#include "ui/invoices/invoices_search_bar.h"

#include "domain/account/auth_bloc.h"
#include "domain/invoices/invoice_creation_gate.h"
#include "domain/invoices/invoices_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "records/shared/permissions/route_paths.h"
#include "server/vault/database_service.h"
#include "ui/shared/navigation/router.h"

InvoicesSearchBar::InvoicesSearchBar(const std::optional<QString> &query, InvoicesBloc *bloc,
                                     const InvoiceListMode &mode, QWidget *parent)
    : ListSearchBar(RoutePaths::invoices, QStringLiteral("Invoices"), query, parent) {
    setCreateAction({.tooltip = QStringLiteral("Create Invoice"),
                     .iconPath = QStringLiteral(":/assets/icons/add.svg"),
                     .color = ActionColors::green(),
                     .actionKey = RoutePaths::createInvoice,
                     .onPressed = [this] { createInvoice(); },
                     .name = QStringLiteral("createButton")});
    // The mode is consulted once, here, so a later change of mode does not add or remove the
    // button on an existing bar.
    if (mode.sendsAllToSri())
        _sendAll = addAction({.tooltip = QStringLiteral("Send all to SRI"),
                              .iconPath = QStringLiteral(":/assets/icons/send_archive.svg"),
                              .color = ActionColors::primary(),
                              .onPressed = [bloc] { bloc->add(SendAllToSRIEvent()); },
                              .name = QStringLiteral("sendAllButton")});
}

void InvoicesSearchBar::createInvoice() {
    // Asked at each press rather than at construction; an empty result means that creation may go
    // ahead.
    if (const std::optional<QString> refusal = InvoiceCreationGate::refusal(
            locator.get<AuthBloc>()->userData().get(), DatabaseService().getUserInformation())) {
        // The gate's refusal is passed through i18n only here, and the return keeps the user on
        // the list.
        locator.get<UIBloc>()->add(ErrorEvent(i18n(*refusal)));
        return;
    }
    Router::go(this, RoutePaths::createInvoice);
}
