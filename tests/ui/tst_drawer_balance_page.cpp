/*
 * Runs the cash drawer's page against a fake server in the same process and checks the widgets it
 * shows, the request bodies it sends and the messages it raises. DrawerScreen registers the
 * server's answers, shows the window, goes to the page and waits for the work to end; a test then
 * clicks, and reads back with take() what was sent. An answer has to be registered before the step
 * that asks for it. The server is shared by the tests, so one that counts requests first discards
 * those of the loading. The language and the clock are global as well and have to be put back
 * after a change.
 */
#include "raw_printer.h"
#include "records/drawer/drawer_permissions.h"
#include "sample_documents.h"
#include "sample_drawer.h"
#include "sample_records.h"
#include "signed_in_screen.h"
#include "table_reading.h"
#include "test_context.h"

#include "domain/drawer/drawer_balance_bloc.h"
#include "domain/till/cash_drawer.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "platform/time/clock.h"
#include "ui/drawer/cash_balance_panels.h"
#include "ui/drawer/close_cash_box_view.h"
#include "ui/drawer/drawer_balance_main_view.h"
#include "ui/drawer/drawer_balance_page.h"
#include "ui/drawer/drawer_documents.h"
#include "ui/drawer/drawer_filter.h"
#include "ui/drawer/drawer_period.h"
#include "ui/drawer/drawer_user.h"
#include "ui/drawer/previous_cash_balance_pop_up.h"
#include "ui/shared/dialogs/custom_dialog_general.h"
#include "ui/shared/dialogs/date_picker_popup.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/feedback/notification_bar.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/header/page_header.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/tables/number_pagination.h"
#include "ui/shared/tables/sort_icon.h"
#include "ui/till/open_drawer_button.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
// The same strings register the answers and look up the requests, so the two cannot drift apart.
// They are built before main() runs, when no application object exists yet.
const QString balancePath = ServerSession::api("/DrawerBalance/GetBalance");
const QString savePath = ServerSession::api("/DrawerBalance/SaveBalance");
const QString excelPath = ServerSession::api("/DrawerBalance/ReportEXCEL");
const QString closePath = ServerSession::api("/DrawerBalance/CloseCashBox");

// The route is itself a grant, and a role with nothing else still reaches the page. The right to
// open the drawer is left out on purpose: the test that needs it adds it.
QStringList allGrants() {
    return {DrawerBalancePage::route, ActionKeys::DrawerBalance::userFilter,
            ActionKeys::DrawerBalance::documentFilter, ActionKeys::DrawerBalance::pdfExport,
            ActionKeys::DrawerBalance::excelExport};
}

// Starts from the sample payment, so the fields not named here keep the sample's values. A
// negative due stands for change given back: 22.5 paid for a total of 20 leaves -2.5.
QJsonObject payment(const QString &type, double valuePaid, double due, double total) {
    QJsonObject shown = SampleDocuments::payment();
    shown["paymentType"] = type;
    shown["valuePaid"] = valuePaid;
    shown["due"] = due;
    shown["total"] = total;
    return shown;
}

// The cash drawer as a cashier sees it, on a fake server that answers the drawer.
class DrawerScreen : public SignedInScreen {
public:
    // The order matters: opening the page asks for the drawer at once, so both answers are
    // registered before the window is shown and the route is taken. Once it returns, the first
    // load has been waited for and the test can read the view.
    explicit DrawerScreen(FakeServer &server, const QJsonObject &drawer = {},
                          const QStringList &grants = allGrants())
        : SignedInScreen(server, grants) {
        // The bloc is looked up at each call instead of being kept, so this holds no pointer to an
        // instance that may be replaced.
        watch([] { return locator.get<DrawerBalanceBloc>()->runningHandlers(); });
        answer(drawer);
        _server.on("POST", savePath, FakeAnswer::json(200, ""));
        showWindow();
        goTo(DrawerBalancePage::route);
        settle();
    }

    // Today's drawer unless `changes` names the day: a save writes today's.
    void answer(QJsonObject changes) {
        // The parameter is a copy, so filling in the date does not touch the caller's object. A
        // caller that wants another day has to name it each time, in reload() too, or it gets
        // today's drawer.
        if (!changes.contains("date"))
            changes["date"] = Clock::today().startOfDay().toString(Qt::ISODate);
        _server.on("POST", balancePath, FakeAnswer::json(200, SampleDrawer::body(changes)));
    }
    DrawerBalancePage *page() const { return content<DrawerBalancePage>(); }
    // Null while there is no page or the page has no main view, as after a failed load. A load or
    // a change of width class may replace the view, so tests ask for it again after such a step
    // instead of keeping the pointer.
    DrawerBalanceMainView *view() const { return page() ? page()->mainView() : nullptr; }
    // The bodies sent to `path` since the requests were last forgotten, forgetting them.
    QList<QJsonObject> take(const QString &path) {
        // Bodies come back in the order the server recorded them. The clearing is not limited to
        // path: requests to other paths are forgotten too, so a test that needs two paths must
        // read them after separate steps. Called with its result ignored, it discards what came
        // before.
        QList<QJsonObject> bodies;
        for (const FakeRequest &request : _server.requestsTo("POST", path))
            bodies << QJsonDocument::fromJson(request.body).object();
        _server.clearRequests();
        return bodies;
    }
    void reload(const QJsonObject &changes) {
        answer(changes);
        // Sends the event straight to the bloc, so the load does not depend on any button or on
        // what the view holds. The requests of this load are cleared at the end and do not count
        // in the next take().
        locator.get<DrawerBalanceBloc>()->add(
            GetDrawerBalanceEvent(DrawerBalanceBloc::firstPage()));
        settle();
        QTRY_VERIFY(view());
        _server.clearRequests();
    }
    // Settles after the click, so a request set off by it has been answered when this returns. A
    // test that wants to see the state in between has to use QTest::mouseClick itself. With a null
    // button QVERIFY leaves just this helper, and the calling test runs on, marked as failed.
    void click(QAbstractButton *button) {
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
};

// A cell may hold a label, a widget with a label somewhere inside, or no widget at all. The first
// two give the label's text, and the last falls back to the model's own data.
QString cellText(CustomDataTable *table, int row, int column) {
    QWidget *cell = table->indexWidget(table->model()->index(row, column));
    auto *label = qobject_cast<QLabel *>(cell);
    if (!label && cell)
        label = cell->findChild<QLabel *>();
    return label ? label->text() : table->model()->index(row, column).data().toString();
}
} // namespace

// The cash drawer's page against the fake server: the two arrangements, which
// panels a drawer shows, the amounts' checks, the documents with their sorts and
// pages, the filter, the previous balance and the spreadsheet report.
class TestDrawerBalancePage : public QObject {
    Q_OBJECT
private:
    // One server for the whole run, started once. The screens hold a reference to it and are local
    // to their tests, so it outlives them.
    FakeServer _server;

private Q_SLOTS:
    void initTestCase() {
        // Qt Test skips the remaining tests when this slot fails, so a server that cannot start is
        // reported once and not by every test.
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    // Takes away a clock set by a test. It runs after a failed test as well, so a fixed time
    // cannot leak into the next one.
    void cleanup() { Clock::setSource({}); }

    void wideAndNarrowArrangements() {
        DrawerScreen screen(_server);
        QVERIFY(screen.page());
        QCOMPARE(screen.page()->header()->title()->text(), QStringLiteral("Drawer Balance"));
        DrawerBalanceMainView *wide = screen.view();
        QVERIFY(wide);
        // The narrow view is a kind of main view, so the cast tells the two arrangements apart.
        QVERIFY(!qobject_cast<DrawerBalanceMainViewMobile *>(wide));
        // Side by side: the user and the period.
        QCOMPARE(wide->userPanel()->mapTo(wide, QPoint()).y(),
                 wide->period()->mapTo(wide, QPoint()).y());
        DrawerPeriod *period = wide->period();
        // In the wide arrangement the PDF button shares the day's row: its top may lie up to 10
        // pixels lower than the field's, which leaves room for controls of different heights.
        QCOMPARE(period->pdfButton()->mapTo(period, QPoint()).y() > period->dateField()->y() + 10,
                 false);
        QCOMPARE(TableReading::headers(wide->documents()->table()),
                 (QStringList{"Document number", "Date", "Type", "Client ID", "Client name",
                              "Payment type", "Value"}));

        // A resize within the width class keeps the view, and what was typed.
        wide->offset()->missingField()->edit()->setText("7");
        screen.resize(QSize(1200, 800));
        QCoreApplication::processEvents();
        QCOMPARE(screen.view(), wide);
        QCOMPARE(wide->offset()->missingField()->edit()->text(), QStringLiteral("7"));

        // 400 lies in another width class, so the page swaps its view. The pointer to the wide
        // view must not be used from here on.
        screen.resize(QSize(400, 800));
        QTRY_VERIFY(qobject_cast<DrawerBalanceMainViewMobile *>(screen.view()));
        DrawerBalanceMainView *narrow = screen.view();
        // One column: the period under the user, its buttons under its day.
        QVERIFY(narrow->period()->mapTo(narrow, QPoint()).y() >
                narrow->userPanel()->mapTo(narrow, QPoint()).y());
        // The period belongs to its view, so it has to be read again from the narrow one.
        period = narrow->period();
        QTRY_VERIFY(period->pdfButton()->mapTo(period, QPoint()).y() >
                    period->dateField()->mapTo(period, QPoint()).y());
        // Asks whether the table is shown within the view, whatever the state of the window around
        // it.
        QVERIFY(narrow->documents()->table()->isVisibleTo(narrow));
    }

    // The cash block and the offset panel follow the opening amount, the closing
    // and the day's total.
    void panelSelection_data() {
        // The rows follow four rules. The opening panel shows unless the drawer is closed with an
        // amount other than 0. It can be saved while the amount is 0. Closing needs an opened
        // drawer, not yet closed, with a total other than 0. The offset panel shows until the
        // drawer is closed.
        QTest::addColumn<double>("cashBalance");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<double>("total");
        QTest::addColumn<bool>("opening");     // the opening panel is shown
        QTest::addColumn<bool>("openingSave"); // and can be saved
        QTest::addColumn<bool>("close");
        QTest::addColumn<bool>("offset");
        QTest::newRow("not opened") << 0.0 << false << 480.75 << true << true << false << true;
        QTest::newRow("opened") << 150.0 << false << 480.75 << true << false << true << true;
        QTest::newRow("opened, no sales")
            << 150.0 << false << 0.0 << true << false << false << true;
        QTest::newRow("closed") << 150.0 << true << 480.75 << false << false << false << false;
        QTest::newRow("closed, never opened")
            << 0.0 << true << 480.75 << true << true << false << false;
    }
    void panelSelection() {
        QFETCH(double, cashBalance);
        QFETCH(bool, closed);
        QFETCH(double, total);
        QFETCH(bool, opening);
        QFETCH(bool, openingSave);
        QFETCH(bool, close);
        QFETCH(bool, offset);
        DrawerScreen screen(_server,
                            {{"cashBalance", cashBalance}, {"isClosed", closed}, {"total", total}});
        DrawerBalanceMainView *view = screen.view();
        QVERIFY(view);
        QCOMPARE(view->cashBalance() != nullptr, opening);
        // A panel that is not shown is null, so its parts are read just when it is expected. What
        // cannot be saved has no Save button at all, while its field stays and is disabled.
        if (opening) {
            QCOMPARE(view->cashBalance()->saveButton() != nullptr, openingSave);
            QCOMPARE(view->cashBalance()->field()->edit()->isEnabled(), openingSave);
        }
        QCOMPARE(view->closeButton() != nullptr, close);
        QCOMPARE(view->offset() != nullptr, offset);
    }

    // Every write names the drawer it acts on, its day and its user, and the
    // server writes the drawer it showed: another user's drawer (shown to a
    // role that chooses users) and an earlier day's open drawer offer their
    // writes; a day to come offers none.
    void writesOfferedWhereTheyLand_data() {
        QTest::addColumn<bool>("own");
        // Counts backwards from today, so -1 is tomorrow.
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<double>("cashBalance");
        QTest::addColumn<bool>("saves");
        QTest::newRow("own, today, not opened") << true << 0 << 0.0 << true;
        QTest::newRow("own, today, opened") << true << 0 << 150.0 << true;
        QTest::newRow("own, earlier day, not opened") << true << 3 << 0.0 << true;
        QTest::newRow("own, earlier day, opened") << true << 1 << 150.0 << true;
        QTest::newRow("another's, today, not opened") << false << 0 << 0.0 << true;
        QTest::newRow("another's, today, opened") << false << 0 << 150.0 << true;
        QTest::newRow("another's, earlier day") << false << 2 << 150.0 << true;
        QTest::newRow("own, a day to come") << true << -1 << 150.0 << false;
        QTest::newRow("another's, a day to come") << false << -1 << 0.0 << false;
    }
    void writesOfferedWhereTheyLand() {
        QFETCH(bool, own);
        QFETCH(int, daysAgo);
        QFETCH(double, cashBalance);
        QFETCH(bool, saves);
        QJsonObject cashier = SampleRecords::user();
        // The other user is named both as the drawer's user and as the selected one; the saved
        // body is later held against this id.
        if (!own) {
            cashier["id"] = "u-2";
            cashier["userName"] = "jorge";
        }
        const QDate day = Clock::today().addDays(-daysAgo);
        DrawerScreen screen(_server, {{"user", cashier},
                                      {"selectedUser", cashier["id"]},
                                      {"date", day.startOfDay().toString(Qt::ISODate)},
                                      {"cashBalance", cashBalance},
                                      {"total", 480.75}});
        DrawerBalanceMainView *view = screen.view();
        QVERIFY(view);
        QVERIFY(view->cashBalance());
        // Opening and closing exclude each other: an amount of 0 offers the opening's Save, any
        // other amount offers the close, and a day to come offers neither.
        QCOMPARE(view->cashBalance()->saveButton() != nullptr, saves && cashBalance == 0);
        QCOMPARE(view->cashBalance()->field()->edit()->isEnabled(), saves && cashBalance == 0);
        QCOMPARE(view->closeButton() != nullptr, saves && cashBalance != 0);
        QVERIFY(view->offset());
        QCOMPARE(view->offset()->saveMissingButton() != nullptr, saves);
        QCOMPARE(view->offset()->saveLeftOverButton() != nullptr, saves);
        QCOMPARE(view->offset()->missingField()->edit()->isEnabled(), saves);
        QCOMPARE(view->offset()->leftOverField()->edit()->isEnabled(), saves);
        // The amounts are shown all the same.
        QCOMPARE(view->cashBalance()->field()->text(), cashBalance == 0 ? "0" : "150");
        if (!saves)
            return;

        // A save names the drawer shown.
        screen.take(savePath);
        // Nothing was typed: the save goes out with the amounts as loaded, and what matters here
        // is the drawer it names.
        screen.click(view->offset()->saveMissingButton());
        const QList<QJsonObject> saved = screen.take(savePath);
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.first().value("selectedUser").toString(), cashier["id"].toString());
        // The dates are compared without their time, so the check does not depend on how the time
        // of day is written.
        QCOMPARE(QDateTime::fromString(saved.first().value("date").toString(), Qt::ISODate).date(),
                 day);
        // A drawer not yet opened has no close button, so the second half applies to the opened
        // rows alone.
        if (cashBalance == 0)
            return;
        // So does a close.
        _server.on("POST", closePath, FakeAnswer::json(200, ""));
        // Brings the page back to the same drawer after the save. The date has to be repeated,
        // because answer() would otherwise put today's in its place.
        screen.reload({{"user", cashier},
                       {"selectedUser", cashier["id"]},
                       {"date", day.startOfDay().toString(Qt::ISODate)},
                       {"cashBalance", cashBalance},
                       {"total", 480.75}});
        // The view is read again here, since the reload may have replaced the one used above.
        screen.click(screen.view()->closeButton());
        CloseCashBoxView *asked = SignedInScreen::dialogView<CloseCashBoxView>();
        QVERIFY(asked);
        SignedInScreen::type(asked->countedField()->edit(), QStringLiteral("230.50"));
        // The click goes straight to the dialog's button; settle() then waits for the request it
        // sets off.
        QTest::mouseClick(asked->closeButton(), Qt::LeftButton);
        screen.settle();
        const QList<QJsonObject> closed = screen.take(closePath);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.first().value("selectedUser").toString(), cashier["id"].toString());
        QCOMPARE(QDateTime::fromString(closed.first().value("date").toString(), Qt::ISODate).date(),
                 day);
    }

    // Save sends only amounts that read as decimals; any other text shows the
    // field's message and sends nothing (never a 0 in its place).
    void amounts_data() {
        // A save sends the three amounts together, so the expected body holds the typed one beside
        // the loaded ones. Typing 25.5 as opening gives balance 25.5 with missing 1 and leftOver 2
        // as loaded.
        QTest::addColumn<QString>("field"); // "opening", "missing" or "leftOver"
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sent"); // the body, or empty for none
        QTest::addColumn<QString>("message");
        QTest::newRow("opening") << "opening"
                                 << "25.5"
                                 << R"({"balance":25.5,"missing":1.0,"leftOver":2.0})"
                                 << "";
        QTest::newRow("opening 0") << "opening"
                                   << "0"
                                   << R"({"balance":0.0,"missing":1.0,"leftOver":2.0})"
                                   << "";
        QTest::newRow("opening empty") << "opening"
                                       << ""
                                       << ""
                                       << "Required: Cash box opening";
        QTest::newRow("opening 1.2.3") << "opening"
                                       << "1.2.3"
                                       << ""
                                       << "Enter a valid number";
        QTest::newRow("opening lone point") << "opening"
                                            << "."
                                            << ""
                                            << "Enter a valid number";
        // A comma is the decimal point; a minus or letters are kept in the
        // field and refused there, never dropped.
        QTest::newRow("opening comma") << "opening"
                                       << "2,50"
                                       << R"({"balance":2.5,"missing":1.0,"leftOver":2.0})"
                                       << "";
        QTest::newRow("opening negative") << "opening"
                                          << "-20"
                                          << ""
                                          << "Enter 0 or more";
        QTest::newRow("opening letters") << "opening"
                                         << "abc"
                                         << ""
                                         << "Enter a valid number";
        QTest::newRow("missing comma") << "missing"
                                       << "0,75"
                                       << R"({"balance":0.0,"missing":0.75,"leftOver":2.0})"
                                       << "";
        QTest::newRow("missing") << "missing"
                                 << "3.25"
                                 << R"({"balance":0.0,"missing":3.25,"leftOver":2.0})"
                                 << "";
        QTest::newRow("missing 1.2.3") << "missing"
                                       << "1.2.3"
                                       << ""
                                       << "Enter a valid number";
        QTest::newRow("left over empty") << "leftOver"
                                         << ""
                                         << ""
                                         << "Required: Left over";
    }
    void amounts() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, sent);
        QFETCH(QString, message);
        DrawerScreen screen(_server, {{"cashBalance", 0.0}, {"missing", 1.0}, {"leftOver", 2.0}});
        DrawerBalanceMainView *view = screen.view();
        QVERIFY(view);
        // Any value other than "opening" and "missing" falls to the left over field, so a misspelt
        // row would test that one without notice.
        FormTextField *typed = field == "opening"   ? view->cashBalance()->field()
                               : field == "missing" ? view->offset()->missingField()
                                                    : view->offset()->leftOverField();
        // Both offset amounts are saved with the left over button here; the missing amount's own
        // button is used in writesOfferedWhereTheyLand().
        QPushButton *save = field == "opening" ? view->cashBalance()->saveButton()
                                               : view->offset()->saveLeftOverButton();
        typed->edit()->clear();
        SignedInScreen::type(typed->edit(), text);
        // The field must hold the text exactly as typed. A field that filtered keys would turn -20
        // into 20, and the check of the message below would then test another text.
        QCOMPARE(typed->edit()->text(), text);
        screen.take(savePath);
        // A save that went out reloads the page, which may replace its panels.
        const QPointer<CashBalance> opening = view->cashBalance();
        screen.click(save);
        // An opening amount is kept once saved: it is confirmed first.
        if (CustomDialogGeneral *confirmation = opening ? opening->confirmation() : nullptr) {
            // The dialog appears for an opening amount that reads as a number other than 0, such
            // as 25.5 or 2,50. A 0 is saved directly, and a refused text does not get this far.
            QVERIFY(field == "opening");
            // The question is built on the widget also used for deleting, so its accepting button
            // is deleteButton().
            screen.click(confirmation->findChild<DeleteConfirmation *>()->deleteButton());
        }
        const QList<QJsonObject> bodies = screen.take(savePath);
        if (sent.isEmpty()) {
            QCOMPARE(bodies.size(), 0);
            // A refused save loads nothing, so typed and save still point to living widgets. In
            // the other branch the page may have been rebuilt, which is why only the sent body is
            // read there.
            QCOMPARE(typed->message(), std::optional<QString>(message));
            QVERIFY(save->isEnabled());
        } else {
            QCOMPARE(bodies.size(), 1);
            // The amounts, and the drawer they are for: today's, the user's.
            QJsonObject body = bodies.first();
            // take() removes the date and the user once they are checked, so the comparison of the
            // rest is exact: a further field in the body would fail it.
            QCOMPARE(QDateTime::fromString(body.take("date").toString(), Qt::ISODate).date(),
                     Clock::today());
            QCOMPARE(body.take("selectedUser").toString(), SampleRecords::user()["id"].toString());
            QCOMPARE(body, QJsonDocument::fromJson(sent.toUtf8()).object());
        }
    }

    // An opening amount other than 0 cannot be changed once saved: Save asks
    // first, naming the amount, and Cancel leaves the field as it was typed.
    void anOpeningAmountIsConfirmedFirst() {
        DrawerScreen screen(_server, {{"cashBalance", 0.0}, {"missing", 1.0}, {"leftOver", 2.0}});
        CashBalance *opening = screen.view()->cashBalance();
        opening->field()->edit()->clear();
        SignedInScreen::type(opening->field()->edit(), QStringLiteral("20"));
        screen.take(savePath);

        screen.click(opening->saveButton());
        // Turns null once the dialog is destroyed, which is how the end of the cancelled question
        // is seen below.
        QPointer<CustomDialogGeneral> confirmation = opening->confirmation();
        QVERIFY(confirmation);
        auto *body = confirmation->findChild<DeleteConfirmation *>();
        QCOMPARE(body->message()->text(),
                 QStringLiteral("Open the cash box with $ 20.00? Once saved, the opening amount "
                                "cannot be changed."));
        // Looks between the question and its answer: the click on Save alone must not have sent
        // the amount.
        QVERIFY(screen.take(savePath).isEmpty());
        screen.click(body->cancelButton());
        QTRY_VERIFY(!confirmation);
        QVERIFY(screen.take(savePath).isEmpty());
        QCOMPARE(opening->field()->text(), QStringLiteral("20"));
        QVERIFY(opening->saveButton()->isEnabled());

        // The second Save has to ask again. This is a new dialog, so confirmation() is read anew
        // instead of using the pointer from before.
        screen.click(opening->saveButton());
        QVERIFY(opening->confirmation());
        screen.click(opening->confirmation()->findChild<DeleteConfirmation *>()->deleteButton());
        const QList<QJsonObject> bodies = screen.take(savePath);
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(bodies.first().value("balance").toDouble(), 20.0);
    }

    // Closing asks first, naming the cash the drawer should hold (150.00 +
    // 80.50 - 12.25), and takes the cash counted with a point or a comma; a
    // text that is no amount stays on the field with its message, and
    // nothing is sent.
    void closingAsksForTheCashCounted_data() {
        QTest::addColumn<QString>("typed");
        // QJsonValue also has an undefined state, apart from null, so a row can say that no
        // request goes out without needing a column of its own.
        QTest::addColumn<QJsonValue>("counted"); // sent; undefined when nothing is
        QTest::newRow("point") << "218.25" << QJsonValue(218.25);
        QTest::newRow("comma") << "218,2" << QJsonValue(218.2);
        QTest::newRow("blanks around") << " 300 " << QJsonValue(300.0);
        QTest::newRow("words") << "doscientos" << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("empty") << "" << QJsonValue(QJsonValue::Undefined);
        // A text with both a point and a comma is refused as a whole, since either could be the
        // decimal sign.
        QTest::newRow("thousands and decimals") << "1.218,25" << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("a fraction of a cent") << "218.255" << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("negative") << "-5" << QJsonValue(QJsonValue::Undefined);
    }
    void closingAsksForTheCashCounted() {
        QFETCH(QString, typed);
        QFETCH(QJsonValue, counted);
        // An earlier day still open: the close names the day it closes.
        DrawerScreen screen(_server, {{"drawerBalanceRefunds",
                                       QJsonArray{QJsonObject{{"paymentCode", "Cash"},
                                                              {"description", "Cash refund"},
                                                              {"value", 12.25}}}},
                                      {"date", "2026-11-05T00:00:00"}});
        _server.on("POST", closePath, FakeAnswer::json(200, ""));
        screen.click(screen.view()->closeButton());
        CloseCashBoxView *asked = SignedInScreen::dialogView<CloseCashBoxView>();
        QVERIFY(asked);
        QCOMPARE(asked->message()->text(),
                 QStringLiteral("Close the cash box of 05/11/2026? The drawer should hold "
                                "$ 218.25."));
        // Opening the question is no request to close; this empties the record so that the next
        // take() holds what the dialog's button sent.
        screen.take(closePath);
        SignedInScreen::type(asked->countedField()->edit(), typed);
        QTest::mouseClick(asked->closeButton(), Qt::LeftButton);
        screen.settle();
        const QList<QJsonObject> bodies = screen.take(closePath);
        if (counted.isUndefined()) {
            QCOMPARE(bodies.size(), 0);
            // The refusal leaves the same dialog open with the typed text, so the user can correct
            // it there.
            QCOMPARE(SignedInScreen::dialogView<CloseCashBoxView>(), asked);
            QCOMPARE(asked->countedField()->message(),
                     std::optional<QString>(
                         QStringLiteral("Enter the cash you counted, such as 29.87 or 29,87")));
            QTest::mouseClick(asked->cancelButton(), Qt::LeftButton);
            QTRY_VERIFY(!SignedInScreen::dialog());
            // Cancel must not send anything either, and the drawer stays open with its close
            // button ready for another try.
            QCOMPARE(screen.take(closePath).size(), 0);
            QVERIFY(screen.view()->closeButton()->isEnabled());
            return;
        }
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(bodies.first().value("countedCash"), counted);
        QTRY_VERIFY(screen.bars().contains("Cash box closed"));
    }

    // A Save stays disabled while its request is out, and comes back when it fails.
    void saveIsDisabledWhileItsRequestIsOut() {
        // With an opening amount of 0 the save goes out without a question, so the click below
        // leads straight to the request.
        DrawerScreen screen(_server, {{"cashBalance", 0.0}});
        // The delay keeps the request out long enough to look at the button, and status 422 makes
        // the save fail without a reload.
        FakeAnswer slow = FakeAnswer::json(422, "");
        slow.delayMs = 300;
        _server.on("POST", savePath, slow);
        QPushButton *save = screen.view()->cashBalance()->saveButton();
        // Clicked directly because screen.click() waits for the answer, and the disabled state
        // would be over by then.
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(!save->isEnabled());
        screen.settle();
        // Everything is read again through the view instead of through save, which the page may
        // have replaced meanwhile.
        QTRY_VERIFY(screen.view() && screen.view()->cashBalance()->saveButton()->isEnabled());
        QTRY_VERIFY(screen.bars().contains("The cash box could not be saved"));
    }

    // A payment line shows what was paid, or the document's total when change was given.
    void documentPaymentLines() {
        // The card paid 22.5 and got 2.5 back on a total of 20, so its line shows 20.00 and not
        // 22.50. The cash line paid exactly 20, so both lines read the same.
        QJsonObject document = SampleDocuments::invoiceHeader();
        document["payments"] =
            QJsonArray{payment("CreditCard", 22.5, -2.5, 20), payment("Cash", 20, 0, 20)};
        QJsonObject bare = SampleDocuments::invoiceHeader();
        // A document without the payments field must give empty cells instead of failing.
        bare.remove("payments");
        DrawerScreen screen(_server, {{"documents", QJsonArray{document, bare}}});
        CustomDataTable *table = screen.view()->documents()->table();
        QCOMPARE(cellText(table, 0, 5), QStringLiteral("Credit card\nCash"));
        QCOMPARE(cellText(table, 0, 6), QStringLiteral("$ 20.00\n$ 20.00"));
        QCOMPARE(cellText(table, 1, 5), QString());
        QCOMPARE(table->model()->index(0, 2).data().toString(), QStringLiteral("Invoice"));
    }

    // The takings by payment type read in the user's language, code and
    // description both: never the server's "CreditCard" in a Spanish screen.
    void takingsByTypeReadInTheUsersLanguage() {
        // The texts are made when the page is built, so Spanish is set just for the constructor.
        // English comes back before the first check, because a failing check would leave the test
        // and keep Spanish for those after it.
        Localization::instance().init(nullptr, QStringLiteral("es"));
        DrawerScreen screen(_server, {{"drawerBalancePayments",
                                       QJsonArray{QJsonObject{{"paymentCode", "CreditCard"},
                                                              {"description", "CreditCard"},
                                                              {"value", 12.5}},
                                                  QJsonObject{{"paymentCode", "VALE-01"},
                                                              {"description", "Vale de consumo"},
                                                              {"value", 3.25}}}}});
        Localization::instance().init(nullptr, QStringLiteral("en"));
        QVERIFY(screen.view());
        auto *box = screen.view()->findChild<QFrame *>(QStringLiteral("DrawerDocumentPayments"));
        QVERIFY(box);
        QStringList texts;
        for (const QLabel *label : box->findChildren<QLabel *>())
            texts << label->text();
        // The code and the description both arrive as CreditCard, so the translated name has to
        // appear exactly twice. The joined texts are printed when it does not.
        QVERIFY2(texts.count(QStringLiteral("Tarjeta de crédito")) == 2,
                 qPrintable(texts.join('|')));
        QVERIFY(!texts.contains(QStringLiteral("CreditCard")));
        // What the program does not know is shown as the server wrote it.
        QVERIFY(texts.contains(QStringLiteral("VALE-01")));
        QVERIFY(texts.contains(QStringLiteral("Vale de consumo")));
    }

    // The sort controls of both columns show one sort and ask for page 1.
    void sortRequests_data() {
        // A click goes from unsorted to descending, to ascending and back to unsorted, which is
        // sent as null. The direction goes out as both orderBy and orderType. Column 2 leaves
        // paymentOrder as it was, and column 5 sends the direction there too.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("orderBy");
        QTest::addColumn<QString>("orderType");
        QTest::addColumn<SortIcon::Kind>("shown");
        QTest::addColumn<QJsonValue>("sentOrder");
        QTest::addColumn<QJsonValue>("sentPaymentOrder");
        const QJsonValue null(QJsonValue::Null);
        QTest::newRow("type, to descending")
            << 2 << ""
            << "" << SortIcon::Kind::Unsorted << QJsonValue("desc") << QJsonValue("kept");
        // These rows start from a direction held in orderBy. The later row with "Code" shows that
        // any other word there counts as unsorted, whatever orderType says, and the one with "ASC"
        // shows that orderType's capitals do not matter.
        QTest::newRow("type, to ascending")
            << 2 << "desc"
            << "desc" << SortIcon::Kind::Descending << QJsonValue("asc") << QJsonValue("kept");
        QTest::newRow("type, to unsorted")
            << 2 << "asc"
            << "ASC" << SortIcon::Kind::Ascending << null << QJsonValue("kept");
        QTest::newRow("payment, to descending")
            << 5 << "Code"
            << "desc" << SortIcon::Kind::Unsorted << QJsonValue("desc") << QJsonValue("desc");
        QTest::newRow("payment, to ascending")
            << 5 << "desc"
            << "desc" << SortIcon::Kind::Descending << QJsonValue("asc") << QJsonValue("asc");
        QTest::newRow("payment, to unsorted") << 5 << "asc"
                                              << "asc" << SortIcon::Kind::Ascending << null << null;
    }
    void sortRequests() {
        QFETCH(int, column);
        QFETCH(QString, orderBy);
        QFETCH(QString, orderType);
        QFETCH(SortIcon::Kind, shown);
        QFETCH(QJsonValue, sentOrder);
        QFETCH(QJsonValue, sentPaymentOrder);
        // The sample's whole metadata is taken and edited, so the fields not set here keep their
        // sample values.
        QJsonObject metadata = SampleDrawer::drawer().value("metadata").toObject();
        metadata["orderBy"] = orderBy;
        metadata["orderType"] = orderType;
        // The drawer stands on page 2, so the page 1 in the request proves that sorting goes back
        // to the start.
        metadata["currentPage"] = 2;
        DrawerScreen screen(_server, {{"metadata", metadata},
                                      {"paymentOrder", "kept"},
                                      {"documentType", "IN"},
                                      {"date", "2026-11-05T00:00:00"}});
        CustomDataTable *table = screen.view()->documents()->table();
        QCOMPARE(table->sortIcon(2)->kind(), shown);
        QCOMPARE(table->sortIcon(5)->kind(), shown);
        // Discards the request of the first load, which went to the same path as the one the click
        // sends.
        screen.take(balancePath);
        screen.click(table->sortIcon(column));
        const QList<QJsonObject> sent = screen.take(balancePath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().value("page"), QJsonValue(1));
        QCOMPARE(sent.first().value("orderBy"), sentOrder);
        QCOMPARE(sent.first().value("orderType"), sentOrder);
        QCOMPARE(sent.first().value("paymentOrder"), sentPaymentOrder);
        // The day goes out with milliseconds although it came without them, and the comparison is
        // by exact text.
        QCOMPARE(sent.first().value("date"), QJsonValue("2026-11-05T00:00:00.000"));
        QCOMPARE(sent.first().value("documentType"), QJsonValue("IN"));
        // No user chosen since the load.
        QCOMPARE(sent.first().value("selectedUser"), QJsonValue(QJsonValue::Null));
    }

    // Search sends the view's chosen user; the page controls, Apply and the
    // reports send the drawer's.
    void searchPagesAndFilter() {
        QJsonObject metadata = SampleDrawer::drawer().value("metadata").toObject();
        // The next button needs a page to go to, so the sample is given three pages and a
        // following one.
        metadata["totalPages"] = 3;
        metadata["totalCount"] = 12;
        metadata["hasNext"] = true;
        metadata["orderBy"] = "desc";
        metadata["orderType"] = "desc";
        DrawerScreen screen(
            _server,
            {{"metadata", metadata},
             {"paymentType", "Cash"},
             {"drawerBalanceUsers",
              QJsonArray{QJsonObject{{"userId", "u-1"}, {"userName", "ana"}, {"name", "Ana"}},
                         QJsonObject{{"userId", "u-2"}, {"userName", "luis"}, {"name", "Luis"}}}}});
        DrawerBalanceMainView *view = screen.view();
        // The grants include the user filter, so the panel is the one with the picker.
        auto *users = qobject_cast<DrawerUserAdmin *>(view->userPanel());
        QVERIFY(users);
        QCOMPARE(users->picker()->currentText(), QStringLiteral("Ana"));

        screen.take(balancePath);
        screen.click(view->period()->searchButton());
        QList<QJsonObject> sent = screen.take(balancePath);
        QCOMPARE(sent.size(), 1);
        // Search starts over: no user was chosen in this view, so none is sent, and the sort is
        // dropped, while the payment filter in force stays.
        QCOMPARE(sent.first().value("selectedUser"), QJsonValue(QJsonValue::Null));
        QCOMPARE(sent.first().value("orderBy"), QJsonValue(QJsonValue::Null));
        QCOMPARE(sent.first().value("paymentType"), QJsonValue("Cash"));

        // The view is read again because the search has loaded the drawer anew. Paging keeps the
        // sort and names the drawer's own user, u-1, where Search sent null.
        screen.click(screen.view()->documents()->pagination()->nextButton());
        sent = screen.take(balancePath);
        QCOMPARE(sent.first().value("page"), QJsonValue(2));
        QCOMPARE(sent.first().value("orderBy"), QJsonValue("desc"));
        QCOMPARE(sent.first().value("selectedUser"), QJsonValue("u-1"));

        // Choosing a user loads nothing; Search then asks for that user.
        users = qobject_cast<DrawerUserAdmin *>(screen.view()->userPanel());
        users->picker()->setCurrentIndex(1);
        // Setting the index from code does not emit activated(), which a combo box sends for a
        // user's choice, so the test emits it itself.
        Q_EMIT users->picker()->activated(1);
        QTRY_COMPARE(screen.view()->chosenUser(), std::optional<QString>("u-2"));
        screen.settle();
        // Waiting comes first: a request set off late by the choice would otherwise be missed by
        // this check.
        QCOMPARE(screen.take(balancePath).size(), 0);
        QTRY_VERIFY(screen.view()->period());
        screen.click(screen.view()->period()->searchButton());
        sent = screen.take(balancePath);
        QCOMPARE(sent.first().value("selectedUser"), QJsonValue("u-2"));

        // Apply with nothing chosen removes the filters in force.
        screen.reload({{"metadata", metadata}, {"paymentType", "Cash"}, {"documentType", "IN"}});
        screen.click(screen.view()->period()->filterButton());
        auto *filter = SignedInScreen::dialogView<DrawerFilter>();
        QVERIFY(filter);
        // The dialog opens with nothing chosen although IN is in force. That is why Apply without
        // a choice clears both filters, while the sort below is kept.
        QCOMPARE(filter->documentType()->currentIndex(), -1);
        screen.click(filter->applyButton());
        sent = screen.take(balancePath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().value("paymentType"), QJsonValue(QJsonValue::Null));
        QCOMPARE(sent.first().value("documentType"), QJsonValue(QJsonValue::Null));
        QCOMPARE(sent.first().value("orderType"), QJsonValue("desc"));
    }

    void previousBalancePopUp_data() {
        // The notice needs both a drawer not yet opened, with a balance of 0, and an earlier
        // amount above 0. An amount of 0 or less before gives none.
        QTest::addColumn<double>("cashBalance");
        QTest::addColumn<double>("previous");
        QTest::addColumn<bool>("opens");
        QTest::newRow("not opened") << 0.0 << 20.0 << true;
        QTest::newRow("opened") << 150.0 << 20.0 << false;
        QTest::newRow("nothing before") << 0.0 << 0.0 << false;
        QTest::newRow("negative before") << 0.0 << -5.0 << false;
    }
    void previousBalancePopUp() {
        QFETCH(double, cashBalance);
        QFETCH(double, previous);
        QFETCH(bool, opens);
        DrawerScreen screen(_server,
                            {{"cashBalance", cashBalance}, {"previousCashBalance", previous}});
        // The notice comes up with the load, without a click, so it is looked for as soon as the
        // screen has settled.
        auto *popUp = SignedInScreen::dialogView<PreviousCashBalancePopUp>();
        QCOMPARE(popUp != nullptr, opens);
        if (!popUp)
            return;
        // The text can be fixed at 20.00 because the single row that opens the notice has that
        // amount.
        QCOMPARE(popUp->findChild<QLabel *>("previousBalanceText")->text(),
                 QStringLiteral("Cash left at the last closing: $ 20.00"));
        QTest::mouseClick(popUp->acceptButton(), Qt::LeftButton);
        QTRY_VERIFY(!SignedInScreen::dialogView<PreviousCashBalancePopUp>());
    }

    // The spreadsheet goes to the downloads folder under a zero-padded name,
    // never over another file; a failed write says so.
    void spreadsheetReport() {
        // Fixes the time before the page is built. 9:07 shows the padding in the name, 09_07, and
        // a clock that stands still makes the second report ask for the same name. cleanup() takes
        // the clock away again.
        Clock::setSource([] { return QDateTime(QDate(2026, 11, 5), QTime(9, 7)); });
        QTemporaryDir folder;
        DrawerScreen screen(_server);
        screen.page()->setDownloadsFolder(folder.path());
        // The server sends the sheet as base64 text inside a JSON string. The file has to hold the
        // decoded bytes, which is checked further down.
        _server.on("POST", excelPath,
                   FakeAnswer::json(200, "\"" + QByteArray("PK sheet").toBase64() + "\""));
        screen.click(screen.view()->period()->excelButton());
        const QString name = folder.filePath("Drawer Balance_20261105_09_07.xlsx");
        // The file is written some time after the click, once the answer has come, so the test
        // waits for it.
        QTRY_VERIFY(QFile::exists(name));
        // Where it went, until the user has read it.
        const QString saved = "Drawer Balance_20261105_09_07.xlsx was saved in the folder " +
                              QDir::toNativeSeparators(folder.path());
        QTRY_VERIFY(screen.bars().contains(saved));
        // Other bars may stand in the window too, so just the one with this text is held to
        // staying until it is read.
        for (NotificationBar *bar : NotificationBar::barsOf(screen.window())) {
            if (bar->text() == saved)
                QVERIFY(bar->isLasting());
        }
        // The clock has not moved, so the name is already taken, and the second report has to go
        // to the same name with (1) added.
        screen.click(screen.view()->period()->excelButton());
        QTRY_VERIFY(QFile::exists(folder.filePath("Drawer Balance_20261105_09_07 (1).xlsx")));
        QFile first(name);
        QVERIFY(first.open(QIODevice::ReadOnly));
        QCOMPARE(first.readAll(), QByteArray("PK sheet"));

        // An ordinary file takes the folder's place. No file can be created beneath it, whatever
        // rights the user running the tests has, so the write fails reliably.
        QFile blocker(folder.filePath("blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        screen.page()->setDownloadsFolder(blocker.fileName());
        screen.click(screen.view()->period()->excelButton());
        QTRY_VERIFY(
            screen.bars().contains("The document could not be saved in the downloads folder"));
    }

    // Cancelling the picker keeps the day shown and used; a picked day is used
    // by Search without loading anything before it.
    void datePicker() {
        DrawerScreen screen(_server, {{"date", "2026-11-05T00:00:00"}});
        DrawerPeriod *period = screen.view()->period();
        QCOMPARE(period->dateField()->text(), QStringLiteral("05/11/2026"));
        QTest::mouseClick(period->dateField(), Qt::LeftButton);
        DatePickerPopup *picker = nullptr;
        // The picker may be the active popup or a child of the page's window, so both places are
        // tried. The assignment stands inside the condition because QTRY_VERIFY evaluates it again
        // until it finds one, and picker then holds the result.
        QTRY_VERIFY(
            (picker = QApplication::activePopupWidget()
                          ? qobject_cast<DatePickerPopup *>(QApplication::activePopupWidget())
                          : period->window()->findChild<DatePickerPopup *>()));
        QTest::mouseClick(picker->cancelButton(), Qt::LeftButton);
        QCOMPARE(period->dateField()->text(), QStringLiteral("05/11/2026"));
        screen.take(balancePath);
        // Chooses the day directly, without going through the popup.
        period->pick(QDate(2026, 11, 3));
        QCOMPARE(period->dateField()->text(), QStringLiteral("03/11/2026"));
        // Picking changes the shown day alone; the load waits for Search.
        QCOMPARE(screen.take(balancePath).size(), 0);
        screen.click(period->searchButton());
        const QList<QJsonObject> sent = screen.take(balancePath);
        // Compares the start of the text, so a fraction of a second after it makes no difference.
        QVERIFY(sent.first().value("date").toString().startsWith("2026-11-03T00:00:00"));
    }

    // A first load that fails says so instead of showing an empty day.
    void failedFirstLoad() {
        // This answer stays on the shared server after the test. It does not reach later ones,
        // because DrawerScreen registers its own answer for the same path before it opens the
        // page.
        _server.on("POST", balancePath, FakeAnswer::json(500, ""));
        SignedInScreen *screen = nullptr;
        // DrawerScreen cannot be used here: its constructor registers a good drawer and would
        // replace the failing answer. This screen takes the same steps without registering
        // anything.
        struct FailingScreen : SignedInScreen {
            explicit FailingScreen(FakeServer &server)
                : SignedInScreen(server, allGrants()) {
                watch([] { return locator.get<DrawerBalanceBloc>()->runningHandlers(); });
                showWindow();
                goTo(DrawerBalancePage::route);
                settle();
            }
            DrawerBalancePage *page() const { return content<DrawerBalancePage>(); }
        } failing(_server);
        screen = &failing;
        // The page itself has to be there in spite of the failure, with the message in place of
        // the main view.
        QTRY_VERIFY(failing.page() && failing.page()->failure());
        QCOMPARE(failing.page()->failure()->text(),
                 QStringLiteral("The cash drawer could not be loaded"));
        // Without a main view no amounts can be read or saved for a day that was never loaded.
        QVERIFY(!failing.page()->mainView());
        QTRY_VERIFY(screen->bars().contains("The cash drawer could not be loaded"));
    }

    // Without their grants there is no filter, PDF or spreadsheet button; Search stays.
    void buttonsFollowTheGrants() {
        // The single grant is the route, which is needed to reach the page at all.
        DrawerScreen screen(_server, {}, {DrawerBalancePage::route});
        DrawerPeriod *period = screen.view()->period();
        // The buttons that lack a grant are not created, so their accessors return null instead of
        // a disabled button.
        QVERIFY(!period->filterButton());
        QVERIFY(!period->pdfButton());
        QVERIFY(!period->excelButton());
        QVERIFY(period->searchButton()->isVisible());
        QVERIFY(qobject_cast<DrawerUser *>(screen.view()->userPanel()));
        // The right to open the drawer is separate from the others and is missing here, so the
        // page has no such button either.
        QVERIFY(!screen.page()->findChild<OpenDrawerButton *>());
    }

    // "Open drawer" is offered to a role that grants it; the drawer opens once
    // the server logged it.
    void openDrawerWithItsRight() {
        // allGrants() does not include this right, so it is added to the list made for this
        // screen.
        DrawerScreen screen(_server, {}, allGrants() << ActionKeys::DrawerBalance::openDrawer);
        // Listens in place of a receipt printer and counts the opening pulses it receives.
        RawPrinter printer;
        TillSettings till;
        till.drawerEnabled = true;
        till.host = QStringLiteral("127.0.0.1");
        // The port is known once the printer exists, so the settings are filled in after it and
        // saved before the click that uses them.
        till.port = printer.port();
        TestContext::of(locator).cashDrawer.save(till);
        // The click first asks the server to log the opening. Without this answer the drawer would
        // stay shut and no pulse would arrive.
        _server.on("POST", ServerSession::api("/DrawerBalance/OpenDrawer"),
                   FakeAnswer::json(200, ""));
        auto *open = screen.page()->findChild<OpenDrawerButton *>(QStringLiteral("openDrawer"));
        QVERIFY(open);
        QCOMPARE(open->text(), QStringLiteral("Open drawer"));
        screen.click(open);
        // The pulse travels over a socket after the server has answered, so the count is awaited
        // and not read at once.
        QTRY_COMPARE(printer.pulses(), 1);
        QTRY_VERIFY(screen.bars().contains("The cash drawer was opened."));
    }
};

// Supplies main() with the QApplication the pages need, and the moc output is included below
// because the test class is declared in this source file.
QTEST_MAIN(TestDrawerBalancePage)
#include "tst_drawer_balance_page.moc"
