/*
 * Drives the client dialogs through simulated mouse and keyboard input and checks what the form
 * shows and what reaches a fake HTTP server. The tests that open a page build their own
 * ClientsScreen over the one shared FakeServer, open the page, then reach the dialog's view
 * through ClientsScreen::dialogView. A server answer has to be registered before the click that
 * triggers its request, and recorded searches are drained with takeSearches before the step whose
 * searches are compared. Dialogs, messages and labels arrive through the event loop, so checks on
 * them wait with QTRY or qWaitFor. Checks on request counts hold only if the server's log starts
 * empty for the test or data row.
 */
#include "client_contact.h"
#include "clients_screen.h"
#include "focus_chain.h"
#include "sample_clients.h"
#include "table_reading.h"

#include "domain/account/auth_bloc.h"
#include "domain/clients/clients_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "platform/time/clock.h"
#include "platform/time/debouncer.h"
#include "server/vault/database_service.h"
#include "ui/clients/client_form.h"
#include "ui/clients/client_form_read_only.h"
#include "ui/clients/clients_page.h"
#include "ui/clients/clients_search_bar.h"
#include "ui/clients/create_client_view.h"
#include "ui/shared/dialogs/date_picker_popup.h"
#include "ui/shared/dialogs/dialog_frame.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/list_page.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// One path serves both for registering the answer and for looking up the requests, so the two
// cannot drift apart.
const QString createPath = ServerSession::api("/clients/create");

QJsonObject sentBody(const FakeRequest &request) {
    return QJsonDocument::fromJson(request.body).object();
}

// Replaces a field's text as a user would.
void retype(QLineEdit *field, const QString &text) {
    // The old text has to go first, because ClientsScreen::type adds to what the field holds;
    // pickedTypeHoldsUntilTheTextChanges relies on that to append an 11th digit. Key events also
    // make the line edit report a user's edit, which setText would not.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    ClientsScreen::type(field, text);
}

// Finds a button by its row on the shown page, counted from 0, and its name. In the sample data
// row 0 is Lucía Cevallos, id 31, with her optional values filled in, and row 1 is a client
// without them.
QToolButton *rowButton(ClientsPage *page, int row, const QString &name) {
    return TableReading::action(page->list()->table(), row, name);
}
} // namespace

// The client dialogs on the clients page: the form's checks by identification
// type and country, creating, editing, viewing and deleting a client.
class TestClientDialogs : public QObject {
    Q_OBJECT
private:
    // Shared by the whole run, and it outlives the screens, which are locals of the tests and
    // refer to it. Answers are set per path with on(), so a test that needs a particular reply
    // registers its own.
    FakeServer _server;

    // Opens the create dialog from the page's button.
    static ClientForm *openCreate(ClientsScreen &screen) {
        // Needs a screen whose page is already open, since the button belongs to the page's search
        // bar.
        QTest::mouseClick(screen.page()->searchBar()->createButton(), Qt::LeftButton);
        // Aborts the run on a timeout instead of using QVERIFY, whose plain return does not
        // compile in a function that returns a pointer. Callers can therefore use the result
        // without a null check.
        if (!QTest::qWaitFor([] { return ClientsScreen::dialogView<CreateClientView>(); }))
            qFatal("the create dialog did not open");
        return ClientsScreen::dialogView<CreateClientView>()->form();
    }

    // Opens the create dialog as an order editor does: the new client goes to
    // `received`, not to the server.
    static bool openForAnEditor(ClientsScreen &screen, QList<CreateClientRequest> &received) {
        // The blocs come from the locator and are dereferenced at once, so the screen has to be
        // open before this runs.
        const ClientDialogContext editor{*locator.get<ClientsBloc>(), *locator.get<SellersBloc>(),
                                         *locator.get<UIBloc>(), *locator.get<DatabaseService>(),
                                         *locator.get<AuthBloc>()};
        // The callback keeps `received` by reference: the caller's list must still exist when Save
        // runs it. The RUC passed here is what the form's identification field starts with.
        CreateClientView::open(
            screen.page(), editor, QString(SampleClients::validRuc), "orders",
            [&received](const CreateClientRequest &request) { received << request; });
        // A timeout comes back as false, so callers wrap the call in QVERIFY and fail one test
        // instead of the whole run.
        return QTest::qWaitFor([] { return ClientsScreen::dialogView<CreateClientView>(); });
    }

private Q_SLOTS:
    // Runs once before the tests. English is loaded because the expected messages are compared as
    // literal English texts.
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    // Each row gives the company's country, the typed text, the type the form must guess from it
    // and the message expected on Save. The type is checked in the refused rows too, so a wrong
    // number must still be recognised as the kind it was meant to be.
    void createChecksTheIdentificationByType_data() {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("identification");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("error"); // empty: saved
        QTest::newRow("cédula") << "Ecuador" << SampleClients::validCedula << "cc"
                                << "";
        // By the usual cédula rule, every second digit from the first is doubled, less 9 when
        // above 9. For 171003406 that gives 2+7+2+0+0+3+8+0+3 = 25, so the check digit is 5 and a
        // final 6 is refused. Ten digits still make the type "cc".
        QTest::newRow("wrong check digit") << "Ecuador"
                                           << "1710034066"
                                           << "cc"
                                           << "Invalid identity card number";
        QTest::newRow("ruc") << "Ecuador" << SampleClients::validRuc << "ruc"
                             << "";
        // Thirteen digits are taken as a RUC even though the ending is wrong, so the refusal comes
        // from the RUC check and not from a change of type.
        QTest::newRow("ruc not ending in 001") << "Ecuador"
                                               << "1790012345002"
                                               << "ruc"
                                               << "Invalid RUC";
        QTest::newRow("passport") << "Ecuador"
                                  << "AB123456"
                                  << "passport"
                                  << "";
        // A text with neither letters nor digits becomes "id", not "passport", and is saved as
        // typed.
        QTest::newRow("dashes") << "Ecuador"
                                << "----"
                                << "id"
                                << "";
        // The very number refused above as an identity card is saved here: with a company outside
        // Ecuador the guess is "id" and the check digit no longer counts.
        QTest::newRow("outside Ecuador") << "Perú"
                                         << "1710034066"
                                         << "id"
                                         << "";
    }
    void createChecksTheIdentificationByType() {
        QFETCH(QString, country);
        QFETCH(QString, identification);
        QFETCH(QString, type);
        QFETCH(QString, error);
        ClientsScreen screen(_server, ClientsScreen::allGrants(), country);
        screen.open();
        // The answer is a whole client, as a successful creation returns one. The refused rows
        // never use it.
        _server.on("POST", createPath,
                   FakeAnswer::json(200, Json::encode(SampleClients::clients().first())));
        ClientForm *form = openCreate(screen);
        // The type before anything is typed. The guess has to move away from it in the rows that
        // expect another type.
        QCOMPARE(form->identificationType(), QStringLiteral("cc"));
        ClientsScreen::type(form->identification()->edit(), identification);
        ClientsScreen::type(form->name()->edit(), "Lucía Cevallos");
        // Supplies the remaining required fields, city and e-mail among them. Without it Save
        // would be refused for those and the row would say nothing about the identification.
        fillClientContact(form);
        // The type follows the text once typing has paused, in one step.
        QVERIFY(form->typeDebouncer()->isPending());
        // Still the starting type, although the text is complete: the guess has not run yet.
        QCOMPARE(form->identificationType(), QStringLiteral("cc"));
        // Runs the waiting guess at once, so the test does not depend on the length of the pause.
        form->typeDebouncer()->flush();
        QCOMPARE(form->identificationType(), type);
        // The form's own value and the picker's selection must agree, since the user sees one and
        // the checks use the other.
        QCOMPARE(form->typePicker()->currentData().toString(), type);
        // Drops the searches made while the page opened, so the comparison at the end sees just
        // those that follow the save.
        screen.takeSearches();
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        // Pending work has to finish before the requests are read; otherwise an empty list could
        // mean "not sent yet" instead of "refused".
        screen.settle();
        const QList<FakeRequest> sent = _server.requestsTo("POST", createPath);
        // A refused identification shows its message under the field, sends nothing and leaves the
        // dialog open. The checks after this block are for the saved rows.
        if (!error.isEmpty()) {
            QCOMPARE(form->identification()->message(), std::optional<QString>(error));
            QVERIFY(sent.isEmpty());
            QVERIFY(ClientsScreen::dialog());
            return;
        }
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = sentBody(sent.first());
        // The identification travels twice, as "key" and as "ruc", whatever its type.
        QCOMPARE(body.value("key").toString(), identification);
        QCOMPARE(body.value("ruc").toString(), identification);
        QCOMPARE(body.value("name").toString(), QStringLiteral("Lucía Cevallos"));
        QTRY_VERIFY(!ClientsScreen::dialog());
        QTRY_VERIFY(screen.bars().contains("Client created successfully."));
        // The list searched page 1 of everything again.
        QCOMPARE(screen.takeSearches(), QStringList{"page=1&warehouseFilter=false"
                                                    "&completeProductsList=false&isInvoice=false"});
    }

    void pickedTypeHoldsUntilTheTextChanges() {
        ClientsScreen screen(_server);
        screen.open();
        ClientForm *form = openCreate(screen);
        ClientsScreen::type(form->identification()->edit(), SampleClients::validCedula);
        form->typeDebouncer()->flush();
        QCOMPARE(form->identificationType(), QStringLiteral("cc"));
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user. The
        // signal is therefore emitted by hand on the next line, and it is what marks the type as
        // picked.
        form->typePicker()->setCurrentIndex(form->typePicker()->findData("passport"));
        emit form->typePicker()->activated(form->typePicker()->currentIndex());
        QCOMPARE(form->identificationType(), QStringLiteral("passport"));
        // The number must pass as a passport too, so the check follows the picked type and not the
        // guess.
        QVERIFY(form->identification()->validate());
        // An 11th digit: the guess changes again, to a passport outside both lengths.
        ClientsScreen::type(form->identification()->edit(), "1");
        form->typeDebouncer()->flush();
        QCOMPARE(form->identificationType(), QStringLiteral("passport"));
        // The guess for 11 digits equals the picked type, so it is this change to "ruc" that shows
        // the pick has given way to the text.
        retype(form->identification()->edit(), SampleClients::validRuc);
        form->typeDebouncer()->flush();
        QCOMPARE(form->identificationType(), QStringLiteral("ruc"));
    }

    // A new client starts empty, whatever the list, the company or the day:
    // nothing of the shop's own address, phone or e-mail, no other client's
    // city or sellers and no birth date stand in its fields. Only a zero
    // discount, and the company's names for the seller rows.
    void createStartsEmpty() {
        ClientsScreen screen(_server);
        // A fixed day while the form is built, so the result does not hang on when the test runs.
        Clock::setSource([] { return QDateTime(QDate(2026, 5, 4), QTime(10, 0)); });
        screen.open();
        ClientForm *form = openCreate(screen);
        // The source is global to the process, so it is put back as soon as the form exists. The
        // checks that can end the test early come after this line and cannot leave the fixed day
        // behind for other tests.
        Clock::setSource({});
        for (FormTextField *field :
             {form->identification(), form->name(), form->city(), form->address(), form->phone(),
              form->homePhone(), form->email(), form->secondEmail(), form->description()})
            QCOMPARE(field->text(), QString());
        QCOMPARE(form->dateOfBirth()->text(), QString());
        QCOMPARE(form->discount()->text(), QStringLiteral("0"));
        // Both the ids and the pickers are checked: index -1 means that no seller is selected, not
        // that the first one of the list stands there by default.
        QCOMPARE(form->sellerId(), std::nullopt);
        QCOMPARE(form->secondSellerId(), std::nullopt);
        QCOMPARE(form->sellerPicker()->currentIndex(), -1);
        QCOMPARE(form->secondSellerPicker()->currentIndex(), -1);
        // The company's names for the seller slots; the second keeps its key.
        QTRY_COMPARE(form->sellerLabel()->text(), QStringLiteral("Cajero"));
        QCOMPARE(form->secondSellerLabel()->text(), QStringLiteral("Seller 2"));
        // Saving it as it stands names what is missing.
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QCOMPARE(form->city()->message(), std::optional<QString>("Required: City"));
        QCOMPARE(form->email()->message(), std::optional<QString>("Required: Email"));
        // Both missing fields were named by the same click, and nothing went to the server.
        QVERIFY(_server.requestsTo("POST", createPath).isEmpty());
    }

    // An editor's new client starts with the identification typed there, and
    // nothing else.
    void anEditorsNewClientStartsWithItsIdentification() {
        ClientsScreen screen(_server);
        screen.open();
        QList<CreateClientRequest> received;
        QVERIFY(openForAnEditor(screen, received));
        ClientForm *form = ClientsScreen::dialogView<CreateClientView>()->form();
        QCOMPARE(form->identification()->text(), QString(SampleClients::validRuc));
        // No flush is needed here: the type already fits the passed text when the dialog appears,
        // unlike after typing.
        QCOMPARE(form->identificationType(), QStringLiteral("ruc"));
        for (FormTextField *field :
             {form->name(), form->city(), form->address(), form->phone(), form->email()})
            QCOMPARE(field->text(), QString());
        QCOMPARE(form->dateOfBirth()->text(), QString());
    }

    // An editor passes its own identification and takes the new client itself.
    void editorsReceiveTheirNewClient() {
        ClientsScreen screen(_server);
        screen.open();
        QList<CreateClientRequest> received;
        QVERIFY(openForAnEditor(screen, received));
        ClientForm *form = ClientsScreen::dialogView<CreateClientView>()->form();
        // Nothing is typed into the identification in this test; the RUC saved below is the one
        // passed on opening.
        QCOMPARE(form->identificationType(), QStringLiteral("ruc"));
        ClientsScreen::type(form->name()->edit(), "Pedro Mora");
        fillClientContact(form);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        screen.settle();
        // The client arrives once in the editor's list and no creation request is sent. The editor
        // takes the place of the server, and the dialog still closes by itself.
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().ruc, QString(SampleClients::validRuc));
        QVERIFY(_server.requestsTo("POST", createPath).isEmpty());
        QTRY_VERIFY(!ClientsScreen::dialog());
    }

    // The side form with the keyboard alone: Tab goes through it as it is
    // read, Enter in a field goes on to the next one, and Enter in the last
    // field saves.
    void keyboardFillsAndSaves() {
        ClientsScreen screen(_server);
        screen.open();
        QList<CreateClientRequest> received;
        QVERIFY(openForAnEditor(screen, received));
        DialogFrame *dialog = ClientsScreen::dialog();
        // Keyboard focus exists only in an active window; without this wait the hasFocus checks
        // could fail however the form behaves.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        ClientForm *form = ClientsScreen::dialogView<CreateClientView>()->form();
        // From the first control, the identification's type.
        auto *type = form->findChild<QComboBox *>(QStringLiteral("identificationType"));
        type->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(type->hasFocus());
        // The walk starts from the control that has the focus, so the type picker must hold it
        // first. The controls are kept as QPointers, which turn null if a control is destroyed
        // later in the test.
        const QList<QPointer<QWidget>> chain = FocusChain::walk();
        const QString shown = FocusChain::namesOf(chain).join(QStringLiteral(", "));
        // Lists the steps that go against the reading order, so an empty list is the pass. The
        // names of the whole chain go into the failure text to show where the order breaks.
        const QStringList backward = FocusChain::backwardSteps(chain, form);
        QVERIFY2(backward.isEmpty(), qPrintable(backward.join("; ") + " in " + shown));
        QVERIFY2(chain.contains(form->saveButton()), qPrintable(shown));

        // The contact is filled before the name on purpose: when Return is pressed in the name
        // field the form is complete, so a save triggered there would show up in `received`.
        fillClientContact(form);
        form->name()->edit()->setFocus(Qt::TabFocusReason);
        ClientsScreen::type(form->name()->edit(), "Pedro Mora");
        QTest::keyClick(form->name()->edit(), Qt::Key_Return);
        QVERIFY(!form->name()->edit()->hasFocus()); // on to the next field
        QVERIFY(received.isEmpty());
        // The last field before Save.
        QLineEdit *last = nullptr;
        // Walks the chain up to the Save button and keeps the latest editable line edit. Pickers,
        // buttons and read-only fields are passed over, as is a control that is gone, because the
        // cast gives null. The check above has made sure that Save is in the chain, so the loop
        // ends there.
        for (const QPointer<QWidget> &control : chain) {
            if (control == form->saveButton())
                break;
            if (auto *field = qobject_cast<QLineEdit *>(control.data());
                field && !field->isReadOnly())
                last = field;
        }
        QVERIFY(last);
        last->setFocus(Qt::TabFocusReason);
        QTest::keyClick(last, Qt::Key_Return);
        screen.settle();
        // Exactly one client: Return in the last field must not save twice.
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().name, QStringLiteral("Pedro Mora"));
        QTRY_VERIFY(!ClientsScreen::dialog());
    }

    void duplicateShowsTheServersVerdict() {
        ClientsScreen screen(_server);
        screen.open();
        // 406 is the status that the client dialogs read as "already exists"; the body plays no
        // part in the expected message.
        _server.on("POST", createPath, FakeAnswer::json(406, "{}"));
        ClientForm *form = openCreate(screen);
        ClientsScreen::type(form->identification()->edit(), SampleClients::validCedula);
        ClientsScreen::type(form->name()->edit(), "Lucía Cevallos");
        fillClientContact(form);
        screen.takeSearches();
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        screen.settle();
        QTRY_VERIFY(screen.bars().contains("Error creating client. The client already exists"));
        // The dialog comes back with the input (aRefusedClientKeepsTheInput).
        QTRY_VERIFY(ClientsScreen::dialogView<CreateClientView>());
        QCOMPARE(form->name()->text(), QStringLiteral("Lucía Cevallos"));
        // A refused creation leaves the list alone: no new search follows, unlike after a success.
        QVERIFY(screen.takeSearches().isEmpty());
    }

    // The rows sit on both sides of each limit, so moving a limit by one step makes a row fail.
    void fieldChecks_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message"); // empty: passes
        // Eight digits are one too few; the next row passes with nine.
        QTest::newRow("phone of 8 digits") << "phone"
                                           << "09912345"
                                           << "Enter a valid number";
        QTest::newRow("phone of 9 digits") << "phone"
                                           << "099123456"
                                           << "";
        QTest::newRow("discount of 100") << "discount"
                                         << "100"
                                         << "";
        // The limit itself is allowed: 100 passes in the row above and 100.5 does not.
        QTest::newRow("discount over 100") << "discount"
                                           << "100.5"
                                           << "The discount cannot be greater than 100";
        QTest::newRow("eight decimals") << "discount"
                                        << "1.12345678"
                                        << "At most 7 decimal places";
        QTest::newRow("two points") << "discount"
                                    << "1.2.3"
                                    << "Enter a valid number";
        // An empty second e-mail passes because the field is optional, while the empty first
        // e-mail below is refused. The second one is still checked for its form once it holds
        // text.
        QTest::newRow("empty second e-mail") << "secondEmail"
                                             << ""
                                             << "";
        QTest::newRow("wrong second e-mail") << "secondEmail"
                                             << "ana@"
                                             << "Enter a valid e-mail address";
        QTest::newRow("empty e-mail") << "email"
                                      << ""
                                      << "Required: Email";
        QTest::newRow("empty city") << "city"
                                    << ""
                                    << "Required: City";
    }
    void fieldChecks() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        ClientsScreen screen(_server);
        screen.open();
        ClientForm *form = openCreate(screen);
        // A row for another field needs its own branch here, since a name not listed ends at the
        // second e-mail.
        FormTextField *checked = field == "phone"      ? form->phone()
                                 : field == "discount" ? form->discount()
                                 : field == "email"    ? form->email()
                                 : field == "city"     ? form->city()
                                                       : form->secondEmail();
        // The text is set in one go and validate() is called directly, so the rule is tested
        // alone, without Save, the other fields or the server.
        checked->edit()->setText(text);
        // An empty expected message means the check must pass. The next line turns "no message"
        // into an empty text, so one column serves both outcomes.
        QCOMPARE(checked->validate(), message.isEmpty());
        QCOMPARE(checked->message().value_or(QString()), message);
    }

    void inputFiltersAndLimits() {
        ClientsScreen screen(_server);
        screen.open();
        ClientForm *form = openCreate(screen);
        // The digit is dropped as it is typed but the space before it stays, hence the trailing
        // blank in the expected text.
        retype(form->city()->edit(), "Cañar 2");
        QCOMPARE(form->city()->text(), QStringLiteral("Cañar "));
        // Only the digits survive: from "09-91 a" the dash, the blank and the letter go, which
        // leaves 0991.
        retype(form->phone()->edit(), "09-91 a");
        QCOMPARE(form->phone()->text(), QStringLiteral("0991"));
        // A discount keeps what is typed: a comma is its decimal point, and a
        // text that is no number is refused under the field, not cut.
        retype(form->discount()->edit(), "1,5x");
        QCOMPARE(form->discount()->text(), QStringLiteral("1,5x"));
        // The message appears while typing, without a click on Save, and goes away again once the
        // text is a number.
        QCOMPARE(form->discount()->message(), std::optional<QString>("Enter a valid number"));
        retype(form->discount()->edit(), "1,5");
        QCOMPARE(form->discount()->message(), std::nullopt);
        // The comma is read as a decimal point, so "1,5" reaches the request as 1.5 and not as 15.
        QCOMPARE(form->request().discount, 1.5);
        // Twenty-five digits are typed and the field stops at 20.
        ClientsScreen::type(form->identification()->edit(), QString(25, QLatin1Char('9')));
        QCOMPARE(form->identification()->text().size(), 20);
    }

    // Empty optional fields: no second e-mail, notes or date, an empty home phone.
    void emptyOptionalValuesSaveAsAbsent() {
        ClientsScreen screen(_server);
        screen.open();
        _server.on("POST", createPath,
                   FakeAnswer::json(200, Json::encode(SampleClients::clients().first())));
        ClientForm *form = openCreate(screen);
        ClientsScreen::type(form->identification()->edit(), "AB123456");
        ClientsScreen::type(form->name()->edit(), "Mario Paz");
        fillClientContact(form);
        // A new form starts with "0" here, so the field is emptied to show that no discount at all
        // is sent as 0, not as null.
        form->discount()->edit()->clear();
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        screen.settle();
        const QJsonObject body = sentBody(_server.requestsTo("POST", createPath).first());
        // The keys must be in the body with the value null; a body that left them out would fail
        // here. The home phone is the exception and goes out as an empty text.
        QVERIFY(body.value("secondEmail").isNull());
        QVERIFY(body.value("notes").isNull());
        QVERIFY(body.value("dateOfBirth").isNull());
        QCOMPARE(body.value("homePhoneNumber").toString(), QString());
        QCOMPARE(body.value("discount").toDouble(), 0.0);
        QVERIFY(body.value("sellerId").isNull());
    }

    void datePickerWritesTheDayOrEmptiesTheField() {
        ClientsScreen screen(_server);
        screen.open();
        ClientForm *form = openCreate(screen);
        QTest::mouseClick(form->calendarButton(), Qt::LeftButton);
        QTRY_VERIFY(form->findChild<DatePickerPopup *>());
        DatePickerPopup *picker = form->findChild<DatePickerPopup *>();
        // The picker offers days from 1 January a hundred years back up to today: on a day in 2026
        // it would begin at 1 January 1926.
        QCOMPARE(picker->calendar()->maximumDate(), Clock::today());
        QCOMPARE(picker->calendar()->minimumDate(), QDate(Clock::today().year() - 100, 1, 1));
        // Day first, then month: 12/05/1990 is 12 May, as the selected date shows when the picker
        // is opened again.
        retype(picker->typed(), "12/05/1990");
        QTest::mouseClick(picker->okButton(), Qt::LeftButton);
        QCOMPARE(form->dateOfBirth()->text(), QStringLiteral("12/05/1990"));
        // The first picker must be gone before the next one opens, otherwise findChild could
        // return the old one.
        QTRY_VERIFY(!form->findChild<DatePickerPopup *>());
        // Opens the picker again without the button. It must start at the date in the field, not
        // at today.
        form->pickDate();
        QTRY_VERIFY(form->findChild<DatePickerPopup *>());
        QCOMPARE(form->findChild<DatePickerPopup *>()->calendar()->selectedDate(),
                 QDate(1990, 5, 12));
        // Cancel empties the field; it does not keep the date that stood there before the picker
        // was opened.
        QTest::mouseClick(form->findChild<DatePickerPopup *>()->cancelButton(), Qt::LeftButton);
        QCOMPARE(form->dateOfBirth()->text(), QString());
    }

    void editSendsTheClientAndShowsPageOneOfTheSearch() {
        ClientsScreen screen(_server);
        // Starts on page 3 of a sorted search, so that the return to page 1 after saving can be
        // told apart from simply repeating the current search.
        ClientsPage *page =
            screen.open("/home/clients?page=3&orderBy=Name&orderType=desc&query=Luc");
        QTest::mouseClick(rowButton(page, 0, "editButton"), Qt::LeftButton);
        QTRY_VERIFY(ClientsScreen::dialogView<ClientForm>());
        ClientForm *form = ClientsScreen::dialogView<ClientForm>();
        // The form must show the stored client before anything is changed. The date is written day
        // first, so 09/03/1985 is 9 March.
        QCOMPARE(form->identification()->text(), QStringLiteral("1710034065"));
        QCOMPARE(form->identificationType(), QStringLiteral("cc"));
        QCOMPARE(form->dateOfBirth()->text(), QStringLiteral("09/03/1985"));
        QCOMPARE(form->discount()->text(), QStringLiteral("10"));
        QCOMPARE(form->secondEmail()->text(), QStringLiteral("lucia.c@trabajo.ec"));
        QCOMPARE(form->secondSellerPicker()->currentText(), QStringLiteral("Pedro Mora"));
        retype(form->name()->edit(), "Lucía Cevallos Ruiz");
        // An update is answered with an empty body, which must count as a success; a creation
        // returns the client instead.
        _server.on("POST", ServerSession::api("/clients/update"), FakeAnswer::json(200, ""));
        screen.takeSearches();
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        screen.settle();
        const QList<FakeRequest> sent =
            _server.requestsTo("POST", ServerSession::api("/clients/update"));
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = sentBody(sent.first());
        // The id tells the server which client to change. Discount and second seller were not
        // touched and must go out with their stored values.
        QCOMPARE(body.value("id").toInt(), 31);
        QCOMPARE(body.value("name").toString(), QStringLiteral("Lucía Cevallos Ruiz"));
        QCOMPARE(body.value("discount").toDouble(), 10.0);
        QCOMPARE(body.value("secondSellerId").toInt(), 8);
        QTRY_VERIFY(screen.bars().contains("Client updated successfully."));
        // Page 1 of the same search, which the route and the field still show.
        QCOMPARE(screen.takeSearches(),
                 QStringList{"page=1&orderBy=Name&orderType=desc&query=Luc&warehouseFilter=false"
                             "&completeProductsList=false&isInvoice=false"});
        QCOMPARE(page->searchBar()->field()->text(), QStringLiteral("Luc"));
    }

    void editOfAClientWithoutDateSendsNone() {
        ClientsScreen screen(_server);
        ClientsPage *page = screen.open();
        QTest::mouseClick(rowButton(page, 1, "editButton"), Qt::LeftButton);
        QTRY_VERIFY(ClientsScreen::dialogView<ClientForm>());
        ClientForm *form = ClientsScreen::dialogView<ClientForm>();
        // The missing values stay empty on screen. The discount is blank too, not the "0" that a
        // new client starts with.
        QCOMPARE(form->dateOfBirth()->text(), QString());
        QCOMPARE(form->discount()->text(), QString());
        QVERIFY(!form->sellerId());
        _server.on("POST", ServerSession::api("/clients/update"), FakeAnswer::json(200, ""));
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        screen.settle();
        const QJsonObject body =
            sentBody(_server.requestsTo("POST", ServerSession::api("/clients/update")).first());
        // Saving without a change must not turn the missing date or seller into a value: both go
        // out as null.
        QVERIFY(body.value("dateOfBirth").isNull());
        QVERIFY(body.value("sellerId").isNull());
    }

    void deleteConfirmsThenShowsTheServersRefusal() {
        ClientsScreen screen(_server);
        ClientsPage *page = screen.open();
        _server.on("POST", ServerSession::api("/clients/delete"),
                   FakeAnswer::text(409, "The client has <b>3</b> open orders"));
        // Opens a new confirmation on each call, because each way of leaving it closes the dialog.
        // Like openCreate it aborts on a timeout, since it has to return a view.
        const auto confirmation = [&] {
            QTest::mouseClick(rowButton(page, 0, "deleteButton"), Qt::LeftButton);
            if (!QTest::qWaitFor([] { return ClientsScreen::dialogView<DeleteConfirmation>(); }))
                qFatal("the delete confirmation did not open");
            return ClientsScreen::dialogView<DeleteConfirmation>();
        };
        // Cancel, the cancel icon and a click outside delete nothing.
        QTest::mouseClick(confirmation()->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!ClientsScreen::dialog());
        // This cancel control belongs to the surrounding RecordDialog, not to the confirmation
        // view, so the confirmation is opened first and the dialog is then looked up by its own
        // type.
        DeleteConfirmation *shown = confirmation();
        QTest::mouseClick(ClientsScreen::dialogView<RecordDialog>()->cancelButton(),
                          Qt::LeftButton);
        QTRY_VERIFY(!ClientsScreen::dialog());
        shown = confirmation();
        // The point lies in the window's corner, away from the dialog, so the click counts as one
        // outside it.
        QTest::mouseClick(screen.window(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!ClientsScreen::dialog());
        // Checked once after the three ways out, so a deletion sent by one of them would show
        // here.
        QVERIFY(_server.requestsTo("POST", ServerSession::api("/clients/delete")).isEmpty());

        shown = confirmation();
        QCOMPARE(shown->message()->text(), QStringLiteral("Do you want to delete Lucía Cevallos?"));
        QTest::mouseClick(shown->deleteButton(), Qt::LeftButton);
        screen.settle();
        const QList<FakeRequest> sent =
            _server.requestsTo("POST", ServerSession::api("/clients/delete"));
        QCOMPARE(sent.size(), 1);
        // The raw bytes are compared: the body holds the id and nothing else of the client.
        QCOMPARE(sent.first().body, QByteArray(R"({"id":31})"));
        // The server's text is passed on as it came, so the tags stay in the message as plain
        // characters.
        QTRY_VERIFY(
            screen.bars().contains("Error deleting client: The client has <b>3</b> open orders"));
    }

    void infoShowsTheClientAndLeadsOn() {
        ClientsScreen screen(_server);
        ClientsPage *page = screen.open();
        TableReading::tapRow(page->list()->table(), 0);
        QTRY_VERIFY(ClientsScreen::dialogView<ClientFormReadOnly>());
        ClientFormReadOnly *form = ClientsScreen::dialogView<ClientFormReadOnly>();
        QStringList shown;
        // The order of fields() is part of the check, since the texts are gathered in sequence and
        // compared as one list.
        for (const QLineEdit *field : form->fields()) {
            QVERIFY(field->isReadOnly());
            shown << field->text();
        }
        // Thirteen rows, counted from 0: identification, name, birth date, city, address, phone,
        // home phone, e-mail, second e-mail, notes, the two sellers and the discount. The next
        // test picks its empty rows by these positions.
        QCOMPARE(shown,
                 (QStringList{"1710034065", "Lucía Cevallos", "09/03/1985", "Quito",
                              "Av. Amazonas N24 y Colón", "0991234567", "022345678",
                              "lucia@correo.ec", "lucia.c@trabajo.ec", "Prefers invoices by e-mail",
                              "Ana Torres", "Pedro Mora", "10"}));
        QTRY_COMPARE(form->sellerLabel()->text(), QStringLiteral("Cajero"));
        QVERIFY(form->shopButton());
        // Edit replaces the read-only view: the form opens and the view it came from must be gone,
        // so the two are not stacked.
        QTest::mouseClick(form->editButton(), Qt::LeftButton);
        QTRY_VERIFY(ClientsScreen::dialogView<ClientForm>());
        QVERIFY(!ClientsScreen::dialogView<ClientFormReadOnly>());
    }

    void infoOfAClientWithoutOptionalValues() {
        // The texts come from a static function, so this test needs neither a page nor the server.
        const QStringList texts = ClientFormReadOnly::texts(SampleClients::clients().at(1));
        QCOMPARE(texts.size(), ClientFormReadOnly::rowCount);
        // Birth date, home phone, second e-mail, notes, both sellers and discount. A missing value
        // must give an empty text in its row, not drop the row, or the later ones would move up
        // under the wrong labels.
        for (int row : {2, 6, 8, 9, 10, 11, 12})
            QCOMPARE(texts.at(row), QString());
    }

    void infoButtonsFollowTheGrants() {
        // These grants open the page and allow viewing, but name neither editing nor deleting.
        ClientsScreen screen(_server, {"/home/clients", "Action/clients/view"});
        ClientsPage *page = screen.open();
        // The event goes straight to the bloc, so the dialog opens without a tap on a row. The
        // page must be open already to show it.
        locator.get<ClientsBloc>()->add(ShowClientInfoEvent(SampleClients::clients().first()));
        QTRY_VERIFY(ClientsScreen::dialogView<ClientFormReadOnly>());
        ClientFormReadOnly *form = ClientsScreen::dialogView<ClientFormReadOnly>();
        // Without the grant the button does not exist and the accessor gives null, so code that
        // uses these accessors must check them.
        QVERIFY(!form->editButton());
        QVERIFY(!form->deleteButton());
        QVERIFY(form->shopButton());
        Q_UNUSED(page);
    }

    void sellerLabelsFailureShowsTheServersText() {
        ClientsScreen screen(_server);
        // Registered before the page opens, so the request for the seller names cannot be answered
        // with the usual "Cajero" first.
        _server.on("GET", ServerSession::api("/parameters/Sellers"),
                   FakeAnswer::text(500, "Parameters unavailable"));
        screen.open();
        ClientForm *form = openCreate(screen);
        QTRY_VERIFY(screen.bars().contains("Parameters unavailable"));
        // The form opens in spite of the failure, and the label stays empty instead of showing a
        // made-up name.
        QCOMPARE(form->sellerLabel()->text(), QString());
    }

    // A client the server refuses (406: its identification is taken) brings
    // the dialog back as the user left it, with the server's reason over the
    // form; the next "Save" sends the mended input. Any other failure closes it.
    void aRefusedClientKeepsTheInput_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("kept");
        QTest::newRow("create, taken") << false << 406 << true;
        QTest::newRow("edit, taken") << true << 406 << true;
        QTest::newRow("create, server fault") << false << 500 << false;
    }
    void aRefusedClientKeepsTheInput() {
        QFETCH(bool, edit);
        QFETCH(int, status);
        QFETCH(bool, kept);
        ClientsScreen screen(_server);
        ClientsPage *page = screen.open();
        // The same steps serve both dialogs; the path decides which request is answered and
        // counted.
        const QString path = edit ? ServerSession::api("/clients/update") : createPath;
        _server.on("POST", path, FakeAnswer::json(status, "\"taken\""));
        ClientForm *form = nullptr;
        if (edit) {
            QTest::mouseClick(rowButton(page, 0, "editButton"), Qt::LeftButton);
            QTRY_VERIFY(ClientsScreen::dialogView<ClientForm>());
            form = ClientsScreen::dialogView<ClientForm>();
            retype(form->name()->edit(), "Lucía Cevallos Ruiz");
        } else {
            form = openCreate(screen);
            ClientsScreen::type(form->identification()->edit(), SampleClients::validRuc);
            ClientsScreen::type(form->name()->edit(), "Lucía Cevallos Ruiz");
            fillClientContact(form);
        }
        // Turns null when the form is destroyed, so it tells a closed dialog from one that is
        // merely hidden. The plain `form` pointer may be used again only after this one has been
        // found still set.
        const QPointer<ClientForm> shown(form);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        // Waits until the request has gone out before settling, so the checks below see the state
        // after the answer and not the one before it.
        QTRY_COMPARE(_server.requestsTo("POST", path).size(), 1);
        screen.settle();
        if (!kept) {
            // After another failure the form itself is destroyed, and the input with it.
            QTRY_VERIFY(!shown);
            QVERIFY(!ClientsScreen::dialog());
            return;
        }
        QTRY_VERIFY(ClientsScreen::dialog());
        // It must be the same form object, not a new one filled with the same values.
        QCOMPARE(ClientsScreen::dialogView<ClientForm>(), shown.data());
        auto *dialog = ClientsScreen::dialogView<RecordDialog>();
        QVERIFY(dialog->refusal()->isVisible());
        if (!edit)
            QCOMPARE(dialog->refusal()->text(), i18n("The client already exists"));
        QCOMPARE(form->name()->text(), QStringLiteral("Lucía Cevallos Ruiz"));
        // Takes the place of the refusal for the same path, so the second Save succeeds. The
        // update gets its empty body and the creation a client, as in the tests above.
        _server.on("POST", path,
                   FakeAnswer::json(200, edit ? QByteArray()
                                              : Json::encode(SampleClients::clients().first())));
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!shown);
        // One refused request and one accepted: the second click sends again, and just once.
        QCOMPARE(_server.requestsTo("POST", path).size(), 2);
    }
};

QTEST_MAIN(TestClientDialogs)
#include "tst_client_dialogs.moc"
