/*
 * Drives the payment dialog over a fake state holder and a fake refund server, then checks the
 * amounts shown, the request bodies sent and the history at the end. Tests go through open(),
 * which fills the holder's model and opens the dialog on it, and mostly through chosen(), which
 * picks a method and returns its panel. The fixture's page, holder, server and payments are shared
 * by these steps, so a change to the server's answers has to come before the click it is meant
 * for. Tests that finish a refund wait for the form's historyShown before they read the requests
 * or the history.
 */
#include "fake_payment_holder.h"
#include "payment_dialog_fixture.h"
#include "refund_server.h"
#include "server_session.h"
#include "ui_channel_words.h"

#include "domain/payments/refund_holder.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/json/json.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "server/credit_notes/credit_notes_repository.h"
#include "ui/payments/create_payment_form.h"
#include "ui/payments/create_payment_view.h"
#include "ui/payments/due_label.h"
#include "ui/payments/payment_history.h"
#include "ui/payments/payment_method_tiles.h"
#include "ui/payments/payment_method_view.h"
#include "ui/payments/payment_summary.h"
#include "ui/payments/values.h"
#include "ui/shared/dialogs/custom_dialog_desktop.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {
// The fixture is built with this id, and the tests look for it in created(), in the second
// request's noteCreditId and in what is printed.
constexpr qint64 creditNoteId = 41;

// The new-credit-note page's state holder as the refund views meet it.
class TestHolder : public FakePaymentHolder<RefundHolder, NewCreditNoteStateModel,
                                            CreateCreditNoteRequest, CreditNotesRepository> {
public:
    // The holder is given a function that creates the credit note through a real
    // CreditNotesRepository, so a refund made here still travels as a request to the fake server.
    TestHolder()
        : FakePaymentHolder(
              [](CreateCreditNoteRequest request) {
                  return CreditNotesRepository().create(request);
              },
              QStringLiteral("Error creating credit note")) {}
};

// Bytes that are not a JSON object give an empty object, so a broken body shows up as absent
// values in the comparisons and not as a crash.
QJsonObject body(const FakeRequest &request) {
    return QJsonDocument::fromJson(request.body).object();
}
} // namespace

// Makes the enum known to Qt's meta-type system, by which addColumn() and QFETCH() store a column
// and check its type.
Q_DECLARE_METATYPE(PaymentMethod)

// The payment dialog refunding a new credit note: every method pays out the
// whole remaining amount in cents, and a refund in parts stays one credit note.
class TestRefundDialog : public QObject, private PaymentDialogFixture<TestHolder, RefundServer> {
    Q_OBJECT
public:
    TestRefundDialog()
        : PaymentDialogFixture(creditNoteId) {}

private:
    // Gives the model one line whose total equals its price, so `price` is the amount to refund
    // before it is rounded to cents: 12.3456 shows as 12.35. The model is filled first because the
    // dialog opens on it. The cast gives null if the dialog holds another kind of view.
    CreatePaymentView *open(double price) {
        OrderProductModel line;
        line.product.id = 8;
        line.quantity = 1;
        line.price = price;
        line.total = price;
        // The id that the refund requests carry as invoiceHeaderId.
        _holder->model.id = 5;
        _holder->model.client.id = 12;
        _holder->model.products = {line};
        return qobject_cast<CreatePaymentView *>(
            CreatePaymentView::open(_page.get(), *locator.get<UIBloc>(), *_holder)->content());
    }
    // Waits for the cards before choosing, because the card method needs an entry to select.
    // Returns null if they do not load within the default wait of qWaitFor().
    static PaymentMethodView *chosen(CreatePaymentView *view, PaymentMethod method) {
        if (!QTest::qWaitFor([view] { return view->form()->cardsLoaded(); }))
            return nullptr;
        view->form()->choose(method);
        if (method == PaymentMethod::CreditCard) {
            // A combo box emits activated() when a user picks an entry, not when the index is set
            // from code. The signal is therefore emitted by hand, so that listeners to a user's
            // choice hear of this one too.
            view->form()->methodView()->cardList()->setCurrentIndex(1);
            Q_EMIT view->form()->methodView()->cardList()->activated(1);
        }
        return view->form()->methodView();
    }
private Q_SLOTS:
    // Qt Test runs initTestCase() once, but init() and cleanup() around every data row, so each
    // payment method of a data-driven test begins with its own beginTest().
    void initTestCase() { QVERIFY(startCase()); }
    void init() { beginTest(); }
    void cleanup() { endTest(); }

    // 12.3456 is refunded as 12.35 by every method, and the amount cannot be
    // changed: nothing is received over it, nothing stays due.
    void opensReadOnlyOnTheWholeAmount_data() {
        QTest::addColumn<PaymentMethod>("method");
        // Cash and card take paths of their own: cash shows the change and sends a noteCreditId
        // that is not null, and card needs a card picked in chosen().
        QTest::newRow("cash") << PaymentMethod::Cash;
        QTest::newRow("transfer") << PaymentMethod::WireTransfer;
        QTest::newRow("check") << PaymentMethod::Check;
        QTest::newRow("card") << PaymentMethod::CreditCard;
    }
    void opensReadOnlyOnTheWholeAmount() {
        QFETCH(PaymentMethod, method);
        CreatePaymentView *view = open(12.3456);
        PaymentMethodView *shown = chosen(view, method);
        QVERIFY(shown);
        QVERIFY(shown->amountField()->edit()->isReadOnly());
        // isReadOnly() tells about the property alone; pressing a key as well shows that the text
        // stays at 12.35.
        QTest::keyClicks(shown->amountField()->edit(), "9");
        QCOMPARE(shown->amountField()->text(), QStringLiteral("12.35"));
        // Two figures are called due. The summary's counts refunds already made and still reads
        // 12.35; the panel's tells what this payment would leave, 12.35 - 12.35 = 0.00.
        QCOMPARE(view->form()->summary()->dueLabel()->text(), QStringLiteral("$ 12.35"));
        QCOMPARE(shown->values()->receivedLabel()->text(), QStringLiteral("$ 12.35"));
        QCOMPARE(shown->values()->changeLabel()->text(), QStringLiteral("$ 0.00"));
        // isVisibleTo(view) asks whether the widget would show once `view` does, so the answer
        // does not depend on the window being on screen.
        QTRY_VERIFY(shown->values()->isVisibleTo(view));
        QCOMPARE(shown->values()->changeLabel()->isVisibleTo(view), method == PaymentMethod::Cash);
        QCOMPARE(shown->dueLabel()->amountLabel()->text(), QStringLiteral("$ 0.00"));

        // A number left empty shows under its field and holds nothing back.
        if (shown->numberField()) {
            // Typing a character and deleting it leaves the field empty but edited, which an
            // untouched field is not. The payment below has to go out all the same.
            shown->numberField()->edit()->setText("1");
            QTest::keyClick(shown->numberField()->edit(), Qt::Key_Backspace);
        }
        // The spy has to be connected before the click. wait() then runs the event loop until the
        // signal comes, and fails after 5 seconds.
        QSignalSpy history(view->form(), &CreatePaymentForm::historyShown);
        QTest::mouseClick(shown->payButton(), Qt::LeftButton);
        QVERIFY(history.wait(5000));
        // Read after historyShown, since first() needs a list with at least one request in it.
        const QJsonObject sent =
            body(_server.requestsTo("POST", RefundServer::createPath()).first());
        // The rounded 12.35 is what goes out, not the line's 12.3456, so server and dialog count
        // the same cents.
        QCOMPARE(sent.value("total").toDouble(), 12.35);
        QCOMPARE(sent.value("valuePaid").toDouble(), 12.35);
        QCOMPARE(sent.value("due").toDouble(), 0.0);
        // isNull() is false for an absent key, which reads as undefined, so the methods other than
        // cash must send the key with an explicit null.
        QCOMPARE(sent.value("noteCreditId").isNull(), method != PaymentMethod::Cash);
        // With nothing left to refund the form gives up its panel and the dialog its cancel
        // button. `shown` is not used from here on for that reason.
        QCOMPARE(view->form()->due(), 0.0);
        QVERIFY(!view->form()->methodView());
        QVERIFY(!view->cancelButton()->isVisibleTo(view));
    }

    // The dialog speaks of a refund: its title, its button, its figures and
    // its history, in both languages; what is left to refund shows before a
    // method is chosen, and each refund made is listed with its method.
    void speaksOfARefund_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("words");
        // The words stand in the order in which the test collects them: dialog title, pay button,
        // total caption, due caption, caption of the first refund, history title, last label in
        // the history's first cell. Both orders have to change together.
        QTest::newRow("english") << "en"
                                 << QStringList{
                                        "Refund",         "Refund",          "Credit note total",
                                        "Left to refund", "Refunded (Cash)", "Refund history",
                                        "Refunded"};
        QTest::newRow("spanish") << "es"
                                 << QStringList{"Devolución",
                                                "Devolver",
                                                "Total de la nota de crédito",
                                                "Saldo por devolver",
                                                "Devuelto (Efectivo)",
                                                "Historial de devoluciones",
                                                "Devuelto"};
    }
    void speaksOfARefund() {
        QFETCH(QString, language);
        QFETCH(QStringList, words);
        // Set before open(), so that the dialog is built in this language.
        Localization::instance().init(nullptr, language);
        // The cap leaves 12.35 - 5.00 = 7.35 after the first refund, so the summary has both a
        // refund made and a remainder to show. It holds for one refund: the second pays out the
        // 7.35 at once.
        _payments->refundAtMost(5);
        CreatePaymentView *view = open(12.3456);
        PaymentSummary *summary = view->form()->summary();
        QStringList shown{view->title()->text()};
        QCOMPARE(summary->totalLabel()->text(), QStringLiteral("$ 12.35"));
        QCOMPARE(summary->dueLabel()->text(), QStringLiteral("$ 12.35"));
        PaymentMethodView *cash = chosen(view, PaymentMethod::Cash);
        shown << cash->payButton()->text();
        shown << summary->totalCaption()->text() << summary->dueCaption()->text();
        pay(cash);
        QTRY_COMPARE(summary->madeCaptions().size(), 1);
        shown << summary->madeCaptions().first()->text();
        QCOMPARE(summary->madeAmounts().first()->text(), QStringLiteral("$ 5.00"));
        QCOMPARE(summary->dueLabel()->text(), QStringLiteral("$ 7.35"));
        QSignalSpy history(view->form(), &CreatePaymentForm::historyShown);
        // The panel is asked for again, so the click does not rest on `cash` having outlived the
        // first refund.
        QTest::mouseClick(view->form()->methodView()->payButton(), Qt::LeftButton);
        QVERIFY(history.wait(5000));
        shown << view->form()->history()->findChild<QLabel *>("historyTitle")->text();
        // indexWidget() gives null until a widget has been set on the cell, so the test waits for
        // it before it looks for labels inside.
        QTRY_VERIFY(view->form()->history()->table()->indexWidget(
            view->form()->history()->table()->model()->index(0, 0)));
        QWidget *captions = view->form()->history()->table()->indexWidget(
            view->form()->history()->table()->model()->index(0, 0));
        shown << captions->findChildren<QLabel *>().last()->text();
        // Localization is one shared instance. English goes back in before the words are compared,
        // because a failing QCOMPARE returns at once and would leave Spanish to the tests that
        // follow.
        Localization::instance().init(nullptr, QStringLiteral("en"));
        QCOMPARE(shown, words);
        QCOMPARE(summary->madeCaptions().size(), 2);
        QCOMPARE(summary->dueLabel()->text(), QStringLiteral("$ 0.00"));
    }

    // Amounts are padded to two decimals both in the field, which has no currency sign, and in the
    // summary, which has one.
    void aHalfShowsPoint50() {
        CreatePaymentView *view = open(0.5);
        PaymentMethodView *cash = chosen(view, PaymentMethod::Cash);
        QCOMPARE(cash->amountField()->text(), QStringLiteral("0.50"));
        QCOMPARE(view->form()->summary()->dueLabel()->text(), QStringLiteral("$ 0.50"));
    }

    // The server refunds part of the first refund: the rest, by the same
    // panel or by a panel of another method opened afterwards, adds to the
    // credit note the first one created. The history shows that credit note's
    // refunds only, and "Print" prints it.
    void twoPartsMakeOneCreditNote_data() {
        QTest::addColumn<PaymentMethod>("first");
        QTest::addColumn<PaymentMethod>("second");
        // The first row pays twice from one panel; the other two open a second panel for the rest.
        QTest::newRow("cash, then cash") << PaymentMethod::Cash << PaymentMethod::Cash;
        QTest::newRow("cash, then transfer") << PaymentMethod::Cash << PaymentMethod::WireTransfer;
        QTest::newRow("card, then check") << PaymentMethod::CreditCard << PaymentMethod::Check;
    }
    void twoPartsMakeOneCreditNote() {
        QFETCH(PaymentMethod, first);
        QFETCH(PaymentMethod, second);
        _payments->refundAtMost(5);
        CreatePaymentView *view = open(12.3456);
        PaymentMethodView *panel = chosen(view, first);
        pay(panel);
        // Holds the ids of the credit notes the server has made. The same single id is expected
        // again after the second refund, which is how a second credit note would be noticed.
        QCOMPARE(_payments->created(), QList<qint64>{creditNoteId});
        QCOMPARE(panel->amountField()->text(), QStringLiteral("7.35"));
        QTRY_COMPARE(view->form()->due(), 7.35);
        QCOMPARE(view->form()->summary()->dueLabel()->text(), QStringLiteral("$ 7.35"));
        // Once money has been paid out the dialog can no longer be cancelled, while the method
        // tiles stay usable for the remainder.
        QVERIFY(!view->cancelButton()->isVisibleTo(view));
        QVERIFY(view->form()->tiles()->button(PaymentMethod::Cash)->isEnabled());

        // A panel opened for another method must show the remainder and finish loading before it
        // is clicked. With the same method the present panel already reads 7.35.
        if (second != first) {
            panel = chosen(view, second);
            QTRY_COMPARE(panel->amountField()->text(), QStringLiteral("7.35"));
            QTRY_VERIFY(!panel->showsLoading());
        }
        QSignalSpy history(view->form(), &CreatePaymentForm::historyShown);
        QTest::mouseClick(panel->payButton(), Qt::LeftButton);
        QVERIFY(history.wait(5000));

        const QList<FakeRequest> sent = _server.requestsTo("POST", RefundServer::createPath());
        QCOMPARE(sent.size(), 2);
        // noteCreditId ties the rest to the credit note of the first refund, while invoiceHeaderId
        // still names the id set in open(). The total is the remainder, and 5.00 + 7.35 gives the
        // 12.35 refunded in the end.
        QCOMPARE(body(sent.at(1)).value("noteCreditId").toInteger(), creditNoteId);
        QCOMPARE(body(sent.at(1)).value("invoiceHeaderId").toInteger(), 5);
        QCOMPARE(body(sent.at(1)).value("total").toDouble(), 7.35);
        QCOMPARE(_payments->created(), QList<qint64>{creditNoteId});
        QCOMPARE(_payments->refunded(creditNoteId), 12.35);

        PaymentHistory *shown = view->form()->history();
        QCOMPARE(shown->payments().size(), 2); // the other credit note's refund is not shown
        // Refunds are listed in the order they were made, so index 1 carries the second method.
        QCOMPARE(shown->payments().at(1).paymentType,
                 std::optional<QString>(PaymentRequest::paymentType(second)));
        QTest::mouseClick(shown->printButton(), Qt::LeftButton);
        // The holder records the print within the click, so there is nothing to wait for. The
        // request names the credit note and leaves the invoice unset.
        QCOMPARE(_holder->printed.size(), 1);
        QCOMPARE(_holder->printed.first().creditNoteId, std::optional<qint64>(creditNoteId));
        QCOMPARE(_holder->printed.first().type, QStringLiteral("CN"));
        QVERIFY(!_holder->printed.first().invoiceId);
    }

    // Refunded in full, the history's title and the figures above it read
    // whole within the dialog at every window size, in both languages, also
    // on a phone-wide window so short that the dialog scrolls (its bar takes
    // some of the width): nothing runs past the dialog's side.
    void historyReadsWholeInTheDialog_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("window");
        for (const QString language : {"en", "es"}) {
            for (const QSize window :
                 {QSize(1280, 800), QSize(1024, 768), QSize(400, 800), QSize(400, 600)})
                QTest::addRow("%s at %dx%d", qPrintable(language), window.width(), window.height())
                    << language << window;
        }
    }
    void historyReadsWholeInTheDialog() {
        QFETCH(QString, language);
        QFETCH(QSize, window);
        Localization::instance().init(nullptr, language);
        // The page is resized before the dialog opens, so the dialog is laid out for that window
        // from the start.
        _page->resize(window);
        CreatePaymentView *view = open(12.3456);
        // Sizes are real only once the window is exposed, and isVisible(), used below, needs it
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        QSignalSpy history(view->form(), &CreatePaymentForm::historyShown);
        QTest::mouseClick(chosen(view, PaymentMethod::Cash)->payButton(), Qt::LeftButton);
        QVERIFY(history.wait(5000));
        Localization::instance().init(nullptr, QStringLiteral("en"));
        // Labels are measured against the scroll area's viewport, which is what remains of the
        // width beside a scroll bar.
        QWidget *viewport = view->bodyScroll()->viewport();
        auto *title = view->form()->history()->findChild<QLabel *>("historyTitle");
        QVERIFY(title);
        QTRY_VERIFY(title->isVisible());
        // The labels whose text runs past their own box or the dialog's side.
        const auto cut = [view, viewport, title] {
            QStringList texts;
            const QList<QLabel *> labels =
                QList<QLabel *>{title} + view->form()->summary()->findChildren<QLabel *>();
            for (const QLabel *label : labels) {
                if (!label->isVisible() || label->text().isEmpty())
                    continue;
                const QRect box = label->contentsRect();
                // Lays the text out as the label does, with its alignment and word wrap. A single
                // line that is too long grows sideways and a wrapped one downwards; either way it
                // leaves the box.
                const QRect needed = label->fontMetrics().boundingRect(
                    box, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                    label->text());
                const QRect inDialog(label->mapTo(viewport, QPoint(0, 0)), label->size());
                // right() is left + width - 1: in a viewport 380 wide, a label ending at 379 fits
                // and one ending at 380 is cut.
                if (!box.contains(needed) || inDialog.left() < 0 ||
                    inDialog.right() >= viewport->width())
                    texts << label->text();
            }
            return texts;
        };
        // Retried while the layout settles. Comparing the texts makes a failure name the labels
        // that are cut.
        QTRY_COMPARE(cut(), QStringList());
    }

    // A refund recorded whose state cannot be read: what was paid out is
    // counted, and the bar says so in the credit note's words.
    void aFailedRereadCountsTheRefund() {
        QStringList bars;
        // Listens before the dialog opens, so that no message is missed. States for which
        // uiChannelWord() gives no word are left out.
        locator.get<UIBloc>()->listen(_holder.get(), [&bars](const UIBloc::StatePtr &state) {
            if (const QString word = uiChannelWord(state); !word.isEmpty())
                bars << word;
        });
        // Reading the state fails while the POST still succeeds. The dialog then has to count the
        // refund without the server's figures: 12.35 - 12.35 leaves 0.00, and the history has one
        // entry.
        _server.on("GET", RefundServer::statePath(creditNoteId), FakeAnswer::json(500, "{}"));
        CreatePaymentView *view = open(12.3456);
        QSignalSpy history(view->form(), &CreatePaymentForm::historyShown);
        QTest::mouseClick(chosen(view, PaymentMethod::Check)->payButton(), Qt::LeftButton);
        QVERIFY(history.wait(5000));
        QCOMPARE(view->form()->due(), 0.0);
        QTRY_VERIFY(bars.contains("Error:" + i18n("refund_state_error")));
        QCOMPARE(view->form()->history()->payments().size(), 1);
    }
};

// The class with Q_OBJECT stands in a .cpp file, so its moc file has to be included after it, as
// the next line does.
QTEST_MAIN(TestRefundDialog)
#include "tst_refund_dialog.moc"
