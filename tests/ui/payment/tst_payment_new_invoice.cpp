/*
 * Drives one unpaid invoice through the payment dialog against a fake server, with a real bloc
 * holding the state between steps. A product worth 45.20 is added, 20 is paid in cash, then the
 * remaining 25.20, and the history that follows is printed. The invoice id is the thread between
 * the steps: the first answer puts it in the bloc, and the second payment and the print request
 * send it back. Each step relies on the previous one being finished, so the test waits on signals
 * or polls between clicks.
 */
#include "invoice_payments_server.h"
#include "page_holders.h"
#include "server_session.h"

#include "domain/invoices/new_invoice_bloc.h"
#include "platform/localization/localization.h"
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

namespace {
constexpr qint64 invoiceId = 44;

// The tax rate is zero, so one unit comes to 45.2 and the amounts checked in the test (45.20, then
// 25.20) follow from the price alone.
ProductModel taxedBread() {
    ProductModel bread;
    bread.id = 8;
    bread.name = QStringLiteral("Pan de yuca");
    bread.price = 45.2;
    bread.stock = 100;
    TaxModel vat;
    vat.id = 1;
    vat.value = 0;
    bread.taxes = QList<ProductTaxModel>{ProductTaxModel{.tax = vat}};
    return bread;
}

QJsonObject body(const FakeRequest &request) {
    return QJsonDocument::fromJson(request.body).object();
}
} // namespace

// The payment dialog on the new-invoice page's own state holder: an invoice
// paid in two parts, the second naming the invoice the first created, and
// printed from its history.
class TestPaymentNewInvoice : public QObject {
    Q_OBJECT
private:
    FakeServer _server;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    void paysInTwoPartsAndPrints() {
        ServerSession session(_server);
        session.storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
        InvoicePaymentsServer payments(_server, invoiceId);
        QWidget page;
        page.resize(1280, 800);
        page.show();
        BlocOwner<NewInvoiceBloc> bloc;
        bloc.reset(madeOnRegistry<NewInvoiceBloc>());
        bloc->add(new_invoice::AddInvoiceProductEvent(taxedBread(), 1, 0));
        // The event is handled asynchronously; the dialog is opened after the product is in the
        // model because its first amount comes from there.
        QTRY_COMPARE(bloc->model().products.size(), 1);
        auto *view = qobject_cast<CreatePaymentView *>(
            CreatePaymentView::open(&page, TestContext::of(locator).ui, *bloc,
                                    TestContext::of(locator).auth.userData())
                ->content());
        CreatePaymentForm *form = view->form();
        form->choose(PaymentMethod::Cash);
        PaymentMethodView *cash = form->methodView();
        QCOMPARE(cash->amountField()->text(), QStringLiteral("45.20"));
        cash->amountField()->edit()->setText("20");
        // QLineEdit::setText does not emit textEdited, so the signal is emitted by hand to make
        // the change count as typing.
        Q_EMIT cash->amountField()->edit()->textEdited("20");
        QSignalSpy reread(form, &CreatePaymentForm::reread);
        QTest::mouseClick(cash->payButton(), Qt::LeftButton);
        QVERIFY(reread.wait(5000));
        QCOMPARE(bloc->model().invoiceHeaderId, std::optional<qint64>(invoiceId));
        QCOMPARE(form->due(), 25.2);
        // With a part already paid the dialog can no longer be cancelled. isVisibleTo asks whether
        // the button itself is hidden within the view, whatever the state of the window.
        QVERIFY(!view->cancelButton()->isVisibleTo(view));
        QTRY_COMPARE(cash->amountField()->text(), QStringLiteral("25.20"));
        // The second click has to wait until the first payment's loading state is over.
        QTRY_VERIFY(!cash->showsLoading());

        QSignalSpy history(form, &CreatePaymentForm::historyShown);
        QTest::mouseClick(cash->payButton(), Qt::LeftButton);
        QVERIFY(history.wait(5000));
        QCOMPARE(form->due(), 0.0);
        QVERIFY(!form->methodView());
        const QList<FakeRequest> sent =
            _server.requestsTo("POST", InvoicePaymentsServer::createPath());
        QCOMPARE(sent.size(), 2);
        // The key must be sent with an explicit null: a missing key gives an undefined value, for
        // which isNull() is false.
        QVERIFY(body(sent.at(0)).value("invoiceHeaderId").isNull());
        QCOMPARE(body(sent.at(1)).value("invoiceHeaderId").toInteger(), invoiceId);
        QCOMPARE(body(sent.at(1)).value("total").toDouble(), 25.2);
        QCOMPARE(form->history()->payments().size(), 2);

        const QString printPath = ServerSession::api("/PrintTemplates/Template");
        QTest::mouseClick(form->history()->printButton(), Qt::LeftButton);
        QTRY_COMPARE(_server.requestsTo("POST", printPath).size(), 1);
        const QJsonObject print = body(_server.requestsTo("POST", printPath).first());
        QCOMPARE(print.value("invoiceId").toInteger(), invoiceId);
        QCOMPARE(print.value("type").toString(), QStringLiteral("IN"));
        // Lets the bloc's handlers finish before the bloc, the page and the fake payments go out
        // of scope.
        QTRY_COMPARE(bloc->runningHandlers(), 0);
    }
};

QTEST_MAIN(TestPaymentNewInvoice)
#include "tst_payment_new_invoice.moc"
