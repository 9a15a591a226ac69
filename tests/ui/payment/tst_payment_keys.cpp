#include "focus_chain.h"
#include "invoice_payment_test_holder.h"
#include "invoice_payments_server.h"
#include "payment_dialog_fixture.h"
#include "test_time.h"

#include "platform/registry/locator.h"
#include "ui/payments/create_payment_form.h"
#include "ui/payments/create_payment_view.h"
#include "ui/payments/payment_method_tiles.h"
#include "ui/shared/dialogs/custom_dialog_desktop.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/themes/light_theme.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QWindow>

namespace {
constexpr qint64 invoiceId = 31;

using InvoicePaymentTest::line;
using InvoicePaymentTest::TestHolder;
} // namespace

// The payment dialog with the keyboard alone: Tab goes through it in reading
// order, Enter in the last field pays, Esc closes it.
class TestPaymentKeys : public QObject,
                        private PaymentDialogFixture<TestHolder, InvoicePaymentsServer> {
    Q_OBJECT
public:
    TestPaymentKeys()
        : PaymentDialogFixture(invoiceId) {}

private:
    QPointer<CustomDialogDesktop> _dialog;

    CreatePaymentView *open() {
        _holder->model.client.id = 12;
        _holder->model.products = {line(12.35)};
        _dialog = CreatePaymentView::open(_page.get(), *locator.get<UIBloc>(), *_holder);
        auto *view = qobject_cast<CreatePaymentView *>(_dialog->content());
        if (!QTest::qWaitForWindowActive(_dialog))
            qWarning("the dialog did not become active");
        return view;
    }
    // Tab from the close button until `target` has the focus.
    static bool tabTo(QWidget *target) {
        for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget() == target;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(startCase());
        LightTheme().theme.apply();
    }
    void init() { beginTest(); }
    void cleanup() {
        if (_dialog)
            _dialog->close();
        endTest();
    }

    // Tab visits the dialog's controls as they are read, top to bottom and
    // left to right: the close button, the methods, then the chosen method's
    // fields and its buttons.
    void tabFollowsTheReadingOrder_data() {
        QTest::addColumn<PaymentMethod>("method");
        QTest::newRow("cash") << PaymentMethod::Cash;
        QTest::newRow("card") << PaymentMethod::CreditCard;
        QTest::newRow("transfer") << PaymentMethod::WireTransfer;
    }
    void tabFollowsTheReadingOrder() {
        QFETCH(PaymentMethod, method);
        CreatePaymentView *view = open();
        QTRY_VERIFY(view->form()->cardsLoaded());
        QPushButton *tile = view->form()->tiles()->button(method);
        view->cancelButton()->setFocus(Qt::TabFocusReason);
        QVERIFY(tabTo(tile));
        QTest::keyClick(tile, Qt::Key_Space);
        QTRY_VERIFY(view->form()->methodView() &&
                    view->form()->methodView()->payButton()->isVisible());
        view->cancelButton()->setFocus(Qt::TabFocusReason);
        const QList<QPointer<QWidget>> chain = FocusChain::walk();
        const QStringList names = FocusChain::namesOf(chain);
        QVERIFY2(names.contains(QStringLiteral("payButton")), qPrintable(names.join(", ")));
        const QStringList backward = FocusChain::backwardSteps(chain, _dialog);
        QVERIFY2(backward.isEmpty(),
                 qPrintable(backward.join(QStringLiteral("; ")) + QStringLiteral(" in ") +
                            names.join(QStringLiteral(", "))));
    }

    // "Pay" pays on the first click while a field of the view has the focus,
    // the release coming on a later turn of the event loop as a hand's does.
    void payPaysOnTheFirstClickFromAField_data() {
        QTest::addColumn<PaymentMethod>("method");
        QTest::addColumn<QString>("field");
        QTest::newRow("cash, amount") << PaymentMethod::Cash << "amount";
        QTest::newRow("card, amount") << PaymentMethod::CreditCard << "amount";
        QTest::newRow("card, authorization") << PaymentMethod::CreditCard << "number";
        QTest::newRow("check, number") << PaymentMethod::Check << "number";
    }
    void payPaysOnTheFirstClickFromAField() {
        QFETCH(PaymentMethod, method);
        QFETCH(QString, field);
        CreatePaymentView *view = open();
        QTRY_VERIFY(view->form()->cardsLoaded());
        view->form()->choose(method);
        PaymentMethodView *shown = view->form()->methodView();
        QTRY_VERIFY(shown->payButton()->isVisible());
        if (shown->cardList()) {
            shown->cardList()->setCurrentIndex(0);
            Q_EMIT shown->cardList()->activated(0);
        }
        QLineEdit *amount = shown->amountField()->edit();
        amount->setFocus(Qt::MouseFocusReason);
        amount->selectAll();
        QTest::keyClicks(amount, "5");
        if (shown->numberField()) {
            QLineEdit *number = shown->numberField()->edit();
            number->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(number, "4411");
        }
        QLineEdit *focused = field == "amount" ? amount : shown->numberField()->edit();
        focused->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QPushButton *pay = shown->payButton();
        QSignalSpy clicked(pay, &QPushButton::clicked);
        QSignalSpy reread(shown, &PaymentMethodView::reread);
        // Through the window at the button's place, as a hand's click comes: a
        // button that moved when the field lost the focus misses the release.
        QWindow *window = pay->window()->windowHandle();
        const QPoint at = pay->mapTo(pay->window(), pay->rect().center());
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        QCOMPARE(clicked.size(), 1);
        // The payment recorded and read again before the dialog goes.
        // Counted rather than awaited: the answer may come before a wait starts.
        QTRY_COMPARE_WITH_TIMEOUT(reread.count(), 1, scaledWait(10000));
        QCOMPARE(_server.requestsTo("POST", InvoicePaymentsServer::createPath()).size(), 1);
    }

    // Enter in the amount pays cash at once; with details, Enter goes from
    // field to field and pays from the last one.
    void enterInTheLastFieldPays_data() {
        QTest::addColumn<PaymentMethod>("method");
        QTest::newRow("cash") << PaymentMethod::Cash;
        QTest::newRow("check") << PaymentMethod::Check;
    }
    void enterInTheLastFieldPays() {
        QFETCH(PaymentMethod, method);
        CreatePaymentView *view = open();
        QTRY_VERIFY(view->form()->cardsLoaded());
        view->form()->choose(method);
        PaymentMethodView *shown = view->form()->methodView();
        QTRY_VERIFY(shown->payButton()->isVisible());
        QLineEdit *amount = shown->amountField()->edit();
        amount->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), amount);
        QSignalSpy reread(shown, &PaymentMethodView::reread);
        if (method != PaymentMethod::Cash) {
            QTest::keyClick(amount, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), shown->numberField()->edit());
            QTest::keyClicks(shown->numberField()->edit(), "4411");
            QTest::keyClick(shown->numberField()->edit(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), shown->commentField()->edit());
            QCOMPARE(_server.requestsTo("POST", InvoicePaymentsServer::createPath()).size(), 0);
            QTest::keyClick(shown->commentField()->edit(), Qt::Key_Return);
        } else {
            QTest::keyClick(amount, Qt::Key_Return);
        }
        // Counted rather than awaited: the answer may come before a wait starts.
        QTRY_COMPARE_WITH_TIMEOUT(reread.count(), 1, scaledWait(10000));
        QCOMPARE(_server.requestsTo("POST", InvoicePaymentsServer::createPath()).size(), 1);
    }

    // Before any payment, Esc closes the dialog from any of its fields.
    void escCloses() {
        CreatePaymentView *view = open();
        QTRY_VERIFY(view->form()->cardsLoaded());
        view->form()->choose(PaymentMethod::Cash);
        QTRY_VERIFY(view->form()->methodView()->isVisible());
        QLineEdit *amount = view->form()->methodView()->amountField()->edit();
        amount->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), amount);
        QTest::keyClick(amount, Qt::Key_Escape);
        QTRY_VERIFY(!_dialog);
    }
};

QTEST_MAIN(TestPaymentKeys)
#include "tst_payment_keys.moc"
