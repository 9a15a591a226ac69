/*
 * Checks how a location string is taken apart into path, query, decoded parameters and numbers.
 * The tests build a RouterState from text and read it back through its getters, so they need
 * neither a router nor a window. Absent and empty values are told apart throughout, which is why
 * the expected values are optionals.
 */
#include "ui/shared/navigation/router_state.h"

#include <QTest>

#include <optional>

// The template arguments hold no comma, so these types can be given to the macro directly. They
// are needed as column types of the tables below.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<double>)

class TestRouterState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pathIsMatchedWithoutAFinalSlash_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("normalised");
        QTest::newRow("root") << "/"
                              << "/"
                              << "/";
        // An empty location means the root, in the path as well as in the normalised form.
        QTest::newRow("empty") << ""
                               << "/"
                               << "/";
        QTest::newRow("final slash") << "/home/"
                                     << "/home"
                                     << "/home";
        // The slash is dropped from the path even when a query follows it, and the query stays as
        // it was.
        QTest::newRow("slash before the query") << "/home/clients/?page=1"
                                                << "/home/clients"
                                                << "/home/clients?page=1";
        // A second slash is part of the path: "/home//" becomes "/home/" and not "/home".
        QTest::newRow("only one slash dropped") << "/home//"
                                                << "/home/"
                                                << "/home/";
        QTest::newRow("fragment ignored") << "/home/orders?page=2#top"
                                          << "/home/orders"
                                          << "/home/orders?page=2";
        // The question mark survives in the location although there is nothing behind it.
        QTest::newRow("empty query kept") << "/login?"
                                          << "/login"
                                          << "/login?";
    }
    void pathIsMatchedWithoutAFinalSlash() {
        QFETCH(QString, location);
        QFETCH(QString, path);
        QFETCH(QString, normalised);
        const RouterState state = RouterState::fromLocation(location);
        // The path is what routes are matched with; the location is the path and the query put
        // together again, without the fragment.
        QCOMPARE(state.path(), path);
        QCOMPARE(state.location(), normalised);
    }

    void queryValuesAreDecodedOnce_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("key");
        QTest::addColumn<std::optional<QString>>("expected");
        // Absent, as opposed to text(""), which is present but empty.
        const auto none = std::optional<QString>();
        const auto text = [](const char *s) {
            return std::optional<QString>(QString::fromUtf8(s));
        };
        QTest::newRow("no query") << "/confirmEmail"
                                  << "token" << none;
        QTest::newRow("other key") << "/confirmEmail?email=a"
                                   << "token" << none;
        QTest::newRow("empty value") << "/confirmEmail?token="
                                     << "token" << text("");
        // A key without an equals sign counts as present with an empty value.
        QTest::newRow("key without =") << "/confirmEmail?token&email=a"
                                       << "token" << text("");
        // A plus is not read as a space, as form decoding would do; a space has to be written %20.
        QTest::newRow("plus stays a plus") << "/x?token=a+b"
                                           << "token" << text("a+b");
        QTest::newRow("encoded plus") << "/x?token=a%2Bb"
                                      << "token" << text("a+b");
        QTest::newRow("encoded space") << "/x?query=a%20b"
                                       << "query" << text("a b");
        QTest::newRow("encoded percent") << "/x?token=50%25"
                                         << "token" << text("50%");
        // %25 becomes a percent sign and the 2B after it stays text. Decoding the result again
        // would wrongly give a plus.
        QTest::newRow("decoded only once") << "/x?token=%252B"
                                           << "token" << text("%2B");
        // A percent sign that starts no valid escape is kept as it stands, as in the two rows
        // after this one, and the rest of the value is not lost.
        QTest::newRow("lone percent") << "/x?token=50%"
                                      << "token" << text("50%");
        QTest::newRow("percent without hex") << "/x?token=%zz1"
                                             << "token" << text("%zz1");
        QTest::newRow("percent with one hex") << "/x?token=%2"
                                              << "token" << text("%2");
        // The pair is split at its first equals sign, so the two at the end remain part of the
        // value.
        QTest::newRow("base64 padding") << "/x?token=YWJj+/d=="
                                        << "token" << text("YWJj+/d==");
        // The query is split before it is decoded. The other way round, the value would end at the
        // decoded ampersand.
        QTest::newRow("ampersand and equals") << "/x?query=a%26b%3Dc&page=1"
                                              << "query" << text("a&b=c");
        QTest::newRow("hash") << "/x?query=%23x"
                              << "query" << text("#x");
        // The two bytes C3 A9 make one character, so the escapes have to be collected as UTF-8 and
        // not turned into characters one by one.
        QTest::newRow("utf-8") << "/x?query=caf%C3%A9%202"
                               << "query" << text("café 2");
        QTest::newRow("lower-case hex") << "/x?query=%e2%82%ac"
                                        << "query" << text("€");
        QTest::newRow("e-mail") << "/x?email=ana%40shop.ec"
                                << "email" << text("ana@shop.ec");
        QTest::newRow("unencoded at-sign") << "/x?email=ana@shop.ec"
                                           << "email" << text("ana@shop.ec");
        QTest::newRow("first of repeated key") << "/x?page=1&page=2"
                                               << "page" << text("1");
        // Keys are decoded as well as values: %74 is the letter t, so this is found as "token".
        QTest::newRow("encoded key") << "/x?%74oken=1"
                                     << "token" << text("1");
        // An unencoded hash ends the query, and what follows is not part of the value.
        QTest::newRow("before fragment") << "/x?token=ab#cd"
                                         << "token" << text("ab");
    }
    void queryValuesAreDecodedOnce() {
        QFETCH(QString, location);
        QFETCH(QString, key);
        QFETCH(std::optional<QString>, expected);
        const RouterState state = RouterState::fromLocation(location);
        QCOMPARE(state.queryParameter(key), expected);
        // The text getter gives an empty string for an absent key, so it cannot tell absent from
        // empty; queryParameter can.
        QCOMPARE(state.queryText(key), expected.value_or(QString()));
    }

    void integersAndNumbers_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<std::optional<int>>("integer");
        QTest::addColumn<std::optional<double>>("number");
        QTest::newRow("integer") << "3" << std::optional<int>(3) << std::optional<double>(3.0);
        QTest::newRow("negative") << "-2" << std::optional<int>(-2) << std::optional<double>(-2);
        // The integer getter does not round: 12.5 gives no value, not 12.
        QTest::newRow("decimal") << "12.5" << std::optional<int>() << std::optional<double>(12.5);
        // An exponent is accepted for a number but not for an integer, even though 1e3 is a whole
        // value.
        QTest::newRow("exponent") << "1e3" << std::optional<int>() << std::optional<double>(1000);
        QTest::newRow("comma is no separator")
            << "12,5" << std::optional<int>() << std::optional<double>();
        QTest::newRow("empty") << "" << std::optional<int>() << std::optional<double>();
        QTest::newRow("text") << "abc" << std::optional<int>() << std::optional<double>();
        // The text would parse as infinity in many readers, but it must not reach a price or stock
        // filter as a number.
        QTest::newRow("not finite") << "inf" << std::optional<int>() << std::optional<double>();
        // Beyond the 2147483647 of a 32-bit int, so the integer is absent and not wrapped round,
        // while a double still holds the value exactly.
        QTest::newRow("too large")
            << "99999999999" << std::optional<int>() << std::optional<double>(99999999999.0);
    }
    void integersAndNumbers() {
        QFETCH(QString, value);
        QFETCH(std::optional<int>, integer);
        QFETCH(std::optional<double>, number);
        // The value is put in unescaped, which works as long as no row holds an ampersand, a hash
        // or a percent sign.
        const RouterState state = RouterState::fromLocation("/x?v=" + value);
        QCOMPARE(state.queryInt("v"), integer);
        QCOMPARE(state.queryDouble("v"), number);
        // An absent key gives the same result as text that cannot be read; neither turns into
        // zero.
        QCOMPARE(state.queryInt("absent"), std::optional<int>());
        QCOMPARE(state.queryDouble("absent"), std::optional<double>());
    }

    void parametersKeepTheirOrderAndTheKey() {
        const RouterState state =
            RouterState::fromLocation("/home/orders?page=3&orderBy=ClientName&&x", "page-7");
        // The key is passed beside the location and comes back as given; it is not part of the
        // text.
        QCOMPARE(state.pageKey(), QStringLiteral("page-7"));
        // The query keeps its raw form, with the double ampersand that the list of parameters
        // drops.
        QCOMPARE(state.query(), QStringLiteral("page=3&orderBy=ClientName&&x"));
        // The empty piece between the two ampersands makes no entry, while the bare x makes one
        // with an empty value. The order is that of the location.
        const QList<QPair<QString, QString>> expected = {
            {"page", "3"}, {"orderBy", "ClientName"}, {"x", ""}};
        QCOMPARE(state.queryParameters(), expected);
    }
};

// No widget is used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestRouterState)
#include "tst_router_state.moc"
