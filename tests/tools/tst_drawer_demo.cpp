/*
 * Runs the demo server on a seed whose documents are moved to the current day, then checks its
 * cash drawers through the HTTP calls a client would make. The seed is written first, the server
 * started on it, and the tests post as the cashier, the administrator and others, comparing the
 * JSON that comes back with sums worked out from the seeded amounts. One server and its data serve
 * the whole run, so what a test records is still there for the next. The tests that count the
 * untouched day therefore stand before those that sell, open and close, and the cashier's drawer
 * is closed last.
 */
#include "demo_server_calls.h"
#include "demo_server_process.h"
#include "raw_exchange.h"

#include "platform/json/json.h"
#include "records/drawer/drawer_balance_state_model.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using DemoServerCalls::json;

namespace {
// The seeded invoices, credit note and drawer are given this user, which is what brings them into
// the drawer of "cajero".
const QString cashierId = QStringLiteral("8f3c2a10-0002-4c1e-9a51-3d2b7e6f0a02");

// The date is taken when the test runs, so the seeded documents fall on the day that a balance
// asked for without a date counts.
QString today(const char *time) {
    return QDate::currentDate().toString(Qt::ISODate) + "T" + time + "Z";
}

// Whatever is not set here, such as the client and the products, stays as in the sample row. The
// id must be a single digit, because it is written into the number and the hour: id 3 gives
// 001-002-000000903 at 13:00, while id 10 would give no valid time.
QJsonObject invoice(const QJsonObject &sample, qint64 id, double total, const QString &state) {
    QJsonObject row = sample;
    row["id"] = id;
    row["invoiceNumber"] = QStringLiteral("001-002-00000090%1").arg(id);
    row["total"] = total;
    row["state"] = state;
    row["userId"] = cashierId;
    row["createdAt"] = today(QStringLiteral("1%1:00:00").arg(id).toLatin1());
    return row;
}

// A negative `due` is change given back: 25 handed over for a total of 20.20 has a due of -4.80.
// The payment is tied to its invoice by `invoiceId` alone, with the order and the printed numbers
// left null or empty.
QJsonObject payment(qint64 id, qint64 invoiceId, const QString &type, double paid, double due,
                    double total) {
    return {{"id", id},
            {"companyId", 1},
            {"orderHeaderId", QJsonValue::Null},
            {"orderNumber", ""},
            {"total", total},
            {"reference", QJsonValue::Null},
            {"paymentType", type},
            {"photo", QJsonValue::Null},
            {"valuePaid", paid},
            {"due", due},
            {"invoiceNumber", ""},
            {"documentNumber", ""},
            {"invoiceHeaderId", invoiceId},
            {"paymentTypeId", QJsonValue::Null},
            {"authorizationNumber", QJsonValue::Null}};
}

// The sample shop where the cashier sold today: 10.10 in cash, 20.20 in cash
// with change given back, 5.05 by check, 7.00 cancelled, and a credit note of
// 2.30 refunded in cash; yesterday's drawer closed with 54.17.
QString seedOfToday(const QTemporaryDir &folder) {
    // An empty path tells the caller that the sample could not be read or the new seed not
    // written.
    QFile sample(QStringLiteral(KELO_DEMO_SEED));
    if (!sample.open(QIODevice::ReadOnly))
        return {};
    QJsonObject seed = QJsonDocument::fromJson(sample.readAll()).object();
    // The first sample invoice serves as the pattern for the four new ones, so the sample must
    // hold at least one.
    const QJsonObject model = seed["invoices"].toArray().first().toObject();
    // The whole array is replaced, not added to, so that no sample invoice slips into the sums the
    // tests expect.
    seed["invoices"] =
        QJsonArray{invoice(model, 1, 10.1, "Completed"), invoice(model, 2, 20.2, "Completed"),
                   invoice(model, 3, 5.05, "Completed"), invoice(model, 4, 7, "Invalidated")};
    // Payment 4 belongs to the cancelled invoice 4. It is seeded as cash so that the tests can see
    // its 7.00 kept out of the cash taken.
    seed["payments"] =
        QJsonArray{payment(1, 1, "Cash", 10.1, 0, 10.1), payment(2, 2, "Cash", 25, -4.8, 20.2),
                   payment(3, 3, "Check", 5.05, 0, 5.05), payment(4, 4, "Cash", 7, 0, 7)};
    QJsonObject note = seed["creditNotes"].toArray().first().toObject();
    note["userId"] = cashierId;
    note["total"] = 2.3;
    note["createdAt"] = today("18:00:00");
    seed["creditNotes"] = QJsonArray{note};
    QJsonObject refund = seed["refunds"].toArray().first().toObject();
    // The refund is tied to the rewritten note; its way of payment and its amount stay as the
    // sample has them.
    refund["creditNoteHeaderId"] = note["id"];
    seed["refunds"] = QJsonArray{refund};
    // Yesterday's closing cash is what today's answer must give as the previous balance. Today has
    // no drawer yet, so the cashier starts with an unopened one.
    seed["drawers"] =
        QJsonArray{QJsonObject{{"id", 1},
                               {"userId", cashierId},
                               {"day", QDate::currentDate().addDays(-1).toString(Qt::ISODate)},
                               {"cashBalance", 50.0},
                               {"missing", 0.0},
                               {"leftOver", 0.0},
                               {"isClosed", true},
                               {"closingCash", 54.17}}};
    const QString path = folder.filePath(QStringLiteral("seed.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The file is closed when it goes out of scope on return, so the seed is complete on disk
    // before the server is started with its path.
    file.write(QJsonDocument(seed).toJson());
    return path;
}

// The filters are null, which asks for the caller's own drawer, today, with documents of every
// kind. Five a page is just enough for the five seeded documents.
const QByteArray firstPage = R"({"page":1,"itemsPerPage":5,"date":null,"orderBy":null,)"
                             R"("orderType":null,"paymentOrder":null,"selectedUser":null,)"
                             R"("paymentType":null,"documentType":null})";

// Keyed by payment code, the amounts can be compared without regard to the order in which the
// server lists them. Should a code come twice, the later value would win.
QJsonObject takings(const QJsonObject &drawer) {
    QJsonObject byCode;
    for (const QJsonValue &entry : drawer["drawerBalancePayments"].toArray())
        byCode[entry["paymentCode"].toString()] = entry["value"];
    return byCode;
}
} // namespace

// The demo server's cash drawers: the day counted from the cashier's
// documents, what the cashier records, the refusals and the reports.
class TestDrawerDemo : public QObject {
    Q_OBJECT
private:
    // Declared before the server, the folder is destroyed after it, so the seed stays in place for
    // as long as the server object lives.
    QTemporaryDir _folder;
    // A pointer, because the server can be made only once initTestCase has the seed's path for its
    // arguments.
    std::unique_ptr<DemoServerProcess> _server;
    QHash<QString, QString> _tokens;

    // A user signs in on first use and the token is kept for the rest of the run. The password is
    // formed from the name, whose first letter is raised, so the name may not be empty. Whatever
    // signIn gives back is stored, so a failed sign-in is not tried again.
    QString token(const QString &user) {
        if (!_tokens.contains(user)) {
            QString password = user;
            password[0] = password[0].toUpper();
            _tokens[user] = DemoServerCalls::signIn(*_server, user, password + "-2026");
        }
        return _tokens[user];
    }
    RawAnswer post(const QString &user, const QString &path, const QByteArray &body) {
        return rawExchange("POST", _server->api(path), body, token(user));
    }
    // The user's "isCashboxClosed" as the program reads it: "closed", "open", or
    // "none" when the answer leaves it out.
    QString cashbox(const QString &user) {
        // The user is fetched anew at each call, so the state seen is the one after the latest
        // opening or closing.
        const QJsonObject current =
            rawExchange("GET", _server->api("/authentication/CurrentUser"), {}, token(user)).json();
        // A missing field would read as false with toBool and so pass for an open drawer; it has
        // to be told apart first.
        if (!current.contains("isCashboxClosed"))
            return QStringLiteral("none");
        return current["isCashboxClosed"].toBool() ? QStringLiteral("closed")
                                                   : QStringLiteral("open");
    }
    // A sale of one unit of product 1 to client 5, paid whole `type`; its answer.
    RawAnswer sale(const QString &user, const QString &type) {
        // The 10 handed over is more than the price of 1.50, so the sale is paid in full and a
        // refusal can't come from too small a payment.
        return post(
            user, "/invoices/create",
            json({{"clientId", 5},
                  {"products",
                   QJsonArray{QJsonObject{
                       {"productId", 1}, {"quantity", 1}, {"price", 1.5}, {"discount", 0}}}},
                  {"paymentType", type},
                  {"valuePaid", 10},
                  {"orderIds", QJsonArray()}}));
    }
    // A refund of that unit, `type`, from the invoice `invoiceId` (or, with
    // `creditNoteId`, a further refund of that credit note).
    RawAnswer refund(const QString &user, qint64 invoiceId, const QString &type, double amount,
                     qint64 creditNoteId = 0) {
        // Left at 0, `creditNoteId` asks for a new credit note; another value adds the refund to
        // that existing one.
        return post(
            user, "/creditnotes/create",
            json({{"invoiceHeaderId", invoiceId},
                  {"clientId", 5},
                  {"products",
                   QJsonArray{QJsonObject{
                       {"productId", 1}, {"quantity", 1}, {"price", 1.5}, {"discount", 0}}}},
                  {"paymentType", type},
                  {"valuePaid", amount},
                  {"noteCreditId", creditNoteId}}));
    }
    // What `user` may move now: a cash sale (refused: the refusal's words), a
    // card sale, then a cash and a card refund of it, and a further cash
    // refund of the card refund's credit note.
    struct Tried {
        // The numbers are HTTP statuses, with 0 for a call not made. The test compares them one by
        // one, so that a failure names the step.
        int cashSale = 0;
        QString why;
        int cardSale = 0;
        int cashRefund = 0;
        int cardRefund = 0;
        int furtherCashRefund = 0;
    };
    // The order matters: the card sale supplies the invoice to refund, and the card refund
    // supplies the credit note for the last step. The calls go on after a refusal, as refusals are
    // what the tests look for.
    Tried tryCash(const QString &user) {
        Tried tried;
        const RawAnswer cash = sale(user, "Cash");
        tried.cashSale = cash.status;
        tried.why = cash.text();
        const RawAnswer byCard = sale(user, "CreditCard");
        tried.cardSale = byCard.status;
        const qint64 invoice = byCard.json()["invoiceHeaderId"].toInteger();
        tried.cashRefund = refund(user, invoice, "Cash", 1.5).status;
        // Refunding 1 by card leaves 0.50 of the price of 1.50 for the further cash refund, so the
        // amount gives no reason to refuse it.
        const RawAnswer back = refund(user, invoice, "CreditCard", 1);
        tried.cardRefund = back.status;
        // The answer to a credit note carries the note's own id under "invoiceHeaderId", the same
        // field that holds the invoice's id after a sale.
        tried.furtherCashRefund =
            refund(user, invoice, "Cash", 0.5, back.json()["invoiceHeaderId"].toInteger()).status;
        return tried;
    }
    // The setting is the reverse of the question: "cashboxValidation" false means that the drawer
    // must be opened first. It holds for the company, so it affects the other users too until it
    // is set back.
    bool companyOpensDrawersFirst(bool first) {
        return post("admin", "/companies/update", json({{"cashboxValidation", !first}})).status ==
               200;
    }
    // The checking macros of Qt Test return without a value and can't stand in a function that
    // returns one, so a wrong status or an answer that does not decode is written to the log. The
    // caller's own comparisons then fail with the reason printed beside them.
    QJsonObject balance(const QString &user, const QByteArray &body = firstPage) {
        const RawAnswer answer = post(user, "/DrawerBalance/GetBalance", body);
        if (answer.status != 200 || !Json::decode<DrawerBalanceStateModel>(answer.body))
            qWarning() << answer.status << answer.text();
        return answer.json();
    }

private Q_SLOTS:
    // Qt Test calls this before the other tests and skips them if it fails, so they may use
    // `_server` without asking whether it is there.
    void initTestCase() {
        const QString seed = seedOfToday(_folder);
        QVERIFY(!seed.isEmpty());
        _server = std::make_unique<DemoServerProcess>(QStringList{"--seed", seed});
        QVERIFY(_server->start());
        // A token for the cashier shows that the server is up, answers, and knows the seed's
        // users.
        QVERIFY(!token("cajero").isEmpty());
    }

    // Has to run before the cashier's drawer is opened, since it expects an opening balance of 0
    // and no counted cash.
    void theDayIsCountedFromTheCashiersDocuments() {
        const QJsonObject drawer = balance("cajero");
        QVERIFY(Json::decode<DrawerBalanceStateModel>(QJsonDocument(drawer).toJson()));
        QCOMPARE(drawer["user"]["name"].toString(), QStringLiteral("José Luis Paredes Núñez"));
        QCOMPARE(drawer["selectedUser"].toString(), cashierId);
        QVERIFY(!drawer.contains("drawerBalanceUsers")); // the cashier may not choose
        QCOMPARE(drawer["cashBalance"].toDouble(), 0.0);
        // The total takes in the cancelled invoice and is not lowered by the credit note: 10.10 +
        // 20.20 + 5.05 + 7.00 = 42.35. Those two are given separately in the next lines.
        QCOMPARE(drawer["total"].toDouble(), 42.35);
        QCOMPARE(drawer["cancelledInvoicesTotal"].toDouble(), 7.0);
        QCOMPARE(drawer["creditNotesTotal"].toDouble(), 2.3);
        // Comes from the closing cash of yesterday's seeded drawer, not from its opening balance
        // of 50.
        QCOMPARE(drawer["previousCashBalance"].toDouble(), 54.17);
        // What stayed in the drawer: the change given back is not counted.
        QCOMPARE(takings(drawer), (QJsonObject{{"Cash", 30.3}, {"Check", 5.05}}));
        // What left it: the credit note's refund, in cash; the cash expected is
        // the opening (none yet) and the cash taken in less that.
        QCOMPARE(drawer["drawerBalanceRefunds"].toArray(),
                 (QJsonArray{QJsonObject{
                     {"paymentCode", "Cash"}, {"description", "Cash refund"}, {"value", 2.3}}}));
        // 0 + 30.30 - 2.30 = 28.00, where 30.30 is 10.10 plus the 25 less 4.80 of change. The 7.00
        // of the cancelled invoice is left out.
        QCOMPARE(drawer["expectedCash"].toDouble(), 28.0);
        QVERIFY(drawer["countedCash"].isNull());
        // Four invoices, the cancelled one included, and one credit note.
        QCOMPARE(drawer["metadata"]["totalCount"].toInt(), 5);
        QCOMPARE(drawer["documents"].toArray().size(), 5);
        // The credit note is also the latest document, made at 18:00 after invoices from 11:00 to
        // 14:00, and comes last in the list.
        QCOMPARE(drawer["documents"][4]["type"].toString(), QStringLiteral("CN"));

        // Filters, sort and pages.
        const QJsonObject creditNotes =
            balance("cajero", json({{"page", 1}, {"itemsPerPage", 5}, {"documentType", "CN"}}));
        QCOMPARE(creditNotes["documents"].toArray().size(), 1);
        const QJsonObject checks =
            balance("cajero", json({{"page", 1}, {"itemsPerPage", 5}, {"paymentType", "Check"}}));
        // Invoice 3 is the one paid by check, so the number listed ends in 903.
        QCOMPARE(checks["documents"][0]["invoiceNumber"].toString(),
                 QStringLiteral("001-002-000000903"));
        const QJsonObject second = balance(
            "cajero",
            json({{"page", 2}, {"itemsPerPage", 2}, {"orderBy", "desc"}, {"orderType", "desc"}}));
        QCOMPARE(second["metadata"]["currentPage"].toInt(), 2);
        // Five documents at two a page make three pages, the last with a single document.
        QCOMPARE(second["metadata"]["totalPages"].toInt(), 3);
        QCOMPARE(second["metadata"]["orderBy"].toString(), QStringLiteral("desc"));
        // A day without anything.
        const QJsonObject empty = balance(
            "cajero", json({{"page", 1}, {"itemsPerPage", 5}, {"date", "2001-01-01T00:00:00"}}));
        QCOMPARE(empty["documents"].toArray().size(), 0);
        QCOMPARE(empty["total"].toDouble(), 0.0);
    }

    // The program decodes whose drawer the answer is: the page offers the
    // writes by that user's identifier.
    void theAnswerDecodesWithItsUser_data() {
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QJsonValue>("selected");
        QTest::addColumn<QString>("userName");
        // A null selection means the caller's own drawer, for the administrator as well, who could
        // have chosen another.
        QTest::newRow("the cashier's own") << "cajero" << QJsonValue(QJsonValue::Null) << "cajero";
        QTest::newRow("the administrator's own")
            << "admin" << QJsonValue(QJsonValue::Null) << "admin";
        QTest::newRow("the cashier's, chosen by the administrator")
            << "admin" << QJsonValue(cashierId) << "cajero";
    }
    void theAnswerDecodesWithItsUser() {
        QFETCH(QString, caller);
        QFETCH(QJsonValue, selected);
        QFETCH(QString, userName);
        QJsonObject asked = QJsonDocument::fromJson(firstPage).object();
        asked["selectedUser"] = selected;
        const RawAnswer answer = post(caller, "/DrawerBalance/GetBalance", json(asked));
        QCOMPARE(answer.status, 200);
        const std::optional<DrawerBalanceStateModel> drawer =
            Json::decode<DrawerBalanceStateModel>(answer.body);
        // Must come before the lines below, which read through the optional.
        QVERIFY(drawer);
        QCOMPARE(drawer->user.userName, userName);
        QVERIFY(!drawer->user.id.isEmpty());
        QCOMPARE(drawer->user.id, answer.json().value("user").toObject().value("id").toString());
        // The answer names the user whose drawer it is even when the request left the choice null,
        // so a page can take the identifier from here in either case.
        QCOMPARE(drawer->selectedUser, std::optional<QString>(drawer->user.id));
        if (selected.isString())
            QCOMPARE(drawer->user.id, cashierId);
    }

    // Whoever may choose sees the users and any one's drawer.
    void theAdministratorChoosesTheCashier() {
        QJsonObject asked = QJsonDocument::fromJson(firstPage).object();
        asked["selectedUser"] = cashierId;
        const QJsonObject drawer = balance("admin", json(asked));
        // The list of users comes only to those who may choose; in the cashier's own answer the
        // field is absent.
        QVERIFY(drawer["drawerBalanceUsers"].toArray().size() >= 4);
        QCOMPARE(drawer["selectedUser"].toString(), cashierId);
        // The same sum the cashier sees, so the figures depend on whose drawer it is and not on
        // who asks.
        QCOMPARE(drawer["total"].toDouble(), 42.35);
    }

    // The statuses fall into groups: 422 for a body that can't be read or is out of range, 403 for
    // something the user may not do, 404 for a user who does not exist, and 409 for a request that
    // does not fit the drawer's present state.
    void refusals_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        const QString save = "/DrawerBalance/SaveBalance";
        QTest::newRow("amount as text")
            << "cajero" << save << QByteArray(R"({"balance":"1.2.3","missing":0,"leftOver":0})")
            << 422;
        QTest::newRow("amount missing")
            << "cajero" << save << QByteArray(R"({"missing":0,"leftOver":0})") << 422;
        QTest::newRow("negative amount")
            << "cajero" << save << QByteArray(R"({"balance":-5,"missing":0,"leftOver":0})") << 422;
        // Amounts go down to the cent: 1.234 has a third decimal and is refused, not rounded.
        QTest::newRow("a fraction of a cent")
            << "cajero" << save << QByteArray(R"({"balance":1.234,"missing":0,"leftOver":0})")
            << 422;
        QTest::newRow("not JSON") << "cajero" << save << QByteArray("balance=5") << 422;
        QTest::newRow("another's drawer without the filter")
            << "cajero"
            << "/DrawerBalance/GetBalance"
            << json({{"page", 1}, {"selectedUser", "8f3c2a10-0001-4c1e-9a51-3d2b7e6f0a01"}}) << 403;
        // Asked as the administrator, who may choose a user. The cashier would be turned away with
        // 403, as in the row above, before the name mattered.
        QTest::newRow("an unknown user") << "admin"
                                         << "/DrawerBalance/GetBalance"
                                         << json({{"page", 1}, {"selectedUser", "nobody"}}) << 404;
        QTest::newRow("a page before the first")
            << "cajero"
            << "/DrawerBalance/GetBalance" << json({{"page", 0}, {"itemsPerPage", 5}}) << 422;
        // 101 is the first size past the bound of a hundred; pages are counted from 1, so 0 is
        // refused in the row above.
        QTest::newRow("more than a hundred a page")
            << "cajero"
            << "/DrawerBalance/GetBalance" << json({{"page", 1}, {"itemsPerPage", 101}}) << 422;
        QTest::newRow("a filter that is no text")
            << "cajero"
            << "/DrawerBalance/GetBalance" << json({{"page", 1}, {"paymentType", 3}}) << 422;
        QTest::newRow("a counted cash below zero")
            << "cajero"
            << "/DrawerBalance/CloseCashBox"
            << json({{"date", today("00:00:00")}, {"countedCash", -1}}) << 422;
        QTest::newRow("a report of a day that is no date")
            << "cajero"
            << "/DrawerBalance/ReportPDF" << json({{"initialDate", "yesterday"}}) << 422;
        QTest::newRow("a report without its day")
            << "cajero"
            << "/DrawerBalance/ReportEXCEL" << json({{"translations", QJsonArray{}}}) << 422;
        QTest::newRow("a day that is no date")
            << "cajero"
            << "/DrawerBalance/CloseCashBox" << json({{"date", "yesterday"}}) << 422;
        // Relies on the cashier's drawer being still unopened, which holds because the opening is
        // left to the last test.
        QTest::newRow("closing a drawer never opened")
            << "cajero"
            << "/DrawerBalance/CloseCashBox" << json({{"date", today("00:00:00")}}) << 409;
        QTest::newRow("the kitchen's role") << "cocina"
                                            << "/DrawerBalance/GetBalance" << firstPage << 403;
        QTest::newRow("a report without its right")
            << "cocina"
            << "/DrawerBalance/ReportPDF" << json({{"initialDate", today("00:00:00")}}) << 403;
    }
    void refusals() {
        QFETCH(QString, user);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        // Read before and after the request, so that a call refused in its status but still
        // recorded would show. The refused request must also say something to the user.
        const double before = balance("cajero")["cashBalance"].toDouble();
        const RawAnswer answer = post(user, path, body);
        QCOMPARE(answer.status, status);
        QVERIFY(!answer.text().isEmpty());
        QCOMPARE(balance("cajero")["cashBalance"].toDouble(), before);
    }

    // The reports are a real PDF and a real xlsx (a zip of the workbook's
    // parts); a day with nothing has no report.
    void reports() {
        const QByteArray asked = json({{"initialDate", today("00:00:00")},
                                       {"paymentType", QJsonValue::Null},
                                       {"documentType", QJsonValue::Null},
                                       {"collector", QJsonValue::Null},
                                       {"translations", QJsonArray{"Empresa", "Cuadre de caja"}}});
        const RawAnswer pdf = post("cajero", "/DrawerBalance/ReportPDF", asked);
        QCOMPARE(pdf.status, 200);
        // The body is a bare JSON string of base64, while QJsonDocument takes an object or an
        // array at the top. The brackets turn it into an array of one, from which the string is
        // read.
        QVERIFY(
            QByteArray::fromBase64(
                QJsonDocument::fromJson("[" + pdf.body + "]").array().first().toString().toLatin1())
                .startsWith("%PDF"));
        const RawAnswer excel = post("cajero", "/DrawerBalance/ReportEXCEL", asked);
        QCOMPARE(excel.status, 200);
        const QByteArray file = QByteArray::fromBase64(
            QJsonDocument::fromJson("[" + excel.body + "]").array().first().toString().toLatin1());
        // These four bytes are the signature that starts a file entry in a zip.
        QVERIFY(file.startsWith("PK\x03\x04"));
        // The end record lists the six parts of the workbook.
        const qsizetype end = file.lastIndexOf("PK\x05\x06");
        QVERIFY(end > 0);
        // In the end record of a zip the total number of entries is a 16-bit value at offset 10,
        // low byte first, so for six parts this one byte is enough.
        QCOMPARE(quint8(file.at(end + 10)), quint8(6));
        // Names are written plainly in a zip. The searches for cell contents below work on the raw
        // bytes as well, which holds as long as the parts are stored without compression.
        for (const char *part : {"[Content_Types].xml", "xl/workbook.xml",
                                 "xl/worksheets/sheet1.xml", "xl/styles.xml"})
            QVERIFY2(file.contains(part), part);
        // Amounts are numbers in the money format (the refund taken out of
        // the drawer below zero), the day a date in the date format.
        QVERIFY(file.contains("<numFmt numFmtId=\"164\" formatCode=\"&quot;$ &quot;#,##0.00;"));
        QVERIFY(file.contains("s=\"1\"><v>10.10</v>"));
        QVERIFY(file.contains("s=\"1\"><v>-2.30</v>"));
        // A workbook stores a date as the number of days since 30 December 1899, so 1 January 2000
        // would be 36526.
        const qint64 serial = QDate(1899, 12, 30).daysTo(QDate::currentDate());
        QVERIFY(file.contains("s=\"2\"><v>" + QByteArray::number(serial) + "</v>"));
        // The second of the translations sent, so the words in the workbook are those of the
        // caller.
        QVERIFY(file.contains("Cuadre de caja"));
        QVERIFY(file.contains("001-002-000000902"));

        const RawAnswer nothing =
            post("cajero", "/DrawerBalance/ReportEXCEL",
                 json({{"initialDate", "2001-01-01T00:00:00"}, {"translations", QJsonArray{}}}));
        QCOMPARE(nothing.status, 200);
        // An empty JSON string, two quotes and nothing between, with status 200: a day with
        // nothing to report is not treated as an error.
        QCOMPARE(nothing.body, QByteArray("\"\""));
    }

    // A company that asks for the drawer opened before documents are made
    // (its "cashboxValidation" off) takes cash only into an open drawer; other
    // ways of payment need none. The sample shop does not ask.
    void cashWaitsForTheDrawerWhereTheCompanyAsks() {
        // Uses the administrator's drawer, so that the cashier's stays unopened for the last test.
        QCOMPARE(cashbox("admin"), QStringLiteral("none"));
        // Shows that cash is taken without a drawer while the company does not ask for one; the
        // refusals after the next line are then due to the setting alone.
        QCOMPARE(sale("admin", "Cash").status, 200);
        QVERIFY(companyOpensDrawersFirst(true));
        const Tried tried = tryCash("admin");
        QCOMPARE(tried.cashSale, 409);
        QVERIFY2(tried.why.contains("Open the cash box"), qPrintable(tried.why));
        QCOMPARE(tried.cardSale, 200);
        // It is the way the money goes back that counts, not how the sale was paid: the same card
        // sale can be refunded by card but not in cash.
        QCOMPARE(tried.cashRefund, 409);
        QCOMPARE(tried.cardRefund, 200);
        QCOMPARE(tried.furtherCashRefund, 409);
        // The refused attempts did not open a drawer on the side.
        QCOMPARE(balance("admin")["cashBalance"].toDouble(), 0.0);

        QCOMPARE(post("admin", "/DrawerBalance/SaveBalance",
                      R"({"balance":20,"missing":0,"leftOver":0})")
                     .status,
                 200);
        QCOMPARE(cashbox("admin"), QStringLiteral("open"));
        QCOMPARE(sale("admin", "Cash").status, 200);
        // The setting is put back because the test that follows uses the same company.
        QVERIFY(companyOpensDrawersFirst(false));
    }

    // Opening, the offset and the closing, each once; the closing cash counts
    // the cash sales, the cash refunds and the offset. Runs last: it closes today.
    void zOpenRecordAndClose() {
        // The steps build on each other: opening, offset, closing, then the attempts on a closed
        // day. The cashier's drawer can't be opened again afterwards, so a new test that needs it
        // open or unopened has to be placed before this one.
        const QString save = "/DrawerBalance/SaveBalance";
        QCOMPARE(cashbox("cajero"), QStringLiteral("none"));
        QCOMPARE(post("cajero", save, R"({"balance":50,"missing":0,"leftOver":0})").status, 200);
        QCOMPARE(cashbox("cajero"), QStringLiteral("open"));
        QJsonObject drawer = balance("cajero");
        QCOMPARE(drawer["cashBalance"].toDouble(), 50.0);
        QCOMPARE(drawer["totalCashClosing"].toDouble(), 78.0); // 50 + 30.30 - 2.30
        // Once opened with 50, the drawer does not take another opening amount. The next call
        // repeats the 50 and so is accepted for its offset.
        QCOMPARE(post("cajero", save, R"({"balance":60,"missing":0,"leftOver":0})").status, 409);
        QCOMPARE(post("cajero", save, R"({"balance":50,"missing":1.5,"leftOver":0.25})").status,
                 200);
        drawer = balance("cajero");
        // What is left over less what is missing: 0.25 - 1.50 = -1.25, which brings the closing
        // cash from 78.00 to 76.75.
        QCOMPARE(drawer["totalOffset"].toDouble(), -1.25);
        QCOMPARE(drawer["totalCashClosing"].toDouble(), 76.75);
        // Another cashier's drawer is their own.
        QCOMPARE(balance("mesero")["cashBalance"].toDouble(), 0.0);

        // Closed with the cash counted: the day keeps it and how far it fell
        // from the cash expected, 50 + 30.30 - 2.30.
        QCOMPARE(post("cajero", "/DrawerBalance/CloseCashBox",
                      json({{"date", today("00:00:00")}, {"countedCash", 77.5}}))
                     .status,
                 200);
        drawer = balance("cajero");
        QCOMPARE(drawer["isClosed"].toBool(), true);
        // The expected cash leaves the recorded offset out and stays at 78.00, so the difference
        // is 77.50 - 78.00 = -0.50.
        QCOMPARE(drawer["expectedCash"].toDouble(), 78.0);
        QCOMPARE(drawer["countedCash"].toDouble(), 77.5);
        QCOMPARE(drawer["cashDifference"].toDouble(), -0.5);
        const QByteArray close = json({{"date", today("00:00:00")}});
        // A second closing is refused and so is a further save, even one that repeats the opening
        // amount, so the figures of the closed day stay fixed.
        QCOMPARE(post("cajero", "/DrawerBalance/CloseCashBox", close).status, 409);
        QCOMPARE(post("cajero", save, R"({"balance":50,"missing":0,"leftOver":0})").status, 409);
        // The count is the day's one difference: 0.50 missing, the closing 77.50.
        QCOMPARE(balance("cajero")["missing"].toDouble(), 0.5);
        // The 0.25 and 1.50 recorded earlier are replaced by the count, not added to it; otherwise
        // the offset would come to -1.75.
        QCOMPARE(balance("cajero")["leftOver"].toDouble(), 0.0);
        QCOMPARE(balance("cajero")["totalOffset"].toDouble(), -0.5);
        QCOMPARE(balance("cajero")["totalCashClosing"].toDouble(), 77.5);

        // The closed day takes no more cash, in or out; a card sale still goes.
        QCOMPARE(cashbox("cajero"), QStringLiteral("closed"));
        const Tried tried = tryCash("cajero");
        QCOMPARE(tried.cashSale, 409);
        // The words differ from those for a drawer not yet opened, so the cashier learns that
        // opening it is no longer a way out.
        QVERIFY2(tried.why.contains("closed"), qPrintable(tried.why));
        QCOMPARE(tried.cardSale, 200);
        QCOMPARE(tried.cashRefund, 409);
        QCOMPARE(tried.cardRefund, 200);
        QCOMPARE(tried.furtherCashRefund, 409);
        drawer = balance("cajero");
        // The card sale and card refund that went through leave the cash figures as they were at
        // closing.
        QCOMPARE(drawer["expectedCash"].toDouble(), 78.0);
        QCOMPARE(drawer["totalCashClosing"].toDouble(), 77.5);
        QCOMPARE(takings(drawer)["Cash"].toDouble(), 30.3);
    }
};

// These tests talk to a server and draw nothing, so an application without GUI support is enough
// and no display is needed.
QTEST_GUILESS_MAIN(TestDrawerDemo)
#include "tst_drawer_demo.moc"
