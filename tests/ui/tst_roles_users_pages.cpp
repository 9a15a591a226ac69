/*
 * Qt Test cases that answer a page's requests from a fake server, put the real page in a window,
 * press its controls and check both what is shown and what was sent. For the roles and activation
 * pages, a test registers its answers, sends the bloc its loading event and waits with settle()
 * before it builds the page, so the widgets can be read at once. Profile tests store a user in the
 * vault and open the page straight on it. Blocs come from the shared locator, so each test gets a
 * new session and the bloc handlers must be idle before that session goes. Messages the pages
 * raise through the UI bloc are gathered as words in one list, which the refusal tests read.
 */
#include "sample_answers.h"
#include "sample_records.h"
#include "server_session.h"
#include "signed_in_screen.h"
#include "test_context.h"
#include "ui_channel_words.h"

#include "domain/roles/roles_permissions_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "domain/users/settings_user_bloc.h"
#include "domain/users/users_activation_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "server/vault/database_service.h"
#include "ui/roles/create_role_form.h"
#include "ui/roles/role_modules_actions.h"
#include "ui/roles/roles_permissions_page.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/multi_select_field.h"
#include "ui/shared/forms/toggle_icon.h"
#include "ui/shared/layout/wrapping_label.h"
#include "ui/users/user_data_form.h"
#include "ui/users/user_picture.h"
#include "ui/users/users_activation_page.h"
#include "ui/users/users_page.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace SampleAnswers;

namespace {
// Each path is used both to register an answer and to look up the requests sent, so the two always
// name the same endpoint.
const QString rolesPath = ServerSession::api("/Roles/GetRolesRoutes");
const QString updateRolePath = ServerSession::api("/Roles/UpdateRoleRoutes");
const QString createRolePath = ServerSession::api("/Roles/CreateRoleRoutes");
const QString usersPath = ServerSession::api("/authentication/UsersActivation");
const QString authorizePath = ServerSession::api("/authentication/AuthorizeUser");
const QString updateUserPath = ServerSession::api("/authentication/UpdateUser");
const QString photoPath = ServerSession::api("/authentication/UpdateUserPhoto");
// Sent whole by the accepted row of the picture test, and used as the head of the oversized one,
// so those two differ in name and length but not in how they begin.
const QByteArray onePixelPng =
    QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+"
                           "M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");

// One role holding the orders page and the clients' view, among five permissions.
QByteArray oneRole() {
    // The role's own list ends in "}]}" after the clients' action, while the same entry in
    // appRoutes is followed by a comma. aNarrowPageKeepsItsControlsInView relies on that
    // difference to replace text in the first place alone, so keep it when editing this answer.
    return R"({"rolesRoutes":[{"role":{"id":2,"companyId":4,"name":"Cajero","normalizedName":"CAJERO"},
      "routes":[{"id":1,"route":"/home/orders"},{"id":4,"route":"Action/clients/view"}]}],
      "appRoutes":[{"id":1,"route":"/home/orders"},{"id":2,"route":"/home/clients"},
      {"id":3,"route":"Action/orders/delete"},{"id":4,"route":"Action/clients/view"},
      {"id":5,"route":"Action/roles/edit"}]})";
}

// Gives the routes in the order of the body, so callers can compare order as well as content. A
// body without a "routes" array gives an empty list rather than an error.
QStringList sentRoutes(const FakeRequest &request) {
    QStringList routes;
    // toArray() returns by value, so the loop keeps the array alive although the document it came
    // from is a temporary.
    for (const QJsonValue &route :
         QJsonDocument::fromJson(request.body).object().value("routes").toArray())
        routes << route.toObject().value("route").toString();
    return routes;
}

// Clicks instead of setting a state, so an entry that is already ticked gets unticked. Boxes are
// matched by their "entry" property, the route itself, not by the text shown; an entry that is not
// offered is passed over silently.
void tick(MultiSelectField *field, const QString &entry) {
    for (QCheckBox *box : field->ticks()) {
        if (box->property("entry").toString() == entry)
            box->click();
    }
}
} // namespace

// The roles, users' activation and profile pages, offscreen against the fake
// server: what a user sees and what a press sends.
class TestRolesUsersPages : public QObject {
    Q_OBJECT
private:
    // Started once for the whole class. It is declared before the session built on it, so it is
    // also destroyed after it.
    FakeServer _server;
    std::unique_ptr<ServerSession> _session;
    // Owns the page under test as its child; resetting it deletes both.
    std::unique_ptr<QWidget> _window;
    // Words of the UI bloc's states, such as "Error:" followed by the message, in the order they
    // came.
    QStringList _ui;
    DatabaseService _vault; // the session's vault, as the program reads it

    // Waits until none of the three blocs has a handler running. One round is not enough: a bloc
    // checked first can be given new work by one checked later, and the short wait lets queued
    // events start such work before the second look. On a timeout the macro marks the test as
    // failed but returns only from here, so the caller goes on.
    void settle() {
        for (int round = 0; round < 2; ++round) {
            QTRY_COMPARE_WITH_TIMEOUT(locator.get<RolesPermissionsBloc>()->runningHandlers(), 0,
                                      5000);
            QTRY_COMPARE_WITH_TIMEOUT(locator.get<SettingsUserBloc>()->runningHandlers(), 0, 5000);
            QTRY_COMPARE_WITH_TIMEOUT(locator.get<UsersActivationBloc>()->runningHandlers(), 0,
                                      5000);
            QTest::qWait(20);
        }
    }

    // Any window from before is destroyed together with its page. The page gets its parent before
    // the window is shown, because a child added to a visible window stays hidden. There is no
    // layout, so the page is sized by hand, and a test that resizes the window must resize the
    // page too.
    template <typename Page> Page *show(Page *page) {
        _window = std::make_unique<QWidget>();
        _window->resize(1024, 768);
        page->setParent(_window.get());
        page->resize(_window->size());
        _window->show();
        return page;
    }

    // Stores the grants before building the page that checks them, and lets the roles load first,
    // so that callers can use editors() straight away without waiting.
    RolesPermissionsPage *rolesPage(const QStringList &grants) {
        _session->vault().storeUser("Admin", grants);
        _server.on("GET", rolesPath, FakeAnswer::json(200, oneRole()));
        auto &bloc = *locator.get<RolesPermissionsBloc>();
        bloc.add(SearchRolesRoutesEvent{});
        settle();
        return show(new RolesPermissionsPage(bloc, *locator.get<UIBloc>(), RoutePermission(_vault),
                                             TestContext::programPages().moduleWords()));
    }

private Q_SLOTS:
    void initTestCase() {
        // When this check fails, Qt Test runs none of the test functions.
        QVERIFY(_server.start());
        // The tests compare shown texts such as "Orders", so the language is fixed.
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    void init() {
        _session = std::make_unique<ServerSession>(_server);
        _session->storePair("access-1", "refresh-1");
        _server.on("GET", ServerSession::api("/authentication/CurrentUser"),
                   FakeAnswer::json(200, SampleRecords::text(SampleRecords::currentUser())));
        ServerSession::answerSignInReads(_server);
        // Comes after the session is set up, so that a test's request counts start from zero.
        _server.clearRequests();
        _ui.clear();
        locator.get<UIBloc>()->listen(this, [this](const auto &state) {
            // States that have no word are left out of the list.
            if (const QString word = uiChannelWord(state); !word.isEmpty())
                _ui << word;
        });
    }
    // Qt Test calls this after a failed test as well, when a check may have returned with a dialog
    // still open. The order matters: the dialog and the page go first so they can start nothing
    // new, then the handlers finish, and only then does the session they may be using go.
    void cleanup() {
        if (DialogFrame *frame = SignedInScreen::dialog())
            frame->close();
        _window.reset();
        settle();
        _session.reset();
    }

    // On a narrow page a long permission takes two lines rather than widening
    // the page: nothing scrolls sideways and the delete icon stays in view.
    void aNarrowPageKeepsItsControlsInView() {
        _session->vault().storeUser("Admin", {"Action/roles/edit", "Action/roles/delete"});
        QByteArray answer = oneRole();
        // Adds a sixth permission to the role alone, one whose label is long enough to need
        // wrapping; appRoutes keeps its five entries.
        answer.replace(R"({"id":4,"route":"Action/clients/view"}]})",
                       R"({"id":4,"route":"Action/clients/view"},)"
                       R"({"id":6,"route":"/settings/usersactivation"}]})");
        _server.on("GET", rolesPath, FakeAnswer::json(200, answer));
        auto &bloc = *locator.get<RolesPermissionsBloc>();
        bloc.add(SearchRolesRoutesEvent{});
        settle();
        auto *page =
            show(new RolesPermissionsPage(bloc, *locator.get<UIBloc>(), RoutePermission(_vault),
                                          TestContext::programPages().moduleWords()));
        _window->resize(200, 700);
        page->resize(_window->size());
        WrappingLabel *chip = nullptr;
        // The search runs again on every retry, so chip is the label found last, not one kept from
        // an earlier pass. While none is found the null pointer stops the condition before
        // isVisible() is called.
        QTRY_VERIFY_WITH_TIMEOUT((chip = [page]() -> WrappingLabel * {
                                     for (auto *label : page->findChildren<WrappingLabel *>("chip"))
                                         if (label->text() == "Settings: users' activation")
                                             return label;
                                     return nullptr;
                                 }()) &&
                                     chip->isVisible(),
                                 5000);
        auto *area = page->findChild<QScrollArea *>();
        QVERIFY(area);
        // A maximum of zero means the content is no wider than the viewport, so there is nothing
        // to scroll sideways.
        QTRY_COMPARE(area->horizontalScrollBar()->maximum(), 0);
        QTRY_COMPARE(chip->shownLines().size(), 2);
        QVERIFY(!chip->isCut());
        auto *remove = page->findChild<QToolButton *>("deleteRole");
        QVERIFY(remove);
        // Taken in viewport coordinates, so the scroll position counts. QRect::right() is the last
        // pixel inside: an icon at x = 160 that is 24 wide ends at 183. The containment check
        // covers top and bottom as well as the sides.
        const QRect shown(remove->mapTo(area->viewport(), QPoint(0, 0)), remove->size());
        QVERIFY2(area->viewport()->rect().contains(shown),
                 qPrintable(QStringLiteral("%1 px wide, the icon ends at %2")
                                .arg(area->viewport()->width())
                                .arg(shown.right())));
    }

    // A cancelled choice leaves nothing behind: the next "Accept" sends the
    // role's list without the entries ticked before "Cancel".
    void cancelRestoresTheEditorsList() {
        RolesPermissionsPage *page = rolesPage({"/settings/rolespermissions", "Action/roles/edit"});
        QCOMPARE(page->editors().size(), 1);
        RoleModulesActions *editor = page->editors().first();
        // The role's two routes are split over the two lists: "/home/orders" is a module,
        // "Action/clients/view" an action.
        QCOMPARE(editor->modules()->chipTexts(), QStringList{"Orders"});
        QCOMPARE(editor->actions()->chipTexts(), QStringList{"Clients: view"});

        QTest::mouseClick(editor->modules()->button(), Qt::LeftButton);
        // The boxes are there only once the list has opened, so wait for them before ticking.
        QTRY_VERIFY(!editor->modules()->ticks().isEmpty());
        // The first click ticks the clients and the second unticks the orders, which the role
        // holds. The draft now differs from the role in both directions, and "Cancel" has to undo
        // both.
        tick(editor->modules(), "/home/clients");
        tick(editor->modules(), "/home/orders");
        QTest::mouseClick(editor->modules()->cancelButton(), Qt::LeftButton);
        QCOMPARE(editor->modules()->chipTexts(), QStringList{"Orders"});
        QVERIFY(_server.requestsTo("POST", updateRolePath).isEmpty());

        _server.on("POST", updateRolePath, FakeAnswer::json(200, ""));
        QTest::mouseClick(editor->actions()->button(), Qt::LeftButton);
        QTRY_VERIFY(!editor->actions()->ticks().isEmpty());
        // Offered: the actions of the modules held, never the roles' own key.
        QStringList offered;
        for (const QCheckBox *box : editor->actions()->ticks())
            offered << box->property("entry").toString();
        // In the order of appRoutes, entries 3 and 4; entry 5, "Action/roles/edit", is the one
        // left out. The clients' view is offered although the role lacks the clients page, and it
        // is an action the role already holds.
        QCOMPARE(offered, (QStringList{"Action/orders/delete", "Action/clients/view"}));
        tick(editor->actions(), "Action/orders/delete");
        QTest::mouseClick(editor->actions()->acceptButton(), Qt::LeftButton);
        QTRY_COMPARE(_server.requestsTo("POST", updateRolePath).size(), 1);
        // The whole list is sent, not just the change: the module first, then the actions, with
        // the new one ahead of the one held before. Had the cancelled draft survived,
        // "/home/clients" would be here and "/home/orders" would not.
        QCOMPARE(sentRoutes(_server.requestsTo("POST", updateRolePath).first()),
                 (QStringList{"/home/orders", "Action/orders/delete", "Action/clients/view"}));
        // Lets the answer be handled while the page still exists.
        settle();
    }

    void eachControlNeedsItsActionKey_data() {
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<bool>("create");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("deletes");
        // Even this row holds the page's own route; what it lacks is the action keys. The other
        // row expects one delete button because the answer has one role.
        QTest::newRow("none") << QStringList{"/settings/rolespermissions"} << false << false << 0;
        QTest::newRow("all") << QStringList{"/settings/rolespermissions", "Action/roles/create",
                                            "Action/roles/edit", "Action/roles/delete"}
                             << true << true << 1;
    }
    void eachControlNeedsItsActionKey() {
        QFETCH(QStringList, grants);
        QFETCH(bool, create);
        QFETCH(bool, edit);
        QFETCH(int, deletes);
        RolesPermissionsPage *page = rolesPage(grants);
        // Two ways of refusing: without their keys the create and delete buttons are not on the
        // page at all, while the editors' buttons stay and are disabled.
        QCOMPARE(page->createButton() != nullptr, create);
        QCOMPARE(page->deleteButtons().size(), deletes);
        QCOMPARE(page->editors().first()->modules()->button()->isEnabled(), edit);
        QCOMPARE(page->editors().first()->actions()->button()->isEnabled(), edit);
    }

    void aRoleWithoutPermissionsIsNotSent() {
        RolesPermissionsPage *page =
            rolesPage({"/settings/rolespermissions", "Action/roles/create"});
        QTest::mouseClick(page->createButton(), Qt::LeftButton);
        QTRY_VERIFY(SignedInScreen::dialogView<CreateRoleForm>());
        auto *form = SignedInScreen::dialogView<CreateRoleForm>();
        SignedInScreen::type(form->name()->edit(), "Caja <1>");
        // Letters, digits, blanks and "_" only.
        QCOMPARE(form->name()->text(), QStringLiteral("Caja 1"));
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        // Waiting for the message first gives the press time to take effect; checking for requests
        // at once could pass merely because it came too early.
        QTRY_VERIFY(_ui.contains("Error:Can't create a role without permissions"));
        QVERIFY(_server.requestsTo("POST", createRolePath).isEmpty());
    }

    void aSwitchSendsTheUsersNewAccess() {
        QJsonObject off = SampleRecords::user();
        // A null here is what makes the second user's switch start off.
        off["emailConfirmed"] = QJsonValue::Null;
        // The angle brackets show that a name is listed as plain text, not read as markup.
        off["name"] = "Luis <b>";
        _server.on("GET", usersPath,
                   FakeAnswer::json(200, object({{"companyUsers",
                                                  list({SampleRecords::text(SampleRecords::user()),
                                                        SampleRecords::text(off)})}})));
        _server.on("POST", authorizePath, FakeAnswer::json(200, ""));
        auto &bloc = *locator.get<UsersActivationBloc>();
        bloc.add(GetUserStatusEvent{});
        settle();
        auto *page = show(new UsersActivationPage(bloc));
        QCOMPARE(page->names(), (QStringList{"María Chávez", "Luis <b>"}));
        auto *second = qobject_cast<ToggleIcon *>(page->control(1));
        QVERIFY(qobject_cast<ToggleIcon *>(page->control(0))->isChecked());
        QVERIFY(!second->isChecked());
        QTest::mouseClick(second, Qt::LeftButton);
        QTRY_COMPARE(_server.requestsTo("POST", authorizePath).size(), 1);
        // Compared as a JSON value, so a missing key or the string "true" fails too.
        QCOMPARE(QJsonDocument::fromJson(_server.requestsTo("POST", authorizePath).first().body)
                     .object()
                     .value("isAuthorized"),
                 QJsonValue(true));
        settle();
        // One read came from the event above, the second follows the accepted switch: the page's
        // list is fetched again from the server.
        QTRY_COMPARE(_server.requestsTo("GET", usersPath).size(), 2);
    }

    // The profile opens on the stored user; "Save" sends its fields.
    void theProfileSendsItsFields() {
        _session->vault().storeUser("Cajero", {"/settings/user"});
        _server.on("POST", updateUserPath, FakeAnswer::json(200, ""));
        auto *page = show(new UsersPage(_vault, "maria", *locator.get<SettingsUserBloc>(),
                                        *locator.get<UIBloc>()));
        UserDataForm *form = page->form();
        QVERIFY(form->field("Email")->isReadOnly());
        QVERIFY(form->field("Username")->isReadOnly());
        // Emptied first, or the typed digits would be added to the stored number.
        form->field("Order Number")->clear();
        // The letter is dropped as it is typed and the digits around it stay, so "12a3" becomes
        // "123".
        SignedInScreen::type(form->field("Order Number"), "12a3");
        QCOMPARE(form->field("Order Number")->text(), QStringLiteral("123"));
        QTest::mouseClick(form->toggle("AutoPrint"), Qt::LeftButton);
        // Read after the click and compared with what is sent, so the test does not depend on how
        // the stored user has it set.
        const bool autoPrint = form->toggle("AutoPrint")->isChecked();
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(_server.requestsTo("POST", updateUserPath).size(), 1);
        const QJsonObject sent =
            QJsonDocument::fromJson(_server.requestsTo("POST", updateUserPath).first().body)
                .object();
        // Keys are matched with their case, and this one starts with a capital unlike "autoPrint".
        // toString() gives an empty string for a JSON number, so the value has to be sent as text.
        QCOMPARE(sent.value("OrderNumber").toString(), QStringLiteral("123"));
        QCOMPARE(sent.value("autoPrint").toBool(), autoPrint);
        settle();
    }

    void aPictureIsCheckedBeforeItIsSent_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("sentExtension"); // empty: nothing sent
        QTest::addColumn<QString>("error");
        // The extension is accepted whatever its case and is sent as the file has it, not in lower
        // case.
        QTest::newRow("a PNG in capitals") << "me.PNG" << onePixelPng << "PNG"
                                           << "";
        QTest::newRow("a GIF") << "me.gif" << QByteArray("GIF89a") << ""
                               << "Error:The picture must be a PNG, JPG, JPEG or WEBP file";
        // The name passes here and the content does not, which gives a different message from the
        // row above.
        QTest::newRow("text named .png") << "me.png" << QByteArray("hello") << ""
                                         << "Error:The file could not be read as a picture";
        // The filler alone is 2 * 1024 * 1024 = 2,097,152 bytes, so the picture's own bytes push
        // the file just over the limit.
        QTest::newRow("too large")
            << "big.png" << onePixelPng + QByteArray(2 * 1024 * 1024, 'x') << ""
            << "Error:The picture is larger than 2 MB";
    }
    void aPictureIsCheckedBeforeItIsSent() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, sentExtension);
        QFETCH(QString, error);
        // The folder and its file are deleted when the test function returns, so the file must
        // have been read by then.
        QTemporaryDir folder;
        QFile file(folder.filePath(fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Writes out what is still buffered, so the page finds the full content.
        file.close();
        _session->vault().storeUser("Cajero", {"/settings/user"});
        // Registered for the refused rows too: a picture sent by mistake would be answered
        // normally and then show up in the request check.
        _server.on("POST", photoPath, FakeAnswer::json(200, ""));
        auto *page = show(new UsersPage(_vault, "maria", *locator.get<SettingsUserBloc>(),
                                        *locator.get<UIBloc>()));
        UserPicture *picture = page->picture();
        int picks = 0;
        // Takes the place of choosing a file by hand and answers at once with the test's file. It
        // holds references to locals of this function, while the page lives on until cleanup(), so
        // nothing may call it after the test returns.
        picture->setPicker(
            [&](QWidget *, UserPicture::Source, std::function<void(QString)> chosen) {
                ++picks;
                chosen(file.fileName());
            });
        QTest::mouseClick(picture, Qt::LeftButton);
        QTRY_VERIFY(picture->sourceButton(UserPicture::Source::gallery));
        QTest::mouseClick(picture->sourceButton(UserPicture::Source::gallery), Qt::LeftButton);
        // No wait is needed, since the picker is called within the click itself.
        QCOMPARE(picks, 1);
        if (sentExtension.isEmpty()) {
            QTRY_VERIFY(_ui.contains(error));
            QVERIFY(!picture->showsChosenFile());
            QVERIFY(_server.requestsTo("POST", photoPath).isEmpty());
            return;
        }
        // The request is awaited because it leaves after the click has returned.
        QTRY_COMPARE(_server.requestsTo("POST", photoPath).size(), 1);
        const QJsonObject sent =
            QJsonDocument::fromJson(_server.requestsTo("POST", photoPath).first().body).object();
        QCOMPARE(sent.value("fileExtension").toString(), sentExtension);
        QCOMPARE(sent.value("userName").toString(), QStringLiteral("maria"));
        // The decoded bytes must equal the file's, so the picture is sent as it is, without being
        // scaled or encoded anew.
        QCOMPARE(QByteArray::fromBase64(sent.value("base64File").toString().toLatin1()), bytes);
        QVERIFY(picture->showsChosenFile());
        settle();
    }

    // Closing the choice of source without choosing picks nothing.
    void closingTheSourceChoiceCancels() {
        _session->vault().storeUser("Cajero", {"/settings/user"});
        auto *page = show(new UsersPage(_vault, "maria", *locator.get<SettingsUserBloc>(),
                                        *locator.get<UIBloc>()));
        int picks = 0;
        // Only counts the calls and never reports a file, so any call at all would show in the
        // check below.
        page->picture()->setPicker(
            [&picks](QWidget *, UserPicture::Source, std::function<void(QString)>) { ++picks; });
        QTest::mouseClick(page->picture(), Qt::LeftButton);
        QTRY_VERIFY(SignedInScreen::dialog());
        QTest::keyClick(SignedInScreen::dialog(), Qt::Key_Escape);
        // The dialog may take a moment to go; the count is read only once it has, so a picker
        // called on closing would be seen.
        QTRY_VERIFY(!SignedInScreen::dialog());
        QCOMPARE(picks, 0);
        QVERIFY(_server.requestsTo("POST", photoPath).isEmpty());
    }
};

// The test class is declared in a .cpp file, so its generated meta-object code has to be included
// here, after the class; Qt Test finds the test slots through it.
QTEST_MAIN(TestRolesUsersPages)
#include "tst_roles_users_pages.moc"
