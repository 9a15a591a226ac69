#include "await_task.h"
#include "demo_program.h"

#include "records/credit_notes/credit_note_state_model.h"
#include "server/credit_notes/credit_notes_repository.h"
#include "ui/credit_notes/new_credit_note_page.h"
#include "ui/order_editor/order_details.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/orders_buttons.h"
#include "ui/order_editor/search_bar.h"
#include "ui/payments/create_payment_form.h"
#include "ui/payments/create_payment_view.h"
#include "ui/payments/payment_history.h"
#include "ui/payments/payment_method_view.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/navigation/router.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The whole program against the demo server's sample shop: the cashier makes
// a credit note of an invoice paid half in cash and half by transfer, refunds
// it by transfer (which gives back only what the transfer paid) and the rest
// in cash, and the credit-note list holds one credit note more.
class TestRefundDemoProgram : public QObject {
    Q_OBJECT
private:
    DemoProgram _program;

    NewCreditNotePage *page() const {
        QWidget *current = _program.router()->currentPage();
        return current ? current->findChild<NewCreditNotePage *>() : nullptr;
    }
    static int creditNotes() {
        return int(
            awaitTask(CreditNotesRepository().creditNotes(PaginationMetadataModel::initial()))
                .metadata.totalCount);
    }
    // Presses "Pay" on `panel` and waits for the form's own reading of the state.
    static void pay(CreatePaymentForm *form, PaymentMethodView *panel) {
        QSignalSpy reread(form, &CreatePaymentForm::reread);
        QTest::mouseClick(panel->payButton(), Qt::LeftButton);
        QVERIFY(reread.wait(10000));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(_program.start()); }
    void cleanupTestCase() { _program.finish(); }

    void aRefundInTwoPartsIsOneCreditNote() {
        QVERIFY(_program.signIn(QStringLiteral("cajero"), QStringLiteral("Cajero-2026")));
        const int before = creditNotes();
        _program.router()->go(QStringLiteral("/home/creditnotes/create"));
        QTRY_VERIFY_WITH_TIMEOUT(page() && page()->bloc(), 10000);
        NewCreditNoteBloc *bloc = page()->bloc();

        QTest::keyClicks(page()->mainView()->searchBar()->orderField()->edit(),
                         QStringLiteral("001-002-000000103"));
        QTest::keyClick(page()->mainView()->searchBar()->orderField()->edit(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!bloc->model().products.isEmpty(), 10000);
        QTest::mouseClick(page()->mainView()->details()->buttons()->saveButton(), Qt::LeftButton);
        CreatePaymentView *dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = page()->findChild<CreatePaymentView *>()), 10000);
        CreatePaymentForm *form = dialog->form();
        const double total = form->due();

        form->choose(PaymentMethod::WireTransfer);
        QTest::keyClicks(form->methodView()->numberField()->edit(), QStringLiteral("778899"));
        pay(form, form->methodView());
        QVERIFY(form->due() > 0);
        QVERIFY(form->due() < total);

        form->choose(PaymentMethod::Cash);
        QSignalSpy history(form, &CreatePaymentForm::historyShown);
        QTRY_VERIFY_WITH_TIMEOUT(form->methodView() && !form->methodView()->showsLoading(), 10000);
        QTest::mouseClick(form->methodView()->payButton(), Qt::LeftButton);
        QVERIFY(history.wait(10000));
        QCOMPARE(form->history()->payments().size(), 2);
        QCOMPARE(creditNotes(), before + 1);
    }
};

QTEST_MAIN(TestRefundDemoProgram)
#include "tst_refund_demo_program.moc"
