/*
 * A list search bar whose create action first asks whether a new credit note may be made, then
 * either navigates or reports the reason.
 */
#include "ui/credit_notes/credit_notes_search_bar.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"
#include "records/credit_notes/credit_notes_permissions.h"
#include "server/vault/route_permission.h"
#include "ui/shared/lists/record_actions.h"
#include "ui/shared/navigation/router.h"

CreditNotesSearchBar::CreditNotesSearchBar(const std::optional<QString> &query,
                                           const RoutePermission &grants, UIBloc &ui,
                                           std::function<std::optional<QString>()> refusal,
                                           QWidget *parent)
    : ListSearchBar(RoutePaths::creditNotes, QStringLiteral("CreditNotes"), query, parent)
    , _ui(ui)
    , _refusal(std::move(refusal)) {
    // `grants` is needed only while the action is set up here; the refusal is a separate check
    // made at each press.
    setCreateAction(RecordActions::create(QStringLiteral("Create CreditNote"),
                                          RoutePaths::createCreditNote,
                                          [this] { createCreditNote(); }),
                    grants);
}

void CreditNotesSearchBar::createCreditNote() {
    // The refusal is a translation key, turned into text only when shown. _refusal is called
    // unchecked, so it must hold a function.
    if (const std::optional<QString> refusal = _refusal()) {
        _ui.add(ErrorEvent(i18n(*refusal)));
        return;
    }
    Router::go(this, RoutePaths::createCreditNote);
}
