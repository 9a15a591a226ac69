/*
 * Runs the company settings page offscreen against a fake server and checks what it shows and what
 * it sends. Most tests go the same way: open() stores a sample company, asks for the company data
 * and builds the page; the test then works the widgets as a user would; saved() presses save and
 * hands back the JSON body the server got. init() gives each test a new session, default answers
 * and empty logs, and cleanup() takes down dialogs, window and session in that order. Work runs in
 * asynchronous handlers, so settle() has to pass before results are compared.
 */
#include "sample_answers.h"
#include "sample_records.h"
#include "server_session.h"
#include "signed_in_screen.h"
#include "ui_channel_words.h"

#include "test_context.h"

#include "domain/account/auth_bloc.h"
#include "domain/account/user_session_actions.h"
#include "domain/company/company_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "records/account/user_model.h"
#include "server/vault/database_service.h"
#include "ui/company/company_picture.h"
#include "ui/company/company_settings_page.h"
#include "ui/company/electronic_signature_fields.h"
#include "ui/company/erp_settings_fields.h"
#include "ui/company/user_warehouses.h"
#include "ui/imports/import_rows.h"
#include "ui/shared/dialogs/date_picker_popup.h"
#include "ui/shared/dialogs/dialog_frame.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/multi_select_field.h"
#include "ui/shared/pictures/picture_source.h"
#include "ui/shared/themes/light_theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCompleter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace SampleAnswers;

namespace {
const QString companyPath = ServerSession::api("/companies/get");
const QString updatePath = ServerSession::api("/companies/update");
const QString uploadPath = ServerSession::api("/companies/uploadDigitalSignature");
const QString clearPath = ServerSession::api("/companies/clearTransactions");

// Keys in `more` win over the same keys in `base`, which is a copy, so the caller's object stays
// as it was. The merge is one level deep: a nested object under a repeated key is replaced whole,
// not combined.
QJsonObject merged(QJsonObject base, const QJsonObject &more) {
    for (auto it = more.begin(); it != more.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

// The sample company with `changes` over it.
QJsonObject companyWith(const QJsonObject &changes) {
    return merged(SampleRecords::company(), changes);
}

// Two flags choose the mode. `billing` also has integration on, yet the tests expect the signature
// section there and no ERP fields, so the electronic billing flag outranks integration.
const QJsonObject plain{{"integration", false}, {"facturacionElectronicaEcuador", false}};
const QJsonObject erp{{"integration", true}, {"facturacionElectronicaEcuador", false}};
const QJsonObject billing{{"integration", true}, {"facturacionElectronicaEcuador", true}};

// One user, granted the first of two warehouses that share a name.
QByteArray twoWarehousesOfOneName(const QString &userName = {}) {
    // An empty `userName` keeps the sample user's own name. The narrow page test passes a long one
    // to force a wrap.
    QJsonObject user = SampleRecords::user();
    if (!userName.isEmpty())
        user.insert("name", userName);
    QJsonObject first = SampleRecords::warehouse();
    first.insert("id", 1);
    first.insert("name", "Bodega");
    // Copied after the name is set and before the id changes, so the two entries differ in nothing
    // but their id. The selected list holds the first, which makes id 1 the granted one.
    QJsonObject second = first;
    second.insert("id", 2);
    const QJsonObject entry{{"user", user},
                            {"companyWarehouses", QJsonArray{first, second}},
                            {"selectedWarehouses", QJsonArray{first}},
                            {"selectedValues", QJsonArray{"Bodega"}}};
    return SampleRecords::text(QJsonObject{{"usersSelectedWarehouses", QJsonArray{entry}}});
}

// A body that is not a JSON object comes back as an empty object, so a comparison with an expected
// value fails instead of crashing.
QJsonObject sentBody(const FakeRequest &request) {
    return QJsonDocument::fromJson(request.body).object();
}

// Presses the button of the dialog on show that reads `key`, translated.
bool pressInDialog(const QString &key) {
    DialogFrame *frame = SignedInScreen::dialog();
    // With no dialog up, the loop runs over an empty list and the result is false. Callers wrap
    // the call in QVERIFY, so a missing dialog or button fails the test.
    for (QPushButton *button :
         frame ? frame->findChildren<QPushButton *>() : QList<QPushButton *>()) {
        if (button->text() == i18n(key)) {
            // The click can close the dialog and delete its buttons, so the list is not touched
            // again afterwards.
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    }
    return false;
}
} // namespace

// The company settings page, offscreen against the fake server: what each
// operating mode shows, and what a save sends.
class TestCompanySettingsPage : public QObject {
    Q_OBJECT
private:
    FakeServer _server;
    std::unique_ptr<ServerSession> _session;
    std::unique_ptr<QWidget> _window;
    // The words for what went over the UI channel since init(), in order. Tests compare the whole
    // list, so an unexpected extra message fails them too.
    QStringList _ui;
    DatabaseService _vault;
    QTemporaryDir _files;
    // Shared by both pull callbacks given to the page, so it tells how many pulls were asked for
    // but not which.
    int _pulls = 0;

    // Looked up on each call and not kept, because init() sets up a new session for each test.
    CompanyBloc &bloc() { return *locator.get<CompanyBloc>(); }
    // Waits until no handler of the bloc is running, gives the event loop 20 ms for follow-up work
    // to start, then waits again. A single check could fall in the gap between one handler ending
    // and the next beginning. A timeout fails the test but returns only from here, so the caller's
    // next lines still run.
    void settle() {
        QTRY_COMPARE_WITH_TIMEOUT(bloc().runningHandlers(), 0, 5000);
        QTest::qWait(20);
        QTRY_COMPARE_WITH_TIMEOUT(bloc().runningHandlers(), 0, 5000);
    }

    // Stores `company` as sign-in does and opens the page on it, as the route does.
    CompanySettingsPage *open(const QJsonObject &company, int width = 1024,
                              QWidget *importRows = nullptr) {
        // The company is stored as part of a user record, so it is put inside the sample user
        // first and then decoded from text as a server answer would be.
        const QJsonObject user =
            SampleRecords::withInner(SampleRecords::user(), "company", company);
        _vault.setCompanyInformation(decoded<UserModel>(SampleRecords::text(user)));
        // The fetch is asked for before the page is built, and settle() below waits for it, so
        // tests start on a page that already has the users' warehouses.
        bloc().add(GetCompanyDataEvent{});
        // Replacing the window deletes an earlier one together with its page. The new page is a
        // child of the window and must not be deleted by the caller.
        _window = std::make_unique<QWidget>();
        _window->resize(width, 768);
        auto *page = new CompanySettingsPage(
            _vault, locator.get<AuthBloc>()->userData(), bloc(), *locator.get<UIBloc>(),
            {[this] { ++_pulls; }, [this] { ++_pulls; }}, importRows, _window.get());
        page->resize(_window->size());
        _window->show();
        settle();
        return page;
    }

    // Gives the full path, or an empty string when the file can't be opened. The QFile closes on
    // return, which flushes the bytes, so the page can read them as soon as the caller has the
    // path.
    QString writeFile(const QString &name, const QByteArray &bytes) {
        QFile file(_files.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(bytes);
        return file.fileName();
    }

    void chooseCertificate(ElectronicSignatureFields *signature, const QString &path) {
        signature->setPicker(
            [path](QWidget *, std::function<void(QString)> chosen) { chosen(path); });
        QTest::mouseClick(signature->fileButton(), Qt::LeftButton);
    }

    // Counts the update requests before the click and waits for exactly one more, so it works for
    // several saves in one test. It needs a form that passes validation: a blocked save sends
    // nothing and the wait times out.
    QJsonObject saved(CompanySettingsForm *form) {
        const qsizetype before = _server.requestsTo("POST", updatePath).size();
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        // QTRY_COMPARE leaves its function with a plain `return;` on failure, which does not
        // compile in a method that returns a value. The lambda gives it a void function to leave.
        [&] { QTRY_COMPARE(_server.requestsTo("POST", updatePath).size(), before + 1); }();
        settle();
        return sentBody(_server.requestsTo("POST", updatePath).last());
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        QVERIFY(_files.isValid());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    // Runs before each test, and before each data row. The default answers let a page open and
    // save succeed; a test that needs another answer sets it before open().
    void init() {
        _session = std::make_unique<ServerSession>(_server);
        _session->storePair("access-1", "refresh-1");
        _session->vault().storeUser("Admin", {"/settings/company"});
        _server.on("GET", companyPath, FakeAnswer::json(200, companyData()));
        _server.on("POST", updatePath, FakeAnswer::json(200, ""));
        _server.on("POST", uploadPath, FakeAnswer::json(200, ""));
        // Tests count requests or expect none, so the log has to start empty.
        _server.clearRequests();
        _ui.clear();
        _pulls = 0;
        locator.get<UIBloc>()->listen(this, [this](const auto &state) {
            if (const QString word = uiChannelWord(state); !word.isEmpty())
                _ui << word;
        });
    }
    // Dialogs are closed first, with a short wait for each to go before the next is looked up. The
    // window follows because the page holds references to the blocs, and settle() still needs the
    // bloc from the locator, so the session is dropped last.
    void cleanup() {
        while (DialogFrame *frame = SignedInScreen::dialog()) {
            frame->close();
            QTest::qWait(10);
        }
        _window.reset();
        settle();
        _session.reset();
    }

    // The stored record's flags choose the section; the ERP's actions need a
    // stored web-service address.
    void eachModeShowsItsSection_data() {
        QTest::addColumn<QJsonObject>("company");
        QTest::addColumn<bool>("signature");
        QTest::addColumn<bool>("erpFields");
        QTest::addColumn<bool>("erpActions");
        QTest::newRow("plain") << merged(plain, {}) << false << false << false;
        QTest::newRow("ERP") << merged(erp, {}) << false << true << true;
        // The ERP section stays without an address, but its action buttons are not created at all:
        // the test compares the pointers with null, not their visibility.
        QTest::newRow("ERP without an address")
            << merged(erp, {{"wsip", ""}}) << false << true << false;
        QTest::newRow("electronic billing") << merged(billing, {}) << true << false << false;
    }
    void eachModeShowsItsSection() {
        QFETCH(QJsonObject, company);
        QFETCH(bool, signature);
        QFETCH(bool, erpFields);
        QFETCH(bool, erpActions);
        CompanySettingsForm *form = open(companyWith(company))->form();
        QCOMPARE(form->signature() != nullptr, signature);
        QCOMPARE(form->erp() != nullptr, erpFields);
        // erp() is null outside ERP mode, so the buttons can be asked for only when the section
        // exists.
        if (form->erp()) {
            QCOMPARE(form->erp()->pullClientsButton() != nullptr, erpActions);
            QCOMPARE(form->erp()->clearDataButton() != nullptr, erpActions);
        }
        QCOMPARE(form->field("Company Name")->text(), QStringLiteral("Panadería Quito"));
        // The users' warehouses came from the fetch.
        QVERIFY(qobject_cast<UserWarehouses *>(form->warehouses()));
    }

    // What a save sends in each mode: the shown section's fields, the others
    // as stored; the stored password when none was typed, in every mode.
    void theRequestOfEachMode_data() {
        QTest::addColumn<QJsonObject>("company");
        QTest::addColumn<QJsonObject>("expected");
        // The values the sample record holds for 13 of the request's keys. Each row lays over them
        // just what the test body changes, so any other difference means the page altered a field
        // it should pass through.
        const QJsonObject stored{
            {"wsip", "erp.local:8080"},      {"wsUser", "erp"},
            {"orderAutoSync", true},         {"invoiceAutoSync", true},
            {"creditNoteAutoSync", false},   {"facturacionElectronicaEcuadorAutoSync", true},
            {"cashboxValidation", false},    {"pricesListName", "Lista A"},
            {"pricesListGroup", "G1"},       {"photo", ""},
            {"webPage", "www.panaderia.ec"}, {"phone", "022345678"},
            {"wsPassword", "ws-secret"}};
        QTest::newRow("plain") << merged(plain, {}) << stored;
        QTest::newRow("ERP: its fields and flags as edited")
            << merged(erp, {})
            << merged(stored, {{"wsUser", "erp-2"}, {"cashboxValidation", true}});
        QTest::newRow("electronic billing: its flags as edited")
            << merged(billing, {})
            << merged(stored, {{"facturacionElectronicaEcuadorAutoSync", false},
                               {"cashboxValidation", true}});
    }
    void theRequestOfEachMode() {
        QFETCH(QJsonObject, company);
        QFETCH(QJsonObject, expected);
        CompanySettingsForm *form = open(companyWith(company))->form();
        if (ErpSettingsFields *erpFields = form->erp()) {
            erpFields->field("WSUser")->edit()->setText("erp-2");
            // click() toggles the stored value: cashboxValidation is stored as false, so true is
            // expected in the request.
            erpFields->flag("CashBox Opening Validation")->click();
        }
        if (ElectronicSignatureFields *signature = form->signature()) {
            // Toggled from opposite starting values: the stored auto-sync is true and goes out as
            // false, while the cash-box flag is false and goes out as true.
            signature->autoSync()->click();
            signature->cashbox()->click();
        }
        const QJsonObject sent = saved(form);
        // Looks up the expected keys only. A key missing from the request reads as undefined,
        // which equals none of the expected values, so absence fails as well.
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(sent.value(it.key()), it.value());
        // 13 keys are checked by value above; the count of 22 catches a key added to or dropped
        // from the rest.
        QCOMPARE(sent.keys().size(), 22);
        // Without a certificate chosen, none is sent.
        QVERIFY(_server.requestsTo("POST", uploadPath).isEmpty());
        QCOMPARE(_ui, (QStringList{"Loading", "Hide", "Message:Company updated successfully"}));
    }

    // A stored password never shows; the field says one is set. The stored one
    // is sent back until a new one is typed, and again once the typing is undone.
    // On a narrow window (400 pixels leave the page about 330 beside the
    // navigation rail) every row wraps or shrinks into the page, the imports'
    // included: a user's warehouse choice goes under the name where the two do
    // not fit side by side, so there is no sideways scrollbar.
    void aNarrowPageNeedsNoSidewaysScrolling_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QJsonObject>("mode");
        QTest::newRow("English, plain") << QStringLiteral("en") << plain;
        QTest::newRow("Spanish, plain") << QStringLiteral("es") << plain;
        QTest::newRow("Spanish, electronic billing") << QStringLiteral("es") << billing;
    }
    void aNarrowPageNeedsNoSidewaysScrolling() {
        QFETCH(QString, language);
        QFETCH(QJsonObject, mode);
        // In the program's language and look (its paddings and type sizes).
        Localization::instance().init(nullptr, language);
        qApp->setStyleSheet(LightTheme().theme.styleSheet);
        // A failing QVERIFY returns from the middle of the test, so language and style sheet are
        // put back by a guard. Without it the later tests, which compare English texts, would run
        // in Spanish.
        const auto restore = qScopeGuard([] {
            Localization::instance().init(nullptr, QStringLiteral("en"));
            qApp->setStyleSheet(QString());
        });
        // A user granted a warehouse: a long word of a name beside the choice's summary.
        _server.on("GET", companyPath,
                   FakeAnswer::json(200, twoWarehousesOfOneName("Maximiliano Villavicencio")));
        auto *rows = new ImportRows(companyWith(mode).toVariantMap(), *locator.get<UIBloc>(), {});
        // Opened wide first, so that the same widgets are seen side by side and then have to
        // rearrange when the window shrinks.
        CompanySettingsPage *page = open(companyWith(mode), 1024, rows);
        auto *scroll = page->findChild<QScrollArea *>();
        auto *choice = page->findChild<MultiSelectField *>();
        QVERIFY(scroll && choice);
        // The direct-children search finds the user's name label beside the choice and not a label
        // nested deeper inside it.
        auto *name =
            choice->parentWidget()->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(name);
        QTRY_VERIFY(choice->isVisible());
        QCOMPARE(choice->y(), name->y()); // beside it
        QVERIFY(choice->x() > name->geometry().right());

        _window->resize(330, 768);
        page->resize(_window->size());
        // The least width at which name and choice fit in one row. The wrap is asserted only when
        // the row is narrower than this, since text widths depend on font and language.
        const int sideBySide =
            name->minimumSizeHint().width() + 12 + choice->minimumSizeHint().width();
        if (choice->parentWidget()->width() < sideBySide)
            QTRY_VERIFY(choice->y() > name->geometry().bottom()); // under it
        // When it fails, the innermost widget that is wider than the view says why.
        const QWidget *content = scroll->widget();
        // The viewport's width, not the scroll area's, so a vertical scrollbar already counts as
        // lost room.
        const int room = scroll->viewport()->width();
        QString tooWide;
        // Collects the failure text only and asserts nothing itself. Each match overwrites the one
        // before, so the last widget found is the one reported.
        for (QWidget *child : content->findChildren<QWidget *>()) {
            if (child->isVisibleTo(content) && child->minimumSizeHint().width() > room)
                tooWide = QStringLiteral("%1 \"%2\" needs %3 of %4 px")
                              .arg(child->metaObject()->className(), child->objectName())
                              .arg(child->minimumSizeHint().width())
                              .arg(room);
        }
        QVERIFY2(!scroll->horizontalScrollBar()->isVisible(), qPrintable(tooWide));
        // The bar could be hidden and the content still too wide; a maximum of 0 shows there is
        // nothing to scroll to.
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        QVERIFY(rows->isVisible());
        // Maps the right edge of the import rows into the content's coordinates, because their own
        // x is relative to their parent.
        QVERIFY(rows->mapTo(content, QPoint(rows->width(), 0)).x() <= room);
    }

    void passwordsAreNeverShownBack() {
        CompanySettingsForm *form = open(companyWith(erp))->form();
        QLineEdit *password = form->erp()->password();
        QCOMPARE(password->text(), QString());
        QCOMPARE(password->placeholderText(),
                 QStringLiteral("A password is set; type a new one to change it"));
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(saved(form).value("wsPassword").toString(), QStringLiteral("ws-secret"));
        // The second save must not change the fallback: once the typed text is deleted again, the
        // third save sends "ws-secret", not the "nueva-clave" sent just before.
        QTest::keyClicks(password, "nueva-clave");
        QCOMPARE(saved(form).value("wsPassword").toString(), QStringLiteral("nueva-clave"));
        password->selectAll();
        QTest::keyClick(password, Qt::Key_Delete);
        QCOMPARE(saved(form).value("wsPassword").toString(), QStringLiteral("ws-secret"));
    }

    // The company's code is not in the stored record: it comes from the current
    // user that the page header fetches, also when that answer comes after the
    // page opened. It can be selected and copied, never edited, and a save
    // does not send it.
    void theCompanyCodeComesWithTheCurrentUser() {
        const AppContext &context = TestContext::of(locator);
        CompanySettingsForm *form = open(companyWith(plain))->form();
        QLineEdit *code = form->companyCode();
        QCOMPARE(code->text(), QString());
        QCOMPARE(code->accessibleName(), QStringLiteral("Company code"));
        // The answer is set and the fetch started only now, with the page already open and its
        // code field empty, so the text can come only from a late update.
        _server.on("GET", ServerSession::api("/authentication/CurrentUser"),
                   FakeAnswer::json(200, SampleRecords::text(SampleRecords::currentUser())));
        UserSessionActions::fetchCurrentUser(context);
        QTRY_COMPARE(code->text(), QStringLiteral("KELO-01"));

        QTest::mouseClick(code, Qt::LeftButton);
        // Select-all has to work while typing, Backspace and Delete on that selection change
        // nothing. An editable field would be left with "X" or empty, and a disabled one would not
        // let the text be selected.
        QTest::keyClick(code, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(code->selectedText(), QStringLiteral("KELO-01"));
        QTest::keyClicks(code, "X");
        QTest::keyClick(code, Qt::Key_Backspace);
        QTest::keyClick(code, Qt::Key_Delete);
        QCOMPARE(code->text(), QStringLiteral("KELO-01"));
        QVERIFY(!saved(form).contains(QStringLiteral("companyCode")));
    }

    // The certificate (.p12 in any case) is sent after the company, only when
    // one was chosen; the server's taking it is confirmed once.
    void theCertificateGoesOnlyWhenChosen() {
        CompanySettingsForm *form = open(companyWith(billing))->form();
        ElectronicSignatureFields *signature = form->signature();
        QCOMPARE(signature->password()->text(), QString());
        // A first save with nothing chosen shows that the stored certificate name alone does not
        // cause an upload.
        saved(form);
        QVERIFY(_server.requestsTo("POST", uploadPath).isEmpty());

        // A file with another extension is refused with an error, and the field goes on showing
        // the stored name.
        chooseCertificate(signature, writeFile("notes.txt", "\x30\x82"));
        QTRY_VERIFY(
            _ui.contains("Error:Choose the electronic signature's .p12 file (at most 64 kB)"));
        QCOMPARE(signature->fileName()->text(), QStringLiteral("firma.p12"));

        // Drops the words of the first save and of the refusal, so the list compared below covers
        // the second save alone.
        _ui.clear();
        chooseCertificate(signature, writeFile("Firma-2026.P12", "\x30\x82\x01\x02"));
        QCOMPARE(signature->fileName()->text(), QStringLiteral("Firma-2026.P12"));
        QTest::keyClicks(signature->password(), "firma-nueva");
        saved(form);
        QTRY_COMPARE(_server.requestsTo("POST", uploadPath).size(), 1);
        const QJsonObject sent = sentBody(_server.requestsTo("POST", uploadPath).first());
        QCOMPARE(sent.value("electronicSignatureName").toString(),
                 QStringLiteral("Firma-2026.P12"));
        // The bytes 30 82 01 02 encode to "MIIBAg==", so the value sent is "MIIBAg== p12". The
        // extension goes out in lower case although the file is named ".P12", while the name field
        // keeps its case.
        QCOMPARE(sent.value("electronicSignatureFile").toString(),
                 QString::fromLatin1(QByteArray("\x30\x82\x01\x02").toBase64()) + " p12");
        QCOMPARE(sent.value("electronicSignaturePassword").toString(),
                 QStringLiteral("firma-nueva"));
        // With a certificate the success is told by a dialog. The UI channel therefore ends at
        // "Hide", without the "Company updated successfully" message of a plain save.
        QTRY_VERIFY(SignedInScreen::dialog());
        QCOMPARE(_ui, (QStringList{"Loading", "Hide"}));
        QVERIFY(pressInDialog("Accept"));
        QTRY_VERIFY(!SignedInScreen::dialog());
    }

    // A stored date outside this year's range stays choosable, and cancelling
    // the picker keeps it.
    void cancellingTheExpiryPickerKeepsTheDate() {
        CompanySettingsForm *form =
            open(companyWith(
                     merged(billing, {{"electronicSignatureExpDate", "2020-03-01T00:00:00"}})))
                ->form();
        QLineEdit *expiry = form->signature()->expiryField();
        // Day comes before month: the stored 2020-03-01 shows as 01/03/2020.
        QCOMPARE(expiry->text(), QStringLiteral("01/03/2020"));
        QTest::mouseClick(expiry, Qt::LeftButton);
        DatePickerPopup *picker = nullptr;
        // The popup is a child of the field and may appear after the click returns, so the lookup
        // is repeated. The inner parentheses mark the assignment as intended and keep the pointer
        // for the lines below.
        QTRY_VERIFY((picker = expiry->findChild<DatePickerPopup *>()));
        QCOMPARE(picker->calendar()->selectedDate(), QDate(2020, 3, 1));
        // QCalendarWidget moves a selected date that lies outside its range, so the minimum has to
        // reach back to the stored date for it to stay selected.
        QVERIFY(picker->calendar()->minimumDate() <= QDate(2020, 3, 1));
        QTest::mouseClick(picker->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!expiry->findChild<DatePickerPopup *>());
        QCOMPARE(expiry->text(), QStringLiteral("01/03/2020"));
        QCOMPARE(form->signature()->expiry()->date(), QDate(2020, 3, 1));
    }

    // The web page saved is the one typed, the suggestion chosen or not.
    void theTypedWebPageIsSaved() {
        CompanySettingsForm *form = open(companyWith(plain))->form();
        QLineEdit *webPage = form->field("web_page")->edit();
        webPage->clear();
        // Typed key by key because a QLineEdit's completer reacts to typing and not to setText().
        QTest::keyClicks(webPage, "ejido.example");
        QCOMPARE(webPage->completer()->completionModel()->index(0, 0).data().toString(),
                 QStringLiteral("https://ejido.example/"));
        webPage->completer()->popup()->hide();
        QCOMPARE(saved(form).value("webPage").toString(), QStringLiteral("ejido.example"));
    }

    // Grants are kept by warehouse id: two warehouses of one name stay apart.
    void warehouseGrantsAreKeptById() {
        _server.on("GET", companyPath, FakeAnswer::json(200, twoWarehousesOfOneName()));
        CompanySettingsForm *form = open(companyWith(plain))->form();
        const QString userId = SampleRecords::user().value("id").toString();
        QCOMPARE(form->grants(), (QList<UserNewWarehouses>{{userId, {1}}}));
        MultiSelectField *choice =
            qobject_cast<UserWarehouses *>(form->warehouses())->choiceOf(userId);
        QVERIFY(choice);
        QCOMPARE(choice->button()->text(), QStringLiteral("Selected: 1"));
        QTest::mouseClick(choice->button(), Qt::LeftButton);
        QTRY_COMPARE(choice->ticks().size(), 2);
        // Opening the choice shows both warehouses, the first ticked. These clicks untick id 1 and
        // tick id 2, so the number of grants stays at one and just the id changes.
        choice->ticks().at(0)->click();
        choice->ticks().at(1)->click();
        QTest::mouseClick(choice->acceptButton(), Qt::LeftButton);
        // The chip reads "Bodega" before and after, so it can't tell the two apart; the ids in
        // grants() and in the request do.
        QCOMPARE(choice->chipTexts(), QStringList{"Bodega"});
        QCOMPARE(form->grants(), (QList<UserNewWarehouses>{{userId, {2}}}));
        const QJsonArray sent = saved(form).value("usersNewWarehouses").toArray();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().toObject().value("warehousesIds").toArray(), QJsonArray{2});
    }

    void aBadEmailOrPhoneBlocksTheSave_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty phone") << "Phone Number"
                                     << ""
                                     << "Enter a valid number";
        QTest::newRow("empty e-mail") << "Email"
                                      << ""
                                      << "Required: Email";
        QTest::newRow("not an e-mail") << "Email"
                                       << "caja"
                                       << "Enter a valid e-mail address";
    }
    void aBadEmailOrPhoneBlocksTheSave() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        CompanySettingsForm *form = open(companyWith(plain))->form();
        form->field(key)->edit()->setText(text);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        // A request that must not be sent can't be waited for, so the test gives a wrong one 50 ms
        // to reach the server before checking that there is none.
        QTest::qWait(50);
        QVERIFY(_server.requestsTo("POST", updatePath).isEmpty());
        // No message at all becomes an empty string, which matches none of the expected texts, so
        // a save blocked without an explanation fails.
        QCOMPARE(form->field(key)->message().value_or(QString()), shown);
    }

    // "Clear Data" asks first; the pulls go at once.
    void clearDataAsksFirst() {
        _server.on("GET", clearPath, FakeAnswer::json(200, ""));
        CompanySettingsForm *form = open(companyWith(erp))->form();
        QTest::mouseClick(form->erp()->pullClientsButton(), Qt::LeftButton);
        QTest::mouseClick(form->erp()->pullProductsButton(), Qt::LeftButton);
        // Both pulls are counted right after the clicks, with no wait and no dialog in between.
        QCOMPARE(_pulls, 2);
        QTest::mouseClick(form->erp()->clearDataButton(), Qt::LeftButton);
        QTRY_VERIFY(SignedInScreen::dialog());
        // Cancelling must leave no trace: no request reaches the server, and the word list at the
        // end holds only the words of the confirmed attempt.
        QVERIFY(pressInDialog("Cancel"));
        QTRY_VERIFY(!SignedInScreen::dialog());
        QVERIFY(_server.requestsTo("GET", clearPath).isEmpty());
        QTest::mouseClick(form->erp()->clearDataButton(), Qt::LeftButton);
        QTRY_VERIFY(SignedInScreen::dialog());
        QVERIFY(pressInDialog("Delete"));
        QTRY_COMPARE(_server.requestsTo("GET", clearPath).size(), 1);
        // The request reaching the server is not the end of the handler; "Hide" and the message
        // follow its answer, so the words are compared after settling.
        settle();
        QCOMPARE(_ui, (QStringList{"Loading", "Hide", "Message:Data cleared successfully"}));
    }

    // Closing the choice of source without choosing picks nothing; a chosen
    // picture goes with the next save.
    void theCompanyPicture() {
        CompanySettingsForm *form = open(companyWith(plain))->form();
        int picks = 0;
        const QString png = writeFile(
            "logo.PNG", QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADU"
                                               "lEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=="));
        // The lambda holds `picks` and `png` by reference, so it may run only while this test's
        // locals exist. It answers at once, which is why `picks` can be checked right after the
        // click.
        form->picture()->setPicker(
            [&](QWidget *, PictureSource::Source, std::function<void(QString)> chosen) {
                ++picks;
                chosen(png);
            });
        QTest::mouseClick(form->picture(), Qt::LeftButton);
        QTRY_VERIFY(SignedInScreen::dialog());
        // Escape closes the choice of source before a source is picked, so the picker must not
        // have been called.
        QTest::keyClick(SignedInScreen::dialog(), Qt::Key_Escape);
        QTRY_VERIFY(!SignedInScreen::dialog());
        QCOMPARE(picks, 0);
        QVERIFY(!form->picture()->showsChosenFile());

        QTest::mouseClick(form->picture(), Qt::LeftButton);
        QTRY_VERIFY(form->picture()->sourceButton(PictureSource::Source::gallery));
        QTest::mouseClick(form->picture()->sourceButton(PictureSource::Source::gallery),
                          Qt::LeftButton);
        QCOMPARE(picks, 1);
        QVERIFY(form->picture()->showsChosenFile());
        // The file's extension follows the encoded picture after a space and keeps its case here:
        // "logo.PNG" gives " PNG", unlike the certificate's, which goes out in lower case.
        QVERIFY(saved(form).value("photo").toString().endsWith(" PNG"));
    }
};

// The test class is declared in a .cpp, so the code moc generates for it has to be included at the
// end, after the class.
QTEST_MAIN(TestCompanySettingsPage)
#include "tst_company_settings_page.moc"
