/*
 * Describes the calls of TemplatesRepository as rows for the RepositoryTest base class and adds a
 * test of its own for print. Printing posts a request and gets back a document as text, so it has
 * one row for a JSON answer and one for plain text. The extra test feeds print answers that arrive
 * with status 200 but are not a text, and expects its failure key.
 */
#include "repository_test.h"
#include "sample_answers.h"

#include "contract/templates/template_requests.h"
#include "records/templates/print_requests.h"
#include "records/templates/templates_state_model.h"
#include "server/templates/templates_repository.h"

#include <QTest>

using namespace SampleAnswers;

namespace {
// Built when used: its labels are translated.
GenerateTemplateRequest invoiceDocument() {
    return PrintRequests::forInvoice(88);
}
// The last text contains a plus sign and a space, and the expected create body carries both
// unchanged under url.
const CreateTemplateRequest newTemplate{"Factura A4", "IN", true, "PGh0bWw+ html"};
// Served once inside JSON quotes and once bare; both print rows must yield it without the quotes.
const QString document = QStringLiteral("JVBERi0xLjcK");
} // namespace

class TestTemplatesRepository : public RepositoryTest {
    Q_OBJECT
protected:
    QList<OperationCase> operations() const override {
        // One record plus the paging metadata. The expected state has two further parts, left
        // empty because this answer does not fill them.
        const QByteArray found = page("templates", templateRecord());
        // One request serves for both the expected body and the call, so the two cannot drift
        // apart. The lambdas copy it, since they outlive this function.
        const GenerateTemplateRequest printed = invoiceDocument();
        return {
            {.name = "print, a JSON text",
             .method = "POST",
             .path = "/PrintTemplates/Template",
             .body = Json::encode(printed),
             .answer = FakeAnswer::json(200, '"' + document.toUtf8() + '"'),
             .run = yields([printed] { return TemplatesRepository().print(printed); }, document),
             .ownKey = "update_Template_error",
             .decodes = true},
            {.name = "print, plain text",
             .method = "POST",
             .path = "/PrintTemplates/Template",
             .body = Json::encode(printed),
             .answer = FakeAnswer::text(200, document.toUtf8()),
             .run = yields([printed] { return TemplatesRepository().print(printed); }, document),
             .ownKey = "update_Template_error",
             .decodes = true},
            {.name = "paginatedTemplates",
             .method = "GET",
             .path = "/PrintTemplates/Search/",
             .query = listQuery(),
             .answer = FakeAnswer::json(200, found),
             .run = yields([] { return TemplatesRepository().paginatedTemplates(listArgument()); },
                           TemplatesStateModel{{decoded<TemplateModel>(templateRecord())},
                                               decoded<PaginationMetadataModel>(metadata()),
                                               {},
                                               {}}),
             .ownKey = "get_Template_error",
             .decodes = true},
            {.name = "create",
             .method = "POST",
             .path = "/PrintTemplates/Create",
             .body = R"({"description":"Factura A4","type":"IN","byDefault":true,)"
                     R"("url":"PGh0bWw+ html"})",
             .run = completes([] { return TemplatesRepository().create(newTemplate); }),
             .ownKey = "create_Template_error",
             .statuses = {StatusCase::serverText(422)}},
            {.name = "update",
             .method = "POST",
             .path = "/PrintTemplates/Update",
             .body = R"({"id":14,"byDefault":false,"type":"IN"})",
             .run = completes([] {
                 // Only the id, the default flag and the type are sent; the description and the
                 // document text are not part of an update.
                 return TemplatesRepository().update(UpdateTemplateRequest{14, false, "IN"});
             }),
             .ownKey = "update_Template_error"},
            {.name = "delete",
             .method = "POST",
             .path = "/PrintTemplates/Delete",
             .body = R"({"id":14})",
             .run =
                 completes([] { return TemplatesRepository().delete_(DeleteTemplateRequest{14}); }),
             .ownKey = "delete_Template_error"},
        };
    }

private Q_SLOTS:
    // Only a text is a document.
    void printFailsOnAnythingButText_data() {
        // The object and the list each contain a text, but print must not dig it out: only a bare
        // JSON string counts. The empty row shows that a missing body is not taken as an empty
        // document.
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("an object") << QByteArray(R"({"pdf":"JVBERi0x"})");
        QTest::newRow("a list") << QByteArray(R"(["JVBERi0x"])");
        QTest::newRow("no body") << QByteArray();
    }
    void printFailsOnAnythingButText() {
        QFETCH(QByteArray, body);
        // The table rows give bare paths, while an answer registered directly on the server has
        // its path passed through api() first.
        server().on("POST", api("/PrintTemplates/Template"), FakeAnswer::json(200, body));
        // Although print returns a text, only the failure matters here, so completes is used and
        // no expected document is named.
        QCOMPARE(
            failureOf(completes([] { return TemplatesRepository().print(invoiceDocument()); })),
            QStringLiteral("update_Template_error"));
    }
};

QTEST_GUILESS_MAIN(TestTemplatesRepository)
#include "tst_templates_repository.moc"
