/*
 * Checks CompanyRepository's requests and replies against a fake server. operations() lists the
 * calls for RepositoryTest with the request each must send, the reply it gets and the error key it
 * fails with. The one slot adds a reply that arrives with status 200 and still has to be refused
 * because of its content.
 */
#include "repository_test.h"
#include "sample_answers.h"
#include "sample_records.h"

#include "contract/company/electronic_signature_request.h"
#include "records/company/company_state_model.h"
#include "records/company/update_company_request.h"
#include "server/company/company_repository.h"

#include <QTest>

using namespace SampleAnswers;

namespace {
// Both requests are passed to the calls and also encoded as the expected bodies, so the two sides
// can't drift apart.
const UpdateCompanyRequest company{.name = "Panadería Quito", .ruc = "1790012345001"};
const ElectronicSignatureRequest signature{"firma.p12", "MIIK p12", "sign-secret", {}};
} // namespace

class TestCompanyRepository : public RepositoryTest {
    Q_OBJECT
protected:
    QList<OperationCase> operations() const override {
        // The answer holds the company too; only the warehouse choices are read.
        const QByteArray info = companyData();
        // An empty list of warehouse choices is a valid reply and gives the empty state, unlike
        // the reply in the slot below. Reading the company shares its error key with updating it
        // and with uploading the signature.
        return {
            {.name = "getCompanyInfo",
             .method = "GET",
             .path = "/companies/get",
             .answer = FakeAnswer::json(200, info),
             .run = yields(
                 [] { return CompanyRepository().getCompanyInfo(); },
                 CompanyStateModel{{decoded<UsersSelectedWarehouses>(usersSelectedWarehouses())}}),
             .ownKey = "update_company_error",
             .decodes = true},
            {.name = "getCompanyInfo, no users",
             .method = "GET",
             .path = "/companies/get",
             .answer = FakeAnswer::json(200, R"({"usersSelectedWarehouses":[]})"),
             .run = yields([] { return CompanyRepository().getCompanyInfo(); },
                           CompanyStateModel::empty()),
             .ownKey = "update_company_error",
             .decodes = true},
            {.name = "update",
             .method = "POST",
             .path = "/companies/update",
             .body = Json::encode(company),
             .run = completes([] { return CompanyRepository().update(company); }),
             .ownKey = "update_company_error"},
            {.name = "uploadElectronicSignature",
             .method = "POST",
             .path = "/companies/uploadDigitalSignature",
             .body = Json::encode(signature),
             .run =
                 completes([] { return CompanyRepository().uploadElectronicSignature(signature); }),
             .ownKey = "update_company_error"},
            {.name = "clearTransactions",
             .method = "GET",
             .path = "/companies/clearTransactions",
             .run = completes([] { return CompanyRepository().clearTransactions(); }),
             .ownKey = "delete_Transactions_error"},
        };
    }

private Q_SLOTS:
    // The server replies with a bare company record, so success of the exchange alone isn't
    // enough. The failure surfaces as the call's own key, not as a decoding message.
    void warehouseChoicesAreRequired() {
        server().on("GET", api("/companies/get"),
                    FakeAnswer::json(200, SampleRecords::text(SampleRecords::company())));
        QCOMPARE(failureOf(completes([] { return CompanyRepository().getCompanyInfo(); })),
                 QStringLiteral("update_company_error"));
    }
};

QTEST_GUILESS_MAIN(TestCompanyRepository)
#include "tst_company_repository.moc"
