#include "document_view_holder.h"

#include "domain/account/auth_bloc.h"
#include "domain/credit_notes/view_credit_note_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "platform/time/clock.h"
#include "server/vault/database_service.h"

#include <QTest>

using Holder = DocumentViewHolder<ViewCreditNoteBloc>;

// The credit-note view's state holder: the fetch and its outcomes, the credit
// note kept as it was stored, and the printed document and its name.
class TestViewCreditNoteBloc : public QObject {
    Q_OBJECT
private:
    FakeServer _server;
    Holder _holder{_server, "/creditnotes/creditnote/",
                   [](ViewCreditNoteBloc *bloc, qint64 id) {
                       bloc->add(FetchCreditNote(SearchCreditNoteRequest{id}));
                   },
                   [](const ViewCreditNoteStateModel &m) {
                       return "CreditNote:" + m.creditNoteNumber.value_or("none");
                   }};

    ViewCreditNoteBloc *bloc() { return _holder.bloc(); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
        Clock::setSource([] { return QDateTime(QDate(2025, 3, 6), QTime(10, 0)); });
    }
    void cleanupTestCase() { Clock::setSource({}); }
    void init() { _holder.init(); }
    void cleanup() { _holder.cleanup(); }

    void startsEmpty() {
        QCOMPARE(bloc()->model(), ViewCreditNoteStateModel::empty());
        QCOMPARE(bloc()->orderClient().id, 0);
        QVERIFY(bloc()->documentPayments().isEmpty());
        QVERIFY(!bloc()->canSave());
        QVERIFY(!bloc()->acceptsSeller());
    }

    void fetchOutcomes_data() {
        Holder::addFetchOutcomes(SampleAnswers::viewCreditNote(), "CreditNote:001-003-12");
    }
    void fetchOutcomes() { _holder.checkFetchOutcome(12); }

    // Without a number the view asks for credit note 0, which the server does not know.
    void creditNoteZeroIsNotFound() {
        _holder.fetch(0, FakeAnswer::json(404, "{}"));
        QCOMPARE(_holder.recorder().states(), (QStringList{"Loading", "NotFound"}));
        QCOMPARE(_server.requestsTo("GET", _holder.path(0)).size(), 1);
    }

    // A line stored at 0.35 with 10 % off keeps them, although today's range
    // for its quantity asks 0.30 without a discount: the credit note returns
    // what the client was charged. The editors' product copies stay as they were.
    void storedCreditNoteIsShownAsStored() {
        ProductModel kept = SampleAnswers::decoded<ProductModel>(SampleAnswers::product());
        kept.id = 99;
        kept.price = 4.2;
        DatabaseService().setProductsInPricesList({kept});
        _holder.fetch(
            12, FakeAnswer::json(200, Holder::withApplyingRange(SampleAnswers::viewCreditNote())));
        const ViewCreditNoteStateModel &model = bloc()->model();
        QVERIFY(model.pricesList && model.pricesList->size() == 1);
        QCOMPARE(model.products.size(), 1);
        const OrderProductModel &line = model.products.first();
        QCOMPARE(line.quantity, 2.0);
        QCOMPARE(line.price, 0.35);
        QCOMPARE(line.product.price, 0.35);
        QCOMPARE(line.discountPercent, 10.0);
        QCOMPARE(bloc()->orderLines(), model.products);
        QCOMPARE(bloc()->documentPayments().size(), 1);
        QCOMPARE(bloc()->orderSellers().size(), 1);
        QCOMPARE(model.invoiceNumber, std::optional<QString>("001-002-88"));
        QCOMPARE(DatabaseService().getProductsInPricesList(), QList<ProductModel>{kept});
    }

    // A reprint is named after the credit note's own number, not after the
    // number the user's next credit note will take; one without a number is
    // named after its identifier.
    void reprintIsNamedAfterTheCreditNote_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("name");
        QTest::newRow("numbered") << SampleAnswers::viewCreditNote()
                                  << "Credit_note_001-003-12_6-3-2025";
        QByteArray unnumbered = SampleAnswers::viewCreditNote();
        unnumbered.replace(R"("creditNoteNumber":"001-003-12")", R"("creditNoteNumber":null)");
        QTest::newRow("without a number") << unnumbered << "Credit_note_12_6-3-2025";
    }
    void reprintIsNamedAfterTheCreditNote() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, name);
        _holder.fetch(12, FakeAnswer::json(200, stored));
        _server.on(
            "GET", Holder::userPath,
            FakeAnswer::json(200, Holder::userWithNumber("creditNoteNumber", "001-003-000000040")));
        _holder.print(200, "\"JVBERi0xLjQK\"");
        QCOMPARE(_holder.recorder().states().first(), QStringLiteral("ShowDocument"));
        QCOMPARE(_holder.recorder().states().size(), 2);
        // The document view closes the overlay.
        QCOMPARE(_holder.recorder().ui(), QStringList{"Loading"});
        const QList<FakeRequest> printed = _server.requestsTo("POST", Holder::printPath);
        QCOMPARE(printed.size(), 1);
        QVERIFY(printed.first().body.contains(R"("type":"CN")"));
        QVERIFY(printed.first().body.contains(R"("creditNoteId":12)"));
        QVERIFY(printed.first().body.contains(R"("invoiceId":null)"));
        QCOMPARE(bloc()->printedDocument(), QByteArray("%PDF-1.4\n"));
        QCOMPARE(bloc()->printedName(), name);
        // The user is still refreshed: the editors read its numbers.
        QCOMPARE(locator.get<AuthBloc>()->userData().get().user.creditNoteNumber,
                 QStringLiteral("001-003-000000040"));
    }

    void failedPrintSaysSoAndKeepsTheCreditNote_data() { Holder::addFailedPrints(); }
    void failedPrintSaysSoAndKeepsTheCreditNote() {
        _holder.fetch(12, FakeAnswer::json(200, SampleAnswers::viewCreditNote()));
        _holder.checkFailedPrint();
    }

    // A second press while the first print runs asks for no second document.
    void onePrintAtATime() {
        _holder.fetch(12, FakeAnswer::json(200, SampleAnswers::viewCreditNote()));
        _server.on("POST", Holder::printPath, FakeAnswer::json(200, "\"JVBERi0xLjQK\""));
        bloc()->print();
        bloc()->print();
        _holder.recorder().settle();
        QCOMPARE(_server.requestsTo("POST", Holder::printPath).size(), 1);
    }
};

QTEST_MAIN(TestViewCreditNoteBloc)
#include "tst_view_credit_note_bloc.moc"
