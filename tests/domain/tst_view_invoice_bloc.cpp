#include "bloc_recorder.h"
#include "sample_answers.h"
#include "sample_records.h"
#include "server_session.h"

#include "data/services/database/database_service.h"
#include "domain/blocs/auth/auth_bloc.h"
#include "domain/blocs/view_invoice/view_invoice_bloc.h"
#include "locators/locator.h"
#include "platform/localization/localization.h"
#include "utilities/general/clock.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
QString describe(const ViewInvoiceBloc::StatePtr &state) {
    const ViewInvoiceStates *s = state.get();
    if (dynamic_cast<const LoadingInvoice *>(s))
        return "Loading";
    if (dynamic_cast<const InvoiceNotFound *>(s))
        return "NotFound";
    if (dynamic_cast<const InvoiceErrorPage *>(s))
        return "Error";
    if (dynamic_cast<const ShowViewInvoice *>(s))
        return "ShowDocument";
    return "Invoice:" + s->model.invoiceNumber;
}

const QString invoicePath = ServerSession::api("/invoices/invoice/88");
const QString printPath = ServerSession::api("/PrintTemplates/Template");
const QString userPath = ServerSession::api("/authentication/CurrentUser");

// The sample invoice, sold at 0.35 with 10 % off, with a price range that
// today would price its line at 0.30 without a discount.
QByteArray invoiceWithApplyingRange() {
    QByteArray invoice = SampleAnswers::viewInvoice();
    invoice.replace(R"("pricesList":null)", "\"pricesList\":[" + SampleAnswers::pricesList() + "]");
    invoice.replace(R"("initialRange":12.0)", R"("initialRange":1.0)");
    invoice.replace(R"("discountPercent":0.0)", R"("discountPercent":10.0)");
    return invoice;
}

// The current user whose next invoice will be `number`.
QByteArray userWithInvoiceNumber(const QString &number) {
    QJsonObject user = SampleRecords::currentUser();
    QJsonObject inner = user.value("user").toObject();
    inner["invoiceNumber"] = number;
    user["user"] = inner;
    return QJsonDocument(user).toJson(QJsonDocument::Compact);
}
} // namespace

// The invoice view's state holder: the fetch and its outcomes, the invoice
// kept as it was stored, and the printed document and its name.
class TestViewInvoiceBloc : public QObject {
    Q_OBJECT
private:
    FakeServer _server;
    BlocOwner<ViewInvoiceBloc> _owner;
    BlocRecorder<ViewInvoiceBloc> _recorder{describe, [this] { return _owner.get(); }};

    ViewInvoiceBloc *bloc() { return _owner.get(); }

    void fetch(qint64 id = 88) {
        bloc()->add(FetchInvoice(SearchInvoiceRequest{id}));
        _recorder.settle();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
        Clock::setSource([] { return QDateTime(QDate(2025, 3, 5), QTime(10, 0)); });
    }
    void cleanupTestCase() { Clock::setSource({}); }
    void init() {
        _owner.reset(new ViewInvoiceBloc);
        _recorder.begin(_server);
    }
    void cleanup() {
        _recorder.end();
        _owner.reset();
    }

    void startsEmpty() {
        QCOMPARE(bloc()->model(), ViewInvoiceStateModel::empty());
        QCOMPARE(bloc()->orderClient().id, 0);
        QVERIFY(!bloc()->canSave());
        QVERIFY(!bloc()->acceptsSeller());
    }

    // No outcome shows a message: the page's view says it.
    void fetchOutcomes_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("found") << FakeAnswer::json(200, SampleAnswers::viewInvoice())
                               << "Invoice:001-002-88";
        QTest::newRow("not found") << FakeAnswer::json(404, "{}") << "NotFound";
        QTest::newRow("server error") << FakeAnswer::json(500, "{}") << "Error";
        QTest::newRow("undecodable") << FakeAnswer::json(200, R"({"id":"x"})") << "Error";
        QTest::newRow("no answer") << FakeAnswer::closeConnection() << "Error";
    }
    void fetchOutcomes() {
        QFETCH(FakeAnswer, answer);
        QFETCH(QString, outcome);
        _server.on("GET", invoicePath, answer);
        fetch();
        QCOMPARE(_recorder.states(), (QStringList{"Loading", outcome}));
        QVERIFY(_recorder.ui().isEmpty());
        QVERIFY(!_server.requestsTo("GET", invoicePath).isEmpty());
    }

    // Without a number the view asks for invoice 0, which the server does not know.
    void invoiceZeroIsNotFound() {
        const QString zeroPath = ServerSession::api("/invoices/invoice/0");
        _server.on("GET", zeroPath, FakeAnswer::json(404, "{}"));
        fetch(0);
        QCOMPARE(_recorder.states(), (QStringList{"Loading", "NotFound"}));
        QCOMPARE(_server.requestsTo("GET", zeroPath).size(), 1);
    }

    // The lines keep the prices and discounts they were billed at, whatever
    // today's ranges say, so the amounts are the stored ones; and the editors'
    // product copies stay as they were.
    void storedInvoiceIsShownAsStored() {
        ProductModel kept = SampleAnswers::decoded<ProductModel>(SampleAnswers::product());
        kept.id = 99;
        kept.price = 4.2;
        DatabaseService().setProductsInPricesList({kept});
        _server.on("GET", invoicePath, FakeAnswer::json(200, invoiceWithApplyingRange()));
        fetch();
        const ViewInvoiceStateModel &model = bloc()->model();
        QCOMPARE(model.products.size(), 1);
        const OrderProductModel &line = model.products.first();
        QCOMPARE(line.price, 0.35);
        QCOMPARE(line.product.price, 0.35);
        QCOMPARE(line.discountPercent, 10.0);
        QVERIFY(model.pricesList && model.pricesList->size() == 1);
        QCOMPARE(model.payments.size(), 1);
        QCOMPARE(bloc()->orderSellers().size(), 1);
        QCOMPARE(DatabaseService().getProductsInPricesList(), QList<ProductModel>{kept});
    }

    // A reprint is named after the invoice's own number, not after the number
    // the user's next invoice will take.
    void reprintIsNamedAfterTheInvoice() {
        _server.on("GET", invoicePath, FakeAnswer::json(200, SampleAnswers::viewInvoice()));
        fetch();
        _recorder.clear();
        _server.on("GET", userPath,
                   FakeAnswer::json(200, userWithInvoiceNumber("001-002-000000120")));
        _server.on("POST", printPath, FakeAnswer::json(200, "\"JVBERi0xLjQK\""));
        bloc()->add(GenerateTemplateInvoiceEvent(GenerateTemplateRequest::forInvoice(88)));
        _recorder.settle();
        QCOMPARE(_recorder.states(), (QStringList{"ShowDocument", "Invoice:001-002-88"}));
        // The document view closes the overlay.
        QCOMPARE(_recorder.ui(), QStringList{"Loading"});
        const QList<FakeRequest> printed = _server.requestsTo("POST", printPath);
        QCOMPARE(printed.size(), 1);
        QVERIFY(printed.first().body.contains(R"("type":"IN")"));
        QVERIFY(printed.first().body.contains(R"("invoiceId":88)"));
        QCOMPARE(bloc()->model().pdfFile, std::optional(QByteArray("%PDF-1.4\n")));
        QCOMPARE(bloc()->model().fileName, std::optional<QString>("Invoice_001-002-88_5-3-2025"));
        // The user is still refreshed: the editors read its numbers.
        QCOMPARE(locator.get<AuthBloc>()->userData().get().user.invoiceNumber,
                 QStringLiteral("001-002-000000120"));
    }

    void failedPrintSaysSoAndKeepsTheInvoice_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<int>("status");
        QTest::newRow("refused") << QByteArray("{}") << 500;
        QTest::newRow("not base64") << QByteArray("\"%%not base64%%\"") << 200;
    }
    void failedPrintSaysSoAndKeepsTheInvoice() {
        QFETCH(QByteArray, document);
        QFETCH(int, status);
        _server.on("GET", invoicePath, FakeAnswer::json(200, SampleAnswers::viewInvoice()));
        fetch();
        _recorder.clear();
        _server.on("POST", printPath, FakeAnswer::json(status, document));
        bloc()->add(GenerateTemplateInvoiceEvent(GenerateTemplateRequest::forInvoice(88)));
        _recorder.settle();
        QCOMPARE(_recorder.states(), QStringList{"Invoice:001-002-88"});
        QCOMPARE(_recorder.ui(),
                 (QStringList{"Loading", "Hide", "Error:Error Generating Invoice Template"}));
        QVERIFY(!bloc()->model().pdfFile);
        QVERIFY(!bloc()->isPrinting());
    }
};

QTEST_MAIN(TestViewInvoiceBloc)
#include "tst_view_invoice_bloc.moc"
