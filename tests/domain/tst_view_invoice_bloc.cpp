#include "document_view_holder.h"

#include "domain/account/auth_bloc.h"
#include "domain/invoices/view_invoice_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "platform/time/clock.h"
#include "server/vault/database_service.h"

#include <QTest>

using Holder = DocumentViewHolder<ViewInvoiceBloc>;

// The invoice view's state holder: the fetch and its outcomes, the invoice
// kept as it was stored, and the printed document and its name.
class TestViewInvoiceBloc : public QObject {
    Q_OBJECT
private:
    FakeServer _server;
    Holder _holder{
        _server, "/invoices/invoice/",
        [](ViewInvoiceBloc *bloc, qint64 id) { bloc->add(FetchInvoice(SearchInvoiceRequest{id})); },
        [](const ViewInvoiceStateModel &m) { return "Invoice:" + m.invoiceNumber; }};

    ViewInvoiceBloc *bloc() { return _holder.bloc(); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
        Clock::setSource([] { return QDateTime(QDate(2025, 3, 5), QTime(10, 0)); });
    }
    void cleanupTestCase() { Clock::setSource({}); }
    void init() { _holder.init(); }
    void cleanup() { _holder.cleanup(); }

    void startsEmpty() {
        QCOMPARE(bloc()->model(), ViewInvoiceStateModel::empty());
        QCOMPARE(bloc()->orderClient().id, 0);
        QVERIFY(!bloc()->canSave());
        QVERIFY(!bloc()->acceptsSeller());
    }

    void fetchOutcomes_data() {
        Holder::addFetchOutcomes(SampleAnswers::viewInvoice(), "Invoice:001-002-88");
    }
    void fetchOutcomes() { _holder.checkFetchOutcome(88); }

    // Without a number the view asks for invoice 0, which the server does not know.
    void invoiceZeroIsNotFound() {
        _holder.fetch(0, FakeAnswer::json(404, "{}"));
        QCOMPARE(_holder.recorder().states(), (QStringList{"Loading", "NotFound"}));
        QCOMPARE(_server.requestsTo("GET", _holder.path(0)).size(), 1);
    }

    // The lines keep the prices and discounts they were billed at, whatever
    // today's ranges say, so the amounts are the stored ones; and the editors'
    // product copies stay as they were.
    void storedInvoiceIsShownAsStored() {
        ProductModel kept = SampleAnswers::decoded<ProductModel>(SampleAnswers::product());
        kept.id = 99;
        kept.price = 4.2;
        DatabaseService().setProductsInPricesList({kept});
        _holder.fetch(
            88, FakeAnswer::json(200, Holder::withApplyingRange(SampleAnswers::viewInvoice())));
        const ViewInvoiceStateModel &model = bloc()->model();
        QCOMPARE(model.products.size(), 1);
        const OrderProductModel &line = model.products.first();
        QCOMPARE(line.price, 0.35);
        QCOMPARE(line.product.price, 0.35);
        QCOMPARE(line.discountPercent, 10.0);
        QVERIFY(model.pricesList && model.pricesList->size() == 1);
        QCOMPARE(model.payments.size(), 1);
        QCOMPARE(bloc()->documentPayments(), model.payments);
        QCOMPARE(bloc()->orderSellers().size(), 1);
        QCOMPARE(DatabaseService().getProductsInPricesList(), QList<ProductModel>{kept});
    }

    // A reprint is named after the invoice's own number, not after the number
    // the user's next invoice will take.
    void reprintIsNamedAfterTheInvoice() {
        _holder.fetch(88, FakeAnswer::json(200, SampleAnswers::viewInvoice()));
        _server.on(
            "GET", Holder::userPath,
            FakeAnswer::json(200, Holder::userWithNumber("invoiceNumber", "001-002-000000120")));
        _holder.print(200, "\"JVBERi0xLjQK\"");
        QCOMPARE(_holder.recorder().states(), (QStringList{"ShowDocument", "Invoice:001-002-88"}));
        // The document view closes the overlay.
        QCOMPARE(_holder.recorder().ui(), QStringList{"Loading"});
        const QList<FakeRequest> printed = _server.requestsTo("POST", Holder::printPath);
        QCOMPARE(printed.size(), 1);
        QVERIFY(printed.first().body.contains(R"("type":"IN")"));
        QVERIFY(printed.first().body.contains(R"("invoiceId":88)"));
        QCOMPARE(bloc()->printedDocument(), QByteArray("%PDF-1.4\n"));
        QCOMPARE(bloc()->printedName(), QStringLiteral("Invoice_001-002-88_5-3-2025"));
        // The user is still refreshed: the editors read its numbers.
        QCOMPARE(locator.get<AuthBloc>()->userData().get().user.invoiceNumber,
                 QStringLiteral("001-002-000000120"));
    }

    void failedPrintSaysSoAndKeepsTheInvoice_data() { Holder::addFailedPrints(); }
    void failedPrintSaysSoAndKeepsTheInvoice() {
        _holder.fetch(88, FakeAnswer::json(200, SampleAnswers::viewInvoice()));
        _holder.checkFailedPrint();
    }
};

QTEST_MAIN(TestViewInvoiceBloc)
#include "tst_view_invoice_bloc.moc"
