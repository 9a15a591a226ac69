/*
 * Sets up the shared search row for the credit notes route, with a create button that asks
 * InvoiceCreationGate before it navigates.
 */
#include "ui/widgets/home/credit_notes/credit_notes_search_bar.h"

#include "domain/blocs/ui/ui_bloc.h"
#include "domain/utilities/invoices/invoice_creation_gate.h"
#include "locators/locator.h"
#include "platform/localization/localization.h"
#include "router/router.h"
#include "utilities/user_roles/route_paths.h"

CreditNotesSearchBar::CreditNotesSearchBar(const std::optional<QString> &query, QWidget *parent)
    : ListSearchBar(RoutePaths::creditNotes, QStringLiteral("CreditNotes"), query, parent) {
    // The route of the creation page serves as the action key as well.
    setCreateAction({.tooltip = QStringLiteral("Create CreditNote"),
                     .iconPath = QStringLiteral(":/assets/icons/add.svg"),
                     .color = ActionColors::green(),
                     .actionKey = RoutePaths::createCreditNote,
                     .onPressed = [this] { createCreditNote(); },
                     .name = QStringLiteral("createButton")});
}

void CreditNotesSearchBar::createCreditNote() {
    // Asked at each press rather than once at construction, so the answer is current. A refusal is
    // a translation key, shown as an error, and the page stays where it is.
    if (const std::optional<QString> refusal =
            InvoiceCreationGate::refusal(InvoiceCreationGate::creditNote)) {
        locator.get<UIBloc>()->add(ErrorEvent(i18n(*refusal)));
        return;
    }
    Router::go(this, RoutePaths::createCreditNote);
}
