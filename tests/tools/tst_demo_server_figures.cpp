// The server's own files, named from its folder as the server names them.
#include "resources/drawer/drawer_day.h"
#include "resources/statistics/dashboard_figures.h"
#include "store/database.h"
#include "store/migrations.h"
#include "store/rows/document_row.h"
#include "store/rows/order_row.h"
#include "store/rows/payment_row.h"
#include "store/rows/product_row.h"
#include "store/store.h"

#include "postgres_cluster.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

using statistics::Period;

namespace {
// The three cashiers that invoices, credit notes and orders are dealt out to at random; the tests
// also filter by them.
const QStringList users{QStringLiteral("8f3c2a10-0001-4c1e-9a51-3d2b7e6f0a01"),
                        QStringLiteral("8f3c2a10-0002-4c1e-9a51-3d2b7e6f0a02"),
                        QStringLiteral("8f3c2a10-0003-4c1e-9a51-3d2b7e6f0a03")};
// Put before photo paths that begin with a slash. The same value goes to the figures under test,
// so both sides build the same addresses.
const QString origin = QStringLiteral("http://127.0.0.1:5000");

// ---- The figures as they were counted from every stored row, one by one: the
// reference the database's sums must equal to the cent.

QDate dayOf(const StoredRow &row, const char *key) {
    // Text in UTC or with an offset is turned to local time before the day is taken: in Guayaquil,
    // five hours behind UTC, "2026-06-16T04:45:59Z" belongs to 15 June. Empty or unreadable text
    // gives an invalid date, which callers must expect.
    return QDateTime::fromString(row.text(key), Qt::ISODateWithMs).toLocalTime().date();
}

// What one product sold in the period, less what came back. The product record is the one on the
// last invoice line read for it.
struct Sold {
    ProductRow product;
    double units = 0;
    Money sells;
};

// Reads the tables in a fixed order: invoices first, because the credit notes need the products
// sold and the payments need the ids of the counted invoices, then refunds after the notes they
// belong to. An empty set of users means everyone.
QJsonObject referenceFigures(const Store &store, const Period &period, const QSet<QString> &who) {
    // Both ends belong to the period. An invalid day is never held, and a period that runs
    // backwards holds no day at all.
    const auto holds = [&period](const QDate &day) {
        return day.isValid() && day >= period.first && day <= period.last;
    };
    const auto counts = [&who](const StoredRow &row) {
        return who.isEmpty() || who.contains(row.text("userId"));
    };
    Money totalInvoices, totalCollected, totalRefunds, totalOrders;
    int invoicesDone = 0, ordersDone = 0;
    // Keyed by year as well as month, so that January 2025 and January 2026 stay apart.
    QMap<std::pair<int, int>, Money> monthly;
    QHash<qint64, QDate> firstOfClient;
    QHash<qint64, Sold> sold;
    QSet<qint64> counted, notes, newClients;
    QHash<QString, Money> byForm, refundedByForm;
    const QList<QJsonObject> invoices = store.rows(QStringLiteral("invoices"));
    for (const DocumentRow invoice : invoices) {
        const QDate day = dayOf(invoice, "invoiceDate");
        const bool live = invoice.state() != QLatin1String("Invalidated");
        const qint64 client = invoice.clientId();
        // Done before the period and the users are looked at: a client's first day is sought among
        // all live invoices, otherwise an old client would seem new in every period.
        if (live && day.isValid() &&
            (!firstOfClient.contains(client) || day < firstOfClient.value(client)))
            firstOfClient.insert(client, day);
        if (!live || !holds(day) || !counts(invoice))
            continue;
        totalInvoices += invoice.total();
        ++invoicesDone;
        monthly[{day.year(), day.month()}] += invoice.total();
        counted.insert(invoice.id());
        // The first line of a product makes its entry with zero units and zero money; later lines
        // add to it.
        for (const QJsonValue &value : invoice.products()) {
            const DocumentLineRow line = value.toObject();
            Sold &entry = sold[line.productId()];
            entry.product = line.product();
            entry.units += line.quantity();
            entry.sells += line.total();
        }
    }
    for (const DocumentRow note : store.rows(QStringLiteral("creditNotes"))) {
        // A note counts by its own creation day and user, whatever the date or cashier of the
        // invoice it returns.
        if (!holds(dayOf(note, "createdAt")) || !counts(note))
            continue;
        // Recorded before the state is tested: the refunds of an invalidated note still count
        // below, while its lines take nothing off the products sold.
        notes.insert(note.id());
        if (note.state() == QLatin1String("Invalidated"))
            continue;
        for (const QJsonValue &value : note.products()) {
            const DocumentLineRow line = value.toObject();
            // Goods returned in the period but not sold in it are passed over. Without this test
            // the subscript would create an entry with negative units.
            if (!sold.contains(line.productId()))
                continue;
            sold[line.productId()].units -= line.quantity();
            sold[line.productId()].sells -= line.total();
        }
    }
    for (const PaymentRow payment : store.rows(QStringLiteral("payments"))) {
        // Payments follow their invoice: one counts when its invoice was counted, and its own date
        // is not consulted.
        if (counted.contains(payment.invoiceHeaderId())) {
            totalCollected += payment.valuePaid();
            // Kept under the type as written. A type outside the four reported below, such as
            // "Voucher", shows only in the total collected.
            byForm[payment.paymentType()] += payment.valuePaid();
        }
    }
    for (const PaymentRow refund : store.rows(QStringLiteral("refunds"))) {
        // Refunds follow their credit note in the same way, including the invalidated notes
        // recorded above.
        if (notes.contains(refund.creditNoteHeaderId())) {
            totalRefunds += refund.valuePaid();
            refundedByForm[refund.paymentType()] += refund.valuePaid();
        }
    }
    for (const OrderRow order : store.rows(QStringLiteral("orders"))) {
        if (order.state() == QLatin1String("Cancelled") || !holds(dayOf(order, "createdAt")) ||
            !counts(order))
            continue;
        totalOrders += order.total();
        ++ordersDone;
    }
    for (const DocumentRow invoice : invoices) {
        // A client is new when a counted invoice falls on the day of its first live one. With a
        // filter on users, that invoice must be by a chosen user. The set keeps a client with
        // several invoices on that day from counting twice.
        if (counted.contains(invoice.id()) &&
            firstOfClient.value(invoice.clientId()) == dayOf(invoice, "invoiceDate"))
            newClients.insert(invoice.clientId());
    }
    QJsonArray sales;
    if (period.first <= period.last) {
        QDate month(period.last.year(), period.last.month(), 1);
        const QDate start(period.first.year(), period.first.month(), 1);
        QList<QDate> months;
        // Goes back from the last month and stops after 24, so a long period loses its oldest
        // months: October 2024 to January 2027 spans 28 months and gives February 2025 to January
        // 2027. Prepending leaves them oldest first.
        while (month >= start && months.size() < 24) {
            months.prepend(month);
            month = month.addMonths(-1);
        }
        // Each month of the span gets an entry, with a zero income where nothing was sold.
        for (const QDate &m : months)
            sales.append(QJsonObject{{"month", m.month()},
                                     {"income", monthly.value({m.year(), m.month()}).toWire()}});
    }
    QList<Sold> ranked;
    for (const Sold &entry : std::as_const(sold)) {
        // A product returned whole drops out: one unit sold and one returned leaves exactly 0.
        if (entry.units > 0)
            ranked.append(entry);
    }
    // Most money first, then the lower code. The hash yields its entries in no settled order, so
    // without the second key equal amounts could come out differently from one run to the next.
    std::sort(ranked.begin(), ranked.end(), [](const Sold &a, const Sold &b) {
        return a.sells != b.sells ? a.sells > b.sells : a.product.code() < b.product.code();
    });
    QJsonArray products;
    for (const Sold &entry : ranked.mid(0, 5)) {
        const QString photo = entry.product.photo();
        // No photo becomes a JSON null, a path on the server gets the origin before it, and a full
        // address stays as it is.
        products.append(QJsonObject{{"photo", photo.isEmpty()          ? QJsonValue()
                                              : photo.startsWith(u'/') ? QJsonValue(origin + photo)
                                                                       : QJsonValue(photo)},
                                    {"code", entry.product.value("code")},
                                    {"name", entry.product.value("name")},
                                    {"units", entry.units},
                                    {"sells", entry.sells.toWire()}});
    }
    const auto day = [](const QDate &date) {
        // Local midnight written without an offset, such as "2026-02-01T00:00:00".
        return QDateTime(date, QTime(0, 0)).toString(Qt::ISODate);
    };
    // The total collected is net of refunds, but the amounts by form of payment are gross, with
    // their refunds listed apart. QJsonObject sorts its keys, so the order here does not affect
    // the comparison.
    return {
        {"totalInvoices", totalInvoices.toWire()},
        {"totalOrders", totalOrders.toWire()},
        {"totalCollected", (totalCollected - totalRefunds).toWire()},
        {"totalCash", byForm.value("Cash").toWire()},
        {"totalCreditCard", byForm.value("CreditCard").toWire()},
        {"totalCheck", byForm.value("Check").toWire()},
        {"totalWireTransfer", byForm.value("WireTransfer").toWire()},
        {"totalRefunds", totalRefunds.toWire()},
        {"refundCash", refundedByForm.value("Cash").toWire()},
        {"refundCreditCard", refundedByForm.value("CreditCard").toWire()},
        {"refundCheck", refundedByForm.value("Check").toWire()},
        {"refundWireTransfer", refundedByForm.value("WireTransfer").toWire()},
        {"newClients", int(newClients.size())},
        {"invoicesDone", invoicesDone},
        {"ordersDone", ordersDone},
        {"initialDate", day(period.first)},
        {"finalDate", day(period.last)},
        {"monthlySales", sales},
        {"dashboardProducts", products},
    };
}

// The documents a cashier made on a day, as every stored row read one by one
// finds them, each with its payments: "id:payment ids" in their order.
QStringList referenceDay(const QList<QJsonObject> &documents, const QList<QJsonObject> &payments,
                         const char *link, const QString &userId, QDate day) {
    // The link names the field by which a payment points to its document, so one function serves
    // invoices with payments and credit notes with refunds. Voided documents are kept, as no state
    // is tested.
    QStringList found;
    for (const DocumentRow document : documents) {
        if (document.userId() != userId ||
            QDateTime::fromString(document.createdAt(), Qt::ISODate).toLocalTime().date() != day)
            continue;
        QStringList paid;
        for (const StoredRow payment : payments) {
            if (payment.integer(link) == document.id())
                paid.append(QString::number(payment.id()));
        }
        // Invoice 12 with payments 3 and 4 gives "12:3,4"; with none it gives "12:".
        found.append(QString::number(document.id()) + u':' + paid.join(u','));
    }
    return found;
}

// ---- A shop of two years of documents: several users and clients, voided
// invoices and credit notes, cancelled orders, moments near midnight written in
// UTC and with an offset, fractions of units, ties in the best sellers.

QJsonObject productRecord(int id) {
    // Codes run against the ids: product 1 is "P-19" and product 15 is "P-05". Breaking a tie by
    // id instead of by code would therefore show as a different order.
    QJsonObject product{{"id", id},
                        {"code", QStringLiteral("P-%1").arg(20 - id, 2, 10, QChar(u'0'))},
                        {"name", QStringLiteral("Producto %1").arg(id)}};
    // By the remainder of the id, a product gets a path on the server, a full address or no photo
    // field, one for each way the figures write a photo.
    if (id % 3 == 0)
        product.insert("photo", QStringLiteral("/api/v1/pictures/%1").arg(id));
    else if (id % 3 == 1)
        product.insert("photo", QStringLiteral("https://example.com/%1.png").arg(id));
    return product;
}

QJsonObject line(int product, double quantity, double total) {
    return {{"product", productRecord(product)}, {"quantity", quantity}, {"total", total}};
}

QString moment(QRandomGenerator &random) {
    // Days from 1 November 2024 to 30 December 2026, since the bound of 790 is itself excluded.
    const QDate day = QDate(2024, 11, 1).addDays(random.bounded(790));
    switch (random.bounded(5)) {
    case 0: // late in the evening here: the next day in UTC
        return QDateTime(day, QTime(23, 30 + random.bounded(30), 59)).toUTC().toString(Qt::ISODate);
    case 1: // with the shop's offset
        // Between 00:00 and 00:09 local time, where a slip in handling the offset would move the
        // document to the day before.
        return day.toString(Qt::ISODate) +
               QStringLiteral("T00:0%1:00-05:00").arg(random.bounded(10));
    case 2:
        return QDateTime(day, QTime(random.bounded(24), random.bounded(60), 0, 123))
            .toUTC()
            .toString(Qt::ISODateWithMs);
    // Two draws in five land here, between 08:00 and 19:59 local time. Even these can cross
    // midnight in UTC: 19:30 is 00:30 of the next day.
    default:
        return QDateTime(day, QTime(8 + random.bounded(12), random.bounded(60)))
            .toUTC()
            .toString(Qt::ISODate);
    }
}

QJsonObject grownShop() {
    // The seed supplies whatever tables are not replaced at the end. If it can't be opened the
    // shop is empty, and initTestCase stops on that.
    QFile seed(QStringLiteral(KELO_DEMO_SEED));
    if (!seed.open(QIODevice::ReadOnly))
        return {};
    QJsonObject shop = QJsonDocument::fromJson(seed.readAll()).object();
    // A fixed seed lets a failure be repeated. Each draw depends on those before it, so adding or
    // removing one changes all the data that follows.
    QRandomGenerator random(74);
    const QStringList types{"Cash", "CreditCard", "Check", "WireTransfer", "Voucher"};
    // Halves and quarters are exact in binary, so units sold and returned add up without rounding
    // and the test for more than zero units can be trusted.
    const double quantities[] = {1, 2, 0.5, 3, 0.25};
    QJsonArray invoices, payments, notes, refunds, orders;
    const auto lines = [&](int count) {
        QJsonArray made;
        for (int i = 0; i < count; ++i)
            made.append(line(1 + random.bounded(12), quantities[random.bounded(5)],
                             double(50 + random.bounded(2000)) / 100));
        return made;
    };
    for (int id = 1; id <= 700; ++id) {
        // Seven invoices, 97 to 679, carry no date: they must fall in no period and on no drawer's
        // day.
        const QString at = id % 97 == 0 ? QString() : moment(random);
        invoices.append(
            QJsonObject{{"id", id},
                        {"invoiceNumber", QStringLiteral("001-002-%1").arg(id, 9, 10, QChar(u'0'))},
                        {"invoiceDate", at},
                        {"createdAt", at},
                        {"userId", users.at(random.bounded(3))},
                        {"clientId", 1 + random.bounded(25)},
                        {"client", QJsonObject{{"name", "Cliente"}, {"ruc", "1700000000"}}},
                        {"state", random.bounded(10) == 0 ? "Invalidated" : "Completed"},
                        {"total", double(100 + random.bounded(9000)) / 100},
                        {"products", lines(1 + random.bounded(3))}});
        // None, one or two payments, with the number drawn once at the start of the loop. The
        // amounts are unrelated to the invoice's total, so the sums can't agree by mistaking one
        // for the other.
        for (int p = random.bounded(3); p > 0; --p)
            payments.append(QJsonObject{{"id", payments.size() + 1},
                                        {"invoiceHeaderId", id},
                                        {"paymentType", types.at(random.bounded(5))},
                                        {"valuePaid", double(random.bounded(5000)) / 100},
                                        {"due", 0}});
    }
    // Ties: on one day two products sold for the same amount, a third returned whole.
    for (int i = 0; i < 3; ++i)
        invoices.append(QJsonObject{{"id", 701 + i},
                                    {"invoiceDate", "2026-06-15T15:00:00Z"},
                                    {"createdAt", "2026-06-15T15:00:00Z"},
                                    {"userId", users.at(0)},
                                    {"clientId", 30},
                                    {"state", "Completed"},
                                    {"total", 5},
                                    {"products", QJsonArray{line(13 + i, 1, 5)}}});
    // Takes back the one unit of product 15 sold on invoice 703. Products 13 and 14 are left tied
    // at 5, and 14 must come first because "P-06" sorts before "P-07".
    notes.append(QJsonObject{{"id", 1},
                             {"createdAt", "2026-06-15T16:00:00Z"},
                             {"userId", users.at(0)},
                             {"state", "Completed"},
                             {"total", 5},
                             {"products", QJsonArray{line(15, 1, 5)}}});
    for (int id = 2; id <= 160; ++id) {
        // Lines are drawn without regard to the invoice named, so many notes return products that
        // a short period never sold.
        notes.append(QJsonObject{{"id", id},
                                 {"creditNoteNumber", QStringLiteral("001-003-%1").arg(id)},
                                 {"createdAt", moment(random)},
                                 {"userId", users.at(random.bounded(3))},
                                 {"invoiceHeaderId", 1 + random.bounded(700)},
                                 {"state", random.bounded(6) == 0 ? "Invalidated" : "Completed"},
                                 {"total", double(100 + random.bounded(3000)) / 100},
                                 {"products", lines(1 + random.bounded(2))}});
        // About a third of the notes have no refund, and invalidated notes can have one.
        if (random.bounded(3) != 0)
            refunds.append(QJsonObject{{"id", refunds.size() + 1},
                                       {"creditNoteHeaderId", id},
                                       {"paymentType", types.at(random.bounded(5))},
                                       {"valuePaid", double(random.bounded(3000)) / 100},
                                       {"due", 0}});
    }
    for (int id = 1; id <= 300; ++id)
        orders.append(QJsonObject{{"id", id},
                                  {"orderNumber", QStringLiteral("001-001-%1").arg(id)},
                                  {"createdAt", moment(random)},
                                  {"userId", users.at(random.bounded(3))},
                                  {"clientId", 1 + random.bounded(25)},
                                  {"state", random.bounded(7) == 0 ? "Cancelled" : "Completed"},
                                  {"total", double(100 + random.bounded(9000)) / 100},
                                  {"lines", QJsonArray()}});
    // Inserting replaces the lists of the same name from the seed, so the documents under test are
    // only the ones made here.
    shop.insert("invoices", invoices);
    shop.insert("payments", payments);
    shop.insert("creditNotes", notes);
    shop.insert("refunds", refunds);
    shop.insert("orders", orders);
    shop.insert("drawers", QJsonArray());
    return shop;
}

// Gives both sides one byte form, so a single comparison covers every figure and, in the arrays,
// their order.
QByteArray compact(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
} // namespace

// The dashboard's and the drawer's figures, summed by the database through
// its indexes, against the same figures counted from every stored row, on a
// shop of two years in the shop's time zone (set by the test's environment):
// on SQLite, on an SQLite database whose figures the upgrade filled in, and on
// PostgreSQL where one can be started.
class TestDemoServerFigures : public QObject {
    Q_OBJECT
private:
    // Kept after loading: the upgrade test fills a second database from it, and the drawer test
    // picks its days from it.
    QJsonObject _shop;
    std::unique_ptr<Store> _sqlite;
    // Declared before the store that connects to it, so that on destruction the store goes first.
    PostgresCluster _cluster;
    std::unique_ptr<Store> _postgres;
    QString _noPostgres; // why there is none

    static std::unique_ptr<Store> filled(std::unique_ptr<Database> database,
                                         const QJsonObject &shop) {
        // The store takes over the database; a caller that still needs something from it must read
        // that beforehand.
        auto store = std::make_unique<Store>(std::move(database));
        QString error;
        store->begin();
        if (!store->load(shop, &error))
            qWarning("%s", qPrintable(error));
        store->commit();
        return store;
    }

    void comparePeriods(Store &store) {
        // The names fetched here must match the columns that periods() adds.
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QStringList, chosen);
        const Period period{first, last};
        const QSet<QString> who(chosen.cbegin(), chosen.cend());
        // The reference reads its rows back from the same store, so both sides start from the same
        // stored data.
        QCOMPARE(compact(statistics::dashboardFigures(store, period, who, origin)),
                 compact(referenceFigures(store, period, who)));
    }

    void periods() {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QStringList>("chosen");
        // Each span aims at a rule: months of two years, the order of ties, the limit of 24
        // months, and a backwards period that must give zeros and empty lists.
        const QList<std::tuple<const char *, QDate, QDate>> spans{
            {"last month and this", QDate(2026, 2, 1), QDate(2026, 3, 10)},
            {"a year", QDate(2025, 3, 10), QDate(2026, 3, 10)},
            {"a day of ties", QDate(2026, 6, 15), QDate(2026, 6, 15)},
            {"the turn of a year", QDate(2025, 12, 31), QDate(2026, 1, 1)},
            {"more than two years", QDate(2024, 10, 1), QDate(2027, 1, 31)},
            {"backwards", QDate(2026, 3, 10), QDate(2026, 2, 1)},
        };
        const QList<std::pair<const char *, QStringList>> chosen{
            {"everyone", {}},
            {"one user", {users.at(0)}},
            {"two users", {users.at(1), users.at(2)}},
            {"a user with nothing", {QStringLiteral("nobody")}},
        };
        // Every span with every choice of users: 6 by 4, or 24 rows.
        for (const auto &[span, first, last] : spans) {
            for (const auto &[who, ids] : chosen)
                QTest::addRow("%s, %s", span, who) << first << last << ids;
        }
    }

private Q_SLOTS:
    void initTestCase() {
        // Days are taken in local time both when the shop is made and when it is counted, so
        // another zone would move the documents written near midnight.
        QVERIFY2(qEnvironmentVariable("TZ") == QLatin1String("America/Guayaquil"),
                 "the test runs in the shop's time zone");
        _shop = grownShop();
        QVERIFY(!_shop.isEmpty());
        QString error;
        auto database = Database::open({}, &error);
        QVERIFY2(database, qPrintable(error));
        _sqlite = filled(std::move(database), _shop);
        // Not a failure: the SQLite tests still run, and the empty store makes the PostgreSQL test
        // skip with the reason kept here.
        if (!_cluster.start(&_noPostgres))
            return;
        QVERIFY2(_cluster.createDatabase(QStringLiteral("figures"), &error), qPrintable(error));
        auto onPostgres = Database::open(_cluster.connection(QStringLiteral("figures")), &error);
        QVERIFY2(onPostgres, qPrintable(error));
        _postgres = filled(std::move(onPostgres), _shop);
    }

    // Qt Test pairs a test with its rows by the "_data" ending, so the two names must change
    // together.
    void sqliteSumsAsEveryRowCounts_data() { periods(); }
    void sqliteSumsAsEveryRowCounts() { comparePeriods(*_sqlite); }

    // A database upgraded from before these figures were kept: the upgrade
    // fills them in from the stored rows.
    void anUpgradedDatabaseSumsAlike() {
        QString error;
        auto database = Database::open({}, &error);
        QVERIFY2(database, qPrintable(error));
        // Read before the database is moved into the store; the second connection below needs it
        // to reach the same data.
        const Database::Place place = database->place();
        std::unique_ptr<Store> store = filled(std::move(database), _shop);
        // Blanks the figures kept beside the rows and leaves the documents themselves, as the
        // reference count still needs them.
        for (const char *emptied :
             {"UPDATE invoices SET user_id = NULL, live = NULL, created_ms = NULL, dated_ms = NULL",
              "UPDATE creditNotes SET user_id = NULL, live = NULL, created_ms = NULL",
              "UPDATE orders SET user_id = NULL, live = NULL, created_ms = NULL",
              "UPDATE payments SET invoice_id = NULL, payment_type = NULL, paid = NULL",
              "UPDATE refunds SET credit_note_id = NULL, payment_type = NULL, paid = NULL",
              "DELETE FROM document_lines"})
            store->change(QString::fromLatin1(emptied), {});
        const Period year{QDate(2025, 3, 10), QDate(2026, 3, 10)};
        // Makes sure the lines are really gone, so that a correct result below can only come from
        // the conversion.
        QCOMPARE(store->value(QStringLiteral("SELECT COUNT(*) FROM document_lines"), {}).toInt(),
                 0);
        auto upgrading = Database::connect(place, &error);
        QVERIFY2(upgrading, qPrintable(error));
        // The step that keeps the figures beside the rows (7) fills them in.
        const auto step = std::find_if(migrations().cbegin(), migrations().cend(),
                                       [](const Migration &m) { return m.version == 7; });
        // The step must exist and carry a conversion before it is called below.
        QVERIFY(step != migrations().cend() && step->convert);
        upgrading->begin();
        step->convert(*upgrading);
        // Committed before comparing, because the figures are read through the store's own
        // connection, not this one.
        upgrading->commit();
        QCOMPARE(compact(statistics::dashboardFigures(*store, year, {}, origin)),
                 compact(referenceFigures(*store, year, {})));
    }

    // Each cashier's documents of a day and their payments, in their order.
    void theDrawersDayAsEveryRowFindsIt() {
        QSet<QDate> days{QDate(2026, 6, 15)};
        const QJsonArray made = _shop.value("invoices").toArray();
        // Every seventh invoice lends its day, 101 samples in all, which keeps the run short.
        // Invoice 582 is among them and has no date, hence the removal of the invalid day below.
        for (qsizetype i = 0; i < made.size(); i += 7)
            days.insert(dayOf(made.at(i).toObject(), "createdAt"));
        days.remove(QDate()); // a request always names a day
        const QList<QJsonObject> invoices = _sqlite->rows(QStringLiteral("invoices"));
        const QList<QJsonObject> payments = _sqlite->rows(QStringLiteral("payments"));
        const QList<QJsonObject> notes = _sqlite->rows(QStringLiteral("creditNotes"));
        const QList<QJsonObject> refunds = _sqlite->rows(QStringLiteral("refunds"));
        int documents = 0;
        for (const QString &user : users) {
            for (const QDate &day : std::as_const(days)) {
                const drawer::Day counted = drawer::countDay(*_sqlite, user, day);
                QStringList found;
                for (const drawer::DayDocument &document : counted.documents) {
                    // Hides the outer list of stored payments inside this loop only; the reference
                    // below uses the outer one again.
                    QStringList payments;
                    for (const PaymentRow &payment : document.payments)
                        payments.append(QString::number(payment.id()));
                    found.append(QString::number(StoredRow(document.header).id()) + u':' +
                                 payments.join(u','));
                }
                // The drawer's day holds invoices and credit notes together, so the reference
                // joins both lists. Sorting whole entries leaves the order of payments within each
                // document under test.
                const QStringList expected =
                    referenceDay(invoices, payments, "invoiceHeaderId", user, day) +
                    referenceDay(notes, refunds, "creditNoteHeaderId", user, day);
                // The drawer lists them by moment: compare as sets of documents.
                QStringList sortedFound = found;
                QStringList sortedExpected = expected;
                sortedFound.sort();
                sortedExpected.sort();
                QCOMPARE(sortedFound, sortedExpected);
                documents += int(found.size());
            }
        }
        // Guards against a pass in which both sides found next to nothing.
        QVERIFY(documents > 100);
    }

    void postgresSumsAsEveryRowCounts_data() { periods(); }
    void postgresSumsAsEveryRowCounts() {
        if (!_postgres)
            QSKIP(qPrintable(QStringLiteral("no PostgreSQL server to test with: ") + _noPostgres));
        comparePeriods(*_postgres);
    }

    void cleanupTestCase() {
        // Closes the store while the cluster it is connected to still exists.
        _postgres.reset();
        _sqlite.reset();
    }
};

QTEST_MAIN(TestDemoServerFigures)
#include "tst_demo_server_figures.moc"
