/*
 * Builds the credit-notes search row and guards the way to the new-note page. The create action is
 * tied to the key of the route it opens, and its press runs createCreditNote(), which asks the
 * gate before navigating.
 */
#include "ui/credit_notes/credit_notes_search_bar.h"

#include "domain/account/auth_bloc.h"
#include "domain/invoices/invoice_creation_gate.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "records/shared/permissions/route_paths.h"
#include "server/vault/database_service.h"
#include "ui/shared/navigation/router.h"

CreditNotesSearchBar::CreditNotesSearchBar(const std::optional<QString> &query, QWidget *parent)
    : ListSearchBar(RoutePaths::creditNotes, QStringLiteral("CreditNotes"), query, parent) {
    setCreateAction({.tooltip = QStringLiteral("Create CreditNote"),
                     .iconPath = QStringLiteral(":/assets/icons/add.svg"),
                     .color = ActionColors::green(),
                     .actionKey = RoutePaths::createCreditNote,
                     .onPressed = [this] { createCreditNote(); },
                     .name = QStringLiteral("createButton")});
}

// The gate is asked again at each press. A refusal is a localization key: it is translated, sent
// to UIBloc as an error, and the method returns without leaving the page. An empty optional means
// creation may go ahead.
void CreditNotesSearchBar::createCreditNote() {
    if (const std::optional<QString> refusal = InvoiceCreationGate::refusal(
            locator.get<AuthBloc>()->userData().get(), DatabaseService().getUserInformation(),
            InvoiceCreationGate::creditNote)) {
        locator.get<UIBloc>()->add(ErrorEvent(i18n(*refusal)));
        return;
    }
    Router::go(this, RoutePaths::createCreditNote);
}
