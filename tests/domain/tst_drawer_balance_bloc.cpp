/*
 * Drives the drawer balance bloc against a fake server and compares the states and UI calls it
 * records with expected lists of words. A test first sets the answer for a path, then adds an
 * event, lets the recorder settle and reads what was recorded, so the answer has to be in place
 * before the event. Expected lists hold the state word and the cash balance together, which checks
 * order and data in one comparison. The last tests need no bloc: they check box totals, report
 * names and files written to a temporary folder.
 */
#include "bloc_recorder.h"
#include "sample_drawer.h"
#include "server_session.h"

#include "domain/drawer/drawer_balance_bloc.h"
#include "platform/localization/localization.h"
#include "platform/localization/translations_helper.h"
#include "platform/registry/locator.h"
#include "records/drawer/cash_income_model.h"
#include "records/drawer/drawer_report_labels.h"
#include "records/drawer/refund_model.h"
#include "ui/drawer/drawer_report_file.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// One word per state: "Loading", "Shown", "Failed", "Previous", "Filter", or
// "Pdf(<bytes>)" / "Excel(<bytes>)"; then the cash balance shown.
QString describe(const DrawerBalanceBloc::StatePtr &state) {
    using Status = DrawerBalanceStates::Status;
    // Stays empty for a status without a case below, so such a state would read as ":150" and
    // match no expected list.
    QString word;
    switch (state->status) {
    case Status::shown:
        word = "Shown";
        break;
    case Status::loading:
        word = "Loading";
        break;
    case Status::loadFailed:
        word = "Failed";
        break;
    case Status::previousBalance:
        word = "Previous";
        break;
    case Status::showFilter:
        word = "Filter";
        break;
    case Status::reportPdf:
    case Status::reportExcel:
        // The static_cast checks nothing at run time: a state with a report status has to be a
        // DrawerBalanceReportState. Latin-1 turns each byte into exactly one character, so the
        // report bytes appear unchanged in the expected text.
        word = QString(state->status == Status::reportPdf ? "Pdf(%1)" : "Excel(%1)")
                   .arg(QString::fromLatin1(
                       static_cast<const DrawerBalanceReportState &>(*state).bytes));
        break;
    }
    // QString::number writes 150.0 as "150", which is why the expected lists carry no decimals.
    return word + ":" + QString::number(state->model.cashBalance);
}

// These paths are built before main runs, so before initTestCase starts the server. The same
// strings register an answer and later look up the requests received, so both sides agree.
const QString balancePath = ServerSession::api("/DrawerBalance/GetBalance");
const QString savePath = ServerSession::api("/DrawerBalance/SaveBalance");
const QString closePath = ServerSession::api("/DrawerBalance/CloseCashBox");
const QString pdfPath = ServerSession::api("/DrawerBalance/ReportPDF");
const QString excelPath = ServerSession::api("/DrawerBalance/ReportEXCEL");

// Makes a JSON string without escaping anything. That is enough for base64, whose alphabet has
// neither quotes nor backslashes.
QByteArray quoted(const QByteArray &text) {
    return "\"" + text + "\"";
}
} // namespace

// The cash drawer's holder against the fake server: loads (only the latest
// shown, a failure said), saves and closes with their reload, and the reports.
class TestDrawerBalanceBloc : public QObject {
    Q_OBJECT
private:
    // Declared before the recorder and so destroyed after it; the recorder is handed this server
    // in begin().
    FakeServer _server;
    BlocRecorder<DrawerBalanceBloc> _recorder{describe};

    DrawerBalanceBloc *bloc() { return _recorder.bloc(); }
    // A later call replaces the balance for requests that follow. The delay holds an answer back
    // so that a second load can overtake the first.
    void answerBalance(double cashBalance, int delayMs = 0) {
        FakeAnswer answer =
            FakeAnswer::json(200, SampleDrawer::body({{"cashBalance", cashBalance}}));
        answer.delayMs = delayMs;
        _server.on("POST", balancePath, answer);
    }
    // Brings the bloc to a loaded drawer and then forgets how it got there, so a test sees only
    // what its own event causes. Settling has to come before clearing, or late states of this load
    // would land in the test's list. After load(150) the next states start from 150, as in
    // "Loading:150".
    void load(double cashBalance) {
        answerBalance(cashBalance);
        bloc()->add(GetDrawerBalanceEvent(DrawerBalanceBloc::firstPage()));
        _recorder.settle();
        _recorder.clear();
        _server.clearRequests();
    }
    // Gives the raw text sent, so a comparison also covers key order and number form, such as
    // 150.0. The list is empty when nothing was sent to the path.
    QStringList bodiesTo(const QString &path) const {
        QStringList bodies;
        for (const FakeRequest &request : _server.requestsTo("POST", path))
            bodies << QString::fromUtf8(request.body);
        return bodies;
    }

private Q_SLOTS:
    // English is set because the messages and report titles below are compared with English text.
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    // Qt Test runs this and cleanup around every test function, and around every row of a
    // data-driven one, so rows do not see each other's recorded states.
    void init() { _recorder.begin(_server); }
    void cleanup() { _recorder.end(); }

    // The route's load asks for page 1 and leaves the rest to the server.
    void loadShowsTheDrawerThenOffersThePreviousBalance() {
        answerBalance(150);
        bloc()->add(GetDrawerBalanceEvent(DrawerBalanceBloc::firstPage()));
        _recorder.settle();
        // Loading shows 0 because nothing was loaded before; Previous follows Shown as a state of
        // its own with the same balance.
        QCOMPARE(_recorder.states(), (QStringList{"Loading:0", "Shown:150", "Previous:150"}));
        QCOMPARE(_recorder.ui(), QStringList());
        // Filters that are not set travel as explicit nulls, not as absent keys. Comparing the
        // whole list also proves that one load sends one request.
        QCOMPARE(bodiesTo(balancePath),
                 QStringList(R"({"page":1,"itemsPerPage":5,"date":null,"orderBy":null,)"
                             R"("orderType":null,"paymentOrder":null,"selectedUser":null,)"
                             R"("paymentType":null,"documentType":null})"));
        QVERIFY(bloc()->hasLoaded());
        // The same load again goes through the same states, so the pop-up rule
        // is applied after every load.
        _recorder.clear();
        bloc()->add(GetDrawerBalanceEvent(DrawerBalanceBloc::firstPage()));
        _recorder.settle();
        // Loading now carries 150 instead of 0, because the drawer loaded before stays in the
        // model until the new answer arrives.
        QCOMPARE(_recorder.states(), (QStringList{"Loading:150", "Shown:150", "Previous:150"}));
    }

    // A failed load says so; with nothing loaded before, no zeros are shown as a day.
    void failedLoads() {
        _server.on("POST", balancePath, FakeAnswer::json(500, "{}"));
        bloc()->add(GetDrawerBalanceEvent(DrawerBalanceBloc::firstPage()));
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"Loading:0", "Failed:0"}));
        QCOMPARE(_recorder.ui(), QStringList("Error:The cash drawer could not be loaded"));
        QVERIFY(!bloc()->hasLoaded());

        load(150);
        // The status is 200 here, so the failure has to come from a body that does not decode as a
        // drawer.
        _server.on("POST", balancePath, FakeAnswer::json(200, "{\"broken\":true}"));
        bloc()->add(GetDrawerBalanceEvent(DrawerBalanceBloc::firstPage()));
        _recorder.settle();
        // With a drawer already loaded, the bloc goes back to Shown with the old 150 instead of to
        // Failed, and no Previous follows.
        QCOMPARE(_recorder.states(), (QStringList{"Loading:150", "Shown:150"}));
        QCOMPARE(_recorder.ui(), QStringList("Error:The cash drawer could not be loaded"));
    }

    // Of two loads under way, the later one is shown, whichever answers last.
    void onlyTheLatestLoadIsShown() {
        answerBalance(10, 300);
        bloc()->add(GetDrawerBalanceEvent(DrawerBalanceBloc::firstPage()));
        // The first request has to reach the server before the answer is changed. Otherwise it
        // could be answered with 20 at once, and no slow load would be left to overtake.
        QTRY_COMPARE(_server.requestsTo("POST", balancePath).size(), 1);
        answerBalance(20);
        DrawerBalanceRequest second;
        second.page = 2;
        bloc()->add(GetDrawerBalanceEvent(second));
        _recorder.settle();
        QCOMPARE(bloc()->model().cashBalance, 20.0);
        QCOMPARE(_recorder.states().last(), QStringLiteral("Previous:20"));
        // Looks through the whole list, so the overtaken balance may not appear even for a moment
        // before the final state.
        QVERIFY(!_recorder.states().contains("Shown:10"));
    }

    // Saving and closing: the overlay, then page 1 reloaded and the message; a
    // failure shows its error and gives the drawer back (the page then gives
    // its buttons back).
    void writes_data() {
        // UI calls and states are recorded in separate lists, so the order inside each is checked
        // but not the order between them.
        QTest::addColumn<bool>("close");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("ui");
        QTest::addColumn<QStringList>("states");
        // Success hides the overlay before the message, while a failure shows its error before
        // hiding.
        const QStringList saved{"Loading", "Hide", "Message:Cash box saved"};
        const QStringList failed{"Loading", "Error:The cash box could not be saved", "Hide"};
        QTest::newRow("save") << false << 200 << saved
                              << QStringList{"Loading:150", "Shown:150", "Previous:150"};
        // Closing says that it closed, not that it saved.
        QTest::newRow("close") << true << 200
                               << QStringList{"Loading", "Hide", "Message:Cash box closed"}
                               << QStringList{"Loading:150", "Shown:150", "Previous:150"};
        // A refused write leads to no reload, hence no Loading state: the drawer is just shown
        // again with the balance it had.
        QTest::newRow("save refused") << false << 422 << failed << QStringList{"Shown:150"};
        QTest::newRow("close refused") << true << 409 << failed << QStringList{"Shown:150"};
    }
    void writes() {
        QFETCH(bool, close);
        QFETCH(int, status);
        QFETCH(QStringList, ui);
        QFETCH(QStringList, states);
        load(150);
        // The body is empty even for status 200, so a write counts as done by its status alone.
        // The balance answer set by load(150) still stands and serves the reload.
        _server.on("POST", close ? closePath : savePath, FakeAnswer::json(status, ""));
        if (close)
            bloc()->add(CloseDrawerBalanceEvent(
                CloseCashBoxRequest{QDateTime(QDate(2026, 11, 5), QTime(0, 0)), 148.5}));
        else
            bloc()->add(SaveDrawerBalanceEvent(SaveBalanceRequest{150, 1.5, 0.25}));
        _recorder.settle();
        QCOMPARE(_recorder.ui(), ui);
        QCOMPARE(_recorder.states(), states);
        // Whole amounts are written with a decimal (150 becomes 150.0), and the date has
        // milliseconds but no time zone.
        QCOMPARE(bodiesTo(close ? closePath : savePath),
                 QStringList(close ? R"({"date":"2026-11-05T00:00:00.000","countedCash":148.5})"
                                   : R"({"balance":150.0,"missing":1.5,"leftOver":0.25})"));
        // The reload after a write asks for page 1 whatever was shown.
        QCOMPARE(bodiesTo(balancePath).size(), status == 200 ? 1 : 0);
        // Guards first(), which may not be called on the empty list that a refused write leaves.
        if (status == 200)
            QVERIFY(bodiesTo(balancePath)
                        .first()
                        .startsWith(R"({"page":1,"itemsPerPage":5,"date":null)"));
    }

    void theFilterOpensOnce() {
        load(150);
        bloc()->add(ShowFilterDocumentsEvent{});
        _recorder.settle();
        // The filter state lasts one step: Shown follows it with the same balance, so whoever
        // reads the state later finds no filter to open again.
        QCOMPARE(_recorder.states(), (QStringList{"Filter:150", "Shown:150"}));
    }

    // The reports: the file for the page, or what went wrong in the error bar.
    void reports_data() {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<QStringList>("ui");
        // The server sends a report as base64 inside a JSON string. The expected states hold the
        // decoded text, so a match proves the decoding; the spreadsheet row reuses the same bytes,
        // as their format does not matter here.
        const QByteArray file = QByteArray("%PDF-1.4 day").toBase64();
        const QStringList failed{"Loading", "Error:The report could not be made", "Hide"};
        const QStringList nothing{"Loading", "Error:There is nothing to report for this day",
                                  "Hide"};
        QTest::newRow("pdf") << true << FakeAnswer::json(200, quoted(file))
                             << QStringList{"Pdf(%PDF-1.4 day):150", "Shown:150"}
                             << QStringList{"Loading"}; // the document view closes it
        QTest::newRow("spreadsheet") << false << FakeAnswer::json(200, quoted(file))
                                     << QStringList{"Excel(%PDF-1.4 day):150", "Shown:150"}
                                     << QStringList{"Loading", "Hide"};
        // A report without content is told apart from a failure by its own message, and no report
        // state is emitted.
        QTest::newRow("pdf, empty")
            << true << FakeAnswer::json(200, "\"\"") << QStringList{} << nothing;
        QTest::newRow("spreadsheet, empty")
            << false << FakeAnswer::json(200, "\"\"") << QStringList{} << nothing;
        // The "@" signs are outside the base64 alphabet. Qt's default decoding skips such
        // characters and still returns bytes, so this row requires the errors to be noticed.
        QTest::newRow("pdf, not base64")
            << true << FakeAnswer::json(200, "\"@@not base64@@\"") << QStringList{} << failed;
        QTest::newRow("spreadsheet, server failure")
            << false << FakeAnswer::json(500, "") << QStringList{} << failed;
        // There is no HTTP status at all here, yet the user sees the same message as for a server
        // error.
        QTest::newRow("pdf, no answer")
            << true << FakeAnswer::closeConnection() << QStringList{} << failed;
    }
    void reports() {
        QFETCH(bool, pdf);
        QFETCH(FakeAnswer, answer);
        QFETCH(QStringList, states);
        QFETCH(QStringList, ui);
        load(150);
        _server.on("POST", pdf ? pdfPath : excelPath, answer);
        const GenerateReportRequest request =
            drawerReportWithLabels(QDateTime(QDate(2026, 11, 5), QTime(0, 0)),
                                   QStringLiteral("Cash"), std::nullopt, QStringLiteral("u-1"));
        if (pdf)
            bloc()->add(GenerateDrawerBalanceReportPDFEvent(request));
        else
            bloc()->add(GenerateDrawerBalanceReportEXCELEvent(request));
        _recorder.settle();
        QCOMPARE(_recorder.states(), states);
        QCOMPARE(_recorder.ui(), ui);
        // value(0) yields an empty string when no request was sent, so the checks below fail
        // instead of reading past the list.
        const QJsonObject sent =
            QJsonDocument::fromJson(bodiesTo(pdf ? pdfPath : excelPath).value(0).toUtf8()).object();
        QCOMPARE(sent.value("collector").toString(), QStringLiteral("u-1"));
        QCOMPARE(sent.value("paymentType").toString(), QStringLiteral("Cash"));
        // A missing key would give an undefined value, for which isNull() is false, so the key has
        // to be sent with an explicit null.
        QVERIFY(sent.value("documentType").isNull());
        QCOMPARE(sent.value("translations").toArray().size(),
                 TranslationsHelper::translationsListDrawerBalance().size());
    }

    // The boxes add amounts in cents: a day of many small payments totals to the cent.
    void aDaysTotalsOverManyPayments() {
        QList<DrawerBalancePaymentsModel> payments;
        for (int i = 0; i < 1000; ++i)
            payments << DrawerBalancePaymentsModel{"Cash", "Cash", 0.1};
        // This payment must not count as cash: the income row stays at 1000 x 0.1 = 100, and the
        // box gives 0.7 + 100 = 100.7.
        payments << DrawerBalancePaymentsModel{"Check", "Check", 1000};
        const QList<CashIncomeModel> rows = CashIncomeModel::rows(0.7, payments);
        QCOMPARE(rows.at(1).amount, 100.0);
        QCOMPARE(CashIncomeModel::boxTotal(rows), 100.7);
        QCOMPARE(CashIncomeModel::boxTotal(CashIncomeModel::rows(0.1, {{"Cash", "", 0.2}})), 0.3);
        // QCOMPARE forgives a small relative difference between doubles, but none against zero.
        // Plain 0.3 - 0.1 - 0.2 leaves about -2.8e-17 and would fail here.
        QCOMPARE(RefundModel::boxTotal(RefundModel::rows(0.3, 0.1, 0.2)), 0.0);
        // A total may go below zero: 10 - 7.5 - 5 = -2.5.
        QCOMPARE(RefundModel::boxTotal(RefundModel::rows(10, 7.5, 5)), -2.5);
    }

    // Report names are the translated title and the time, zero-padded, so the
    // files sort by their time.
    void reportNames_data() {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<QString>("name");
        QTest::newRow("5 Nov 09:07")
            << QDateTime(QDate(2026, 11, 5), QTime(9, 7)) << "_20261105_09_07";
        QTest::newRow("15 Dec 10:30")
            << QDateTime(QDate(2025, 12, 15), QTime(10, 30)) << "_20251215_10_30";
        QTest::newRow("5 Mar 00:00")
            << QDateTime(QDate(2025, 3, 5), QTime(0, 0)) << "_20250305_00_00";
        QTest::newRow("15 Jan 23:59")
            << QDateTime(QDate(2025, 1, 15), QTime(23, 59)) << "_20250115_23_59";
    }
    void reportNames() {
        QFETCH(QDateTime, at);
        QFETCH(QString, name);
        QCOMPARE(DrawerReportFile::name(at), QStringLiteral("Drawer Balance") + name);
        Localization::instance().init(nullptr, QStringLiteral("es"));
        const QString spanish = DrawerReportFile::name(at);
        // English is restored before the comparison, because a failing QCOMPARE returns at once
        // and would leave Spanish set for the tests that follow.
        Localization::instance().init(nullptr, QStringLiteral("en"));
        QCOMPARE(spanish, QStringLiteral("Cuadre de caja") + name);
    }

    // A spreadsheet never replaces a file; the folder is made when missing; a
    // folder that cannot be written says so.
    void spreadsheetFiles() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // Only the path is made here; the first save has to create the folder.
        const QString folder = root.filePath("Downloads");
        const QString name = QStringLiteral("Drawer_Balance_20261105_09_07");
        QCOMPARE(DrawerReportFile::save(folder, name, "first"),
                 std::optional<QString>(folder + "/" + name + ".xlsx"));
        // The number goes before the extension, and the path returned is the one really written,
        // not the one asked for.
        QCOMPARE(DrawerReportFile::save(folder, name, "second"),
                 std::optional<QString>(folder + "/" + name + " (1).xlsx"));
        QFile first(folder + "/" + name + ".xlsx");
        QVERIFY(first.open(QIODevice::ReadOnly));
        QCOMPARE(first.readAll(), QByteArray("first"));

        QCOMPARE(DrawerReportFile::save(QString(), name, "x"), std::nullopt);
        // A plain file where the folder should be.
        QFile blocker(root.filePath("blocked"));
        // Opening for writing is what creates the file on disk; the QFile object alone would leave
        // the path free.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QCOMPARE(DrawerReportFile::save(root.filePath("blocked"), name, "x"), std::nullopt);
        // A name from outside stays inside the folder.
        const std::optional<QString> odd = DrawerReportFile::save(folder, "../../escape", "x");
        QVERIFY(odd);
        // Compares only the folder, so the file name chosen in place of "../../escape" is left
        // open.
        QCOMPARE(QFileInfo(*odd).absolutePath(), QDir(folder).absolutePath());
    }
};

// Runs with a QCoreApplication: there is an event loop for the network traffic, but no display is
// needed.
QTEST_GUILESS_MAIN(TestDrawerBalanceBloc)
#include "tst_drawer_balance_bloc.moc"
