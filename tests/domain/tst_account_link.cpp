/*
 * Checks how AccountLinks::read() turns the text of an e-mailed link into either an AccountLink or
 * a refusal with a reason key, and how a link becomes a router location. The data tables hold
 * accepted and refused texts, all read against the server host shop.example. The last two tests
 * cover reading without a known server and the round trip of a link through RouterState.
 */
#include "records/account/account_link.h"
#include "records/account/account_paths.h"
#include "ui/shared/navigation/router_state.h"

#include <QTest>

// Lets an AccountLink travel in a QVariant, which the data column and QFETCH rely on.
Q_DECLARE_METATYPE(AccountLink)

// The links of the account e-mails: what opens which page with which values,
// and what is refused with which reason.
class TestAccountLink : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsOurLinks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<AccountLink>("link");
        QTest::newRow("confirmation") << "kelo://confirmEmail?token=abc&email=ana%40x.ec"
                                      << AccountLink{RoutePaths::confirmEmail, "abc", "ana@x.ec"};
        QTest::newRow("reset, values in the other order, blanks around")
            << "  kelo://resetPassword?email=ana@x.ec&token=t-1\n"
            << AccountLink{RoutePaths::resetPassword, "t-1", "ana@x.ec"};
        QTest::newRow("a missing value is empty")
            << "kelo://resetPassword?token=t" << AccountLink{RoutePaths::resetPassword, "t", ""};
        QTest::newRow("no query") << "kelo://confirmEmail"
                                  << AccountLink{RoutePaths::confirmEmail, "", ""};
        QTest::newRow("the page as the path") << "kelo:/confirmEmail?token=a&email=b"
                                              << AccountLink{RoutePaths::confirmEmail, "a", "b"};
        // A plus stays a plus instead of turning into a blank, %26 gives & and %3D gives =, so
        // "a+b%26c%3D" is read as "a+b&c=". Any other reading would change the token.
        QTest::newRow("+ and encoded & stay the token's")
            << "kelo://confirmEmail?token=a+b%26c%3D&email=x"
            << AccountLink{RoutePaths::confirmEmail, "a+b&c=", "x"};
        // Upper case in the host does not matter, unlike in the path, where RESETPASSWORD is
        // refused further down.
        QTest::newRow("the server's https address")
            << "https://Shop.Example/resetPassword?token=t&email=e"
            << AccountLink{RoutePaths::resetPassword, "t", "e"};
        // Neither the port nor the slash after the page name stops the match: only the host is
        // compared with the server.
        QTest::newRow("the server's http address with a port")
            << "http://shop.example:8080/confirmEmail/?token=t&email=e"
            << AccountLink{RoutePaths::confirmEmail, "t", "e"};
    }
    void readsOurLinks() {
        QFETCH(QString, text);
        QFETCH(AccountLink, link);
        const auto read = AccountLinks::read(text, QStringLiteral("shop.example"));
        // Has to come before std::get, which throws when the variant holds the refusal; a failed
        // QVERIFY leaves the function.
        QVERIFY(std::holds_alternative<AccountLink>(read));
        const AccountLink &got = std::get<AccountLink>(read);
        QCOMPARE(got.path, link.path);
        QCOMPARE(got.token, link.token);
        QCOMPARE(got.email, link.email);
    }

    void refusesEverythingElse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        // Three blanks count as empty because blanks around a link are ignored, as the reset row
        // above also shows.
        QTest::newRow("empty") << "   "
                               << "link_empty";
        QTest::newRow("no address") << "hello there"
                                    << "link_not_understood";
        QTest::newRow("another scheme") << "file:///confirmEmail?token=a"
                                        << "link_not_understood";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "link_not_understood";
        QTest::newRow("user in the address") << "kelo://me@confirmEmail?token=a"
                                             << "link_not_understood";
        QTest::newRow("a port on kelo") << "kelo://confirmEmail:1/?token=a"
                                        << "link_not_understood";
        QTest::newRow("unknown page") << "kelo://settings?token=a"
                                      << "link_unknown_page";
        QTest::newRow("our page under another") << "kelo://confirmEmail/x?token=a"
                                                << "link_unknown_page";
        QTest::newRow("login is no link") << "kelo://login"
                                          << "link_unknown_page";
        QTest::newRow("another host") << "https://evil.example/resetPassword?token=a"
                                      << "link_other_server";
        // "notshop.example" ends with "shop.example", so a comparison of endings would accept it;
        // the whole host has to match.
        QTest::newRow("a host that ends like ours")
            << "https://notshop.example/resetPassword?token=a"
            << "link_other_server";
        QTest::newRow("server page with another case")
            << "https://shop.example/RESETPASSWORD?token=a"
            << "link_unknown_page";
        QTest::newRow("server page under a folder")
            << "https://shop.example/api/resetPassword?token=a"
            << "link_unknown_page";
        // The token alone fills maxLength, and the 26 characters before it push the text over the
        // limit. The page and scheme are valid, so length is the only ground for refusal.
        QTest::newRow("too long") << "kelo://confirmEmail?token=" +
                                         QString(AccountLinks::maxLength, u'a')
                                  << "link_too_long";
    }
    void refusesEverythingElse() {
        QFETCH(QString, text);
        QFETCH(QString, reason);
        const auto read = AccountLinks::read(text, QStringLiteral("shop.example"));
        QVERIFY(std::holds_alternative<AccountLinkRefusal>(read));
        QCOMPARE(std::get<AccountLinkRefusal>(read).reasonKey, reason);
    }

    // Without a known server, only kelo links open.
    void noServerNoWebLinks() {
        // The empty second argument means that no server is known. The same page that opens for
        // shop.example is then refused, while the kelo link below needs no host to compare with.
        const auto read = AccountLinks::read("https://shop.example/confirmEmail?token=a", {});
        QVERIFY(std::holds_alternative<AccountLinkRefusal>(read));
        QVERIFY(std::holds_alternative<AccountLink>(
            AccountLinks::read("kelo://confirmEmail?token=a", {})));
    }

    // The location carries both values so that the router gives them back
    // unchanged, whatever they hold.
    void locationEncodesTheValues() {
        // Each value holds characters with a meaning in a query. Written unencoded, the & would
        // cut the token to "a+b" and add a third parameter, which the count of 2 below would
        // catch.
        const AccountLink link{RoutePaths::resetPassword, "a+b&c=d %ñ", "ana+1@x.ec"};
        const RouterState state = RouterState::fromLocation(link.location());
        QCOMPARE(state.path(), RoutePaths::resetPassword);
        QCOMPARE(state.queryText("token"), link.token);
        QCOMPARE(state.queryText("email"), link.email);
        QCOMPARE(state.queryParameters().size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestAccountLink)
#include "tst_account_link.moc"
