/*
 * Drives one running demo server over HTTP and checks what it answers and what it keeps. The
 * server is started once, before the tests, and two tokens, an administrator's and a cashier's,
 * are taken then. A test builds a JSON body, sends it, compares the status, and where stored state
 * matters reads it back with a further request. What a test makes stays on the server for the
 * tests after it, so the tests make their own documents and compare counts with one read just
 * before.
 */
#include "demo_server_calls.h"
#include "demo_server_process.h"
#include "raw_exchange.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>
#include <QUuid>

#include <cmath>

using namespace DemoServerCalls;
using namespace Qt::Literals::StringLiterals;

namespace {
// The user the order state test gives its role to. It has to be the account that signs in as
// "mesero" there, or that sign-in would not have the role.
const QString meseroId = QStringLiteral("8f3c2a10-0004-4c1e-9a51-3d2b7e6f0a04");

// A product list of exactly one line, without discount: lines(1, 4, 1.5) bills four units for a
// total of 6. A test that needs a second line or a discount changes the returned array.
QJsonArray lines(qint64 productId, double quantity, double price) {
    return {QJsonObject{{"productId", productId},
                        {"quantity", quantity},
                        {"price", price},
                        {"discount", 0},
                        {"total", quantity * price}}};
}

// `object` as JSON text with its keys in the reverse order and blanks between.
QByteArray reversedText(const QJsonObject &object) {
    // QJsonObject hands out its keys sorted, so prepending each member turns the order round:
    // {"a":1,"b":2} becomes "b" first, then "a". Values inside a member are not turned round, they
    // keep their compact text.
    QByteArrayList members;
    for (const QString &key : object.keys()) {
        // A value alone as JSON: inside a list, whose brackets are taken off.
        const QByteArray list =
            QJsonDocument(QJsonArray{object.value(key)}).toJson(QJsonDocument::Compact);
        // The list [1.5] is five characters long, so mid(1, 3) leaves 1.5. The key is written
        // without escaping: it must hold no quote or backslash.
        members.prepend("\"" + key.toUtf8() + "\" : " + list.mid(1, list.size() - 2));
    }
    return "{ " + members.join(" ,\n ") + " }";
}

// Rounds to two decimals, so that sums of doubles compare as money: 3.4499999 becomes 344.99999,
// rounds to 345 and gives 3.45.
double cents(double amount) {
    return std::round(amount * 100) / 100;
}
} // namespace

// The business rules of the demo server: what a credit note may give back,
// how an order's state moves, what an invoice may take and be paid with, and
// the bounds of every text and number.
class TestDemoServerRules : public QObject {
    Q_OBJECT
private:
    // Shared by all the tests of the run. It must have started before the helpers below ask it for
    // an address.
    DemoServerProcess _server;
    // Empty until initTestCase signs in. The helpers read stored state with this token, so that a
    // check does not hang on the rights of the user being tested.
    QString _admin;
    // The token most documents are made with, as empty as the other until initTestCase has run.
    QString _cashier;

    // Gives back the whole answer, refusals included, so that a test can compare the status
    // itself. It sends no Idempotency-Key: the tests about keys call rawExchange directly.
    RawAnswer post(const QString &path, const QJsonObject &body, const QString &token) const {
        return rawExchange("POST", _server.api(path), json(body), token);
    }
    RawAnswer get(const QString &path, const QString &token) const {
        return rawExchange("GET", _server.api(path), {}, token);
    }

    // A new invoice of client 5 for `units` of product 1, paid whole in cash:
    // its identifier and total.
    std::pair<qint64, double> paidInvoice(double units) const {
        // The payment of 1000 is meant to exceed the total, which is how the invoice ends up paid
        // whole whatever the server adds to the lines. The total of 0.0 sent here is not what
        // comes back.
        const QJsonObject payment = post("/invoices/create",
                                         {{"clientId", 5},
                                          {"products", lines(1, units, 1.5)},
                                          {"total", 0.0},
                                          {"paymentType", "Cash"},
                                          {"valuePaid", 1000.0},
                                          {"orderIds", QJsonArray()}},
                                         _cashier)
                                        .json();
        // An answer without these fields gives {0, 0}, so an identifier above zero tells a caller
        // that the invoice was made.
        return {payment["invoiceHeaderId"].toInteger(), payment["total"].toDouble()};
    }
    // A cash refund of `units` of product 1 of the invoice at the price sent,
    // paying out `amount`.
    RawAnswer refund(qint64 invoiceId, double units, double price, double amount,
                     const QString &type = QStringLiteral("Cash")) const {
        // A null noteCreditId names no note to add to, so a granted call makes a new one. The
        // price and the amount are only what is asked for: the answer tells what was granted.
        return post("/creditnotes/create",
                    {{"invoiceHeaderId", invoiceId},
                     {"clientId", 5},
                     {"products", lines(1, units, price)},
                     {"total", units * price},
                     {"paymentType", type},
                     {"valuePaid", amount},
                     {"noteCreditId", QJsonValue::Null}},
                    _cashier);
    }
    // What the credit notes refunded, as the server keeps it.
    double refundedOn(const QList<RawAnswer> &refunds) const {
        // Two answers may name the same note, as a card refund and a cash refund on it do. The
        // server keeps one running sum for a note, so counting it for both answers would double
        // it.
        QSet<qint64> notes;
        for (const RawAnswer &answer : refunds) {
            // Refused refunds are left out, so a test can pass in all its answers. In a credit
            // note's answer invoiceHeaderId is the note's own identifier, not that of the invoice
            // refunded.
            if (answer.status == 200)
                notes.insert(answer.json()["invoiceHeaderId"].toInteger());
        }
        double refunded = 0;
        for (qint64 note : notes)
            refunded += get(QStringLiteral("/creditnotes/Payment/%1").arg(note), _admin)
                            .json()["valuePaid"]
                            .toDouble();
        // Rounded after adding, so that the sum compares with a total passed through cents as
        // well.
        return cents(refunded);
    }
    // An answer that holds no state gives an empty string, which matches none of the states the
    // tests expect.
    QString orderState(qint64 id) const {
        return get(QStringLiteral("/orders/order/%1").arg(id), _admin).json()["state"].toString();
    }
    // The answer's body is the bare identifier, not an object, hence the conversion of the text; a
    // body that is no number gives 0. The order holds one unit of product 1 at 1.50, and though
    // "Created" is sent, the server keeps it as "Active".
    qint64 newOrder(qint64 clientId) const {
        return post("/orders/create",
                    {{"clientId", clientId},
                     {"comment", ""},
                     {"state", "Created"},
                     {"products", lines(1, 1, 1.5)}},
                    _cashier)
            .body.toLongLong();
    }

private Q_SLOTS:
    // Qt Test runs this before the other tests and runs none of them if it fails. The server has
    // to be up before the sign-ins, which need it to answer.
    void initTestCase() {
        QVERIFY(_server.start());
        _admin = signIn(_server, "admin", "Admin-2026");
        _cashier = signIn(_server, "cajero", "Cajero-2026");
        QVERIFY(!_admin.isEmpty() && !_cashier.isEmpty());
    }

    // A payment or refund sent again with its key (the client had no answer)
    // is recorded once: the same answer, no second invoice, credit note or
    // payment. Another key is another payment.
    void aPaymentSentAgainWithItsKeyIsRecordedOnce_data() {
        QTest::addColumn<QString>("list");
        // Tells whether the repeated request adds a payment to a document that exists already, or
        // opens a new one.
        QTest::addColumn<bool>("namesDocument");
        QTest::newRow("an invoice's first payment") << u"/invoices"_s << false;
        QTest::newRow("an invoice's second payment") << u"/invoices"_s << true;
        QTest::newRow("a credit note's first refund") << u"/creditnotes"_s << false;
        QTest::newRow("a credit note's second refund") << u"/creditnotes"_s << true;
    }
    // Sends one body twice under one key, then once under a new key, and compares the answers, the
    // sum paid and the number of documents after them.
    void aPaymentSentAgainWithItsKeyIsRecordedOnce() {
        QFETCH(QString, list);
        QFETCH(bool, namesDocument);
        const bool invoice = list == u"/invoices"_s;
        // A credit note needs a paid invoice to give back from. Four units are enough for the two
        // notes of two units that the first refund's row makes: one under the key tested, one
        // under the other key.
        const qint64 paid = invoice ? 0 : paidInvoice(4).first;
        // One unit's worth each time: the document is never paid off here.
        QJsonObject body = invoice
                               ? QJsonObject{{"clientId", 5},    {"products", lines(1, 4, 1.5)},
                                             {"total", 0.0},     {"paymentType", "Cash"},
                                             {"valuePaid", 1.0}, {"orderIds", QJsonArray()}}
                               : QJsonObject{{"invoiceHeaderId", paid},      {"clientId", 5},
                                             {"products", lines(1, 2, 1.5)}, {"total", 3.0},
                                             {"paymentType", "Cash"},        {"valuePaid", 1.0}};
        // Keys are kept a day for each user: each payment here has a new one.
        const auto newKey = [] { return QUuid::createUuid().toByteArray(QUuid::WithoutBraces); };
        // Takes the body by reference, so the document's identifier inserted further down is part
        // of the requests sent after it.
        const auto send = [&](const QByteArray &key) {
            return rawExchange("POST", _server.api(list + u"/create"_s), json(body), _cashier,
                               {{"Idempotency-Key", key}});
        };
        // The document to pay on is made first under a key of its own, which leaves the key tested
        // unused. This already records a payment of 1.0.
        if (namesDocument) {
            const qint64 document = send(newKey()).json()["invoiceHeaderId"].toInteger();
            QVERIFY(document > 0);
            // In a credit note's body invoiceHeaderId already names the invoice being refunded, so
            // the note itself goes under another name.
            body.insert(invoice ? u"invoiceHeaderId"_s : u"noteCreditId"_s, document);
        }
        const auto documents = [&] {
            return get(list + u"?page=1"_s, _admin)
                .json()["metadata"]
                .toObject()["totalCount"]
                .toInt();
        };
        // Read after the document above was made, so that one is not counted as new.
        const int before = documents();

        const QByteArray key = newKey();
        const RawAnswer first = send(key);
        QCOMPARE(first.status, 200);
        const RawAnswer again = send(key);
        QCOMPARE(again.status, 200);
        // The whole answer is compared, so the amounts told the second time must be those of the
        // first time, not those of a further payment.
        QCOMPARE(again.json(), first.json());
        const qint64 document = first.json()["invoiceHeaderId"].toInteger();
        const QJsonObject state = get(list + u"/Payment/%1"_s.arg(document), _admin).json();
        // With a document named, 1.0 from its making and 1.0 from the keyed request give 2.0. Had
        // the repeat been recorded too, this would be 3.0, or 2.0 in place of 1.0 for a new
        // document.
        QCOMPARE(state["valuePaid"].toDouble(), namesDocument ? 2.0 : 1.0);
        // A payment on a named document adds no document; otherwise the two sends together add
        // one.
        QCOMPARE(documents(), namesDocument ? before : before + 1);

        const RawAnswer other = send(newKey());
        QCOMPARE(other.status, 200);
        // The same body under a new key is carried out again: it opens a second document when none
        // is named, and pays on the same one when one is.
        QCOMPARE(other.json()["invoiceHeaderId"].toInteger() == document, namesDocument);
    }

    // A key sent again with another body is another request: refused, saying
    // so, and nothing is made; the same body written otherwise (its keys in
    // another order, other blanks) is the same request.
    void aKeySentWithAnotherBodyIsRefused_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("first");
        QTest::addColumn<QJsonObject>("second");
        // The status expected of the second request. The first has to succeed in every row.
        QTest::addColumn<int>("status");
        const QJsonObject order{
            {"clientId", 5}, {"comment", ""}, {"state", "Created"}, {"products", lines(1, 1, 1.5)}};
        QJsonObject otherClient = order;
        otherClient.insert("clientId", 1);
        QTest::newRow("an order for another client")
            << u"/orders/create"_s << order << otherClient << 422;
        // The one row that must be taken as a repeat, although its text differs: the test writes
        // the second body with its keys turned round.
        QTest::newRow("the same order") << u"/orders/create"_s << order << order << 200;
        const QJsonObject cash{{"clientId", 5},
                               {"products", lines(1, 4, 1.5)},
                               {"paymentType", "Cash"},
                               {"valuePaid", 1.0},
                               {"orderIds", QJsonArray()}};
        QJsonObject card = cash;
        card.insert("paymentType", "CreditCard");
        card.insert("valuePaid", 5.0);
        QTest::newRow("a card payment after a cash one")
            << u"/invoices/create"_s << cash << card << 422;
        QJsonObject more = cash;
        // Just the amount differs from the first body, so a server that compared the client and
        // the lines alone would miss it.
        more.insert("valuePaid", 1.5);
        QTest::newRow("a larger payment") << u"/invoices/create"_s << cash << more << 422;
    }
    void aKeySentWithAnotherBodyIsRefused() {
        QFETCH(QString, path);
        QFETCH(QJsonObject, first);
        QFETCH(QJsonObject, second);
        QFETCH(int, status);
        // A new key for each row, so that no row meets a request stored by another.
        const QByteArray key = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        const RawAnswer made = rawExchange("POST", _server.api(path), json(first), _cashier,
                                           {{"Idempotency-Key", key}});
        QCOMPARE(made.status, 200);
        // The path starts with a slash, so its field 0 is empty and field 1 is the list:
        // "/orders/create" gives "orders".
        const QString list = path.section(u'/', 1, 1);
        const auto count = [&] {
            return get(u"/%1?page=1"_s.arg(list), _admin)
                .json()["metadata"]
                .toObject()["totalCount"]
                .toInt();
        };
        // Read once the first request has made its document: from here on the count must not move,
        // whether the second is repeated or refused.
        const int before = count();
        // The second body goes out in the reversed text in every row. A refusal then comes from
        // the values, since the row with equal values shows that the writing does not count.
        const RawAnswer again = rawExchange("POST", _server.api(path), reversedText(second),
                                            _cashier, {{"Idempotency-Key", key}});
        QCOMPARE(again.status, status);
        // A repeat gives back the first answer byte for byte. A refusal must name the header,
        // which tells it from a 422 for a wrong field.
        if (status == 200)
            QCOMPARE(again.body, made.body);
        else
            QVERIFY2(again.text().contains(u"Idempotency-Key"_s), qPrintable(again.text()));
        QCOMPARE(count(), before);
        // An invoice also keeps a sum paid, which the count of documents would not show. It must
        // still be the 1.0 of the first request, not changed by the 5.0 or 1.5 of the second.
        if (path == u"/invoices/create"_s) {
            const qint64 invoice = made.json()["invoiceHeaderId"].toInteger();
            QCOMPARE(get(u"/invoices/Payment/%1"_s.arg(invoice), _admin).json()["valuePaid"],
                     QJsonValue(1.0));
        }
    }

    // However many credit notes are made, an invoice gives back at most what
    // it was paid, each unit once.
    void anInvoiceIsRefundedOnce() {
        const auto [invoice, total] = paidInvoice(2);
        QVERIFY(invoice > 0);
        // A braced list is evaluated from left to right, so the requests reach the server in this
        // order: both units, both again, then a single one.
        const QList<RawAnswer> refunds{refund(invoice, 2, 1.5, total),
                                       refund(invoice, 2, 1.5, total), refund(invoice, 1, 1.5, 1)};
        QCOMPARE(refunds.at(0).status, 200);
        QCOMPARE(refunds.at(1).status, 422);
        QCOMPARE(refunds.at(2).status, 422);
        // The two refused answers add nothing here, so the first refund alone has to make up the
        // whole total.
        QCOMPARE(refundedOn(refunds), cents(total));
    }

    // The price sent is not read: the unit is given back at what it was sold
    // for, however much the cashier types.
    void aCreditNoteTakesItsPricesFromTheInvoice() {
        const auto [invoice, total] = paidInvoice(2);
        // One of two units at an absurd price, with as much asked in cash: the answer must still
        // be half of what the invoice came to.
        const RawAnswer first = refund(invoice, 1, 999999, 999999);
        QCOMPARE(first.status, 200);
        // Half a total need not be whole cents: half of 3.45 is 1.725, which in cents is half a
        // cent off. Hence a margin instead of equality.
        QVERIFY(std::fabs(first.json()["total"].toDouble() - total / 2) < 0.01);
        QVERIFY(std::fabs(first.json()["valuePaid"].toDouble() - total / 2) < 0.01);
        // The opposite case, a price far too low, must not shrink the refund: the two together
        // give back the whole total, with no cent lost or gained between the halves.
        const RawAnswer second = refund(invoice, 1, 0.01, 999999);
        QCOMPARE(second.status, 200);
        QCOMPARE(refundedOn({first, second}), cents(total));
        // Both units are back by now, so a third refund is refused even for a small amount.
        QCOMPARE(refund(invoice, 1, 1.5, 1).status, 422);
    }

    // An invoice paid by card gives back by card what the card paid, and not
    // a cent more in cash afterwards.
    void cardAndCashTogetherGiveBackWhatWasPaid() {
        // The card pays 2.0 of lines that come to 6, so a good part is left for cash.
        const QJsonObject first = post("/invoices/create",
                                       {{"clientId", 5},
                                        {"products", lines(1, 4, 1.5)},
                                        {"paymentType", "CreditCard"},
                                        {"valuePaid", 2.0},
                                        {"orderIds", QJsonArray()}},
                                       _cashier)
                                      .json();
        const qint64 invoice = first["invoiceHeaderId"].toInteger();
        const double total = first["total"].toDouble();
        // Naming the invoice makes this a second payment on it. The 100 in cash is more than what
        // is left, so the invoice ends up paid whole.
        QCOMPARE(post("/invoices/create",
                      {{"clientId", 5},
                       {"products", lines(1, 4, 1.5)},
                       {"paymentType", "Cash"},
                       {"valuePaid", 100.0},
                       {"invoiceHeaderId", invoice},
                       {"orderIds", QJsonArray()}},
                      _cashier)
                     .status,
                 200);
        // The whole total is asked back by card, but the card paid 2.0, and that is all that may
        // return to it.
        const RawAnswer byCard = refund(invoice, 4, 1.5, total, QStringLiteral("CreditCard"));
        QCOMPARE(byCard.status, 200);
        QCOMPARE(cents(byCard.json()["valuePaid"].toDouble()), 2.0);
        const qint64 note = byCard.json()["invoiceHeaderId"].toInteger();
        // Names the note just made, so the cash goes on the same note instead of giving the four
        // units back a second time. Far more than the rest is asked; the check below allows the
        // rest alone.
        const RawAnswer inCash = post("/creditnotes/create",
                                      {{"invoiceHeaderId", invoice},
                                       {"clientId", 5},
                                       {"products", lines(1, 4, 1.5)},
                                       {"paymentType", "Cash"},
                                       {"valuePaid", 1000.0},
                                       {"noteCreditId", note}},
                                      _cashier);
        QCOMPARE(inCash.status, 200);
        QCOMPARE(refundedOn({byCard, inCash}), cents(total));
        QCOMPARE(refund(invoice, 1, 1.5, 1).status, 422);
    }

    void orderStatesMoveAlongTheirTransitions_data() {
        // "admin" picks the administrator's token, any other name the waiter's.
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("after");
        QTest::newRow("the state it has") << "waiter"
                                          << "Active" << 200 << "Active";
        // The request is accepted and yet the order does not go back: it stays "Active".
        QTest::newRow("a new order's editor's state") << "waiter"
                                                      << "Created" << 200 << "Active";
        QTest::newRow("a cancel without the right") << "waiter"
                                                    << "Cancelled" << 403 << "Active";
        // Even the administrator is refused: an order is completed by the invoice that bills it,
        // as the invoice tests below show.
        QTest::newRow("completed without an invoice") << "admin"
                                                      << "Completed" << 422 << "Active";
        QTest::newRow("a state there is not") << "admin"
                                              << "x" << 422 << "Active";
        QTest::newRow("a cancel with the right") << "admin"
                                                 << "Cancelled" << 200 << "Cancelled";
    }
    // Each row works on an order of its own, so a cancelled one does not disturb the others. The
    // state is read back after refusals too, which must leave it alone.
    void orderStatesMoveAlongTheirTransitions() {
        QFETCH(QString, user);
        QFETCH(QString, asked);
        QFETCH(int, status);
        QFETCH(QString, after);
        // A waiter's role edits orders but may not cancel them.
        static const QString waiter = [this] {
            // Runs for the first row alone, since the variable is static: the role is made once
            // and the later rows use the same token.
            post("/Roles/CreateRoleRoutes",
                 {{"roleName", "Mesa"},
                  {"routes", QJsonArray{QJsonObject{{"route", "/home/orders/edit"}},
                                        QJsonObject{{"route", "/home/orders/create"}}}}},
                 _admin);
            // The role's identifier is looked up by name in the list of roles. It stays 0 if no
            // role has that name.
            qint64 role = 0;
            for (const QJsonValue &row :
                 get("/Roles/GetRolesRoutes", _admin).json()["rolesRoutes"].toArray()) {
                if (row["role"]["name"] == "Mesa")
                    role = row["role"]["id"].toInteger();
            }
            // The role is given before the sign-in, so the waiter's session begins with it.
            post("/Roles/AddUserToRole", {{"userId", meseroId}, {"roleId", role}}, _admin);
            return signIn(_server, "mesero", "Mesero-2026");
        }();
        QVERIFY(!waiter.isEmpty());
        const qint64 order = newOrder(5);
        QCOMPARE(orderState(order), "Active");
        // The order was made with one unit and is sent with two, so the request is a real edit
        // besides the state it asks for.
        const RawAnswer answer = post("/orders/update",
                                      {{"id", order},
                                       {"clientId", 5},
                                       {"comment", ""},
                                       {"state", asked},
                                       {"products", lines(1, 2, 1.5)}},
                                      user == "admin" ? _admin : waiter);
        QCOMPARE(answer.status, status);
        QCOMPARE(orderState(order), after);
    }

    // An invoice takes only open orders of its own client, each once, and a
    // payment is one of the four kinds the drawer counts.
    void anInvoiceTakesOnlyItsClientsOpenOrders_data() {
        // What a row changes in a request that would otherwise be accepted, so that its refusal
        // has one cause. "twice" is a mark for the test and is not sent as a field.
        QTest::addColumn<QJsonObject>("change");
        QTest::newRow("another client's order") << QJsonObject{{"clientId", 6}};
        QTest::newRow("an order named twice") << QJsonObject{{"twice", true}};
        QTest::newRow("a payment in lower case") << QJsonObject{{"paymentType", "cash"}};
        QTest::newRow("a payment in Spanish") << QJsonObject{{"paymentType", "Efectivo"}};
        QTest::newRow("a payment of no kind") << QJsonObject{{"paymentType", ""}};
        // The order keeps one unit of product 1 at 1.50: the invoice bills it so.
        QTest::newRow("the order's line at no price") << QJsonObject{{"products", lines(1, 1, 0)}};
        QTest::newRow("the order's line with fewer units")
            << QJsonObject{{"products", lines(1, 0.5, 1.5)}};
        // An array's element is a copy, so the changed line has to be put back in a new list.
        QJsonArray discounted = lines(1, 1, 1.5);
        QJsonObject line = discounted.first().toObject();
        line.insert("discount", 10);
        discounted = {line};
        QTest::newRow("the order's line with a discount") << QJsonObject{{"products", discounted}};
        QTest::newRow("another product in place of the order's")
            << QJsonObject{{"products", lines(2, 1, 1.8)}};
    }
    void anInvoiceTakesOnlyItsClientsOpenOrders() {
        QFETCH(QJsonObject, change);
        const qint64 order = newOrder(5);
        QJsonArray orders{order};
        if (change.contains("twice"))
            orders.append(order);
        // A field the row does not change falls back to the valid one: client 5, one unit of
        // product 1 at 1.50, paid in cash.
        const RawAnswer answer =
            post("/invoices/create",
                 {{"clientId", change.value("clientId").toInteger(5)},
                  {"products", change.contains("products") ? change.value("products")
                                                           : QJsonValue(lines(1, 1, 1.5))},
                  {"paymentType", change.value("paymentType").toString("Cash")},
                  {"valuePaid", 100.0},
                  {"orderIds", orders}},
                 _cashier);
        QCOMPARE(answer.status, 422);
        // A refused invoice must leave the order open, so that it can still be billed.
        QCOMPARE(orderState(order), "Active");
    }

    // An invoice made from an order bills the order's line as kept, and may
    // bill more beside it.
    void anInvoiceFromAnOrderBillsItsLines() {
        const qint64 order = newOrder(5);
        QJsonArray billed = lines(2, 1, 1.8);
        // The order's own line goes first and the extra product after it; the prices checked below
        // rely on that order.
        billed.prepend(lines(1, 1, 1.5).first());
        const RawAnswer answer = post("/invoices/create",
                                      {{"clientId", 5},
                                       {"products", billed},
                                       {"paymentType", "Cash"},
                                       {"valuePaid", 100.0},
                                       {"orderIds", QJsonArray{order}}},
                                      _cashier);
        QCOMPARE(answer.status, 200);
        // A further line does not keep the order from being completed.
        QCOMPARE(orderState(order), "Completed");
        const QJsonArray products =
            get(u"/invoices/invoice/%1"_s.arg(answer.json()["invoiceHeaderId"].toInteger()), _admin)
                .json()["products"]
                .toArray();
        QCOMPARE(products.size(), 2);
        QCOMPARE(products.at(0)["price"].toDouble(), 1.5);
        QCOMPARE(products.at(1)["price"].toDouble(), 1.8);
    }

    // The invoice's total is the server's sum of its lines, whatever total is sent.
    void anInvoiceTotalIsTheServersOwn() {
        const qint64 order = newOrder(5);
        const QJsonObject payment = post("/invoices/create",
                                         {{"clientId", 5},
                                          {"products", lines(1, 1, 1.5)},
                                          {"total", 0.0},
                                          {"paymentType", "Cash"},
                                          {"valuePaid", 0.01},
                                          {"orderIds", QJsonArray{order}}},
                                         _cashier)
                                        .json();
        // Not an exact 1.5: the server may add to the net amount of the lines. It must not keep
        // the 0.0 that was sent.
        QVERIFY(payment["total"].toDouble() >= 1.5);
        QCOMPARE(cents(payment["due"].toDouble()), cents(payment["total"].toDouble() - 0.01));
        // Nearly the whole invoice is still due, and the order is completed all the same: being
        // billed is what closes it, not being paid.
        QCOMPARE(orderState(order), "Completed");
    }

    void textsAndNumbersKeepTheirBounds_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        // 1,048,576 digits, so the text is refused for its length and not for a character that is
        // no digit.
        const QString megabyte(1024 * 1024, u'9');
        QTest::newRow("a RUC of a megabyte")
            << "/clients/create"
            << QJsonObject{{"key", megabyte}, {"ruc", megabyte}, {"name", "Ana Ruiz"}} << 422;
        QTest::newRow("an identification past its column")
            << "/clients/create"
            << QJsonObject{{"key", "1"}, {"ruc", QString(21, u'1')}, {"name", "Ana Ruiz"}} << 422;
        QTest::newRow("a product code past its column") << "/products/create"
                                                        << QJsonObject{{"code", QString(31, u'X')},
                                                                       {"name", "Prueba"},
                                                                       {"price", 1},
                                                                       {"stock", 1},
                                                                       {"discount", 0}}
                                                        << 422;
        QTest::newRow("a comment of a megabyte")
            << "/orders/create"
            << QJsonObject{{"clientId", 5}, {"comment", megabyte}, {"products", lines(1, 1, 1.5)}}
            << 422;
        QTest::newRow("a payment type of a megabyte") << "/invoices/create"
                                                      << QJsonObject{{"clientId", 5},
                                                                     {"products", lines(1, 1, 1.5)},
                                                                     {"paymentType", megabyte},
                                                                     {"valuePaid", 10},
                                                                     {"orderIds", QJsonArray()}}
                                                      << 422;
        // Above zero, so a check for a positive quantity alone would let it through.
        QTest::newRow("a quantity of 1e-300")
            << "/orders/create" << QJsonObject{{"clientId", 5}, {"products", lines(1, 1e-300, 1.5)}}
            << 422;
        QTest::newRow("a quantity of eight decimals")
            << "/orders/create"
            << QJsonObject{{"clientId", 5}, {"products", lines(1, 1.00000001, 1.5)}} << 422;
        // The smallest quantity with seven decimals. That it is accepted shows that the row before
        // is refused for its eighth decimal, and not because small quantities are.
        QTest::newRow("a quantity of seven decimals")
            << "/orders/create"
            << QJsonObject{{"clientId", 5}, {"products", lines(1, 0.0000001, 1.5)}} << 200;
        QTest::newRow("a payment below a cent") << "/invoices/create"
                                                << QJsonObject{{"clientId", 5},
                                                               {"products", lines(1, 1, 1.5)},
                                                               {"paymentType", "Cash"},
                                                               {"valuePaid", 0.001},
                                                               {"orderIds", QJsonArray()}}
                                                << 422;
    }
    // Sent as the administrator, so that a refusal comes from the value and not from a missing
    // right, which would answer 403.
    void textsAndNumbersKeepTheirBounds() {
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        const RawAnswer answer = post(path, body, _admin);
        QCOMPARE(answer.status, status);
    }

    // A document number's prefix names where the documents are numbered: a
    // cashier saves the own profile with it as it is, and cannot change it.
    void aCashierKeepsTheNumberingTheyWereGiven() {
        // The profile is sent whole, with the numbers as an argument or as fillers. The fillers
        // are replaced below by what the server keeps, so that the invoice number is the one thing
        // that differs between the requests.
        const auto profile = [](const QString &invoiceNumber) {
            return QJsonObject{{"Name", "Diego Morales"},
                               {"Email", "cajero@cafeteria-el-ejido.example"},
                               {"Username", "cajero"},
                               {"Workstation", "CAJA-01"},
                               {"OrderNumber", "001-002-000000000"},
                               {"InvoiceNumber", invoiceNumber},
                               {"CreditNoteNumber", "001-002-000000000"},
                               {"EmissionPointAddress", ""},
                               {"autoPrint", false},
                               {"restaurantMode", false},
                               {"disableAutoDocsView", false}};
        };
        const QJsonObject me =
            get("/authentication/CurrentUser", _cashier).json()["user"].toObject();
        // Read from the server instead of written here, since "unchanged" means equal to what it
        // holds at this moment.
        const QString kept = me["invoiceNumber"].toString();
        QJsonObject own = profile(kept);
        own["OrderNumber"] = me["orderNumber"];
        own["CreditNoteNumber"] = me["creditNoteNumber"];
        QCOMPARE(post("/authentication/UpdateUser", own, _cashier).status, 200);
        own["InvoiceNumber"] = "999-999-000000000";
        QCOMPARE(post("/authentication/UpdateUser", own, _cashier).status, 403);
        // A refusal must also leave the stored number alone, so it is read back.
        QCOMPARE(get("/authentication/CurrentUser", _cashier).json().value("user")["invoiceNumber"],
                 QJsonValue(kept));
        // The same body with the administrator's token: the account changed is the one the body
        // names, not the one that sends it. The new number stays for the rest of the run.
        QCOMPARE(post("/authentication/UpdateUser", own, _admin).status, 200);
        QCOMPARE(get("/authentication/CurrentUser", _cashier).json().value("user")["invoiceNumber"],
                 QJsonValue("999-999-000000000"));
    }
};

// Supplies main and runs the tests in the order they are declared. The moc file included after it
// is needed because the class with Q_OBJECT is declared in a source file, not a header.
QTEST_MAIN(TestDemoServerRules)
#include "tst_demo_server_rules.moc"
