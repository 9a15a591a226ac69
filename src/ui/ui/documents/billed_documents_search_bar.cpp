/*
 * Builds the search row of a billed document's list and guards the way to the editor. The
 * constructor registers the create action under the user's grants; a press runs createDocument,
 * which either reports a refusal to the UIBloc or routes to the editor. The send-all button exists
 * only after offerSendAll.
 */
#include "ui/documents/billed_documents_search_bar.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "server/vault/route_permission.h"
#include "ui/shared/lists/record_actions.h"
#include "ui/shared/navigation/router.h"

BilledDocumentsSearchBar::BilledDocumentsSearchBar(const Kind &kind,
                                                   const std::optional<QString> &query,
                                                   const RoutePermission &grants, UIBloc &ui,
                                                   std::function<std::optional<QString>()> refusal,
                                                   QWidget *parent)
    : ListSearchBar(kind.listRoute, kind.title, query, parent)
    , _ui(ui)
    , _createRoute(kind.createRoute)
    , _refusal(std::move(refusal)) {
    setCreateAction(
        RecordActions::create(kind.createKey, kind.createRoute, [this] { createDocument(); }),
        grants);
}

void BilledDocumentsSearchBar::offerSendAll(std::function<void()> send,
                                            const RoutePermission &grants) {
    _sendAll = addAction({.tooltip = QStringLiteral("Send all to SRI"),
                          .iconPath = QStringLiteral(":/assets/icons/send_archive.svg"),
                          .color = ActionColors::primary(),
                          .onPressed = std::move(send),
                          .name = QStringLiteral("sendAllButton")},
                         grants);
}

// The refusal is asked at every press, as its answer may change while the list stays open. It is a
// translation key, translated here. An empty function would throw when called, so the constructor
// must be given a real one.
void BilledDocumentsSearchBar::createDocument() {
    if (const std::optional<QString> refusal = _refusal()) {
        _ui.add(ErrorEvent(i18n(*refusal)));
        return;
    }
    Router::go(this, _createRoute);
}
