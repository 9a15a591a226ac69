/*
 * Decodes and encodes a small record through a table of JSON fields and checks what each kind of
 * field accepts, falls back to and writes. Row hands both directions to rowFields: fromJson reads
 * through the table and toJson writes through it, so Json::decode and Json::encode exercise the
 * table and not code in the record. The constant full is the complete text from which readingRules
 * cuts or alters one key at a time, and it is also the input of the round trip.
 */
#include "platform/json/json.h"
#include "platform/json/json_fields.h"

#include <QTest>

namespace {
// Keys that stand beside the record's own, with their own reader and writer.
struct Extra {
    double refund = 0;
    static Extra read(const JsonReader &json) { return {json.withDefault("refund", 0.0)}; }
    void write(JsonWriter &json) const { json.write("refund", refund); }
    bool operator==(const Extra &) const = default;
};

// An empty list counts as no list: [] gives nullopt, while [3] stays [3]. A wrong element type
// needs no branch here; the row "own reader fails" expects the decode to be refused all the same.
std::optional<QList<int>> positive(const JsonReader &json) {
    auto values = json.optional<QList<int>>("codes");
    if (values && values->isEmpty())
        return std::nullopt;
    return values;
}

// One member of every kind a table knows.
struct Row {
    int id = 0;
    std::optional<int> page; // required, kept in an optional
    std::optional<QString> note;
    // Starts as false while the table falls back to true, so a test can tell which of the two
    // supplied the value.
    bool active = false;
    double price = 0;
    double income = 0;
    std::optional<QList<int>> codes;
    Extra extra;

    static Row fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    // The round trip compares whole rows with this. Doubles are compared exactly, which works
    // because 1.5, 10.25 and 0.5 have exact binary forms.
    bool operator==(const Row &) const = default;
};

// Stands after Row because the member pointers need the complete type.
const JsonFields rowFields{
    JsonField::required("id", &Row::id),
    JsonField::required("page", &Row::page),
    JsonField::optional("note", &Row::note),
    JsonField::withDefault("active", &Row::active, true),
    JsonField::real("price", &Row::price),
    JsonField::amountFromText("income", &Row::income),
    JsonField::readWith("codes", &Row::codes, positive),
    JsonField::inlined(&Row::extra),
};

Row Row::fromJson(const JsonReader &json) {
    return rowFields.read(json);
}
void Row::toJson(JsonWriter &json) const {
    rowFields.write(json, *this);
}

const QByteArray full = R"({"id":1,"page":2,"note":"n","active":false,"price":1.5,)"
                        R"("income":"10.25","codes":[3],"refund":0.5})";
} // namespace

class TestJsonFields : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each kind reads the way the reader's call of the same name does.
    void readingRules_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("decodes");
        // Cuts a key, its value and the comma after it. For "id" the key starts at 1 and the comma
        // is at 7, so 7 characters go and {"page":2,... is left. The key must be in full, with a
        // comma after its value and none inside it.
        const auto without = [](const char *key) {
            QByteArray text = full;
            const qsizetype at = text.indexOf(QByteArray("\"") + key + "\"");
            const qsizetype end = text.indexOf(',', at);
            return text.remove(at, end - at + 1);
        };
        QTest::newRow("all present") << full << true;
        QTest::newRow("required missing") << without("id") << false;
        QTest::newRow("required into optional missing") << without("page") << false;
        QTest::newRow("required into optional null")
            << QByteArray(full).replace(R"("page":2)", R"("page":null)") << false;
        QTest::newRow("optional missing") << without("note") << true;
        QTest::newRow("optional of wrong type")
            << QByteArray(full).replace(R"("note":"n")", R"("note":4)") << false;
        QTest::newRow("default missing") << without("active") << true;
        QTest::newRow("real written whole")
            << QByteArray(full).replace(R"("price":1.5)", R"("price":2)") << false;
        QTest::newRow("amount as a number")
            << QByteArray(full).replace(R"("income":"10.25")", R"("income":10.25)") << true;
        QTest::newRow("amount as other text")
            << QByteArray(full).replace(R"("income":"10.25")", R"("income":"ten")") << false;
        QTest::newRow("own reader fails")
            << QByteArray(full).replace(R"("codes":[3])", R"("codes":["x"])") << false;
    }
    void readingRules() {
        QFETCH(QByteArray, text);
        QFETCH(bool, decodes);
        QCOMPARE(Json::decode<Row>(text).has_value(), decodes);
    }

    void valuesAndFallbacks() {
        const auto row = Json::decode<Row>(
            R"({"id":4,"page":1,"note":null,"price":0.5,"income":"7","codes":[]})");
        // A failed QVERIFY leaves the test, so the row is not dereferenced when decoding failed.
        QVERIFY(row);
        QCOMPARE(row->page, std::optional<int>(1));
        QVERIFY(!row->note);
        QCOMPARE(row->active, true); // the table's fallback, not the member's
        QCOMPARE(row->income, 7.0);
        QVERIFY(!row->codes); // the record's own rule
        QCOMPARE(row->extra.refund, 0.0);
    }

    // The writer follows the table: its keys, in its order, the part's keys
    // where the part stands; what it writes reads back the same.
    void writesTheTableInOrder() {
        const auto row = Json::decode<Row>(full);
        QVERIFY(row);
        // The income read from the text "10.25" is written as the number 10.25, so the output
        // differs from full there. It still reads back the same because the field takes both
        // forms.
        QCOMPARE(Json::encode(*row),
                 QByteArray(R"({"id":1,"page":2,"note":"n","active":false,"price":1.5,)"
                            R"("income":10.25,"codes":[3],"refund":0.5})"));
        QCOMPARE(Json::decode<Row>(Json::encode(*row)), row);
    }
};

QTEST_GUILESS_MAIN(TestJsonFields)
#include "tst_json_fields.moc"
