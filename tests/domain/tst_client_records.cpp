/*
 * Checks how a client, with its two nested sellers, is read from JSON and written back: which keys
 * may be missing, what stands in for an absent seller, the order of the written keys and the
 * precision of the date. client() gives a complete body, withKey() changes one key of it as raw
 * JSON text, and the result is read either by decodes(), which only tells whether it was accepted,
 * or by decoded(), which hands over the record. Json::encode then closes the circle for the
 * writing tests.
 */
#include "contract/clients/client_model.h"
#include "contract/sellers/seller_model.h"
#include "platform/json/json_record.h"
#include "sample_records.h"

#include <QTest>

using namespace SampleRecords;

namespace {
// The key is derived from the id, so seller(6, "Jorge") carries "V6". The expected texts below
// rely on that.
QJsonObject seller(int id, const QString &name) {
    return {{"id", id}, {"name", name}, {"sellerKey", "V" + QString::number(id)}};
}
// Holds all eighteen keys with valid values. The reading cases change one key at a time, so a
// refusal can be traced to that key.
QJsonObject client() {
    return {{"id", 31},
            {"companyId", 4},
            {"key", "1710034065"},
            {"ruc", "1710034065"},
            {"name", "Luis Andrade"},
            {"address", "Av. 10 de Agosto"},
            {"city", "Quito"},
            {"phoneNumber", "0991234567"},
            {"homePhoneNumber", "022555111"},
            {"email", "luis@correo.ec"},
            {"sellerId", 5},
            {"seller", seller(5, "Ana")},
            {"secondSellerId", 6},
            {"secondSeller", seller(6, "Jorge")},
            {"discount", 7.5},
            {"dateOfBirth", "1990-05-17T00:00:00.000"},
            {"secondEmail", "luis@trabajo.ec"},
            {"notes", "Cliente frecuente"}};
}
// Dereferences the result without a check, so it is only for bodies that must decode. Bodies that
// may be refused go through SampleRecords::decodes.
ClientModel decoded(const QByteArray &body) {
    return *Json::decode<ClientModel>(body);
}
} // namespace

// A slot ending in _data fills the table for the slot of the same name, which Qt Test then runs
// once per row.
class TestClientRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readingRules_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("every key") << text(client()) << true;
        // These nine keys may be missing and the nine in the next loop may not; together they
        // cover the whole body. An empty third argument makes withKey drop the key.
        for (const char *key : {"homePhoneNumber", "sellerId", "seller", "secondSellerId",
                                "secondSeller", "discount", "dateOfBirth", "secondEmail", "notes"})
            QTest::addRow("without %s", key) << withKey(client(), key, "") << true;
        for (const char *key :
             {"id", "companyId", "key", "ruc", "name", "address", "city", "phoneNumber", "email"})
            QTest::addRow("without %s", key) << withKey(client(), key, "") << false;
        // A required text must be a text: null is refused just like a missing key.
        QTest::newRow("email null") << withKey(client(), "email", "null") << false;
        QTest::newRow("id as text") << withKey(client(), "id", R"("31")") << false;
        // Whole-number fields refuse 5.0 although its value is whole, while discount accepts both
        // 5 and 5.0. Passing the value as text keeps the two spellings apart.
        QTest::newRow("sellerId 5.0") << withKey(client(), "sellerId", "5.0") << false;
        QTest::newRow("seller as number") << withKey(client(), "seller", "5") << false;
        QTest::newRow("seller as list") << withKey(client(), "seller", "[]") << false;
        // The fault sits inside an optional seller, yet the whole client is refused; the seller is
        // not quietly dropped.
        QTest::newRow("seller without key")
            << withKey(client(), "secondSeller", withKey(seller(6, "Jorge"), "sellerKey", ""))
            << false;
        QTest::newRow("discount as text") << withKey(client(), "discount", R"("5")") << false;
        QTest::newRow("date of birth not a date")
            << withKey(client(), "dateOfBirth", R"("17/05/1990")") << false;
        // A date alone is enough to read, although the writer puts out date and time.
        QTest::newRow("date of birth without time")
            << withKey(client(), "dateOfBirth", R"("1990-05-17")") << true;
    }
    void readingRules() {
        QFETCH(QByteArray, body);
        QFETCH(bool, decodes);
        // The fetched variable decodes hides the helper of the same name, hence the qualified
        // call.
        QCOMPARE(SampleRecords::decodes<ClientModel>(body), decodes);
    }

    void sellersDefaultToNoSeller_data() {
        QTest::addColumn<QByteArray>("value"); // of both "seller" and "secondSeller"
        QTest::newRow("absent") << QByteArray();
        QTest::newRow("null") << QByteArray("null");
    }
    void sellersDefaultToNoSeller() {
        QFETCH(QByteArray, value);
        // Both seller ids are removed as well, so nothing in the body hints at a seller.
        QJsonObject body = client();
        body.remove("sellerId");
        body.remove("secondSellerId");
        body.remove("secondSeller");
        // The row's value goes into "seller", while "secondSeller" is absent in both rows.
        const ClientModel read = decoded(withKey(body, "seller", value));
        // The field is not left unset: it holds the no-seller value, so after reading a client the
        // code can use the seller without a null case. The ids below do stay unset.
        QCOMPARE(read.seller, std::optional(SellerModel::noSeller()));
        QCOMPARE(read.secondSeller, std::optional(SellerModel::noSeller()));
        QVERIFY(!read.sellerId && !read.secondSellerId);
    }

    void values() {
        const ClientModel full = decoded(text(client()));
        QCOMPARE(full.seller->name, QStringLiteral("Ana"));
        QCOMPARE(full.secondSeller->sellerKey, QStringLiteral("V6"));
        QVERIFY(full.dateOfBirth);
        // The sample text has no zone, so it is compared with a QDateTime in local time, which is
        // what this constructor makes.
        QCOMPARE(full.dateOfBirth->dateTime(), QDateTime(QDate(1990, 5, 17), QTime(0, 0)));
        QCOMPARE(decoded(withKey(client(), "discount", "5")).discount, std::optional(5.0));
        QCOMPARE(decoded(withKey(client(), "discount", "5.0")).discount, std::optional(5.0));
        const ClientModel bare = decoded(withKey(client(), "discount", ""));
        QVERIFY(!bare.discount);
        // A discount missing from the body comes back as an explicit null, so the writer keeps its
        // full set of keys.
        QVERIFY(Json::encode(bare).contains(R"("discount":null)"));
    }

    void writerWritesEighteenKeysInOrder() {
        QCOMPARE(Json::encode(decoded(text(client()))),
                 QByteArray(R"({"id":31,"companyId":4,"key":"1710034065","ruc":"1710034065",)"
                            R"("name":"Luis Andrade","address":"Av. 10 de Agosto","city":"Quito",)"
                            R"("phoneNumber":"0991234567","homePhoneNumber":"022555111",)"
                            R"("email":"luis@correo.ec","sellerId":5,)"
                            R"("seller":{"id":5,"name":"Ana","sellerKey":"V5"},"secondSellerId":6,)"
                            R"("secondSeller":{"id":6,"name":"Jorge","sellerKey":"V6"},)"
                            R"("discount":7.5,"dateOfBirth":"1990-05-17T00:00:00.000",)"
                            R"("secondEmail":"luis@trabajo.ec","notes":"Cliente frecuente"})"));
        // Shows what unset fields look like: the optional ones, both sellers included, become
        // null, while the required ones keep 0 or an empty text.
        QCOMPARE(Json::encode(ClientModel::blank()),
                 QByteArray(R"({"id":0,"companyId":0,"key":"","ruc":"","name":"","address":"",)"
                            R"("city":"","phoneNumber":"","homePhoneNumber":null,"email":"",)"
                            R"("sellerId":null,"seller":null,"secondSellerId":null,)"
                            R"("secondSeller":null,"discount":null,"dateOfBirth":null,)"
                            R"("secondEmail":null,"notes":null})"));
        QCOMPARE(Json::encode(SellerModel{5, "Ana", "V5"}),
                 QByteArray(R"({"id":5,"name":"Ana","sellerKey":"V5"})"));
    }

    // The date goes back to the server as precise as it came, to the microsecond.
    void theDateKeepsItsMicroseconds_data() {
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("written");
        QTest::newRow("microseconds") << "2025-03-31T08:15:30.123456"
                                      << "2025-03-31T08:15:30.123456";
        QTest::newRow("milliseconds") << "2025-03-31T08:15:30.123"
                                      << "2025-03-31T08:15:30.123";
        // The fraction is written with three digits when nothing finer was read, so a time without
        // a fraction gains .000.
        QTest::newRow("no fraction") << "2025-03-31T08:15:30"
                                     << "2025-03-31T08:15:30.000";
        QTest::newRow("one microsecond") << "2025-03-31T08:15:30.000001"
                                         << "2025-03-31T08:15:30.000001";
        // Anything finer than milliseconds is padded to six digits: .1234 becomes .123400.
        QTest::newRow("four digits") << "2025-03-31T08:15:30.1234"
                                     << "2025-03-31T08:15:30.123400";
        // The seventh digit is cut, not rounded: .1234567 gives .123456, where rounding would give
        // .123457.
        QTest::newRow("beyond microseconds") << "2025-03-31T08:15:30.1234567"
                                             << "2025-03-31T08:15:30.123456";
        // The zone mark is kept as it came. Neither Z nor -05:00 is converted to another zone, so
        // the hour stays 08 in both rows.
        QTest::newRow("in UTC") << "2025-03-31T08:15:30.123456Z"
                                << "2025-03-31T08:15:30.123456Z";
        QTest::newRow("with an offset") << "2025-03-31T08:15:30.123456-05:00"
                                        << "2025-03-31T08:15:30.123456-05:00";
        // A blank between date and time is accepted on reading, but T is always what is written.
        QTest::newRow("blank for T") << "2025-03-31 08:15:30.123456"
                                     << "2025-03-31T08:15:30.123456";
    }
    void theDateKeepsItsMicroseconds() {
        QFETCH(QString, read);
        QFETCH(QString, written);
        // The variable being declared already hides the function client() in its own initializer,
        // so the function is called through the global scope.
        const ClientModel client = decoded(
            withKey(::client(), "dateOfBirth", QStringLiteral("\"%1\"").arg(read).toUtf8()));
        QVERIFY(client.dateOfBirth);
        QCOMPARE(client.dateOfBirth->date(), QDate(2025, 3, 31));
        const QByteArray sent = Json::encode(client);
        // The closing quote belongs to the searched text. Without it, an expected .123 would also
        // match a written .123456.
        const QByteArray expected = QStringLiteral("\"dateOfBirth\":\"%1\"").arg(written).toUtf8();
        // On failure the message shows the whole JSON, since a bare false would not tell what was
        // written.
        QVERIFY2(sent.contains(expected), sent.constData());
    }

    void roundTrips() {
        const ClientModel full = decoded(text(client()));
        QCOMPARE(Json::decode<ClientModel>(Json::encode(full)), std::optional(full));

        // The blank client has no sellers at all; read back it holds the no-seller value.
        const ClientModel blank = decoded(Json::encode(ClientModel::blank()));
        QVERIFY(!(blank == ClientModel::blank()));
        // Only the two sellers are replaced, so the comparison also proves that the other fields,
        // unset ones included, survive writing and reading.
        ClientModel expected = ClientModel::blank();
        expected.seller = expected.secondSeller = SellerModel::noSeller();
        QVERIFY(blank == expected);
    }

    void equality() {
        QVERIFY(!(SellerModel{5, "Ana", "V5"} == SellerModel{5, "Ana María", "V5"}));
        // The outer parentheses are needed: commas inside braces would otherwise split the macro
        // argument.
        QVERIFY((SellerModel{5, "Ana", "V5"} == SellerModel{5, "Ana", "V5"}));
        ClientModel other = decoded(text(client()));
        // The change is made inside the nested seller with its id and key untouched, so clients
        // must compare their sellers by content and not by id.
        other.secondSeller->name = "Jorge Luis";
        QVERIFY(!(other == decoded(text(client()))));
    }
};

QTEST_GUILESS_MAIN(TestClientRecords)
#include "tst_client_records.moc"
