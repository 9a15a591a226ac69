/*
 * Signs a user in against the fake server in the constructor, and leaves the window to a later
 * showWindow(), so that the server's answers for the first page can be set in between. The user's
 * role and grants go to three places, the server's answer, the vault and AuthBloc, because the
 * page header fetches the user again and stores what it gets. settle() holds the steps together:
 * the constructor, goTo() and the destructor wait there until the handler counts given to watch()
 * are zero. goTo() uses the window, so showWindow() must come before it.
 */
#include "signed_in_screen.h"

#include "sample_records.h"

#include "domain/account/auth_bloc.h"
#include "domain/company/company_bloc.h"
#include "platform/registry/locator.h"
#include "records/account/current_user_model.h"
#include "server/vault/box.h"
#include "server/vault/vault_storage.h"
#include "ui/shared/navigation/router.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QTest>

SignedInScreen::SignedInScreen(FakeServer &server, const QStringList &grants,
                               const QString &country)
    : _server(server) {
    _server.clearRequests();
    _session = std::make_unique<ServerSession>(_server);
    QJsonObject user = SampleRecords::currentUser();
    QJsonObject inner = user.value("user").toObject();
    QJsonObject company = inner.value("company").toObject();
    // QJsonObject::value() gives a copy, so a changed company has to be put back into the inner
    // user, and that into the outer one, or the change would be lost.
    company["country"] = country;
    inner["company"] = company;
    user["user"] = inner;
    // The page header asks the server for the current user and stores its
    // grants: the server grants what the test does.
    user["role"] = "Seller";
    user["roleRoutes"] = QJsonArray::fromStringList(grants);
    const QByteArray userBody = QJsonDocument(user).toJson(QJsonDocument::Compact);
    _server.on("GET", ServerSession::api("/authentication/CurrentUser"),
               FakeAnswer::json(200, userBody));
    // The answers and the token pair are in place before AuthenticateSplashUser is added, so that
    // no request of the sign-in comes before its answer.
    ServerSession::answerSignInReads(_server);
    _session->storePair("access-1", "refresh-1");
    locator.get<AuthBloc>()->add(AuthenticateSplashUser{});
    // A sign-in that does not come up only warns: the rest is still set up, and the test's own
    // checks then fail.
    if (!QTest::qWaitFor([this] { return _session->isAuthenticated(); }))
        qWarning("the sign-in was not restored");
    _session->vault().storeUser("Seller", grants);
    // Decoded from the same bytes that the server answers with, so AuthBloc starts with the user
    // that a later fetch brings.
    locator.get<AuthBloc>()->userData().set(*Json::decode<CurrentUserModel>(userBody));
    _session->vault().storage()->box().put("Company", QVariantMap{{"mainSt", "Av. Amazonas"},
                                                                  {"sideSt", "Colón"},
                                                                  {"phone", "022345678"},
                                                                  {"email", "caja@panaderia.ec"},
                                                                  {"country", country}});
    // The holder is looked up at each call, not kept, so the callback follows whatever the
    // registry holds by then.
    watch([] { return locator.get<AuthBloc>()->runningHandlers(); });
    // The sign-in's read of the company goes out at once: let it end here.
    watch([] { return locator.get<CompanyBloc>()->runningHandlers(); });
    settle();
}

// Dialog, window and session go in this order, with a settle() before the session ends. A derived
// class's members are already gone when this body runs, yet settle() still calls the watched
// callbacks, so these must not use such members.
SignedInScreen::~SignedInScreen() {
    if (DialogFrame *open = dialog())
        open->close();
    _program.reset();
    // The registry's holders go with the session: let their calls end first.
    settle();
    _session.reset();
}

void SignedInScreen::showWindow() {
    // Drops the sign-in's requests, so that queriesTo() starts with those of the window.
    _server.clearRequests();
    _program = std::make_unique<ProgramWindow>();
}

void SignedInScreen::goTo(const QString &location) {
    _program->router()->go(location);
    settle();
    ProgramWindow::waitForFades(_program->router());
}

void SignedInScreen::watch(std::function<int()> runningHandlers) {
    _watched.append(std::move(runningHandlers));
}

QStringList SignedInScreen::queriesTo(const QString &path) const {
    QStringList queries;
    for (const FakeRequest &request : _server.requestsTo("GET", path))
        queries << request.query;
    return queries;
}

// With nothing watched, `idle` is true at once and the call takes about 20 ms; a holder that stays
// busy costs up to 5 seconds in each round and then only a warning.
void SignedInScreen::settle() {
    const auto idle = [this] {
        return std::all_of(_watched.cbegin(), _watched.cend(),
                           [](const auto &running) { return running() == 0; });
    };
    // The short wait lets queued events start their handlers, which would otherwise still count as
    // idle. The second round catches a handler that was started by the end of one in the first.
    for (int round = 0; round < 2; ++round) {
        QTest::qWait(10);
        if (!QTest::qWaitFor(idle, 5000))
            qWarning("the state holders are still busy");
    }
}

// Qt gives top-level widgets in no set order, so with stacked dialogs this may be either one;
// dialogViews() gives them all.
DialogFrame *SignedInScreen::dialog() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *frame = qobject_cast<DialogFrame *>(widget); frame && frame->isVisible())
            return frame;
    }
    return nullptr;
}

void SignedInScreen::type(QWidget *field, const QString &text) {
    for (const QChar c : text) {
        // The letter travels only as the event's text, with key code 0, so "ó" goes the same way
        // as "o". The events are sent straight to the field, which therefore needs no focus.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}

void SignedInScreen::setCompanyFlags(const QVariantMap &company, const QStringList &grants) {
    // The stored record is merged, not replaced: with {"country": "Peru"} the street stays "Av.
    // Amazonas" and only the country changes.
    QVariantMap stored = session().vault().storage()->box().get("Company").toMap();
    for (auto it = company.begin(); it != company.end(); ++it)
        stored.insert(it.key(), it.value());
    session().vault().storage()->box().put("Company", stored);
    answerCurrentUser(company, {}, grants);
}

void SignedInScreen::setUserFlags(const QVariantMap &flags, const QStringList &grants) {
    QVariantMap stored = session().vault().storage()->box().get("UserInfo").toMap();
    for (auto it = flags.begin(); it != flags.end(); ++it)
        stored.insert(it.key(), it.value());
    session().vault().storage()->box().put("UserInfo", stored);
    answerCurrentUser({}, flags, grants);
}

void SignedInScreen::answerCurrentUser(const QVariantMap &company, const QVariantMap &flags,
                                       const QStringList &grants) {
    // Each call starts again from the sample user, so the answer carries the changes of the latest
    // call alone: after setCompanyFlags() and then setUserFlags(), the fetched company is the
    // sample's.
    QJsonObject user = SampleRecords::currentUser();
    QJsonObject inner = user.value("user").toObject();
    QJsonObject storedCompany = inner.value("company").toObject();
    for (auto it = company.begin(); it != company.end(); ++it)
        storedCompany[it.key()] = QJsonValue::fromVariant(it.value());
    inner["company"] = storedCompany;
    for (auto it = flags.begin(); it != flags.end(); ++it)
        inner[it.key()] = QJsonValue::fromVariant(it.value());
    user["user"] = inner;
    user["role"] = "Seller";
    user["roleRoutes"] = QJsonArray::fromStringList(grants);
    _server.on("GET", ServerSession::api("/authentication/CurrentUser"),
               FakeAnswer::json(200, QJsonDocument(user).toJson(QJsonDocument::Compact)));
}
