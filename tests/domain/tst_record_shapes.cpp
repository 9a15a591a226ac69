/*
 * Crosses a table of record decoders with a table of bad JSON bodies, one QTest row per pair. The
 * decoders are template instances behind one plain function type, so records of different C++
 * types can sit in the same array. A row holds the decoder's index and the body; the test looks
 * the decoder up by that index, runs it and wants both a failure and an error text.
 */
#include "contract/account/token_model.h"
#include "contract/catalog/family_model.h"
#include "contract/catalog/family_tax_model.h"
#include "contract/catalog/tax_model.h"
#include "contract/catalog/warehouse_model.h"
#include "contract/clients/client_model.h"
#include "contract/parameters/parameter_model.h"
#include "contract/roles/app_role_model.h"
#include "contract/roles/app_route_model.h"
#include "contract/roles/roles_routes_model.h"
#include "contract/sellers/seller_model.h"
#include "contract/shared/pagination_metadata_model.h"
#include "contract/templates/template_model.h"
#include "platform/json/json_record.h"
#include "records/account/current_user_model.h"
#include "records/account/user_model.h"
#include "records/catalog/product_dashboard_model.h"
#include "records/catalog/product_model.h"
#include "records/catalog/product_tax_model.h"
#include "records/company/company.h"
#include "records/company/users_selected_warehouses.h"
#include "records/roles/user_role_model.h"

#include <QTest>

#include <utility>

// Every record, given a body of the wrong shape, fails with a reason instead
// of crashing or giving a half-read record; so does a list of them.
namespace {
using Decoder = bool (*)(const QByteArray &, QString *);

// Drops the decoded value and keeps only whether there was one, which gives each T the same
// signature and lets its address be stored as a Decoder.
template <typename T> bool decodes(const QByteArray &body, QString *error) {
    return Json::decode<T>(body, error).has_value();
}
template <typename T> std::pair<const char *, Decoder> record(const char *name) {
    return {name, &decodes<T>};
}

// A new record type is covered by adding a line here: 22 entries and 12 bodies give 264 rows. For
// the list at the end, {} is the wrong container, while [{"id":1}] is the right one with an
// incomplete element.
const std::pair<const char *, Decoder> records[]{
    record<TokenModel>("TokenModel"),
    record<Company>("Company"),
    record<UserModel>("UserModel"),
    record<CurrentUserModel>("CurrentUserModel"),
    record<UsersSelectedWarehouses>("UsersSelectedWarehouses"),
    record<WarehouseModel>("WarehouseModel"),
    record<ParameterModel>("ParameterModel"),
    record<TaxModel>("TaxModel"),
    record<FamilyModel>("FamilyModel"),
    record<FamilyTaxModel>("FamilyTaxModel"),
    record<ProductModel>("ProductModel"),
    record<ProductTaxModel>("ProductTaxModel"),
    record<ProductDashboardModel>("ProductDashboardModel"),
    record<PaginationMetadataModel>("PaginationMetadataModel"),
    record<ClientModel>("ClientModel"),
    record<SellerModel>("SellerModel"),
    record<TemplateModel>("TemplateModel"),
    record<AppRoleModel>("AppRoleModel"),
    record<AppRouteModel>("AppRouteModel"),
    record<RolesRoutesModel>("RolesRoutesModel"),
    record<UserRoleModel>("UserRoleModel"),
    record<QList<ProductModel>>("list of ProductModel"),
};

// The first five are not valid JSON, the next four are valid but hold no fields, and the last
// three are containers with missing or mistyped content.
const std::pair<const char *, QByteArray> wrongBodies[]{
    {"empty body", ""},
    {"blank", "  \n"},
    {"truncated", "{\"id\":1,\"name\":\"Pan"},
    {"unclosed object", R"({"id":1,)"},
    {"not JSON", "<html>Bad gateway</html>"},
    {"null", "null"},
    {"text", R"("ok")"},
    {"number", "42"},
    {"flag", "true"},
    {"empty object", "{}"},
    {"list of objects", R"([{"id":1}])"},
    {"object of lists", R"({"id":[1],"name":[]})"},
};
} // namespace

class TestRecordShapes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wrongShapeFails_data() {
        QTest::addColumn<int>("record");
        QTest::addColumn<QByteArray>("body");
        for (int i = 0; i < int(std::size(records)); ++i)
            for (const auto &[name, body] : wrongBodies)
                QTest::addRow("%s, %s", records[i].first, name) << i << body;
    }
    void wrongShapeFails() {
        QFETCH(int, record);
        QFETCH(QByteArray, body);
        // Starts empty, so a text found here after the call was put there by the decoder.
        QString error;
        QVERIFY(!records[record].second(body, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRecordShapes)
#include "tst_record_shapes.moc"
