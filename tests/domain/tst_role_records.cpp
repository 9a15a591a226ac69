/*
 * Decodes JSON text into five record types and encodes them back, checking which shapes are
 * accepted and which exact bytes come out. Small builders each make one well-formed object, and
 * many rows change a single key of it, so a failing row points at one rule. The word in a row's
 * first column picks the decoder from a shared table. The later tests look inside the decoded
 * records and at the written text, which the accept-or-refuse rows do not do.
 */
#include "contract/roles/app_role_model.h"
#include "contract/roles/app_route_model.h"
#include "contract/roles/roles_routes_model.h"
#include "contract/templates/template_model.h"
#include "platform/json/json_record.h"
#include "records/roles/user_role_model.h"
#include "sample_records.h"

#include <QJsonArray>
#include <QTest>

using namespace SampleRecords;

namespace {
// Rows of readingRules_data() name their type by these words, so a new record type needs an entry
// here before a row can use it.
const Decoders decoders{
    {"template", &decodes<TemplateModel>}, {"role", &decodes<AppRoleModel>},
    {"route", &decodes<AppRouteModel>},    {"rolesRoutes", &decodes<RolesRoutesModel>},
    {"userRole", &decodes<UserRoleModel>},
};

// All six keys are filled, so a row can drop or replace one and leave the rest valid.
// writers_data() spells out the same values, so change both together.
QJsonObject templateRecord() {
    return {{"id", 1},      {"companyId", 4},    {"description", "Factura A4"},
            {"type", "IN"}, {"byDefault", true}, {"url", "templates/factura.html"}};
}
QJsonObject role() {
    return {{"id", 2}, {"companyId", 4}, {"name", "Cajero"}, {"normalizedName", "CAJERO"}};
}
QJsonObject route(int id, const QString &path) {
    return {{"id", id}, {"route", path}};
}
// The order and text of these two routes are relied on by values() and writers_data(). The second
// has no leading slash and must come back just so.
QJsonObject rolesRoutes() {
    return {{"role", role()},
            {"routes", QJsonArray{route(1, "/home/orders"), route(2, "Action/orders/delete")}}};
}
QJsonObject userRole() {
    return {{"user", user()}, {"role", role()}};
}
} // namespace

class TestRoleRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a decoder word, the JSON text and whether decoding must succeed. The last
    // argument of withKey() is raw JSON, so a text value carries its own quotes, and an empty
    // string stands for the key being absent.
    void readingRules_data() {
        readingRuleColumns();
        QTest::newRow("template") << "template" << text(templateRecord()) << true;
        QTest::newRow("template, only id and company")
            << "template" << QByteArray(R"({"id":1,"companyId":4})") << true;
        QTest::newRow("template, no companyId")
            << "template" << withKey(templateRecord(), "companyId", "") << false;
        // An optional key may be missing, but a value of the wrong type still refuses the whole
        // record: the text "true" is not taken for a boolean.
        QTest::newRow("template, byDefault as text")
            << "template" << withKey(templateRecord(), "byDefault", R"("true")") << false;

        QTest::newRow("role") << "role" << text(role()) << true;
        QTest::newRow("role, no normalizedName")
            << "role" << withKey(role(), "normalizedName", "") << false;
        QTest::newRow("route") << "route" << text(route(1, "/home")) << true;
        QTest::newRow("route, id as text")
            << "route" << QByteArray(R"({"id":"1","route":"a"})") << false;

        QTest::newRow("role with routes") << "rolesRoutes" << text(rolesRoutes()) << true;
        // An empty list is a valid answer, while null or a missing key is refused, so a role
        // without routes has to say so with [].
        QTest::newRow("role with no routes")
            << "rolesRoutes" << withKey(rolesRoutes(), "routes", "[]") << true;
        QTest::newRow("routes null")
            << "rolesRoutes" << withKey(rolesRoutes(), "routes", "null") << false;
        QTest::newRow("routes missing")
            << "rolesRoutes" << withKey(rolesRoutes(), "routes", "") << false;
        QTest::newRow("route of wrong shape")
            << "rolesRoutes" << withKey(rolesRoutes(), "routes", R"(["/home"])") << false;
        QTest::newRow("role null")
            << "rolesRoutes" << withKey(rolesRoutes(), "role", "null") << false;

        QTest::newRow("user with role") << "userRole" << text(userRole()) << true;
        // Here the role is optional, unlike in rolesRoutes: null and absent both pass. A role that
        // is present but malformed is refused and not read as "no role".
        QTest::newRow("user, role null")
            << "userRole" << withKey(userRole(), "role", "null") << true;
        QTest::newRow("user, role absent") << "userRole" << withKey(userRole(), "role", "") << true;
        QTest::newRow("user, role as text")
            << "userRole" << withKey(userRole(), "role", R"("Cajero")") << false;
        QTest::newRow("role without user")
            << "userRole" << withKey(userRole(), "user", "") << false;
    }
    void readingRules() { checkReadingRule(decoders); }

    // The results are dereferenced directly, so the texts used here must be ones that
    // readingRules() expects to decode.
    void values() {
        const auto bare = Json::decode<TemplateModel>(R"({"id":1,"companyId":4})");
        QVERIFY(!bare->description && !bare->type && !bare->byDefault && !bare->url);
        QCOMPARE(Json::decode<UserRoleModel>(withKey(userRole(), "role", "null"))->role,
                 std::optional<AppRoleModel>());
        QVERIFY(Json::decode<RolesRoutesModel>(withKey(rolesRoutes(), "routes", "[]"))
                    ->routes.isEmpty());
        const auto granted = Json::decode<RolesRoutesModel>(text(rolesRoutes()));
        QCOMPARE(granted->routes.size(), 2);
        QCOMPARE(granted->routes.at(1).route, QStringLiteral("Action/orders/delete"));
    }

    // Whole byte strings are compared, so the order of keys and the lack of spaces count as well
    // as the values.
    void writers_data() {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("template")
            << Json::encode(*Json::decode<TemplateModel>(text(templateRecord())))
            << QByteArray(R"({"id":1,"companyId":4,"description":"Factura A4","type":"IN",)"
                          R"("byDefault":true,"url":"templates/factura.html"})");
        QTest::newRow("template, absent values as null")
            << Json::encode(TemplateModel{.id = 1, .companyId = 4})
            << QByteArray(R"({"id":1,"companyId":4,"description":null,"type":null,)"
                          R"("byDefault":null,"url":null})");
        QTest::newRow("role with routes: inner object of four keys, routes of two")
            << Json::encode(*Json::decode<RolesRoutesModel>(text(rolesRoutes())))
            << QByteArray(
                   R"({"role":{"id":2,"companyId":4,"name":"Cajero","normalizedName":"CAJERO"},)"
                   R"("routes":[{"id":1,"route":"/home/orders"},)"
                   R"({"id":2,"route":"Action/orders/delete"}]})");
        // The last 14 bytes are exactly },"role":null} and so cover the end of the user object and
        // the role key, whatever the user holds.
        QTest::newRow("user without role")
            << Json::encode(UserRoleModel{UserModel::empty(), std::nullopt}).right(14)
            << QByteArray(R"(},"role":null})");
    }
    void writers() {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, expected);
        QCOMPARE(encoded, expected);
    }

    void roundTrips() {
        // The leading :: is needed because the new variable already hides the builder of the same
        // name inside its own initializer.
        const auto userRole = Json::decode<UserRoleModel>(text(::userRole()));
        const QByteArray written = Json::encode(*userRole);
        QVERIFY(written.startsWith(R"({"user":{"id":"9b1c-77","userName":"maria")"));
        QVERIFY(written.contains(R"("role":{"id":2,"companyId":4,"name":"Cajero")"));
        const auto rolesRoutes = Json::decode<RolesRoutesModel>(text(::rolesRoutes()));
        // Decoding, encoding and decoding again must give an equal record, so a field lost by the
        // writer would show here.
        QCOMPARE(Json::decode<RolesRoutesModel>(Json::encode(*rolesRoutes)), rolesRoutes);
        const auto templ = Json::decode<TemplateModel>(text(templateRecord()));
        QCOMPARE(Json::decode<TemplateModel>(Json::encode(*templ)), templ);
    }
};

QTEST_GUILESS_MAIN(TestRoleRecords)
#include "tst_role_records.moc"
