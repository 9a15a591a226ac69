/*
 * Exercises the settings blocs and the full tax and warehouse lists against a fake server, along
 * with the rule that limits seller labels. The data-driven server tests register an answer, add an
 * event to a bloc taken from the locator, and wait in settle until no handler runs. They then
 * compare what the user would have seen, collected as words in _ui, with the requests the server
 * recorded or the bloc's model. The session, the word list and the listener's context are made
 * anew before each row, while the server runs for the whole class.
 */
#include "sample_answers.h"
#include "sample_clients.h"
#include "server_session.h"
#include "ui_channel_words.h"

#include "domain/account/auth_bloc.h"
#include "domain/catalog/settings_families_bloc.h"
#include "domain/catalog/settings_taxes_bloc.h"
#include "domain/catalog/settings_warehouse_bloc.h"
#include "domain/catalog/taxes_bloc.h"
#include "domain/catalog/warehouses_bloc.h"
#include "domain/parameters/settings_parameters_bloc.h"
#include "domain/templates/settings_templates_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "platform/time/clock.h"
#include "records/parameters/seller_type_rule.h"
#include "records/templates/print_requests.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Builds a parameter from its type alone: label(50, "seller_1") has the code SELLER_1, and
// seller_1 as both name and type.
ParameterModel label(int id, const QString &type) {
    return {.id = id, .code = type.toUpper(), .name = type, .type = type};
}

// The answer body is a bare JSON array, not an object with a key. Each parameter is encoded with
// Json::encode and parsed back, because a QJsonArray takes JSON values and not ready-made text. No
// parameters give an empty array.
QByteArray labels(const QList<ParameterModel> &parameters) {
    QJsonArray list;
    for (const ParameterModel &p : parameters)
        list.append(QJsonDocument::fromJson(Json::encode(p)).object());
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}
} // namespace

// Lets a list of parameters be a column of a test table and be fetched again in sellerTypeRule.
Q_DECLARE_METATYPE(QList<ParameterModel>)

// The settings tabs' own rules against the fake server: the full tax and
// warehouse lists the forms pick from, the seller-label rule of the parameters
// (on create and on update), and the texts of failed writes. What every list
// holder shares is tst_list_blocs.
class TestSettingsBlocs : public QObject {
    Q_OBJECT
private:
    // Declared before the session, so it is destroyed after it. The recorded requests would pile
    // up from row to row, which is why init clears them.
    FakeServer _server;
    std::unique_ptr<ServerSession> _session;
    // The words of the UI channel in the order they arrived, so comparing the whole list also
    // checks the order and that nothing extra was shown.
    QStringList _ui;
    // The object the listeners are registered with. It lives for one row, as does the session.
    std::unique_ptr<QObject> _context;

    // Waits for the holder's handlers to end, with up to five seconds for each wait. A single look
    // at zero is not enough, since an event still queued may start another handler; the 20 ms
    // pause lets the event loop deliver it, and the second wait covers whatever it started.
    template <typename Holder> void settle(Holder *holder) {
        QTRY_COMPARE_WITH_TIMEOUT(holder->runningHandlers(), 0, 5000);
        QTest::qWait(20);
        QTRY_COMPARE_WITH_TIMEOUT(holder->runningHandlers(), 0, 5000);
    }

private Q_SLOTS:
    // The expected texts below are the English ones, so the language is fixed here. If the server
    // does not start, this check fails and Qt Test runs none of the tests.
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    // Runs before each data row. Requests are cleared after the session is set up, so nothing sent
    // during the setup can count towards a test's own requests.
    void init() {
        _session = std::make_unique<ServerSession>(_server);
        _session->storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
        _server.clearRequests();
        _ui.clear();
        _context = std::make_unique<QObject>();
        locator.get<UIBloc>()->listen(_context.get(), [this](const auto &state) {
            // A state for which uiChannelWord gives no word is left out, so the expected lists
            // name only the states that have one.
            if (const QString word = uiChannelWord(state); !word.isEmpty())
                _ui << word;
        });
    }
    // Takes things down in the reverse order of init: the listener's context goes before the
    // session.
    void cleanup() {
        _context.reset();
        _session.reset();
    }

    // The pickers' lists: the server's list, or an empty one without a word.
    void fullListsAreEmptyOnFailure_data() {
        QTest::addColumn<bool>("taxes");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("count");
        QTest::newRow("taxes") << true << 200 << 2;
        // The refused rows send the same two-entry body as the good ones. A count of 0 therefore
        // shows that the status decides and that the body of a refusal is not used.
        QTest::newRow("taxes refused") << true << 500 << 0;
        QTest::newRow("warehouses") << false << 200 << 2;
        QTest::newRow("warehouses refused") << false << 500 << 0;
    }
    void fullListsAreEmptyOnFailure() {
        QFETCH(bool, taxes);
        QFETCH(int, status);
        QFETCH(int, count);
        if (taxes) {
            // The same sample tax stands in the list twice and both entries are counted, so the
            // expected 2 also means that equal taxes are not merged.
            _server.on("GET", ServerSession::api("/taxes"),
                       FakeAnswer::json(status, "{\"taxes\":[" + SampleAnswers::tax() + "," +
                                                    SampleAnswers::tax() + "]}"));
            TaxesBloc *bloc = locator.get<TaxesBloc>();
            bloc->add(FetchTaxes());
            settle(bloc);
            QCOMPARE(bloc->taxes().size(), count);
        } else {
            // The second warehouse has the state false and is still expected in the count of 2:
            // the full list is not narrowed to the active ones.
            _server.on("GET", ServerSession::api("/warehouses"),
                       FakeAnswer::json(
                           status,
                           R"({"warehouses":[)"
                           R"({"id":1,"code":"B1","name":"Bodega","type":"P","state":true},)"
                           R"({"id":2,"code":"B2","name":"Cocina","type":"P","state":false}]})"));
            WarehousesBloc *bloc = locator.get<WarehousesBloc>();
            bloc->add(FetchWarehouses());
            settle(bloc);
            QCOMPARE(bloc->warehouses().size(), count);
        }
        // Holds for all four rows: neither the loading overlay nor an error may appear, even after
        // status 500.
        QVERIFY(_ui.isEmpty());
    }

    // At most one seller_1 and one seller_2; a parameter never stands in its own way.
    void sellerTypeRule_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<ParameterModel>>("existing");
        QTest::addColumn<int>("editedId"); // 0: a new parameter
        QTest::addColumn<bool>("allowed");
        const ParameterModel first = label(50, "seller_1");
        const ParameterModel second = label(51, "seller_2");
        QTest::newRow("first of none") << "seller_1" << QList<ParameterModel>{} << 0 << true;
        QTest::newRow("second beside a first") << "seller_2" << QList{first} << 0 << true;
        QTest::newRow("first beside a second") << "seller_1" << QList{second} << 0 << true;
        QTest::newRow("a second first") << "seller_1" << QList{first} << 0 << false;
        QTest::newRow("a second second") << "seller_2" << QList{second} << 0 << false;
        QTest::newRow("both taken") << "seller_2" << QList{first, second} << 0 << false;
        // Only the two seller types are limited. Any number of other labels may exist, so this row
        // and the next pass with both seller types taken.
        QTest::newRow("a brand, both taken") << "brand" << QList{first, second} << 0 << true;
        QTest::newRow("a card, both taken") << "credit_card" << QList{first, second} << 0 << true;
        // The edited id 50 is that of the existing seller_1, so the rule leaves this label out of
        // the search and finds no other one of the type.
        QTest::newRow("the first kept on update") << "seller_1" << QList{first} << 50 << true;
        // Once label 50 is left out no seller_2 remains, so the change is allowed. In the next row
        // label 51 remains and blocks it.
        QTest::newRow("first turned second, alone") << "seller_2" << QList{first} << 50 << true;
        QTest::newRow("first turned second, a second exists")
            << "seller_2" << QList{first, second} << 50 << false;
        // The edited parameter 7 is not among the existing labels, so leaving it out changes
        // nothing and label 50 still blocks the type.
        QTest::newRow("a brand turned first") << "seller_1" << QList{first} << 7 << false;
    }
    void sellerTypeRule() {
        QFETCH(QString, type);
        QFETCH(QList<ParameterModel>, existing);
        QFETCH(int, editedId);
        QFETCH(bool, allowed);
        // A column cannot easily say "no id", so 0 stands for it and becomes an empty optional
        // here; 50 and 7 are passed on as they are.
        QCOMPARE(SellerTypeRule::allows(type, existing,
                                        editedId ? std::optional<int>(editedId) : std::nullopt),
                 allowed);
    }

    // The holder asks the server's seller labels before a seller type is
    // saved, on create and on update; a refusal sends nothing.
    void sellerRuleGuardsCreateAndUpdate_data() {
        QTest::addColumn<bool>("update");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("sent");
        // In every row the server knows one seller label, seller_1 with id 50. A seller_2 is
        // therefore free, and a seller_1 passes only when parameter 50 itself is being edited.
        QTest::newRow("create a second beside the first") << false << "seller_2" << true;
        QTest::newRow("create another first") << false << "seller_1" << false;
        // The word "kept" in this tag is read by the test body, which then edits id 50 instead of
        // 7. Renaming the row without it would turn the expected request into a refusal.
        QTest::newRow("update the first, type kept") << true << "seller_1" << true;
        QTest::newRow("update a brand into a first") << true << "seller_1" << false;
        QTest::newRow("update a brand") << true << "brand" << true;
    }
    void sellerRuleGuardsCreateAndUpdate() {
        QFETCH(bool, update);
        QFETCH(QString, type);
        QFETCH(bool, sent);
        // The labels the rule is checked against come from this answer, not from rows loaded into
        // the bloc beforehand.
        _server.on("GET", ServerSession::api("/parameters/Sellers"),
                   FakeAnswer::json(200, labels({label(50, "seller_1")})));
        const QString path =
            ServerSession::api(update ? "/parameters/update" : "/parameters/create");
        _server.on("POST", path, FakeAnswer::json(200, "{}"));
        // Gives a search of the parameter list an empty but well-formed page, so a reload after a
        // successful write does not fail and add an error to _ui.
        _server.on("GET", ServerSession::api("/parameters/search/"),
                   FakeAnswer::json(200, SampleAnswers::page("parameters", QJsonArray{},
                                                             SampleClients::metadata(1, 1))));
        SettingsParametersBloc *bloc = locator.get<SettingsParametersBloc>();
        const CreateParameterRequest request{.code = "S", .name = "Mesero", .type = type};
        // The parameter edited is seller_1 itself (50) when its type is kept,
        // a brand (7) otherwise.
        const qint64 id = QString(QTest::currentDataTag()).contains("kept") ? 50 : 7;
        if (update)
            bloc->add(UpdateParameterEvent(UpdateParameterRequest{id, request}));
        else
            bloc->add(CreateParameterEvent(request));
        settle(bloc);
        // Counts only the write itself. The question for the seller labels goes to another path
        // and is not part of this number.
        QCOMPARE(_server.requestsTo("POST", path).size(), sent ? 1 : 0);
        if (sent) {
            QCOMPARE(_ui, (QStringList{"Loading", "Hide"}));
        } else {
            // The overlay is opened for the check as well, so a refusal has to close it before the
            // error is shown.
            QCOMPARE(_ui, (QStringList{"Loading", "Hide",
                                       "Error:A parameter of this type already exists"}));
        }
    }

    // Which failures show their own text and which a fixed one.
    void failedWritesShowTheirText_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QByteArray>("answer");
        // The value in "which" selects the bloc and the path. A capital first letter marks a
        // template write and is also the last part of its path. An empty answer is sent as an
        // empty JSON object, so the text can only come from the kind of write and the status.
        QTest::newRow("family duplicate")
            << "family" << 406 << "This family already exists" << QByteArray();
        QTest::newRow("tax, any reason")
            << "tax" << 422 << "Error creating the tax" << QByteArray();
        QTest::newRow("warehouse duplicate")
            << "warehouse" << 406 << "This warehouse already exists" << QByteArray();
        QTest::newRow("parameter duplicate")
            << "parameter" << 406 << "This parameter already exists" << QByteArray();
        // The templates' writes show their own fixed text...
        QTest::newRow("template create")
            << "Create" << 406 << "Error creating the template" << QByteArray();
        QTest::newRow("template default switch")
            << "Update" << 500 << "Error updating the template" << QByteArray();
        QTest::newRow("template delete")
            << "Delete" << 404 << "Error deleting the template" << QByteArray();
        // But a template the server cannot read is told what is wrong and where.
        QTest::newRow("template create, a misspelt placeholder")
            << "Create" << 422 << "Unknown placeholder \"totl\" on line 12"
            << QByteArray("{\"problem\": \"unknownPlaceholder\", \"name\": \"totl\", "
                          "\"line\": 12, \"message\": \"Unknown placeholder totl on line 12\"}");
        QTest::newRow("template create, a block left open")
            << "Create" << 422 << "The block \"lines\" opened on line 3 is not closed."
            << QByteArray(R"({"problem": "unclosedBlock", "name": "lines", "line": 3})");
        // A problem the client does not know falls back to the message the server sent with it.
        // The markup must come through unchanged in the text.
        QTest::newRow("template create, a problem of a newer server")
            << "Create" << 422 << "The template is too <b>fancy</b>"
            << QByteArray(
                   R"({"problem": "tooFancy", "message": "The template is too <b>fancy</b>"})");
        // The body is valid JSON but a plain string, not an object with a problem, so the fixed
        // text for a failed creation is shown and the server's words are not.
        QTest::newRow("template create, a refusal in plain words")
            << "Create" << 422 << "Error creating the template"
            << QByteArray("\"description\" takes at most 60 letters");
    }
    void failedWritesShowTheirText() {
        QFETCH(QString, which);
        QFETCH(int, status);
        QFETCH(QString, error);
        QFETCH(QByteArray, answer);
        // Tells the template rows ("Create") from the others ("family") by the case of the first
        // letter.
        const bool templates = which.front().isUpper();
        const QString path = ServerSession::api(
            templates
                ? "/PrintTemplates/" + which
                : QStringLiteral("/%1/create").arg(which == "family" ? "families" : which + "s"));
        // For example "Create" leads to /PrintTemplates/Create, "family" to /families/create and
        // "warehouse" to /warehouses/create. The answer must be registered before the event is
        // added below.
        _server.on("POST", path, FakeAnswer::json(status, answer.isEmpty() ? "{}" : answer));
        if (templates) {
            SettingsTemplatesBloc *bloc = locator.get<SettingsTemplatesBloc>();
            const TemplateModel row{.id = 4, .type = "IN"};
            if (which == "Create")
                bloc->add(CreateTemplateEvent({"Factura", "IN", true, "PGh0bWw+ html"}));
            else if (which == "Update")
                bloc->add(UpdateTemplateEvent(UpdateTemplateRequest::switchDefault(row)));
            else
                bloc->add(DeleteTemplateEvent(DeleteTemplateRequest{4}));
            settle(bloc);
        } else if (which == "family") {
            locator.get<SettingsFamiliesBloc>()->add(CreateFamilyEvent({.code = "A"}));
            settle(locator.get<SettingsFamiliesBloc>());
        } else if (which == "tax") {
            locator.get<SettingsTaxesBloc>()->add(CreateTaxEvent({.typeId = 3}));
            settle(locator.get<SettingsTaxesBloc>());
        } else if (which == "warehouse") {
            locator.get<SettingsWarehouseBloc>()->add(CreateWarehouseEvent({.code = "A"}));
            settle(locator.get<SettingsWarehouseBloc>());
        } else {
            locator.get<SettingsParametersBloc>()->add(
                CreateParameterEvent({.code = "A", .type = "brand"}));
            settle(locator.get<SettingsParametersBloc>());
        }
        // One sequence for every kind of write: the overlay opens, closes, and only then the error
        // appears. A second error or a missing Hide would fail here.
        QCOMPARE(_ui, (QStringList{"Loading", "Hide", "Error:" + error}));
    }

    // A preview asks for the template's document and names it after the
    // template's type and the signed-in user's number for that type (any
    // other type as a credit note), with today's date without leading zeros.
    // The loading overlay stays open for the document view, which closes it.
    void templatePreview_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("name"); // empty: no document
        QTest::addColumn<QStringList>("ui");
        // The server sends the document as a JSON string holding base64, so the quotes belong to
        // the body. The decoded bytes are compared at the end of the test.
        const QByteArray pdf = "\"" + QByteArray("%PDF-1.4\n").toBase64() + "\"";
        const QStringList shown{"Loading"};
        const QStringList failed{"Loading", "Hide", "Error:Error generating the template preview"};
        // The clock is set to 1 February 2027, which gives 1-2-2027: day, month, year. With the
        // user's order number 120 the name becomes Order_120_1-2-2027.
        QTest::newRow("order") << "OR" << 200 << pdf << "Order_120_1-2-2027" << shown;
        QTest::newRow("invoice") << "IN" << 200 << pdf << "Invoice_002-000000103_1-2-2027" << shown;
        QTest::newRow("credit note") << "CN" << 200 << pdf << "Credit_note_7_1-2-2027" << shown;
        QTest::newRow("no type") << "" << 200 << pdf << "Credit_note_7_1-2-2027" << shown;
        // The body is a valid document here, so the failure comes from status 500 alone.
        QTest::newRow("refused") << "OR" << 500 << pdf << "" << failed;
        // Status 200 is not enough: "%" and "?" are outside the base64 alphabet, and such text has
        // to be refused, not decoded with those characters skipped.
        QTest::newRow("not base64") << "OR" << 200 << QByteArray("\"%PDF?\"") << "" << failed;
        QTest::newRow("empty") << "OR" << 200 << QByteArray("\"\"") << "" << failed;
    }
    void templatePreview() {
        QFETCH(QString, type);
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QString, name);
        QFETCH(QStringList, ui);
        // Must be set before the event is added, because the file name is made from the current
        // date while the event is handled.
        Clock::setSource([] { return QDateTime(QDate(2027, 2, 1), QTime(9, 5)); });
        CurrentUserModel user = CurrentUserModel::empty();
        // The three numbers differ, so the file name shows which of them was taken for the type.
        user.user.orderNumber = "120";
        user.user.invoiceNumber = "002-000000103";
        user.user.creditNoteNumber = "7";
        locator.get<AuthBloc>()->userData().set(user);
        _server.on("POST", ServerSession::api("/PrintTemplates/Template"),
                   FakeAnswer::json(status, answer));
        SettingsTemplatesBloc *bloc = locator.get<SettingsTemplatesBloc>();
        QStringList states;
        // Sorts the states into two words: "Pdf" for the one that shows the document and "List"
        // for any other.
        bloc->listen(_context.get(), [&states](const SettingsTemplatesBloc::StatePtr &state) {
            states << (dynamic_cast<const ShowPdfTemplate *>(state.get()) ? "Pdf" : "List");
        });
        bloc->add(ShowTemplateEvent(PrintRequests::preview(9, std::nullopt, type)));
        settle(bloc);
        // Taken back before the comparisons, since a failing QCOMPARE leaves the slot at once and
        // the fixed date would then stay for later rows.
        Clock::setSource({});
        QCOMPARE(_ui, ui);
        const QList<FakeRequest> sent =
            _server.requestsTo("POST", ServerSession::api("/PrintTemplates/Template"));
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(sent.first().body).object();
        QCOMPARE(body.value("templateId").toInt(), 9);
        QCOMPARE(body.value("isShowOnly").toBool(), true);
        // The default of true makes a missing key fail: byDefault must really be sent, and as
        // false.
        QCOMPARE(body.value("byDefault").toBool(true), false);
        QCOMPARE(body.value("type").toString(), type);
        // An empty name marks the rows that must fail. They emit no state, and the model holds no
        // document.
        if (name.isEmpty()) {
            QCOMPARE(states, QStringList{});
            QCOMPARE(bloc->model().pdfFile, std::nullopt);
            return;
        }
        // The document state is followed by the ordinary one, yet the name and the bytes are still
        // in the model afterwards.
        QCOMPARE(states, (QStringList{"Pdf", "List"}));
        QCOMPARE(bloc->model().fileName, name);
        QCOMPARE(bloc->model().pdfFile, QByteArray("%PDF-1.4\n"));
    }
};

QTEST_MAIN(TestSettingsBlocs)
#include "tst_settings_blocs.moc"
