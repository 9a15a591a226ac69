/*
 * Pins down the JSON form of the account and company records: which input each one accepts, which
 * values missing keys get, and which bytes it writes. The reading rules are a table that starts
 * from a complete sample, changes one key and says whether decoding should still succeed. The
 * other tests decode the same samples and look at values, encoded text, empty() and equality.
 * Since everything builds on the sample records, a change to them can move the expected values in
 * several tests at once.
 */
#include "contract/account/token_model.h"
#include "platform/json/json_record.h"
#include "records/account/current_user_model.h"
#include "records/account/user_model.h"
#include "records/company/company.h"
#include "records/company/user_new_warehouses.h"
#include "records/company/users_selected_warehouses.h"
#include "sample_records.h"

#include <QJsonArray>
#include <QTest>

using namespace SampleRecords;

namespace {
// Maps the name in a row's first column to the function that decodes it, so one table can cover
// five record types. A new type needs an entry here before rows can name it.
const Decoders decoders{
    {"token", &decodes<TokenModel>},
    {"company", &decodes<Company>},
    {"user", &decodes<UserModel>},
    {"currentUser", &decodes<CurrentUserModel>},
    {"selectedWarehouses", &decodes<UsersSelectedWarehouses>},
};

QJsonObject selectedWarehouses() {
    // The company has two warehouses and the user one of them, so mixing up the two lists would
    // show in the written text.
    return {{"user", user()},
            {"companyWarehouses", QJsonArray{warehouse(), warehouse()}},
            {"selectedWarehouses", QJsonArray{warehouse()}},
            {"selectedValues", QJsonArray{"Bodega"}}};
}

QByteArray userWithCompany(const QByteArray &company) {
    // The company is passed as raw JSON, which lets a row break a key inside the nested record
    // while the user around it stays complete.
    return withKey(user(), "company", company);
}
} // namespace

class TestAccountRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readingRules_data() {
        // Declares the columns the rows fill: decoder name, JSON text, and whether decoding should
        // succeed. Qt Test needs them before the first row is added.
        readingRuleColumns();
        const QJsonObject token{{"token", "a"}, {"refreshToken", "b"}};
        QTest::newRow("token") << "token" << text(token) << true;
        // withKey() takes the new value as raw JSON: an empty value removes the key, "null" sets a
        // null, and a text needs its own quotes, as in R"("true")".
        QTest::newRow("token without refresh token")
            << "token" << withKey(token, "refreshToken", "") << false;
        QTest::newRow("token as number") << "token" << withKey(token, "token", "5") << false;

        QTest::newRow("company, every key") << "company" << text(company()) << true;
        QTest::newRow("company, phone null")
            << "company" << withKey(company(), "phone", "null") << true;
        QTest::newRow("company, integration absent")
            << "company" << withKey(company(), "integration", "") << true;
        // Required without a default: absent and null are both refused, whereas an absent
        // integration flag is accepted.
        QTest::newRow("company, no cashboxValidation")
            << "company" << withKey(company(), "cashboxValidation", "") << false;
        QTest::newRow("company, cashboxValidation null")
            << "company" << withKey(company(), "cashboxValidation", "null") << false;
        QTest::newRow("company, flag as text")
            << "company" << withKey(company(), "integration", R"("true")") << false;
        // Equal to 4 in value but written with a fraction, so it is not taken as an integer id.
        QTest::newRow("company, id 4.0") << "company" << withKey(company(), "id", "4.0") << false;
        QTest::newRow("company, no ruc") << "company" << withKey(company(), "ruc", "") << false;
        QTest::newRow("company, expiry null")
            << "company" << withKey(company(), "electronicSignatureExpDate", "null") << true;
        // A null expiry is accepted as no date, but a text that is not a date fails the record
        // instead of being dropped.
        QTest::newRow("company, expiry not a date")
            << "company" << withKey(company(), "electronicSignatureExpDate", R"("soon")") << false;
        QTest::newRow("company, apiUrl null")
            << "company" << withKey(company(), "apiUrl", "null") << true;

        QTest::newRow("user, every key") << "user" << text(user()) << true;
        QTest::newRow("user, no orderNumber")
            << "user" << withKey(user(), "orderNumber", "") << false;
        QTest::newRow("user, orderNumber null")
            << "user" << withKey(user(), "orderNumber", "null") << false;
        // User ids are texts, such as "9b1c-77", unlike the numeric ids of companies.
        QTest::newRow("user, numeric id") << "user" << withKey(user(), "id", "12") << false;
        QTest::newRow("user, no workstation")
            << "user" << withKey(user(), "workstation", "") << false;
        QTest::newRow("user, company null")
            << "user" << withKey(user(), "company", "null") << false;
        QTest::newRow("user, company as list")
            << "user" << withKey(user(), "company", "[]") << false;
        // A fault in the inner record fails the outer one; the user is not read with a half-filled
        // company.
        QTest::newRow("user, company without cashboxValidation")
            << "user" << userWithCompany(withKey(company(), "cashboxValidation", "")) << false;
        QTest::newRow("user, printerName as number")
            << "user" << withKey(user(), "printerName", "3") << false;

        QTest::newRow("current user") << "currentUser" << text(currentUser()) << true;
        QTest::newRow("current user, no isCashboxClosed")
            << "currentUser" << withKey(currentUser(), "isCashboxClosed", "") << true;
        QTest::newRow("current user, no roleRoutes")
            << "currentUser" << withKey(currentUser(), "roleRoutes", "") << false;
        // One element of the wrong type fails the whole list, and with it the record, although
        // "/home" is fine.
        QTest::newRow("current user, route not a text")
            << "currentUser" << withKey(currentUser(), "roleRoutes", R"(["/home",7])") << false;
        QTest::newRow("current user, no role")
            << "currentUser" << withKey(currentUser(), "role", "") << false;
        // The same rule two levels down: the fault sits in the company of the user of the current
        // user.
        QTest::newRow("current user, company fails")
            << "currentUser"
            << withKey(currentUser(), "user",
                       userWithCompany(withKey(company(), "cashboxValidation", "null")))
            << false;

        QTest::newRow("grants") << "selectedWarehouses" << text(selectedWarehouses()) << true;
        // selectedValues may be null, but the warehouse lists may not, as the row for
        // companyWarehouses shows.
        QTest::newRow("grants, no selectedValues")
            << "selectedWarehouses" << withKey(selectedWarehouses(), "selectedValues", "null")
            << true;
        QTest::newRow("grants, value not a text")
            << "selectedWarehouses" << withKey(selectedWarehouses(), "selectedValues", "[1]")
            << false;
        QTest::newRow("grants, company warehouses null")
            << "selectedWarehouses" << withKey(selectedWarehouses(), "companyWarehouses", "null")
            << false;
        // The brackets wrap one changed warehouse as a list, since withKey() expects the raw JSON
        // of the value.
        QTest::newRow("grants, warehouse without state")
            << "selectedWarehouses"
            << withKey(selectedWarehouses(), "selectedWarehouses",
                       "[" + withKey(warehouse(), "state", "") + "]")
            << false;
    }
    void readingRules() { checkReadingRule(decoders); }

    void userValues() {
        const UserModel full = *Json::decode<UserModel>(text(user()));
        QCOMPARE(full.id, QStringLiteral("9b1c-77"));
        QCOMPARE(full.name, QStringLiteral("María Chávez"));
        QCOMPARE(full.printerName, std::optional<QString>(QStringLiteral("EPSON TM-T20")));
        QVERIFY(full.autoPrint && full.restaurantMode && full.disableAutoDocsView &&
                full.emailConfirmed);
        QCOMPARE(full.company.id, 4);

        // Removes every optional key that this test looks at and leaves the required ones, so
        // decoding still succeeds. Missing texts then come out as no value, and missing flags as
        // false.
        QJsonObject bare = user();
        for (const char *key : {"photo", "emissionPointAddress", "printerName", "autoPrint",
                                "restaurantMode", "disableAutoDocsView", "emailConfirmed"})
            bare.remove(QLatin1String(key));
        const UserModel plain = *Json::decode<UserModel>(text(bare));
        QVERIFY(!plain.photo && !plain.emissionPointAddress && !plain.printerName);
        QVERIFY(!plain.autoPrint && !plain.restaurantMode && !plain.disableAutoDocsView);
        QVERIFY(!plain.emailConfirmed);
    }

    void companyValues() {
        const Company full = *Json::decode<Company>(text(company()));
        // The expected moment is midnight in local time, which is what QDateTime takes when no
        // time zone is given.
        QCOMPARE(full.electronicSignatureExpDate,
                 std::optional<QDateTime>(QDateTime(QDate(2025, 3, 31), QTime(0, 0))));
        QCOMPARE(full.wsPassword, QStringLiteral("ws-secret"));
        QVERIFY(full.integration && full.facturacionElectronicaEcuador && !full.cashboxValidation);
        QCOMPARE(full.apiUrl, std::optional<QString>(QStringLiteral("api.panaderia.ec")));

        // Apart from the null phone, only required keys are present. cashboxValidation is true
        // here so that it can be told from the flags that fall back to false.
        QJsonObject bare{
            {"id", 1},      {"companyCode", "C"},        {"ruc", "R"},           {"name", "N"},
            {"email", "E"}, {"cashboxValidation", true}, {"phone", QJsonValue()}};
        const Company plain = *Json::decode<Company>(text(bare));
        // Qt treats a null and an empty QString as equal, so this accepts either for a null phone.
        QCOMPARE(plain.phone, QString());
        QVERIFY(!plain.integration && !plain.orderAutoSync && plain.cashboxValidation);
        QVERIFY(!plain.electronicSignatureExpDate && !plain.apiUrl);
    }

    void cashboxStates() {
        // Decodes the sample with another raw value for isCashboxClosed; an empty value removes
        // the key.
        const auto closed = [](const QByteArray &value) {
            return Json::decode<CurrentUserModel>(withKey(currentUser(), "isCashboxClosed", value))
                ->isCashboxClosed;
        };
        // Three states are kept apart: absent and null both mean unknown, which must not be read
        // as false, that is, as an open cashbox.
        QCOMPARE(closed(""), std::optional<bool>());
        QCOMPARE(closed("null"), std::optional<bool>());
        QCOMPARE(closed("false"), std::optional<bool>(false));
        QCOMPARE(closed("true"), std::optional<bool>(true));
        // The two records differ in this one key only, so they are unequal just because equality
        // tells unknown from a known state.
        QVERIFY(!(*Json::decode<CurrentUserModel>(withKey(currentUser(), "isCashboxClosed", "")) ==
                  *Json::decode<CurrentUserModel>(text(currentUser()))));
        QCOMPARE(Json::decode<CurrentUserModel>(text(currentUser()))->roleRoutes,
                 QStringList({"/home/orders", "Action/orders/delete"}));
    }

    void writers_data() {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("expected");
        // Shared by the current user and grants rows, which embed it whole. It lacks orderNumber
        // and workstation, which the reading rules require, so a written user cannot be read back
        // as a UserModel.
        const QByteArray userKeys =
            R"({"id":"9b1c-77","userName":"maria","email":"maria@panaderia.ec","name":"María Chávez",)"
            R"("emissionPointAddress":"Av. Amazonas y Colón","autoPrint":true,"restaurantMode":true,)"
            R"("disableAutoDocsView":true,"printerName":"EPSON TM-T20","emailConfirmed":true})";
        const UserModel decoded = *Json::decode<UserModel>(text(user()));
        QTest::newRow("user: ten keys, no company") << Json::encode(decoded) << userKeys;
        // Writing covers far less than reading: wsPassword, for one, is read in companyValues but
        // must not appear among these six keys.
        QTest::newRow("company: six keys")
            << Json::encode(decoded.company)
            << QByteArray(R"({"id":4,"companyCode":"KELO-01","ruc":"1790012345001",)"
                          R"("name":"Panadería Quito","email":"caja@panaderia.ec",)"
                          R"("photo":"logo.png"})");
        // The key is removed before decoding, and the unknown state is then written as an explicit
        // null rather than left out.
        QTest::newRow("current user")
            << Json::encode(
                   *Json::decode<CurrentUserModel>(withKey(currentUser(), "isCashboxClosed", "")))
            << QByteArray(
                   R"({"user":)" + userKeys +
                   R"(,"role":"Cajero","roleRoutes":["/home/orders","Action/orders/delete"],)"
                   R"("isCashboxClosed":null})");
        // Shows the two kinds of emptiness side by side: emissionPointAddress holds an empty text
        // and is written as "", while printerName holds no value and is written as null.
        QTest::newRow("empty user: absent printer is null")
            << Json::encode(UserModel::empty())
            << QByteArray(
                   R"({"id":"","userName":"","email":"","name":"","emissionPointAddress":"",)"
                   R"("autoPrint":false,"restaurantMode":false,"disableAutoDocsView":false,)"
                   R"("printerName":null,"emailConfirmed":false})");
        QTest::newRow("token") << Json::encode(TokenModel{"a", "b"})
                               << QByteArray(R"({"token":"a","refreshToken":"b"})");
        QTest::newRow("new grant") << Json::encode(UserNewWarehouses{"u1", {2, 5}})
                                   << QByteArray(R"({"userId":"u1","warehousesIds":[2,5]})");
        // selectedValues is removed from the input and comes back as null, while both lists keep
        // their lengths of two and one.
        QTest::newRow("grants")
            << Json::encode(*Json::decode<UsersSelectedWarehouses>(
                   withKey(selectedWarehouses(), "selectedValues", "")))
            << QByteArray(
                   R"({"user":)" + userKeys +
                   R"(,"companyWarehouses":[{"id":2,"code":"B01","name":"Bodega","type":"Principal","state":true,"description":"Planta baja"},)"
                   R"({"id":2,"code":"B01","name":"Bodega","type":"Principal","state":true,"description":"Planta baja"}],)"
                   R"("selectedWarehouses":[{"id":2,"code":"B01","name":"Bodega","type":"Principal","state":true,"description":"Planta baja"}],)"
                   R"("selectedValues":null})");
    }
    void writers() {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, expected);
        // Compares bytes, not parsed JSON, so the order of the keys and the absence of blanks are
        // part of what is checked.
        QCOMPARE(encoded, expected);
    }

    void emptyValues() {
        QVERIFY(CurrentUserModel::empty() == CurrentUserModel::empty());
        const CurrentUserModel current = CurrentUserModel::empty();
        QVERIFY(current.role.isEmpty() && current.roleRoutes.isEmpty() && !current.isCashboxClosed);

        const UserModel user = UserModel::empty();
        QVERIFY(user.company == Company::empty());
        // An empty user has an empty photo and address rather than none, but no printer name. Code
        // that tests these fields for presence sees the difference.
        QCOMPARE(user.photo, std::optional<QString>(QString()));
        QCOMPARE(user.emissionPointAddress, std::optional<QString>(QString()));
        QVERIFY(!user.printerName);

        const Company company = Company::empty();
        QCOMPARE(company.id, 0);
        // Present but empty, unlike the plain company in companyValues, whose missing apiUrl gives
        // no value.
        QCOMPARE(company.apiUrl, std::optional<QString>(QString()));
        QVERIFY(!company.electronicSignatureExpDate && !company.cashboxValidation);
    }

    void equalityReachesInnerRecords() {
        const UserModel a = *Json::decode<UserModel>(text(user()));
        UserModel b = a;
        QVERIFY(a == b);
        // The change is made in the nested company, in a field that is not written to JSON, so
        // equality cannot be replaced by comparing encoded text.
        b.company.wsPassword = "changed";
        QVERIFY(!(a == b));
        // Starts again from an equal copy, so the next check depends on the printer name alone and
        // not on the changed password.
        b = a;
        b.printerName.reset();
        QVERIFY(!(a == b));
    }

    void tokenPresence_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("refreshToken");
        QTest::addColumn<bool>("isNotEmpty");
        QTest::newRow("both") << "a"
                              << "b" << true;
        QTest::newRow("no refresh token") << "a"
                                          << "" << false;
        // The rows cover all four combinations: a pair counts as present only when both texts are
        // filled.
        QTest::newRow("no access token") << ""
                                         << "b" << false;
        QTest::newRow("neither") << ""
                                 << "" << false;
    }
    void tokenPresence() {
        QFETCH(QString, token);
        QFETCH(QString, refreshToken);
        QFETCH(bool, isNotEmpty);
        // The extra parentheses are needed because the preprocessor does not treat braces as
        // grouping and would split the macro's arguments at the comma.
        QCOMPARE((TokenModel{token, refreshToken}.isNotEmpty()), isNotEmpty);
    }
};

QTEST_GUILESS_MAIN(TestAccountRecords)
#include "tst_account_records.moc"
