/*
 * Runs the seller forms against a fake server, types and clicks as a user would, and compares the
 * request bodies the server received. The forms hand their work to the bloc found in the locator;
 * a successful save shows as a closed dialog and one POST, a refused one as messages in the fields
 * and no request. init gives each test a new session and an empty request log, and cleanup closes
 * the dialogs and waits for the bloc's handlers before it drops that session. The read-only form
 * is tested through the grants stored in the session's vault and the states its buttons make the
 * bloc emit.
 */
#include "server_session.h"

#include "domain/sellers/settings_sellers_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "server/vault/database_service.h"
#include "server/vault/route_permission.h"
#include "ui/sellers/sellers_form.h"
#include "ui/sellers/sellers_form_read_only.h"
#include "ui/shared/dialogs/custom_dialog_desktop.h"
#include "ui/shared/dialogs/dialog_frame.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/lists/record_dialog.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// The seller forms in their dialogs: the two required fields with their limits,
// what "Save" sends in each mode, and the read-only form's buttons by action key.
class TestSellersForms : public QObject {
    Q_OBJECT
private:
    // Declared before _session, so it is destroyed after the session that was made from it.
    FakeServer _server;
    std::unique_ptr<ServerSession> _session;

    // The window the side panels open over. It lasts for the whole run, and cleanup finds dialogs
    // left open among its children.
    QWidget _opener;

    // Looked up at each call, so no pointer is carried over from one test to the next.
    SettingsSellersBloc *bloc() { return locator.get<SettingsSellersBloc>(); }
    // The signed-in user's grants, as the vault holds them.
    static RoutePermission grants() { return RoutePermission(*locator.get<DatabaseService>()); }

    // The form of the create dialog, or of the edit dialog of seller 9 "Old", "OL".
    SellersForm *openForm(bool create, QPointer<DialogFrame> &dialog) {
        // An empty optional makes the form one for creating; a seller makes it one for editing,
        // and its id 9 returns in the body of the update.
        const std::optional<SellerModel> edited =
            create ? std::nullopt
                   : std::optional<SellerModel>({.id = 9, .name = "Old", .sellerKey = "OL"});
        // The dialog goes back through a QPointer, which turns null when the dialog is deleted;
        // the tests use that to see it close. The returned form sits inside the dialog and dies
        // with it, so it must not be touched after that.
        dialog = RecordDialog::openSidePanel(create ? "Create Seller" : "Edit Seller",
                                             new SellersForm(*bloc(), edited), &_opener);
        return dialog->findChild<SellersForm *>();
    }

private Q_SLOTS:
    void initTestCase() {
        _opener.resize(1280, 800);
        _opener.show();
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    void init() {
        _session = std::make_unique<ServerSession>(_server);
        _session->storePair("access-1", "refresh-1");
        // Drops whatever was logged up to here, so that a test can count its own requests from
        // zero.
        _server.clearRequests();
        _server.on("POST", ServerSession::api("/sellers/create"), FakeAnswer::json(200, "{}"));
        _server.on("POST", ServerSession::api("/sellers/update"), FakeAnswer::json(200, "{}"));
    }
    void cleanup() {
        // The order matters: dialogs close first, then the handlers they started run out, and the
        // session goes last, while nothing is still working with it.
        for (DialogFrame *open : _opener.findChildren<DialogFrame *>())
            open->close();
        QTRY_COMPARE_WITH_TIMEOUT(bloc()->runningHandlers(), 0, 5000);
        _session.reset();
    }

    void fieldsStopAtTheirLongestInput() {
        SellersForm form(*bloc(), std::nullopt);
        // 70 typed letters leave 60 in the name, and the 7 of "ABCDEFG" leave the first 5 in the
        // key. The rest is dropped as it is typed, with no save involved.
        QTest::keyClicks(form.nameField()->edit(), QString(70, QLatin1Char('a')));
        QTest::keyClicks(form.sellerKeyField()->edit(), QStringLiteral("ABCDEFG"));
        QCOMPARE(form.nameField()->text().size(), 60);
        QCOMPARE(form.sellerKeyField()->text(), QStringLiteral("ABCDE"));
    }

    // Texts stored longer than the limits (made elsewhere) are shown whole and
    // saved unchanged: the form never cuts what the server keeps.
    void editKeepsStoredTextsLongerThanTheLimits() {
        // Both texts are over the typing limits: 65 letters against 60, and 7 against 5.
        const QString name(65, QLatin1Char('n'));
        const SellerModel stored{.id = 9, .name = name, .sellerKey = "ABCDEFG"};
        QPointer<DialogFrame> dialog =
            RecordDialog::openSidePanel("Edit Seller", new SellersForm(*bloc(), stored), &_opener);
        auto *form = dialog->findChild<SellersForm *>();
        QCOMPARE(form->nameField()->text(), name);
        QCOMPARE(form->sellerKeyField()->text(), QStringLiteral("ABCDEFG"));
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        const QString path = ServerSession::api("/sellers/update");
        QTRY_COMPARE(_server.requestsTo("POST", path).size(), 1);
        // The body is compared byte for byte, so the order of the keys and the lack of spaces
        // count too.
        QCOMPARE(_server.requestsTo("POST", path).first().body,
                 QByteArray(R"({"id":9,"name":")") + name.toLatin1() +
                     QByteArray(R"(","sellerKey":"ABCDEFG"})"));
    }

    void saveWithAnEmptyFieldShowsTheRequiredMessageAndSendsNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("nameMessage");
        QTest::addColumn<QString>("keyMessage");
        // An empty message column means that the field must show no message.
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "Required: Name"
                                    << "Required: Seller Key";
        QTest::newRow("no key") << "Ana"
                                << ""
                                << ""
                                << "Required: Seller Key";
        QTest::newRow("no name") << ""
                                 << "AN"
                                 << "Required: Name"
                                 << "";
    }
    void saveWithAnEmptyFieldShowsTheRequiredMessageAndSendsNothing() {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QString, nameMessage);
        QFETCH(QString, keyMessage);
        QPointer<DialogFrame> dialog;
        SellersForm &form = *openForm(true, dialog);
        QTest::keyClicks(form.nameField()->edit(), name);
        QTest::keyClicks(form.sellerKeyField()->edit(), key);
        QTest::mouseClick(form.saveButton(), Qt::LeftButton);
        // A field without a message gives an empty optional, which value_or turns into the empty
        // text of the data rows.
        QCOMPARE(form.nameField()->message().value_or(QString()), nameMessage);
        QCOMPARE(form.sellerKeyField()->message().value_or(QString()), keyMessage);
        QVERIFY(dialog && dialog->isVisible());
        // Nothing signals that a request was not sent, so a wrongly sent one gets 50 ms to reach
        // the server before the log is read.
        QTest::qWait(50);
        QVERIFY(_server.requests().isEmpty());
    }

    void saveSendsTheTextsAsTyped_data() {
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        // The blank at the end of the name and the one inside the key must survive: nothing is
        // trimmed. A new seller has no id in its body, an edited one has.
        QTest::newRow("create") << true << "/sellers/create"
                                << QByteArray(R"({"name":"Ana Ruiz ","sellerKey":"AR 1"})");
        QTest::newRow("edit") << false << "/sellers/update"
                              << QByteArray(R"({"id":9,"name":"Ana Ruiz ","sellerKey":"AR 1"})");
    }
    void saveSendsTheTextsAsTyped() {
        QFETCH(bool, create);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QPointer<DialogFrame> dialog;
        SellersForm &form = *openForm(create, dialog);
        if (!create) {
            QCOMPARE(form.nameField()->text(), QStringLiteral("Old"));
            QCOMPARE(form.sellerKeyField()->text(), QStringLiteral("OL"));
            // Typed keys are added to what a field holds, so the stored texts are cleared first;
            // otherwise "Old" would stay part of the name.
            form.nameField()->edit()->clear();
            form.sellerKeyField()->edit()->clear();
        }
        QTest::keyClicks(form.nameField()->edit(), QStringLiteral("Ana Ruiz "));
        QTest::keyClicks(form.sellerKeyField()->edit(), QStringLiteral("AR 1"));
        QTest::mouseClick(form.saveButton(), Qt::LeftButton);
        // Waits until the dialog is deleted, not just hidden. From here on the form reference is
        // dead, and the checks below use the server alone.
        QTRY_VERIFY(!dialog);
        QTRY_COMPARE(_server.requestsTo("POST", ServerSession::api(path)).size(), 1);
        QCOMPARE(_server.requestsTo("POST", ServerSession::api(path)).first().body, body);
    }

    // A text of blanks passes the required check.
    void blanksPass() {
        QPointer<DialogFrame> dialog;
        SellersForm &form = *openForm(true, dialog);
        QTest::keyClicks(form.nameField()->edit(), QStringLiteral("  "));
        QTest::keyClicks(form.sellerKeyField()->edit(), QStringLiteral(" "));
        QTest::mouseClick(form.saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        QTRY_COMPARE(_server.requestsTo("POST", ServerSession::api("/sellers/create")).size(), 1);
    }

    void readOnlyButtonsFollowTheActionKeys_data() {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("remove");
        QTest::newRow("both") << QStringList{"/settings/sellers", "Action/sellers/edit",
                                             "Action/sellers/delete"}
                              << true << true;
        QTest::newRow("edit only")
            << QStringList{"/settings/sellers", "Action/sellers/edit"} << true << false;
        // The key for creating grants neither of the two buttons.
        QTest::newRow("none") << QStringList{"/settings/sellers", "Action/sellers/create"} << false
                              << false;
    }
    void readOnlyButtonsFollowTheActionKeys() {
        QFETCH(QStringList, granted);
        QFETCH(bool, edit);
        QFETCH(bool, remove);
        // The grants are read from the vault when the form is built, so the user has to be stored
        // before that.
        _session->vault().storeUser("Seller", granted);
        SellersFormReadOnly form(*bloc(), grants(),
                                 SellerModel{.id = 3, .name = "Luis", .sellerKey = "LU"});
        QCOMPARE(form.nameEdit()->text(), QStringLiteral("Luis"));
        QCOMPARE(form.sellerKeyEdit()->text(), QStringLiteral("LU"));
        QVERIFY(form.nameEdit()->isReadOnly());
        // A button that is not granted does not exist at all: its getter returns null, so callers
        // have to check it before use.
        QCOMPARE(form.editButton() != nullptr, edit);
        QCOMPARE(form.deleteButton() != nullptr, remove);
    }

    void readOnlyButtonsCloseThenAskForTheirDialog() {
        _session->vault().storeUser("Seller", {"Action/sellers/edit", "Action/sellers/delete"});
        const SellerModel luis{.id = 3, .name = "Luis", .sellerKey = "LU"};
        QStringList seen;
        // Declared after seen, so it is destroyed before the list that the listener writes to.
        QObject context;
        bloc()->listen(&context, [&seen](const SettingsSellersBloc::StatePtr &state) {
            // States of other kinds match neither cast and leave no entry, so seen holds just the
            // requests for a dialog, in their order.
            if (const auto *update = dynamic_cast<const ShowUpdateSeller *>(state.get()))
                seen << "Update:" + update->record.name;
            if (const auto *remove = dynamic_cast<const ShowDeleteSeller *>(state.get()))
                seen << "Delete:" + remove->record.name;
        });
        // Pressing a button closes its dialog, so each button gets a dialog of its own. Waiting
        // for the first to go before opening the second keeps the order Update, Delete.
        for (const bool edit : {true, false}) {
            QPointer<DialogFrame> dialog = RecordDialog::openSidePanel(
                "Seller", new SellersFormReadOnly(*bloc(), grants(), luis), &_opener);
            auto *form = dialog->findChild<SellersFormReadOnly *>();
            QTest::mouseClick(edit ? form->editButton() : form->deleteButton(), Qt::LeftButton);
            QTRY_VERIFY(!dialog);
        }
        QTRY_COMPARE(seen, (QStringList{"Update:Luis", "Delete:Luis"}));
    }
};

QTEST_MAIN(TestSellersForms)
#include "tst_sellers_forms.moc"
