/*
 * Runs the refund dialog on the real NewCreditNoteBloc against a fake server. open() has the bloc
 * load a credit note prepared from an invoice and opens the dialog once the line has arrived; the
 * tests then pay through the form and check the requests, the bloc's model and the print. One test
 * refunds in two parts, the other has the server refuse. The bloc works asynchronously, so steps
 * wait for its signals or its model, and cleanup() lets its handlers finish before the fixture
 * ends.
 */
#include "payment_dialog_fixture.h"
#include "refund_server.h"
#include "sample_orders.h"
#include "server_session.h"
#include "ui_channel_words.h"

#include "domain/credit_notes/new_credit_note_bloc.h"
#include "platform/json/json.h"
#include "platform/localization/i18n.h"
#include "platform/registry/locator.h"
#include "ui/payments/create_payment_form.h"
#include "ui/payments/create_payment_view.h"
#include "ui/payments/payment_history.h"
#include "ui/payments/payment_method_tiles.h"
#include "ui/payments/payment_method_view.h"
#include "ui/shared/dialogs/custom_dialog_desktop.h"
#include "ui/shared/forms/form_text_field.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace SampleOrders;

namespace {
// Also written out as 17 in the path that open() answers; the two must change together.
constexpr qint64 invoiceId = 17;
constexpr qint64 creditNoteId = 41;

// The credit note the server prepares from invoice 17: Lucía returns one
// item of 12.3456, without taxes.
QByteArray preparedCreditNote() {
    const QList<OrderProductModel> lines{storedLine(product(2), 1, 12.3456, 0)};
    // The prepared document carries the invoice's id, which the first refund sends as
    // invoiceHeaderId.
    return "{\"id\":" + QByteArray::number(invoiceId) + ",\"client\":" + Json::encode(lucia()) +
           ",\"products\":" + Json::encode(lines) +
           ",\"state\":\"Created\",\"comment\":null,\"sellers\":[]"
           ",\"invoiceNumber\":\"001-002-000000017\",\"invoiceDate\":null,\"pricesList\":null}";
}

QJsonObject body(const FakeRequest &request) {
    return QJsonDocument::fromJson(request.body).object();
}
} // namespace

// The refund dialog on the new-credit-note page's own state holder: a credit
// note refunded in two parts by two methods stays one credit note, and prints.
class TestRefundNewCreditNote
    : public QObject,
      private PaymentDialogFixture<NewCreditNoteBloc, RefundServer, BlocOwner<NewCreditNoteBloc>> {
    Q_OBJECT
public:
    TestRefundNewCreditNote()
        : PaymentDialogFixture(creditNoteId) {}

private:
    // The answer is registered before the event that asks for it. Returns null if the prepared
    // line does not arrive in time, which callers check first.
    CreatePaymentView *open() {
        _server.on("GET", ServerSession::api("/creditnotes/generateFromInvoice/17"),
                   FakeAnswer::json(200, preparedCreditNote()));
        _holder->add(new_credit_note::AddCreditNoteInvoiceEvent(invoiceId));
        // The event is handled later, not within add(). A dialog opened before that would find no
        // products and nothing to refund.
        if (!QTest::qWaitFor([this] { return _holder->model().products.size() == 1; }))
            return nullptr;
        return qobject_cast<CreatePaymentView *>(
            CreatePaymentView::open(_page.get(), *locator.get<UIBloc>(), *_holder)->content());
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startCase()); }
    void init() { beginTest(); }
    void cleanup() {
        // The page goes first, so that nothing on it starts more work; then the handlers still
        // running are waited for, and endTest() comes last.
        _page.reset();
        QTRY_COMPARE(_holder->runningHandlers(), 0);
        endTest();
    }

    void refundsInTwoPartsAndPrints() {
        CreatePaymentView *view = open();
        QVERIFY(view);
        CreatePaymentForm *form = view->form();
        QTRY_VERIFY(form->cardsLoaded());
        form->choose(PaymentMethod::Cash);
        PaymentMethodView *cash = form->methodView();
        QCOMPARE(cash->amountField()->text(), QStringLiteral("12.35"));
        // Set after the panel has shown the whole amount: the cap changes what the server pays
        // out, not what the dialog asks for. 12.35 - 5.00 leaves 7.35.
        _payments->refundAtMost(5);
        // A partial refund does not end in the history, so the test waits for the form to have
        // read the state again; the amount due is checked after that.
        QSignalSpy reread(form, &CreatePaymentForm::reread);
        QTest::mouseClick(cash->payButton(), Qt::LeftButton);
        QVERIFY(reread.wait(5000));
        // In the model this field now holds the new credit note's id, 41. In the request the key
        // of the same name holds the invoice's, 17, and the credit note travels as noteCreditId.
        QCOMPARE(_holder->model().invoiceHeaderId, std::optional<qint64>(creditNoteId));
        QCOMPARE(form->due(), 7.35);
        QVERIFY(!view->cancelButton()->isVisibleTo(view));

        // The rest by transfer, in a panel opened after the first refund.
        form->choose(PaymentMethod::WireTransfer);
        PaymentMethodView *transfer = form->methodView();
        // The new panel must show the remainder and stop loading before it is filled in and paid
        // from.
        QTRY_COMPARE(transfer->amountField()->text(), QStringLiteral("7.35"));
        QTRY_VERIFY(!transfer->showsLoading());
        QTest::keyClicks(transfer->numberField()->edit(), "778899");
        QSignalSpy history(form, &CreatePaymentForm::historyShown);
        QTest::mouseClick(transfer->payButton(), Qt::LeftButton);
        QVERIFY(history.wait(5000));

        const QList<FakeRequest> sent = _server.requestsTo("POST", RefundServer::createPath());
        QCOMPARE(sent.size(), 2);
        // The default of -1 tells a 0 that was sent from a key that is absent or null: with no
        // credit note yet, the cash refund sends 0.
        QCOMPARE(body(sent.at(0)).value("noteCreditId").toInteger(-1), 0);
        QCOMPARE(body(sent.at(0)).value("invoiceHeaderId").toInteger(), invoiceId);
        QCOMPARE(body(sent.at(1)).value("noteCreditId").toInteger(), creditNoteId);
        QCOMPARE(body(sent.at(1)).value("paymentType").toString(), QStringLiteral("WireTransfer"));
        QCOMPARE(_payments->created(), QList<qint64>{creditNoteId});
        QCOMPARE(form->history()->payments().size(), 2);

        const QString printPath = ServerSession::api("/PrintTemplates/Template");
        QTest::mouseClick(form->history()->printButton(), Qt::LeftButton);
        // The bloc prints through the server, so the request arrives some time after the click.
        QTRY_COMPARE(_server.requestsTo("POST", printPath).size(), 1);
        const QJsonObject print = body(_server.requestsTo("POST", printPath).first());
        QCOMPARE(print.value("creditNoteId").toInteger(), creditNoteId);
        QCOMPARE(print.value("type").toString(), QStringLiteral("CN"));
    }

    // A refused refund: the bar says so, the dialog keeps its close button and
    // the panel what it shows.
    void aRefusedRefundKeepsTheDialog() {
        QStringList bars;
        locator.get<UIBloc>()->listen(_page.get(), [&bars](const UIBloc::StatePtr &state) {
            if (const QString word = uiChannelWord(state); !word.isEmpty())
                bars << word;
        });
        // The refund itself fails, so no credit note comes into being and the model's
        // invoiceHeaderId stays unset to the end.
        _server.on("POST", RefundServer::createPath(), FakeAnswer::json(500, "{}"));
        CreatePaymentView *view = open();
        QVERIFY(view);
        view->form()->choose(PaymentMethod::Check);
        PaymentMethodView *check = view->form()->methodView();
        QTest::keyClicks(check->numberField()->edit(), "5521");
        QTest::mouseClick(check->payButton(), Qt::LeftButton);
        QTRY_VERIFY(bars.contains("Error:" + i18n("Error creating credit note")));
        // The button coming back marks the end of the attempt; what the panel keeps is checked
        // after that.
        QTRY_VERIFY(check->payButton()->isEnabled());
        QVERIFY(!check->showsLoading());
        // The number and the full amount stay in place for another try. Nothing was paid out, so
        // the dialog can still be cancelled, unlike after a partial refund.
        QCOMPARE(check->numberField()->text(), QStringLiteral("5521"));
        QCOMPARE(check->amountField()->text(), QStringLiteral("12.35"));
        QVERIFY(view->cancelButton()->isVisibleTo(view));
        QVERIFY(!_holder->model().invoiceHeaderId);
    }
};

QTEST_MAIN(TestRefundNewCreditNote)
#include "tst_refund_new_credit_note.moc"
