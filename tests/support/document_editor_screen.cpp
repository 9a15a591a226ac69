/*
 * Sets up the user that a document editor's tests run with. The constructor patches the sample
 * user and registers it as the server's answer for the current user, while storeUserInfo() changes
 * the vault's copy instead.
 */
#include "document_editor_screen.h"

#include "sample_products.h"
#include "sample_records.h"

#include "domain/sellers/sellers_bloc.h"
#include "platform/registry/locator.h"
#include "server/vault/box.h"
#include "server/vault/vault_storage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

DocumentEditorScreen::DocumentEditorScreen(FakeServer &server, const QString &route,
                                           const QString &cashbox, bool withoutCashbox,
                                           const QVariantMap &userFields)
    : SignedInScreen(server, {route, "/home/clients"}) {
    watch([] { return locator.get<SellersBloc>()->runningHandlers(); });
    SampleProducts::answerOrderEditor(_server);
    QJsonObject user = SampleRecords::currentUser();
    // QJsonObject values are copies, so each edited level is put back into its parent: company
    // into inner, inner into user.
    QJsonObject inner = user.value("user").toObject();
    QJsonObject company = inner.value("company").toObject();
    company["cashboxValidation"] = withoutCashbox;
    inner["company"] = company;
    // These fields come last, so a "company" among them replaces the whole object, flag included.
    for (auto it = userFields.cbegin(); it != userFields.cend(); ++it)
        inner[it.key()] = QJsonValue::fromVariant(it.value());
    user["user"] = inner;
    user["roleRoutes"] = QJsonArray{route, "/home/clients"};
    // "unknown" leaves the field out, "closed" gives true, and any other word gives false.
    if (cashbox == "unknown")
        user.remove("isCashboxClosed");
    else
        user["isCashboxClosed"] = cashbox == "closed";
    _server.on("GET", ServerSession::api("/authentication/CurrentUser"),
               FakeAnswer::json(200, QJsonDocument(user).toJson(QJsonDocument::Compact)));
}

void DocumentEditorScreen::storeUserInfo(const QVariantMap &fields) {
    // toMap() gives a copy, so the merged map is written back whole; keys not in `fields` keep
    // their values.
    QVariantMap stored = session().vault().storage()->box().get("UserInfo").toMap();
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        stored.insert(it.key(), it.value());
    session().vault().storage()->box().put("UserInfo", stored);
}
