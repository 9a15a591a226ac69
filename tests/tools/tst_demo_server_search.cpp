/*
 * Starts demo server processes, signs in to them and compares the lists they answer with lists
 * worked out in the test itself. The usual path is to read a whole list page by page, keep the
 * rows that should pass, ask the server for the same selection, and compare the ids in order. Two
 * servers are shared by the tests that only read: the sample shop, started before the first test,
 * and a shop of 2400 more invoices and clients, started by the first row that needs it. The tests
 * that write start servers of their own, so the shared lists stay as they were.
 */
#include "demo_server_calls.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

namespace {
using DemoServerCalls::folded;
using DemoServerCalls::json;
using DemoServerCalls::signIn;

// The value at a dotted path of a list row; an embedded record stands for its name.
QJsonValue valueAt(const QJsonObject &row, const QString &path) {
    // A key that is missing, or a step into something that is not an object, makes the value
    // undefined instead of failing. Read as a string it is then empty, and read as an integer it
    // is 0.
    QJsonValue value(row);
    for (const QString &key : path.split(u'.'))
        value = value.toObject().value(key);
    // A product's "family" is an object, so the path "family" gives the family's name, the same
    // text that "family.name" would give.
    return value.isObject() ? value.toObject().value("name") : value;
}

// Every row of a list, page after page, in the list's order.
QList<QJsonObject> wholeList(const DemoServerProcess &server, const QString &token,
                             const QString &path, const QString &key) {
    QList<QJsonObject> rows;
    // A path such as "/products?brand=x" already has its question mark, so the page number joins
    // it with "&".
    const QString separator = path.contains(u'?') ? QStringLiteral("&") : QStringLiteral("?");
    // One page is assumed until the first answer tells the real number. An empty list reports 0
    // pages, which ends the loop after that first request.
    int pages = 1;
    for (int page = 1; page <= pages; ++page) {
        // The page number is filled into its own small literal and not into the joined path,
        // because the path may hold percent escapes such as "%5B" that arg() would take for place
        // markers.
        const RawAnswer answer = rawExchange(
            "GET", server.api(path + separator + QStringLiteral("page=%1").arg(page)), {}, token);
        // Any other status drops the rows read so far, so a caller gets the whole list or an empty
        // one and not the first part of it.
        if (answer.status != 200)
            return {};
        const QJsonObject list = answer.json();
        // Read again from each answer, so the loop follows the count the server gives last.
        pages = list["metadata"]["totalPages"].toInt();
        for (const QJsonValue &row : list[key].toArray())
            rows.append(row.toObject());
    }
    return rows;
}

// Keeps the order and any repeated row, so comparing two results checks the order and the
// duplicates as well as the set of rows. A row without the id counts as 0.
QList<qint64> idsOf(const QList<QJsonObject> &rows, const QString &idPath) {
    QList<qint64> ids;
    for (const QJsonObject &row : rows)
        ids.append(valueAt(row, idPath).toInteger());
    return ids;
}

// Options for the two shared servers. The tests that start a server of their own do without them.
QStringList longSignIn() {
    return {QStringLiteral("--token-lifetime"), QStringLiteral("86400")};
}

// Percent encoding works on the UTF-8 bytes and leaves plain ASCII, so reading it back as Latin-1
// loses nothing: "ñ" becomes "%C3%B1" and "*" becomes "%2A".
QString encoded(const QString &text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// The sample shop with `count` more clients named "Cliente <n>", in Quito or
// Cuenca, and as many invoices of theirs, one in four completed and the rest
// voided; one in a hundred names holds the characters a pattern of the
// database would read as its own.
QJsonObject withInvoices(int count) {
    // The path is fixed when the test is built. The macro has to be a string literal, since
    // QStringLiteral takes nothing else.
    QFile seed(QStringLiteral(KELO_DEMO_SEED));
    if (!seed.open(QIODevice::ReadOnly))
        return {};
    QJsonObject shop = QJsonDocument::fromJson(seed.readAll()).object();
    // This is a copy of the shop's array, so what is appended here reaches the shop only when the
    // array is inserted again below. The sample's own invoices stay in front.
    QJsonArray invoices = shop["invoices"].toArray();
    for (int i = 0; i < count; ++i) {
        // The ids run from 1000 to 999 + count. The invoice number pads the id to nine digits, so
        // the first one is "001-002-000001000".
        const qint64 id = 1000 + i;
        // With a count of 2400 the special names fall on 7, 107 and so on up to 2307, which makes
        // 24 of them. The searches for these characters expect at least that many rows.
        const QString name = i % 100 == 7 ? QStringLiteral("Cliente %1 [promo*]?").arg(i)
                                          : QStringLiteral("Cliente %1").arg(i);
        // The invoices share client id 3, but each carries its own client name and RUC in the
        // embedded record. With 2400 of them, 600 are completed and 1800 invalidated, numbers that
        // the search rows below rely on.
        invoices.append(QJsonObject{
            {"id", id},
            {"invoiceNumber", QStringLiteral("001-002-%1").arg(id, 9, 10, QChar(u'0'))},
            {"invoiceDate", "2026-03-02T15:04:05Z"},
            {"createdAt", "2026-03-02T15:04:05Z"},
            {"clientId", 3},
            {"client", QJsonObject{{"name", name}, {"ruc", QString::number(1700000000 + i)}}},
            {"products", QJsonArray()},
            {"state", i % 4 == 0 ? "Completed" : "Invalidated"},
            {"total", 12.5},
            {"sendToERP", false},
            {"sendToSRI", true},
            {"authorizedSRI", true},
            {"errorSRI", false}});
    }
    // Replaces the shop's array with the longer one.
    shop.insert("invoices", invoices);
    QJsonArray clients = shop["clients"].toArray();
    // The same names as on the invoices, but RUCs from 1800000000 instead of 1700000000, so the
    // two sets have different numbers. Every third client lives in Quito: of 2400, 800 are there
    // and 1600 in Cuenca.
    for (int i = 0; i < count; ++i) {
        const QString ruc = QString::number(1800000000 + i);
        clients.append(
            QJsonObject{{"id", 1000 + i},
                        {"key", ruc},
                        {"ruc", ruc},
                        {"name", i % 100 == 7 ? QStringLiteral("Cliente %1 [promo*]?").arg(i)
                                              : QStringLiteral("Cliente %1").arg(i)},
                        {"address", "Av. Loja"},
                        {"city", i % 3 == 0 ? "Quito" : "Cuenca"},
                        {"phoneNumber", "0999999999"},
                        {"email", QStringLiteral("c%1@example.com").arg(i)}});
    }
    shop.insert("clients", clients);
    return shop;
}
} // namespace

// Makes the predicate type known to Qt's meta-type system, so that a test table can hold one in a
// column and QFETCH can take it out. The macro specialises a Qt template and so has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(std::function<bool(const QJsonObject &)>)

// The searches of the demo server's lists, as a user meets them: a search
// finds the rows whose shown texts hold the typed text, whatever its case and
// accents, however short, whatever it holds; the order list follows its
// clients' names as they are now; and a database made before the searches
// had their own index is brought up to date.
class TestDemoServerSearch : public QObject {
    Q_OBJECT
private:
    // Holds the seed of the large shop and the database of the upgrade test. Members are destroyed
    // in reverse order, so the shared servers declared below go before the folder does.
    QTemporaryDir _folder;
    // The sample shop and one sign-in to it, shared by the rows that only read:
    // a sign-in pays a deliberately slow password hash. The shared sign-ins
    // outlast however long a busy machine takes over the rows.
    std::unique_ptr<DemoServerProcess> _sample;
    QString _sampleToken;
    // The shop of many invoices, started by the first search of it, and the
    // whole lists read from it.
    std::unique_ptr<DemoServerProcess> _many;
    // Filled together with the server, by the first row of the large search test.
    QString _manyToken;
    // Whole lists by their path without a search. They can be kept between rows because nothing
    // writes to this server.
    QHash<QString, QList<QJsonObject>> _manyLists;

private Q_SLOTS:
    // QtTest runs this once before the other tests, and a failure here keeps them from running, so
    // they can use the sample server and its token without checking them again.
    void initTestCase() {
        QVERIFY(_folder.isValid());
        _sample = std::make_unique<DemoServerProcess>(longSignIn());
        QVERIFY(_sample->start());
        _sampleToken = signIn(*_sample);
        QVERIFY(!_sampleToken.isEmpty());
    }

    // QtTest pairs this table with the test of the same name. "shown" lists the fields whose texts
    // the search is expected to look into, and "typed" is the text as a user would enter it.
    void aSearchFindsTheRowsThatHoldTheText_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("idPath");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("typed");
        const QStringList order{"order.orderNumber", "clientName", "clientRuc", "order.state"};
        const QStringList invoice{"invoice.invoiceNumber", "clientName", "clientRuc",
                                  "invoice.state"};
        const QStringList creditNote{"creditNote.invoiceNumber", "clientName", "clientRuc",
                                     "creditNote.state"};
        const QStringList client{"name", "ruc", "key", "email", "city", "phoneNumber"};
        // Brand and family are embedded records, so their names are what gets compared.
        const QStringList product{"code", "alternateCode", "name", "brand", "family"};
        QTest::newRow("orders, a client with accents") << "/orders"
                                                       << "orders"
                                                       << "order.id" << order << "CAÑAR";
        QTest::newRow("orders, across words") << "/orders"
                                              << "orders"
                                              << "order.id" << order << "canar r";
        QTest::newRow("orders, a number") << "/orders"
                                          << "orders"
                                          << "order.id" << order << "00000001";
        QTest::newRow("orders, a state") << "/orders"
                                         << "orders"
                                         << "order.id" << order << "activ";
        QTest::newRow("orders, two characters") << "/orders"
                                                << "orders"
                                                << "order.id" << order << "ez";
        QTest::newRow("orders, one character") << "/orders"
                                               << "orders"
                                               << "order.id" << order << "ñ";
        QTest::newRow("orders, with quotes") << "/orders"
                                             << "orders"
                                             << "order.id" << order << "\"ríos\"";
        // The typed text has to count as plain text. If OR and the star were taken as search
        // operators, rows with either name would come back, while the expected rows must hold
        // these very characters.
        QTest::newRow("orders, search syntax") << "/orders"
                                               << "orders"
                                               << "order.id" << order << "rios OR perez*";
        // A name followed directly by the start of a RUC. The expected rows are worked out one
        // field at a time, so a match that runs over the border between two fields would show up
        // as a row too many.
        QTest::newRow("orders, not across fields") << "/orders"
                                                   << "orders"
                                                   << "order.id" << order << "ríos1739";
        QTest::newRow("orders to invoice") << "/orders/invoiceSearch"
                                           << "orders"
                                           << "order.id" << order << "pérez";
        QTest::newRow("invoices, a client") << "/invoices"
                                            << "invoices"
                                            << "invoice.id" << invoice << "peñaherrera";
        QTest::newRow("invoices, a state") << "/invoices"
                                           << "invoices"
                                           << "invoice.id" << invoice << "INVALID";
        QTest::newRow("invoices, a number") << "/invoices"
                                            << "invoices"
                                            << "invoice.id" << invoice << "002-000000104";
        // The state is left out of the shown fields here. Every row of this list is completed, so
        // a search that looked into the state would find them all for "complet".
        QTest::newRow("completed invoices, not by state")
            << "/invoices/completed"
            << "invoices"
            << "invoice.id" << QStringList{"invoice.invoiceNumber", "clientName", "clientRuc"}
            << "complet";
        QTest::newRow("credit notes") << "/creditnotes"
                                      << "creditNotes"
                                      << "creditNote.id" << creditNote << "álamos";
        QTest::newRow("clients") << "/clients"
                                 << "clients"
                                 << "id" << client << "PÉREZ CEV";
        QTest::newRow("clients, a city") << "/clients"
                                         << "clients"
                                         << "id" << client << "quit";
        QTest::newRow("products") << "/products"
                                  << "products"
                                  << "id" << product << "de mora";
    }
    // Checked against the whole list read by the test: the same rows, in the same order.
    void aSearchFindsTheRowsThatHoldTheText() {
        QFETCH(QString, path);
        QFETCH(QString, key);
        QFETCH(QString, idPath);
        QFETCH(QStringList, shown);
        QFETCH(QString, typed);
        const DemoServerProcess &server = *_sample;
        const QString &token = _sampleToken;
        QList<QJsonObject> expected;
        // The list is read without a search first and filtered here, so the expected rows keep the
        // order the server gives them.
        for (const QJsonObject &row : wholeList(server, token, path, key)) {
            // Both sides are folded in the same way, and one field holding the text is enough.
            // Fields are not joined, which is what keeps a match from spanning two of them.
            if (std::any_of(shown.cbegin(), shown.cend(), [&](const QString &field) {
                    return folded(valueAt(row, field).toString()).contains(folded(typed));
                }))
                expected.append(row);
        }
        // The typed text is encoded because it may hold spaces, quotes and accents. None of the
        // paths in the table has a query of its own, so "?" is right here.
        const QList<QJsonObject> found =
            wholeList(server, token, path + QStringLiteral("?query=") + encoded(typed), key);
        QCOMPARE(idsOf(found, idPath), idsOf(expected, idPath));
    }

    // Searches of a list of more than a thousand rows, where most rows hold
    // the text, or a filter leaves few of them, or the text is too short for
    // the text index, or holds what a database pattern reads as its own:
    // the total, the number of pages and the first, a middle, the last and a
    // page past the last hold what the whole list, read page by page, holds.
    void aSearchOfManyRowsIsCountedAndPagedWhole_data() {
        // "atLeast" is a lower bound on the rows the test itself expects, which proves that the
        // case is as large as its name says. It is not an exact count, since the sample shop's own
        // rows may match too.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("atLeast");
        QTest::newRow("most rows") << "/invoices"
                                   << "cliente" << 2400;
        QTest::newRow("few left by the state") << "/invoices/completed"
                                               << "cliente" << 600;
        QTest::newRow("two characters") << "/invoices"
                                        << "te" << 2400;
        QTest::newRow("two characters, few rows") << "/invoices"
                                                  << "]?" << 24;
        // Of the numbers 0 to 2399, those starting with 1 are 1, 10 to 19, 100 to 199 and 1000 to
        // 1999: 1 + 10 + 100 + 1000 = 1111.
        QTest::newRow("over a thousand, found by the text index") << "/invoices"
                                                                  << "cliente 1" << 1111;
        // Completed invoices are those whose number divides by four. Among the 1111 these are 12
        // and 16, 25 from 100 to 199 and 250 from 1000 to 1999, together 277, so 270 is a bound
        // just below.
        QTest::newRow("over a thousand by the text index, few left") << "/invoices/completed"
                                                                     << "cliente 1" << 270;
        QTest::newRow("few hold the text and the state") << "/invoices/completed"
                                                         << "e 1" << 70;
        QTest::newRow("a pattern's characters") << "/invoices"
                                                << "[promo*]?" << 24;
        QTest::newRow("a pattern's character, alone") << "/invoices"
                                                      << "*" << 24;
        QTest::newRow("a bracket") << "/invoices"
                                   << "[" << 24;
        // "Invalidated" ends with this text and "Completed" does not, so three in four of the
        // added invoices match: 1800 of 2400.
        QTest::newRow("at the state's end") << "/invoices"
                                            << "ated" << 1800;
        QTest::newRow("a whole state") << "/invoices"
                                       << "completed" << 600;
        // One letter more than the word that all the added names hold, so a search that matched
        // only the beginning of the text would find rows here. The bound of 0 lets the expected
        // list be empty.
        QTest::newRow("no row") << "/invoices"
                                << "clientes" << 0;
        QTest::newRow("clients, most rows") << "/clients"
                                            << "cliente" << 2400;
        QTest::newRow("clients, two thirds") << "/clients"
                                             << "cuenca" << 1600;
        // The last letters of "Cuenca", to reach a match that starts inside a word and stops where
        // the field stops.
        QTest::newRow("clients, at a field's end") << "/clients"
                                                   << "nca" << 1600;
        QTest::newRow("clients, two characters") << "/clients"
                                                 << "ca" << 1600;
        QTest::newRow("clients, over a thousand by the text index") << "/clients"
                                                                    << "e 1" << 1111;
        QTest::newRow("clients, one character, few rows") << "/clients"
                                                          << "?" << 24;
        QTest::newRow("clients, a pattern's characters") << "/clients"
                                                         << "[promo*]?" << 24;
        QTest::newRow("clients, no row") << "/clients"
                                         << "clientes" << 0;
    }
    void aSearchOfManyRowsIsCountedAndPagedWhole() {
        QFETCH(QString, path);
        QFETCH(QString, typed);
        QFETCH(int, atLeast);
        // The large shop is built only when a row of this test runs, and the rows after it reuse
        // the server, the token and the lists.
        if (!_many) {
            const QString seed = _folder.filePath(QStringLiteral("many.json"));
            QFile file(seed);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QJsonDocument(withInvoices(2400)).toJson(QJsonDocument::Compact));
            // Closed before the server starts, so that the whole seed is on disk when the server
            // reads it.
            file.close();
            _many = std::make_unique<DemoServerProcess>(QStringList{"--seed", seed} + longSignIn());
            QVERIFY(_many->start());
            _manyToken = signIn(*_many);
        }
        const DemoServerProcess &server = *_many;
        const QString &token = _manyToken;
        // The rest follows from the path: the name of the array in the answer, where a row keeps
        // its id, and which fields are searched.
        const bool clients = path == QLatin1String("/clients");
        const QString key = clients ? QStringLiteral("clients") : QStringLiteral("invoices");
        const QString idPath = clients ? QStringLiteral("id") : QStringLiteral("invoice.id");
        // At ten rows a page, more than 2400 invoices take over 240 requests, so each path's list
        // is read once and kept for the later rows.
        if (!_manyLists.contains(path))
            _manyLists.insert(path, wholeList(server, token, path, key));
        QStringList shown = clients
                                ? QStringList{"name", "ruc", "key", "email", "city", "phoneNumber"}
                                : QStringList{"invoice.invoiceNumber", "clientName", "clientRuc"};
        // The list of completed invoices is not searched by state, so the state counts only for
        // the full list.
        if (path == QLatin1String("/invoices"))
            shown.append("invoice.state");
        QList<QJsonObject> expected;
        for (const QJsonObject &row : _manyLists.value(path)) {
            if (std::any_of(shown.cbegin(), shown.cend(), [&](const QString &field) {
                    return folded(valueAt(row, field).toString()).contains(folded(typed));
                }))
                expected.append(row);
        }
        // Checked before anything is asked of the search, and prints the real number of rows when
        // there are too few.
        QVERIFY2(expected.size() >= atLeast, qPrintable(QString::number(expected.size())));
        // Rounds up to whole pages of ten: 24 rows give (24 + 9) / 10 = 3 pages. No rows give 0,
        // which is raised to 1 because the server still names a current page.
        const qsizetype pages = std::max<qsizetype>((expected.size() + 9) / 10, 1);
        const auto page = [&](qsizetype number) {
            // The encoded text is filled in last. Its escapes, such as "%5B" for a bracket, would
            // look like place markers to any arg() that came after it.
            return rawExchange("GET",
                               server.api(QStringLiteral("%1?page=%2&query=%3")
                                              .arg(path)
                                              .arg(number)
                                              .arg(encoded(typed))),
                               {}, token)
                .json();
        };
        // For three pages this asks for 1, 2, 3 and 4. For a single page it asks for 1 three times
        // and then for 2.
        for (qsizetype number : {qsizetype(1), (pages + 1) / 2, pages, pages + 1}) {
            const QJsonObject answer = page(number);
            const QJsonObject metadata = answer["metadata"].toObject();
            QCOMPARE(metadata["totalCount"].toInteger(), expected.size());
            // An empty result is reported as 0 pages, although its current page is 1.
            QCOMPARE(metadata["totalPages"].toInteger(), expected.isEmpty() ? 0 : pages);
            // A page past the end is answered with the last page, so its number and rows are
            // compared with those of the last one.
            const qsizetype shownPage = std::min(number, pages);
            QCOMPARE(metadata["currentPage"].toInteger(), shownPage);
            QList<QJsonObject> rows;
            for (const QJsonValue &row : answer[key].toArray())
                rows.append(row.toObject());
            // Page 3 of 24 rows skips (3 - 1) * 10 = 20 rows and holds the remaining four.
            QCOMPARE(idsOf(rows, idPath), idsOf(expected.mid((shownPage - 1) * 10, 10), idPath));
        }
    }

    // Each filter of the products page keeps the rows of the whole list that
    // pass it, in the list's order; the category is the family of the chips.
    void aProductFilterKeepsTheRowsThatPass_data() {
        using Pass = std::function<bool(const QJsonObject &)>;
        // The query goes into the address as it is, so spaces and accents are already encoded in
        // the table.
        QTest::addColumn<QString>("query");
        QTest::addColumn<Pass>("passes");
        // Builds a predicate on the name of an embedded record. It captures by value because the
        // predicate is called after this function has returned; the key may stay a pointer, since
        // it points to a string literal.
        const auto named = [](const char *key, const QString &name) {
            return Pass([key, name](const QJsonObject &p) {
                return p[key].toObject()["name"].toString() == name;
            });
        };
        // A product without the flag counts as stock-controlled, since a missing value reads as
        // false.
        const auto counted = [](const QJsonObject &p) {
            return !p["disableStockControl"].toBool();
        };
        QTest::newRow("family chip")
            << "category=Bebidas%20calientes" << named("family", "Bebidas calientes");
        // The filter is given a family's code and the check looks at the family's name, so the
        // code has to lead to the right family.
        QTest::newRow("family by code") << "family=PAN" << named("family", "Panadería");
        QTest::newRow("brand") << "brand=Casa%20Ejido" << named("brand", "Casa Ejido");
        QTest::newRow("unit") << "unit=Kilogramo" << named("unitMeasurement", "Kilogramo");
        // Both limits belong to the range: prices of exactly 2.0 and 4.5 pass.
        QTest::newRow("price range")
            << "minPrice=2.0&maxPrice=4.5" << Pass([](const QJsonObject &p) {
                   return p["price"].toDouble() >= 2 && p["price"].toDouble() <= 4.5;
               });
        // Products without stock control pass whatever their stock says. The others must lie
        // between 10 and 50, limits included.
        QTest::newRow("stock range, dishes pass")
            << "minStock=10.0&maxStock=50.0" << Pass([counted](const QJsonObject &p) {
                   return !counted(p) ||
                          (p["stock"].toDouble() >= 10 && p["stock"].toDouble() <= 50);
               });
        // Two filters together must both hold; neither widens the other.
        QTest::newRow("family chip and price")
            << "category=Panader%C3%ADa&maxPrice=1.0" << Pass([named](const QJsonObject &p) {
                   return named("family", "Panadería")(p) && p["price"].toDouble() <= 1;
               });
        // An unknown family gives an empty list, not the unfiltered one.
        QTest::newRow("no such family")
            << "category=Nada" << Pass([](const QJsonObject &) { return false; });
    }
    void aProductFilterKeepsTheRowsThatPass() {
        using Pass = std::function<bool(const QJsonObject &)>;
        QFETCH(QString, query);
        QFETCH(Pass, passes);
        const DemoServerProcess &server = *_sample;
        const QString &token = _sampleToken;
        const QList<QJsonObject> all = wholeList(server, token, "/products", "products");
        // Fixes the number of products in the sample, and so also catches a list that could not be
        // read, which would arrive empty.
        QCOMPARE(all.size(), 40);
        QList<QJsonObject> expected;
        // Copies in the order of the whole list, so the comparison below checks that the filter
        // leaves the order alone.
        std::copy_if(all.cbegin(), all.cend(), std::back_inserter(expected), passes);
        const QList<QJsonObject> found = wholeList(server, token, "/products?" + query, "products");
        QCOMPARE(idsOf(found, "id"), idsOf(expected, "id"));
    }

    // Every sortable column of the products table sorts the whole list, both ways.
    void productsSortByEveryColumn_data() {
        // "orderBy" is the name the server takes for the column, and "field" is where a row shows
        // its value; the two differ for the description, which is sorted as "Name".
        QTest::addColumn<QString>("orderBy");
        QTest::addColumn<QString>("field");
        QTest::newRow("code") << "Code"
                              << "code";
        QTest::newRow("description") << "Name"
                                     << "name";
        QTest::newRow("brand") << "Brand"
                               << "brand";
        QTest::newRow("warehouse") << "Warehouse"
                                   << "warehouse";
        QTest::newRow("price") << "Price"
                               << "price";
    }
    void productsSortByEveryColumn() {
        QFETCH(QString, orderBy);
        QFETCH(QString, field);
        const DemoServerProcess &server = *_sample;
        const QString &token = _sampleToken;
        for (const QString &direction : {QStringLiteral("asc"), QStringLiteral("desc")}) {
            const QList<QJsonObject> rows =
                wholeList(server, token, "/products?orderBy=" + orderBy + "&orderType=" + direction,
                          "products");
            QCOMPARE(rows.size(), 40);
            // Comparing each row with the one before is enough, because if no neighbours are out
            // of order the whole list is sorted.
            for (qsizetype i = 1; i < rows.size(); ++i) {
                const QJsonValue a = valueAt(rows.at(i - 1), field);
                const QJsonValue b = valueAt(rows.at(i), field);
                // Prices are compared as numbers, since as text "10" would come before "9". Other
                // values are compared folded and by the locale's rules, so case and accents do not
                // count as disorder.
                const int order =
                    a.isDouble() ? (a.toDouble() < b.toDouble()   ? -1
                                    : a.toDouble() > b.toDouble() ? 1
                                                                  : 0)
                                 : folded(a.toString()).localeAwareCompare(folded(b.toString()));
                // Equal neighbours pass in both directions, as several products may share a brand
                // or a warehouse.
                QVERIFY2(
                    direction == "asc" ? order <= 0 : order >= 0,
                    qPrintable(QStringLiteral("%1 %2 at row %3").arg(orderBy, direction).arg(i)));
            }
        }
    }

    void anOrderShowsItsClientAsItIsNow() {
        // A server of its own, because this test renames a client and adds an order.
        DemoServerProcess server;
        QVERIFY(server.start());
        const QString token = signIn(server);
        const auto orderIds = [&](const QString &query) {
            return idsOf(wholeList(server, token, QStringLiteral("/orders?") + query, "orders"),
                         "order.id");
        };
        // Shows that the old name finds the two orders before the change, so the empty result
        // after it means something. The list puts order 12 before order 10.
        QCOMPARE(orderIds("query=munoz"), (QList<qint64>{12, 10}));
        // Client 13, who has orders 10 and 12, changes name.
        const QJsonObject renamed{{"id", 13},
                                  {"key", "0155205990"},
                                  {"ruc", "0155205990"},
                                  {"name", "Zoila Ábad Ñusta"},
                                  {"city", "Cuenca"}};
        QCOMPARE(rawExchange("POST", server.api("/clients/update"), json(renamed), token).status,
                 200);
        QCOMPARE(orderIds("query=munoz"), QList<qint64>());
        // The text runs over the space between two words and leaves out both accents of "Ábad
        // Ñusta".
        QCOMPARE(orderIds("query=abad nu"), (QList<qint64>{12, 10}));
        // The new name starts with Z, so in descending order its two orders must come first. This
        // shows that sorting uses the new name too, and not just the search.
        const QList<QJsonObject> byName = wholeList(
            server, token, QStringLiteral("/orders?orderBy=ClientName&orderType=desc"), "orders");
        QCOMPARE(idsOf(byName.mid(0, 2), "order.id"), (QList<qint64>{12, 10}));
        QCOMPARE(byName.first()["clientName"].toString(), QStringLiteral("Zoila Ábad Ñusta"));

        // A new order of that client is found by the new name too.
        const QJsonObject order{
            {"clientId", 13},
            {"products", QJsonArray{QJsonObject{
                             {"productId", 1}, {"quantity", 1}, {"price", 2.5}, {"discount", 0}}}}};
        const RawAnswer created =
            rawExchange("POST", server.api("/orders/create"), json(order), token);
        // The status is checked before the body is used, because the body of a successful answer
        // is the new order's id as plain text.
        QCOMPARE(created.status, 200);
        QCOMPARE(orderIds("query=zoila"), (QList<qint64>{created.body.toLongLong(), 12, 10}));
        // All three rows have the same client name, so sorting by it leaves them in the list's
        // usual order, with the new order first, even when ascending.
        QCOMPARE(orderIds("query=zoila&orderBy=ClientName&orderType=asc"),
                 (QList<qint64>{created.body.toLongLong(), 12, 10}));
    }

    // A search counts its rows from texts the database keeps joined beside
    // the rows: a client that comes, changes or goes, and an order whose
    // client changes, is found or no longer found at once.
    void aSearchFollowsEachWrite() {
        DemoServerProcess server;
        QVERIFY(server.start());
        const QString token = signIn(server);
        // Searches for "zq", a text that no client of the sample holds, as the first check below
        // confirms. What is found afterwards comes from this test's own writes.
        const auto ids = [&](const QString &list, const QString &key, const QString &idPath) {
            return idsOf(wholeList(server, token, list + QStringLiteral("?query=zq"), key), idPath);
        };
        const auto clientIds = [&] { return ids("/clients", "clients", "id"); };
        QCOMPARE(clientIds(), QList<qint64>());
        const RawAnswer created = rawExchange(
            "POST", server.api("/clients/create"),
            json({{"key", "0102030405"}, {"ruc", "0102030405"}, {"name", "Zqa Nueva"}}), token);
        QCOMPARE(created.status, 200);
        const qint64 id = created.json()["id"].toInteger();
        QCOMPARE(clientIds(), QList<qint64>{id});
        const QJsonObject renamed{
            {"id", 13}, {"key", "0155205990"}, {"ruc", "0155205990"}, {"name", "Zqb Ñusta"}};
        QCOMPARE(rawExchange("POST", server.api("/clients/update"), json(renamed), token).status,
                 200);
        // Client 13 comes before the new client although "Zqa" sorts before "Zqb", so the expected
        // order here is not that of the names.
        QCOMPARE(clientIds(), (QList<qint64>{13, id}));
        // The orders were not written themselves; they are found through the new name of their
        // client.
        QCOMPARE(ids("/orders", "orders", "order.id"), (QList<qint64>{12, 10}));
        QCOMPARE(
            rawExchange("POST", server.api("/clients/delete"), json({{"id", id}}), token).status,
            200);
        // The deleted client is gone from the search, while the renamed one is still found.
        QCOMPARE(clientIds(), QList<qint64>{13});
        // The same record under a name without the searched text, which must take both the client
        // and its two orders out of the results.
        QJsonObject back = renamed;
        back.insert("name", "Ñusta");
        QCOMPARE(rawExchange("POST", server.api("/clients/update"), json(back), token).status, 200);
        QCOMPARE(clientIds(), QList<qint64>());
        QCOMPARE(ids("/orders", "orders", "order.id"), QList<qint64>());
    }

    // The database is taken back to the first schema by hand, as a server of
    // that time left it: the next start brings it up to date.
    void anEarlierDatabaseIsBroughtUpToDate() {
        // The file outlives the first server, so the second one below starts from what the steps
        // in between leave in it.
        const QString data = _folder.filePath(QStringLiteral("earlier.db"));
        {
            // Lets the server make a complete database. The block ends this server object before
            // the file is opened by hand.
            DemoServerProcess server({QStringLiteral("--data"), data});
            QVERIFY(server.start());
        }
        {
            // A unique connection name keeps this connection from replacing another one in Qt's
            // list. It is declared outside the inner block because it is needed again to remove
            // the connection.
            const QString name = QUuid::createUuid().toString();
            {
                // The database handle and the query have to be gone before removeDatabase() is
                // called, or Qt warns that the connection is still in use; the inner block ends
                // them in time.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(data);
                QVERIFY(db.open());
                QSqlQuery query(db);
                for (const char *table :
                     {"clients", "products", "invoices", "creditNotes", "orders"}) {
                    // SQLite drops a table's own triggers along with it, so these three can still
                    // be dropped after the text table only because they belong to another table. A
                    // step that fails stops the test with the database's message.
                    for (const char *step :
                         {"DROP TABLE %1_text", "DROP TRIGGER %1_text_added",
                          "DROP TRIGGER %1_text_removed", "DROP TRIGGER %1_text_changed"})
                        QVERIFY2(query.exec(QString::fromLatin1(step).arg(table)),
                                 qPrintable(query.lastError().text()));
                }
                for (const QString &statement : DemoServerCalls::beforeTheFiguresStep())
                    QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
                // The order matters: SQLite refuses to drop a column that an index still uses, so
                // the indexes on the orders go before their columns. The two search indexes of
                // invoices and credit notes are made again on search_f alone. The last statement
                // leaves no schema version above 1 on record.
                for (const char *statement :
                     {"DROP INDEX orders_client_name_f", "DROP INDEX orders_client_ruc_f",
                      "DROP INDEX orders_search", "DROP INDEX orders_open_search",
                      "DROP INDEX invoices_state_search", "DROP INDEX creditNotes_state_search",
                      "ALTER TABLE orders DROP COLUMN client_name_f",
                      "ALTER TABLE orders DROP COLUMN client_ruc_f",
                      "ALTER TABLE orders DROP COLUMN search_f", "DROP INDEX invoices_search",
                      "CREATE INDEX invoices_search ON invoices (search_f)",
                      "DROP INDEX creditNotes_search",
                      "CREATE INDEX creditNotes_search ON creditNotes (search_f)",
                      // Step 3 made the cash drawers' table.
                      "DROP TABLE drawers",
                      // Step 4 made the templates' table.
                      "DROP TABLE templates",
                      // Step 6 made the sign-ins' tables.
                      "DROP TABLE sign_in_tokens", "DROP TABLE throttle_counts",
                      "DELETE FROM schema_version WHERE version > 1"})
                    QVERIFY2(query.exec(QLatin1String(statement)),
                             qPrintable(query.lastError().text()));
            }
            QSqlDatabase::removeDatabase(name);
        }
        // Opens the changed file again. Starting and answering the searches below requires the
        // columns, tables and triggers that were just dropped.
        DemoServerProcess server({QStringLiteral("--data"), data});
        QVERIFY(server.start());
        const QString token = signIn(server);
        // Finds orders by their client's name, which needs the dropped columns of the orders
        // filled again for rows that were already there.
        QCOMPARE(idsOf(wholeList(server, token, "/orders?query=munoz", "orders"), "order.id"),
                 (QList<qint64>{12, 10}));
        QCOMPARE(idsOf(wholeList(server, token, "/clients?query=munoz", "clients"), "id"),
                 QList<qint64>{13});
        const QList<QJsonObject> byName = wholeList(
            server, token, QStringLiteral("/orders?orderBy=ClientName&orderType=asc"), "orders");
        QStringList names;
        for (const QJsonObject &row : byName)
            names.append(folded(row["clientName"].toString()));
        // The names as the server ordered them are compared with a sorted copy. They are folded
        // first, so that accents and capitals do not move a name in the plain sort.
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(names, sorted);
    }
};

// Supplies the main function that runs the test slots. The class is declared in a .cpp file, so
// the code moc generates for it is included after it.
QTEST_MAIN(TestDemoServerSearch)
#include "tst_demo_server_search.moc"
