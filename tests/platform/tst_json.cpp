#include "platform/json/json.h"
#include "platform/memory/allocator_policy.h"

#include <QTest>
#include <QThread>
#include <QTimeZone>

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// A small record in the shape every server record takes.
struct Line {
    int id = 0;
    QString name;
    double price = 0;
    std::optional<QString> note;
    bool active = false;
    QList<int> taxes;
    std::optional<QDateTime> date;

    static Line fromJson(const JsonReader &json) {
        return {json.required<int>("id"),          json.required<QString>("name"),
                json.required<double>("price"),    json.optional<QString>("note"),
                json.withDefault("active", false), json.withDefault("taxes", QList<int>{}),
                json.optional<QDateTime>("date")};
    }
    void toJson(JsonWriter &json) const {
        json.write("id", id)
            .write("name", name)
            .write("price", price)
            .write("note", note)
            .write("active", active)
            .write("taxes", taxes)
            .write("date", date);
    }
    bool operator==(const Line &) const = default;
};

struct Order {
    int id = 0;
    QList<Line> lines;
    std::optional<Line> first;
    static Order fromJson(const JsonReader &json) {
        return {json.required<int>("id"), json.required<QList<Line>>("lines"),
                json.optional<Line>("first")};
    }
    bool operator==(const Order &) const = default;
};
// A record that may hold one of its own kind.
struct Node {
    int id = 0;
    Boxed<Node> parent;
    static Node fromJson(const JsonReader &json) {
        return {json.required<int>("id"), json.withDefault("parent", Boxed<Node>())};
    }
    void toJson(JsonWriter &json) const { json.write("id", id).write("parent", parent); }
    bool operator==(const Node &) const = default;
};
} // namespace

class TestJson : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readingRules_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("decodes");
        const QByteArray base = R"("name":"Café","price":2)";
        QTest::newRow("all present")
            << QByteArray(R"({"id":1,)" + base + R"(,"note":"n","active":true})") << true;
        QTest::newRow("unknown keys ignored")
            << QByteArray(R"({"id":1,)" + base + R"(,"extra":[1,{}]})") << true;
        QTest::newRow("optional null")
            << QByteArray(R"({"id":1,)" + base + R"(,"note":null})") << true;
        QTest::newRow("default null")
            << QByteArray(R"({"id":1,)" + base + R"(,"active":null})") << true;
        QTest::newRow("required missing") << QByteArray("{" + base + "}") << false;
        QTest::newRow("required null") << QByteArray(R"({"id":null,)" + base + "}") << false;
        QTest::newRow("integer given as 2.0") << QByteArray(R"({"id":2.0,)" + base + "}") << false;
        QTest::newRow("integer given as text") << QByteArray(R"({"id":"2",)" + base + "}") << false;
        QTest::newRow("real given as integer")
            << QByteArray(R"({"id":1,"name":"a","price":3})") << true;
        QTest::newRow("real given as text")
            << QByteArray(R"({"id":1,"name":"a","price":"3"})") << false;
        QTest::newRow("text given as number")
            << QByteArray(R"({"id":1,"name":5,"price":3})") << false;
        QTest::newRow("optional of wrong type")
            << QByteArray(R"({"id":1,)" + base + R"(,"note":4})") << false;
        QTest::newRow("default of wrong type")
            << QByteArray(R"({"id":1,)" + base + R"(,"active":"yes"})") << false;
        QTest::newRow("list item of wrong type")
            << QByteArray(R"({"id":1,)" + base + R"(,"taxes":[1,2.5]})") << false;
        QTest::newRow("array for object") << QByteArray(R"([{"id":1}])") << false;
        QTest::newRow("truncated") << QByteArray(R"({"id":1,"name":"a")") << false;
        QTest::newRow("empty body") << QByteArray() << false;
        QTest::newRow("bad date") << QByteArray(R"({"id":1,)" + base + R"(,"date":"yesterday"})")
                                  << false;
    }
    void readingRules() {
        QFETCH(QByteArray, text);
        QFETCH(bool, decodes);
        QString error;
        const std::optional<Line> line = Json::decode<Line>(text, &error);
        QCOMPARE(line.has_value(), decodes);
        QCOMPARE(error.isEmpty(), decodes);
    }

    void valuesAndDefaults() {
        const auto line = Json::decode<Line>(R"({"id":7,"name":"Café","price":2,"note":null})");
        QVERIFY(line);
        QCOMPARE(line->id, 7);
        QCOMPARE(line->name, QStringLiteral("Café"));
        QCOMPARE(line->price, 2.0);
        QVERIFY(!line->note);
        QCOMPARE(line->active, false);
        QVERIFY(line->taxes.isEmpty());
    }

    // A text is kept as it was sent, a byte-order mark included wherever it
    // stands, and written back the same.
    void textsKeepTheirByteOrderMarks_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << QStringLiteral("\uFEFFCafé");
        QTest::newRow("two first") << QStringLiteral("\uFEFF\uFEFFx");
        QTest::newRow("the whole text") << QStringLiteral("\uFEFF");
        QTest::newRow("inside") << QStringLiteral("Caf\uFEFFé");
        QTest::newRow("last") << QStringLiteral("Café\uFEFF");
    }
    void textsKeepTheirByteOrderMarks() {
        QFETCH(QString, name);
        const QByteArray sent = "{\"id\":1,\"name\":\"" + name.toUtf8() + "\",\"price\":0}";
        const std::optional<Line> line = Json::decode<Line>(sent);
        QVERIFY(line);
        QCOMPARE(line->name, name);
        QVERIFY(Json::encode(*line).contains(name.toUtf8()));
    }

    void writerKeepsDeclarationOrderAndNulls() {
        const Line line{3, QStringLiteral("Ñandú"), 1.5, std::nullopt, true, {1, 2}, std::nullopt};
        QCOMPARE(Json::encode(line),
                 QByteArray(R"({"id":3,"name":"Ñandú","price":1.5,"note":null,"active":true,)"
                            R"("taxes":[1,2],"date":null})"));
        // Whole reals keep their point, so the server still sees a real.
        QCOMPARE(Json::encode(Line{1, "a", 5.0, {}, false, {}, {}}).left(30),
                 QByteArray(R"({"id":1,"name":"a","price":5.0)"));
    }

    void roundTrip() {
        const Line line{3,
                        QStringLiteral("x"),
                        0.1,
                        QStringLiteral("n"),
                        true,
                        {4},
                        QDateTime(QDate(2024, 1, 15), QTime(10, 30, 0, 250), Qt::UTC)};
        QCOMPARE(Json::decode<Line>(Json::encode(line)), std::optional<Line>(line));
    }

    void nestedRecordsAndLists() {
        const auto order =
            Json::decode<Order>(R"({"id":1,"lines":[{"id":2,"name":"a","price":1}],"first":null})");
        QVERIFY(order);
        QCOMPARE(order->lines.size(), 1);
        QVERIFY(!order->first);
        QVERIFY(!Json::decode<Order>(R"({"id":1,"lines":[{"id":2,"name":"a"}]})")); // nested fails
        QVERIFY(!Json::decode<Order>(R"({"id":1,"lines":{}})"));
        QCOMPARE(Json::decode<QList<int>>("[1,2,3]"), std::optional<QList<int>>({1, 2, 3}));
        QCOMPARE(Json::decode<int>("42"), std::optional<int>(42));
        QCOMPARE(Json::decode<QString>(R"("hi")"), std::optional<QString>(QStringLiteral("hi")));
    }

    void amountsFromText_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<double>("expected");
        QTest::newRow("integer") << QByteArray("150") << true << 150.0;
        QTest::newRow("real") << QByteArray("150.5") << true << 150.5;
        QTest::newRow("negative real") << QByteArray("-2.25") << true << -2.25;
        QTest::newRow("text") << QByteArray(R"("150.5")") << true << 150.5;
        QTest::newRow("text with exponent") << QByteArray(R"("1e3")") << true << 1000.0;
        QTest::newRow("text padded") << QByteArray(R"(" 7 ")") << true << 7.0;
        QTest::newRow("null") << QByteArray("null") << false << 0.0;
        QTest::newRow("empty text") << QByteArray(R"("")") << false << 0.0;
        QTest::newRow("words") << QByteArray(R"("abc")") << false << 0.0;
        QTest::newRow("grouped") << QByteArray(R"("1,000.5")") << false << 0.0;
        QTest::newRow("decimal comma") << QByteArray(R"("10,5")") << false << 0.0;
        QTest::newRow("not a number") << QByteArray(R"("nan")") << false << 0.0;
        QTest::newRow("infinite") << QByteArray(R"("inf")") << false << 0.0;
        QTest::newRow("flag") << QByteArray("true") << false << 0.0;
        QTest::newRow("list") << QByteArray("[1]") << false << 0.0;
    }
    void amountsFromText() {
        QFETCH(QByteArray, value);
        QFETCH(bool, decodes);
        QFETCH(double, expected);
        const JsonNode node = Json::parse(R"({"amount":)" + value + "}");
        const JsonReader reader(node);
        if (!decodes) {
            QVERIFY_THROWS_EXCEPTION(JsonError, reader.requiredAmountFromText("amount"));
            return;
        }
        QCOMPARE(reader.requiredAmountFromText("amount"), expected);
        QVERIFY_THROWS_EXCEPTION(JsonError, reader.requiredAmountFromText("missing"));
    }

    void presenceOfValues() {
        const JsonNode node = Json::parse(R"({"a":null,"b":0})");
        const JsonReader reader(node);
        QVERIFY(reader.has("a") && !reader.hasValue("a"));
        QVERIFY(reader.hasValue("b"));
        QVERIFY(!reader.has("c") && !reader.hasValue("c"));
    }

    void boxedRecords() {
        const auto node = Json::decode<Node>(R"({"id":1,"parent":{"id":2,"parent":null}})");
        QVERIFY(node);
        QVERIFY(node->parent);
        QCOMPARE(node->parent->id, 2);
        QVERIFY(!node->parent->parent);
        QVERIFY(!Json::decode<Node>(R"({"id":1})")->parent);
        QVERIFY(!Json::decode<Node>(R"({"id":1,"parent":3})"));
        QVERIFY(!Json::decode<Node>(R"({"id":1,"parent":{"parent":null}})"));
        QCOMPARE(Json::encode(*node), QByteArray(R"({"id":1,"parent":{"id":2,"parent":null}})"));

        // Equal by value, not by the shared pointer.
        const Node same = *Json::decode<Node>(R"({"id":1,"parent":{"id":2}})");
        QVERIFY(same == *node);
        const Node otherParent{1, Node{3, {}}};
        const Node noParent{1, {}};
        QVERIFY(!(otherParent == *node));
        QVERIFY(!(noParent == *node));
        QVERIFY((noParent == Node{1, std::nullopt}));
    }

    // Numbers and texts read as they always have: whole numbers beyond 64 bits as
    // reals, "-0" as an integer, a byte order mark before the text allowed.
    void numbersReadAsBefore_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("isInteger");
        QTest::addColumn<double>("value");
        QTest::newRow("negative zero") << QByteArray("-0") << true << 0.0;
        QTest::newRow("beyond 64 bits")
            << QByteArray("123456789012345678901234") << false << 123456789012345678901234.0;
        QTest::newRow("largest unsigned")
            << QByteArray("18446744073709551615") << false << 18446744073709551615.0;
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF 7") << true << 7.0;
        QTest::newRow("underflow") << QByteArray("1e-400") << false << 0.0;
    }
    void numbersReadAsBefore() {
        QFETCH(QByteArray, text);
        QFETCH(bool, isInteger);
        QFETCH(double, value);
        QCOMPARE(Json::decode<qint64>(text).has_value(), isInteger);
        QCOMPARE(Json::decode<double>(text), std::optional(value));
    }

    // Only numbers are widened, never a text that looks like one.
    void hugeIntegerBesideTexts() {
        const auto line = Json::decode<Line>(
            "{\"id\":1,\"name\":\"12345678901234567890123 \\\"-99999999999999999999\\\"\","
            "\"price\":-99999999999999999999}");
        QVERIFY(line);
        QCOMPARE(line->name, QString("12345678901234567890123 \"-99999999999999999999\""));
        QCOMPARE(line->price, -99999999999999999999.0);
    }

    // A key written twice reads its last value, wherever the reader is.
    void repeatedKeyReadsLastValue() {
        const auto line = Json::decode<Line>(R"({"id":1,"name":"a","price":2,"id":7,"note":"x"})");
        QVERIFY(line);
        QCOMPARE(line->id, 7);
        QCOMPARE(line->note, QString("x"));
        QVERIFY(!Json::decode<Line>(R"({"id":1,"name":"a","price":2,"id":"7"})"));
    }

    // Texts nested up to the limit parse; one level more is refused, also once
    // the parser's buffers have grown for a larger text before.
    void nestingLimit() {
        const auto nested = [](int depth) {
            return QByteArray(depth, '[') + QByteArray(depth, ']');
        };
        QVERIFY(Json::decode<QList<int>>(nested(1)));
        for (int round = 0; round < 2; ++round) {
            QString error;
            QVERIFY(!Json::decode<QList<int>>(nested(Json::maxDepth + 1), &error));
            QVERIFY(error.startsWith("not JSON"));
            QVERIFY_THROWS_NO_EXCEPTION(Json::parse(nested(Json::maxDepth)));
            QList<int> many(100000, 7);
            QCOMPARE(Json::decode<QList<int>>(Json::encode(many)), many);
        }
    }

    // The buffers grown for a large text are let go once the thread has had no
    // such text for a while (the clock's shortened wait); those of a small text
    // stay for the next one. The small text is read while the large one is still
    // held, so it gets a parsed form of its own, and the idle pass that lets the
    // large parser go is the outcome the test waits on.
    void buffersOfALargeTextAreLetGoWhenIdle() {
        const QByteArray small = Json::encode(QList<int>(100, 7));
        QVERIFY(Json::decode<QList<int>>(small));
        const QByteArray large = Json::encode(QList<int>(1000000, 7)); // 2 MB
        QCOMPARE(Json::decode<QList<int>>(large)->size(), 1000000);
        QVERIFY(Json::keptCapacity() >= std::size_t(large.size()));
        QTRY_VERIFY(Json::keptCapacity() < std::size_t(large.size()));

        {
            const JsonNode held = Json::parse(large);
            QCOMPARE(Json::decode<QList<int>>(small)->size(), 100);
        }
        QVERIFY(Json::keptCapacity() >= std::size_t(large.size()));
        QTRY_VERIFY(Json::keptCapacity() < std::size_t(large.size()));
        QVERIFY(Json::keptCapacity() >= std::size_t(small.size()));
        QCOMPARE(Json::decode<QList<int>>(small)->size(), 100);
    }

    // An empty body read first on a thread (no buffers kept yet) is refused,
    // not read through a missing buffer.
    void emptyTextFirstOnAThread() {
        bool refused = false;
        QThread *thread = QThread::create([&refused] {
            QString error;
            refused = !Json::decode<Line>(QByteArray(), &error) && !error.isEmpty();
        });
        thread->start();
        QVERIFY(thread->wait(5000));
        delete thread;
        QVERIFY(refused);
    }

    // The buffers are sized by the text's length with room to spare, so a text
    // a little longer than the last one is read in the same buffers, and one
    // within the same size class after a longer one too.
    void aLittleLongerTextReusesTheBuffers() {
        const QByteArray shorter = Json::encode(QList<int>(1500000, 7)); // 3 MB
        const QByteArray longer = Json::encode(QList<int>(1520000, 7));
        QCOMPARE(Json::decode<QList<int>>(shorter)->size(), 1500000);
        const std::size_t kept = Json::keptCapacity();
        QVERIFY(kept >= std::size_t(longer.size()));
        QCOMPARE(Json::decode<QList<int>>(longer)->size(), 1520000);
        QCOMPARE(Json::keptCapacity(), kept);
        QCOMPARE(Json::decode<QList<int>>(shorter)->size(), 1500000);
        QCOMPARE(Json::keptCapacity(), kept);
        QTRY_VERIFY(Json::keptCapacity() < std::size_t(shorter.size()));
    }

    // The rows of a large page, freed together, stay in the process for the
    // next page rather than going back to the system (the setting the program
    // makes at start; a refused one is reported).
    void freedRowsStayForTheNextPage() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
        QVERIFY(AllocatorPolicy::keepFreedMemory());
        QList<Line> rows;
        for (int i = 0; i < 200000; ++i) {
            Line row;
            row.id = i;
            row.name = QStringLiteral("Product number %1 with a longer name").arg(i);
            rows.append(std::move(row));
        }
        const std::size_t held = mallinfo2().arena;
        QVERIFY(held > std::size_t(200000) * 64);
        rows = {};
        QCOMPARE(mallinfo2().arena, held);
#else
        QSKIP("this C library's allocator keeps its own policy");
#endif
    }

    // Each parsed text keeps its own values while another is read, and a text
    // that fails leaves the next one unharmed.
    void textsReadOneInsideAnother() {
        const JsonNode outer = Json::parse(R"({"id":1,"name":"outer","price":2})");
        const auto inner = Json::decode<Line>(R"({"id":2,"name":"inner","price":3.5})");
        QVERIFY(!Json::decode<Line>(R"({"id":3,"name":)"));
        const Line read = JsonCodec<Line>::read(outer);
        QCOMPARE(read.name, QString("outer"));
        QVERIFY(inner);
        QCOMPARE(inner->name, QString("inner"));
        QCOMPARE(inner->price, 3.5);
    }

    void isoDates_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        const QDate d(2024, 3, 9);
        QTest::newRow("UTC with ms")
            << "2024-03-09T08:05:01.123Z" << QDateTime(d, QTime(8, 5, 1, 123), Qt::UTC);
        QTest::newRow("local, no fraction")
            << "2024-03-09T08:05:01" << QDateTime(d, QTime(8, 5, 1));
        QTest::newRow("microseconds")
            << "2024-03-09T08:05:01.123456" << QDateTime(d, QTime(8, 5, 1, 123));
        QTest::newRow("blank separator") << "2024-03-09 08:05:01" << QDateTime(d, QTime(8, 5, 1));
        QTest::newRow("offset") << "2024-03-09T08:05:01-05:00"
                                << QDateTime(d, QTime(8, 5, 1), QTimeZone(-5 * 3600));
    }
    void isoDates() {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const auto value = Json::decode<QDateTime>("\"" + text.toUtf8() + "\"");
        QVERIFY(value);
        QCOMPARE(*value, expected);
    }
};

QTEST_GUILESS_MAIN(TestJson)
#include "tst_json.moc"
