/*
 * Runs the payment dialog against a fake invoice server and compares the figures on screen with
 * the JSON that was sent. A test opens the dialog on a holder with one product line, chooses a
 * method, types, presses "Pay" and then reads the summary, the history, the holder's records or
 * the requests. The fixture supplies the page, holder and server, and init and cleanup begin and
 * end it around each test. Cards, pictures, payments and rereads finish later, so results are read
 * after a signal or a retried check.
 */
#include "fake_payment_holder.h"
#include "gate.h"
#include "invoice_payment_test_holder.h"
#include "invoice_payments_server.h"
#include "payment_dialog_fixture.h"
#include "server_session.h"
#include "ui_channel_words.h"

#include "domain/account/auth_bloc.h"
#include "domain/payments/invoice_payment_holder.h"
#include "platform/json/json.h"
#include "platform/localization/i18n.h"
#include "platform/registry/locator.h"
#include "server/invoices/invoices_repository.h"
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
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/themes/app_theme.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroSignal>
#include <QToolButton>

#include <deque>

namespace {
// Handed to the fixture and expected back in the second part of a split payment and in the print
// calls.
constexpr qint64 invoiceId = 31;
using InvoicePaymentTest::line;
using InvoicePaymentTest::TestHolder;
} // namespace

// The payment dialog of the new invoice: the figures of each method on the
// total in cents, payments in parts up to due 0, the refusals, the voucher
// picture, the history and the ways out.
class TestPaymentDialog : public QObject,
                          private PaymentDialogFixture<TestHolder, InvoicePaymentsServer> {
    Q_OBJECT
public:
    TestPaymentDialog()
        : PaymentDialogFixture(invoiceId) {}

private:
    // The bars announced during the current test, in order. Tests compare the whole list, so a
    // repeated or additional bar fails them too.
    QStringList _bars;

    // Fills the holder before the dialog opens, because the total is shown at once and comes from
    // these lines.
    CreatePaymentView *open(QList<OrderProductModel> lines) {
        _holder->model.client.id = 12;
        _holder->model.products = std::move(lines);
        return qobject_cast<CreatePaymentView *>(
            CreatePaymentView::open(_page.get(), *locator.get<UIBloc>(), *_holder)->content());
    }
    // Returns the view on show after the choice. A refused choice keeps the earlier view, so the
    // result can belong to another method. For cards, wait for cardsLoaded first.
    static PaymentMethodView *chosen(CreatePaymentView *view, PaymentMethod method) {
        view->form()->choose(method);
        return view->form()->methodView();
    }
    // Replaces what the field holds. The Backspace matters for an empty text: keyClicks would then
    // send nothing, and a prefilled amount such as 45.20 would stay.
    static void type(FormTextField *field, const QString &text) {
        field->edit()->selectAll();
        QTest::keyClick(field->edit(), Qt::Key_Backspace);
        QTest::keyClicks(field->edit(), text);
    }
private Q_SLOTS:
    void initTestCase() { QVERIFY(startCase()); }

    void init() {
        // Comes first because the listener below is registered for the fixture's holder.
        beginTest();
        _bars.clear();
        locator.get<UIBloc>()->listen(_holder.get(), [this](const UIBloc::StatePtr &state) {
            // States without a word are not bars and are skipped.
            if (const QString word = uiChannelWord(state); !word.isEmpty())
                _bars << word;
        });
    }
    void cleanup() { endTest(); }

    // Every method works on the total in cents: 12.3456 is paid as 12.35,
    // and the amount field, "Total" and the received amount agree.
    void opensOnTheTotalInCents_data() {
        QTest::addColumn<PaymentMethod>("method");
        QTest::newRow("cash") << PaymentMethod::Cash;
        QTest::newRow("card") << PaymentMethod::CreditCard;
    }
    void opensOnTheTotalInCents() {
        QFETCH(PaymentMethod, method);
        CreatePaymentView *view = open({line(12.3456)});
        QCOMPARE(view->title()->text(), i18n("Payment"));
        // What is due shows before a method is chosen.
        QCOMPARE(view->form()->summary()->totalLabel()->text(), QStringLiteral("$ 12.35"));
        QCOMPARE(view->form()->summary()->dueLabel()->text(), QStringLiteral("$ 12.35"));
        // The cards arrive from the server after the dialog has opened, and the card row needs
        // them.
        QTRY_VERIFY(view->form()->cardsLoaded());
        PaymentMethodView *shown = chosen(view, method);
        QVERIFY(shown);
        QCOMPARE(shown->amountField()->text(), QStringLiteral("12.35"));
        QCOMPARE(view->form()->summary()->dueLabel()->text(), QStringLiteral("$ 12.35"));
        QCOMPARE(shown->payButton()->text(), i18n("Pay"));
        QCOMPARE(shown->values()->receivedLabel()->text(), QStringLiteral("$ 12.35"));
        QCOMPARE(shown->dueLabel()->amountLabel()->text(), QStringLiteral("$ 0.00"));
        QCOMPARE(shown->dueLabel()->frameColor(), AppTheme::primary);

        // Setting the index in code does not emit activated, which Qt keeps for a choice by the
        // user, so the signal is emitted by hand. The comma keeps both steps under the condition.
        if (method == PaymentMethod::CreditCard)
            shown->cardList()->setCurrentIndex(0), Q_EMIT shown->cardList()->activated(0);
        // Methods without a number have no such field, and the pointer is then null.
        if (shown->numberField())
            type(shown->numberField(), "4411");
        // The request is read right after this call, so pay must not return before the server has
        // received it.
        pay(shown);
        const QJsonObject sent =
            QJsonDocument::fromJson(
                _server.requestsTo("POST", InvoicePaymentsServer::createPath()).first().body)
                .object();
        QCOMPARE(sent.value("total").toDouble(), 12.35);
        QCOMPARE(sent.value("valuePaid").toDouble(), 12.35);
        // For doubles QCOMPARE allows a relative error only, so against 0.0 the match must be
        // exact: a rest such as 1e-15 from a subtraction would fail.
        QCOMPARE(sent.value("due").toDouble(), 0.0);
        QCOMPARE(sent.value("change").toDouble(), 0.0);
        // With nothing left due the form replaces the method view by the history, which is why
        // methodView is null below.
        QTRY_VERIFY(view->form()->history());
        QCOMPARE(view->form()->due(), 0.0);
        QVERIFY(!view->form()->methodView());
    }

    // Cash over the due gives change, shown before paying; the payment counts
    // for what was due.
    void cashChangeIsNotCounted() {
        CreatePaymentView *view = open({line(45.2)});
        PaymentMethodView *cash = chosen(view, PaymentMethod::Cash);
        // isVisibleTo asks whether the label would show if the view does, so the result does not
        // depend on the dialog being on screen yet.
        QTRY_VERIFY(cash->values()->changeLabel()->isVisibleTo(view));
        // 50 given for 45.20 leaves 4.80 change, and the payment made must still read 45.20.
        type(cash->amountField(), "50");
        QCOMPARE(cash->values()->changeLabel()->text(), QStringLiteral("$ 4.80"));
        // Created before the click, so the signal cannot pass unseen between the click and the
        // wait.
        QSignalSpy history(view->form(), &CreatePaymentForm::historyShown);
        QTest::mouseClick(cash->payButton(), Qt::LeftButton);
        QVERIFY(history.wait(5000));
        PaymentSummary *summary = view->form()->summary();
        QCOMPARE(summary->madeCaptions().size(), 1);
        QCOMPARE(summary->madeCaptions().first()->text(), i18n("payment_made", {i18n("Cash")}));
        QCOMPARE(summary->madeAmounts().first()->text(), QStringLiteral("$ 45.20"));
        QCOMPARE(summary->dueLabel()->text(), QStringLiteral("$ 0.00"));
    }

    // "Pay" is pinned under the scrolling form: in sight at the common window
    // sizes on the methods with the most fields.
    void payStaysInSight_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<PaymentMethod>("method");
        // Two sizes by three methods give six rows, named like "1280x800 transfer".
        for (const QSize window : {QSize(1280, 800), QSize(1024, 768)}) {
            const QByteArray size =
                QByteArray::number(window.width()) + "x" + QByteArray::number(window.height());
            QTest::newRow(size + " transfer") << window << PaymentMethod::WireTransfer;
            QTest::newRow(size + " check") << window << PaymentMethod::Check;
            QTest::newRow(size + " card") << window << PaymentMethod::CreditCard;
        }
    }
    void payStaysInSight() {
        QFETCH(QSize, window);
        QFETCH(PaymentMethod, method);
        // Resized before opening, so the dialog is laid out for this window size from the start.
        _page->resize(window);
        CreatePaymentView *view = open({line(45.2)});
        QWidget *dialog = view->window();
        // Positions and visibility are only worth checking once the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTRY_VERIFY(view->form()->cardsLoaded());
        PaymentMethodView *shown = chosen(view, method);
        QPushButton *pay = shown->payButton();
        // Outside the scroll area, the button cannot be scrolled away.
        QVERIFY(!view->bodyScroll()->isAncestorOf(pay));
        QTRY_VERIFY(pay->isVisible());
        // Within the window, not only within the dialog.
        QWidget *page = _page.get();
        // The button and the page have different parents, so both rectangles are mapped to screen
        // coordinates first. contains asks for the whole button: one that is cut off at the edge
        // fails.
        const auto inSight = [page, pay] {
            const QRect where(pay->mapToGlobal(QPoint(0, 0)), pay->size());
            return QRect(page->mapToGlobal(QPoint(0, 0)), page->size()).contains(where);
        };
        QTRY_VERIFY(inSight());
        // The form scrolls behind it when it is taller than the dialog.
        view->bodyScroll()->verticalScrollBar()->setValue(0);
        QVERIFY(inSight());
    }

    void aHalfPaysOnPoint50() {
        CreatePaymentView *view = open({line(0.5)});
        // The amount keeps two decimals, so a total of 0.5 is filled in as 0.50.
        QCOMPARE(chosen(view, PaymentMethod::Check)->amountField()->text(), QStringLiteral("0.50"));
    }

    // Transfer with a picture, then card: the second carries the invoice the
    // first created, and due 0 ends in the history of this invoice alone.
    void twoPartsEndAtDueZero() {
        CreatePaymentView *view = open({line(45.2)});
        QTRY_VERIFY(view->form()->cardsLoaded());
        QVERIFY(view->cancelButton()->isVisibleTo(view));

        PaymentMethodView *transfer = chosen(view, PaymentMethod::WireTransfer);
        // 45.20 less 20 leaves 25.20. While something stays due the frame has the error colour; at
        // 0.00 it has the primary one, as opensOnTheTotalInCents checks.
        type(transfer->amountField(), "20");
        QCOMPARE(transfer->dueLabel()->amountLabel()->text(), QStringLiteral("$ 25.20"));
        QCOMPARE(transfer->dueLabel()->frameColor(), AppTheme::active().error);
        QTRY_VERIFY(transfer->values()->isVisibleTo(view));
        QVERIFY(!transfer->values()->changeLabel()->isVisibleTo(view));
        type(transfer->numberField(), "778899");
        // The folder is deleted at the end of the test, so it outlives the reading of the picture.
        QTemporaryDir folder;
        // Two dots in the name: only the part after the last one, "png", may end up as the
        // picture's type.
        const QString picture = folder.filePath("voucher.scan.png");
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x01\x02\x03");
        // Closing writes the buffered bytes to disk before the view reads the file.
        file.close();
        transfer->pictureChosen(picture);
        // "Pay" is held while a picture is read, so the payment has to wait for this.
        QTRY_VERIFY(!transfer->photo().reading());
        pay(transfer);

        // After a part is paid the amount is filled with the rest, while the number and the
        // picture stay as they were.
        QCOMPARE(transfer->amountField()->text(), QStringLiteral("25.20"));
        // What was paid and what remains, not a total that became the rest.
        PaymentSummary *summary = view->form()->summary();
        QTRY_COMPARE(summary->dueLabel()->text(), QStringLiteral("$ 25.20"));
        QCOMPARE(summary->totalLabel()->text(), QStringLiteral("$ 45.20"));
        QCOMPARE(summary->madeCaptions().size(), 1);
        QCOMPARE(summary->madeCaptions().first()->text(),
                 i18n("payment_made", {i18n("Wire Transfer")}));
        QCOMPARE(summary->madeAmounts().first()->text(), QStringLiteral("$ 20.00"));
        QCOMPARE(transfer->numberField()->text(), QStringLiteral("778899"));
        // The three bytes 01 02 03 are "AQID" in Base64, followed by a space and the type.
        QCOMPARE(transfer->photo().text(), QStringLiteral("AQID png"));
        QTRY_COMPARE(view->form()->due(), 25.2);
        // From the first payment on an invoice exists, so the dialog can no longer be cancelled,
        // but the tiles stay usable for the rest.
        QVERIFY(!view->cancelButton()->isVisibleTo(view));
        QVERIFY(view->form()->tiles()->button(PaymentMethod::Cash)->isEnabled());

        // A view opened on the existing invoice reads what is left first.
        PaymentMethodView *card = chosen(view, PaymentMethod::CreditCard);
        // Checked at once, before the event loop can deliver the server's answer and end the
        // loading.
        QVERIFY(card->showsLoading());
        QTRY_COMPARE(card->amountField()->text(), QStringLiteral("25.20"));
        QTRY_VERIFY(!card->showsLoading());
        card->cardList()->setCurrentIndex(1);
        Q_EMIT card->cardList()->activated(1);
        type(card->numberField(), "4411");
        QSignalSpy history(view->form(), &CreatePaymentForm::historyShown);
        QTest::mouseClick(card->payButton(), Qt::LeftButton);
        QVERIFY(history.wait(5000));

        const QList<FakeRequest> sent =
            _server.requestsTo("POST", InvoicePaymentsServer::createPath());
        QCOMPARE(sent.size(), 2);
        const QJsonObject first = QJsonDocument::fromJson(sent.at(0).body).object();
        const QJsonObject second = QJsonDocument::fromJson(sent.at(1).body).object();
        // isNull is true only for a key that is present with null; a missing key would be
        // undefined and fail here.
        QVERIFY(first.value("invoiceHeaderId").isNull());
        QCOMPARE(first.value("photo").toString(), QStringLiteral("AQID png"));
        QCOMPARE(first.value("due").toDouble(), 25.2);
        QCOMPARE(second.value("invoiceHeaderId").toInteger(), invoiceId);
        QCOMPARE(second.value("paymentTypeId").toInteger(), 4);
        // The second part is sent against what was left, 25.2, not against the 45.2 of the whole
        // invoice.
        QCOMPARE(second.value("total").toDouble(), 25.2);
        QCOMPARE(second.value("due").toDouble(), 0.0);

        QCOMPARE(view->form()->due(), 0.0);
        QVERIFY(!view->form()->methodView());
        // Nothing is left to pay, so no further method may be started.
        QVERIFY(!view->form()->tiles()->button(PaymentMethod::Cash)->isEnabled());
        // The summary taken before the second payment is still the one in use: it gains a line and
        // is not rebuilt.
        QCOMPARE(summary->madeCaptions().size(), 2);
        QCOMPARE(summary->madeCaptions().last()->text(),
                 i18n("payment_made", {i18n("credit_card")}));
        QCOMPARE(summary->madeAmounts().last()->text(), QStringLiteral("$ 25.20"));
        QCOMPARE(summary->dueLabel()->text(), QStringLiteral("$ 0.00"));
        PaymentHistory *shown = view->form()->history();
        QCOMPARE(shown->payments().size(), 2); // invoice 30's payment is not this invoice's
        QCOMPARE(shown->payments().at(0).paymentType, std::optional<QString>("WireTransfer"));
        QTest::mouseClick(shown->printButton(), Qt::LeftButton);
        QCOMPARE(_holder->printed.size(), 1);
        QCOMPARE(_holder->printed.first().invoiceId, std::optional<qint64>(invoiceId));
        QCOMPARE(_holder->printed.first().type, QStringLiteral("IN"));
    }

    // Each row leaves exactly one thing wrong, so the bar can only come from that one. The
    // "number" column is ignored for methods that have no number field.
    void refusals_data() {
        QTest::addColumn<PaymentMethod>("method");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("chooseCard");
        QTest::addColumn<QString>("bar");
        QTest::newRow("empty amount") << PaymentMethod::Cash << ""
                                      << "" << false << i18n("payment_amount_above_zero");
        QTest::newRow("zero") << PaymentMethod::Cash << "0"
                              << "" << false << i18n("payment_amount_above_zero");
        // "1..2" is not a number and gets the same message as zero or an empty amount. The check
        // number is given, so it cannot be the reason.
        QTest::newRow("two points") << PaymentMethod::Check << "1..2"
                                    << "55" << false << i18n("payment_amount_above_zero");
        QTest::newRow("check without number")
            << PaymentMethod::Check << "10"
            << "" << false << i18n("required_validation_error", {i18n("Check Number")});
        // The authorization is filled in, so this also shows that no card counts as chosen just
        // because the list has loaded.
        QTest::newRow("card not chosen") << PaymentMethod::CreditCard << "10"
                                         << "4411" << false << i18n("Select Payment Method");
        QTest::newRow("card without authorization")
            << PaymentMethod::CreditCard << "10"
            << "" << true << i18n("required_validation_error", {i18n("Authorization Number")});
    }
    void refusals() {
        QFETCH(PaymentMethod, method);
        QFETCH(QString, amount);
        QFETCH(QString, number);
        QFETCH(bool, chooseCard);
        QFETCH(QString, bar);
        CreatePaymentView *view = open({line(45.2)});
        QTRY_VERIFY(view->form()->cardsLoaded());
        PaymentMethodView *shown = chosen(view, method);
        type(shown->amountField(), amount);
        if (shown->numberField())
            type(shown->numberField(), number);
        if (chooseCard) {
            shown->cardList()->setCurrentIndex(0);
            Q_EMIT shown->cardList()->activated(0);
        }
        QTest::mouseClick(shown->payButton(), Qt::LeftButton);
        // Exactly one bar is allowed: a form that went on checking after its first refusal would
        // add a second.
        QTRY_COMPARE(_bars, QStringList{"Error:" + bar});
        QVERIFY(_holder->payments.isEmpty());
        // The refusal leaves the button usable, so the user can correct the field and try again.
        QVERIFY(shown->payButton()->isEnabled());
    }

    void aCardTileWithoutCardsKeepsTheView() {
        // Has to be set before opening, as the dialog loads its cards then.
        _payments->answerCards("[]");
        CreatePaymentView *view = open({line(45.2)});
        QTRY_VERIFY(view->form()->cardsLoaded());
        PaymentMethodView *cash = chosen(view, PaymentMethod::Cash);
        type(cash->amountField(), "10");
        view->form()->choose(PaymentMethod::CreditCard);
        QTRY_COMPARE(_bars,
                     QStringList{"Error:" + i18n("Error no configured credit cards found.")});
        // The very same view object must remain, with the typed "10" neither lost nor rewritten as
        // "10.00".
        QCOMPARE(view->form()->methodView(), cash);
        QCOMPARE(view->form()->selectedMethod(), PaymentMethod::Cash);
        QCOMPARE(cash->amountField()->text(), QStringLiteral("10"));
    }

    void aZeroTotalDisablesTheTiles() {
        CreatePaymentView *view = open({line(0)});
        for (const PaymentMethod method : {PaymentMethod::Cash, PaymentMethod::WireTransfer,
                                           PaymentMethod::Check, PaymentMethod::CreditCard})
            QVERIFY(!view->form()->tiles()->button(method)->isEnabled());
        // With every method disabled, cancelling has to stay possible.
        QVERIFY(view->cancelButton()->isVisibleTo(view));
    }

    // A picture being read holds "Pay": the payment never carries the
    // previous picture, and goes with the new one once it is read.
    void payWaitsForThePicture() {
        CreatePaymentView *view = open({line(45.2)});
        PaymentMethodView *check = chosen(view, PaymentMethod::Check);
        // Each read ends when the test fires its gate.
        std::vector<std::unique_ptr<Gate>> gates;
        // The path is taken by value so that it lives in the coroutine's frame and can still be
        // read after the wait.
        check->setPictureReader([&gates](QString path) -> QCoro::Task<std::optional<QByteArray>> {
            Gate *gate = gates.emplace_back(std::make_unique<Gate>()).get();
            co_await qCoro(gate, &Gate::opened);
            co_return QByteArray(path.endsWith("jpg") ? "\xff\xd8" : "\x01\x02\x03");
        });
        type(check->numberField(), "5521");
        check->pictureChosen("/vouchers/first.png");
        // The gate already exists here: a QCoro task starts at once and runs up to its first wait
        // inside pictureChosen.
        gates.front()->openSoon();
        QTRY_COMPARE(check->photo().text(), QStringLiteral("AQID png"));
        check->pictureChosen("/vouchers/second.jpg");
        QVERIFY(check->photo().reading());
        QVERIFY(!check->payButton()->isEnabled());
        // A disabled button ignores the click. Processing events afterwards gives a payment queued
        // by mistake the chance to show up before the check.
        QTest::mouseClick(check->payButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(_holder->payments.isEmpty());
        // The last gate belongs to the second picture; the first read has already ended.
        gates.back()->openSoon();
        QTRY_VERIFY(check->payButton()->isEnabled());
        pay(check);
        QCOMPARE(_holder->payments.size(), 1);
        // The bytes ff d8 are "/9g=" in Base64. "AQID png" here would mean that the first picture
        // had been sent.
        QCOMPARE(_holder->payments.first().photo, QStringLiteral("/9g= jpg"));
    }

    // A payment recorded whose state cannot be read: what was paid is
    // counted, the bar says so, and "Print" leads out of the dialog.
    void aFailedRereadLeavesAWayOut() {
        // Set before the dialog opens, so that every read of the invoice's state fails in this
        // test.
        _server.on("GET", _payments->statePath(), FakeAnswer::json(500, "{}"));
        CreatePaymentView *view = open({line(45.2)});
        PaymentMethodView *cash = chosen(view, PaymentMethod::Cash);
        type(cash->amountField(), "20");
        QSignalSpy formReread(view->form(), &CreatePaymentForm::reread);
        pay(cash);
        // The signal may have come while pay was still waiting. wait only notices emissions from
        // now on, so the count is looked at first.
        QVERIFY(formReread.count() || formReread.wait(5000));
        QVERIFY(!view->cancelButton()->isVisibleTo(view));
        // The server gave no state, so the 25.20 has to come from the form's own sum: 45.20 less
        // the 20 just paid.
        QCOMPARE(view->form()->summary()->dueLabel()->text(), QStringLiteral("$ 25.20"));
        QCOMPARE(cash->amountField()->text(), QStringLiteral("25.20"));
        QCOMPARE(view->form()->due(), 25.2);
        QVERIFY(cash->printButton()->isEnabled());
        QVERIFY(cash->payButton()->isEnabled());
        QVERIFY(!cash->showsLoading());
        QTRY_COMPARE(_bars, QStringList{"Error:" + i18n("payment_state_error")});

        // The rest paid, still unreadable, and the list failing too: the
        // history shows empty, with its way back.
        _server.on("GET", InvoicePaymentsServer::paymentsPath(), FakeAnswer::json(500, "{}"));
        QSignalSpy history(view->form(), &CreatePaymentForm::historyShown);
        QTest::mouseClick(cash->payButton(), Qt::LeftButton);
        QVERIFY(history.wait(5000));
        PaymentHistory *shown = view->form()->history();
        // The failed list shows as an empty history rather than an error that blocks the dialog.
        QVERIFY(shown->emptyLabel());
        QVERIFY(shown->backButton()->isEnabled());
        QTest::mouseClick(shown->printButton(), Qt::LeftButton);
        // The invoice is known from the payment's own answer, so printing works although both
        // reads failed.
        QCOMPARE(_holder->printed.first().invoiceId, std::optional<qint64>(invoiceId));
    }

    // A part paid, the dialog cannot be closed any more; when the customer
    // cannot pay the rest, "Leave the rest due" asks first, naming what stays
    // due. Before any payment, and once all is paid, it is not offered.
    void aPartPaymentLeavesAWayOut() {
        CreatePaymentView *view = open({line(45.2)});
        PaymentMethodView *cash = chosen(view, PaymentMethod::Cash);
        QPushButton *leave = cash->leaveButton();
        QVERIFY(!leave->isVisibleTo(view));
        type(cash->amountField(), "20");
        pay(cash);
        QVERIFY(!view->cancelButton()->isVisibleTo(view));
        // Visible and enabled are retried together, since the button becomes usable only when the
        // form is done with the first payment.
        QTRY_VERIFY(leave->isVisibleTo(view) && leave->isEnabled());
        QCOMPARE(leave->text(), QStringLiteral("Leave the rest due"));
        QVERIFY(!view->bodyScroll()->isAncestorOf(leave)); // pinned with "Pay"

        QTest::mouseClick(leave, Qt::LeftButton);
        DeleteConfirmation *asked = nullptr;
        // The question opens in a window of its own, so all visible top-level windows are
        // searched. Hidden ones are skipped, so that a closed question no longer counts.
        const auto question = [] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *found =
                    window->isVisible() ? window->findChild<DeleteConfirmation *>() : nullptr;
                if (found)
                    return found;
            }
            // The cast gives nullptr the same type as the other return, which a lambda with a
            // deduced return type requires.
            return static_cast<DeleteConfirmation *>(nullptr);
        };
        // The assignment is intended: it keeps the question that was found for the checks below.
        QTRY_VERIFY((asked = question()));
        QCOMPARE(asked->message()->text(),
                 QStringLiteral("$ 25.20 stays due on this invoice. Leave the payment?"));
        // Declining must change nothing: the dialog stays open and the rest can still be paid.
        QTest::mouseClick(asked->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!question());
        QVERIFY(view->isVisible());
        QVERIFY(cash->payButton()->isEnabled());

        // The rest paid: nothing stays due, and the history leads out.
        QSignalSpy history(view->form(), &CreatePaymentForm::historyShown);
        // Nothing is typed here, because the first payment has already filled the amount with the
        // remaining 25.20.
        QTest::mouseClick(cash->payButton(), Qt::LeftButton);
        QVERIFY(history.wait(5000));
        QVERIFY(!view->form()->methodView());
    }

    void escapeClosesOnlyBeforeTheFirstPayment() {
        // A QPointer, because closing may delete the view; with isVisible below it tells a deleted
        // view from a hidden one.
        QPointer<CreatePaymentView> view = open({line(45.2)});
        PaymentMethodView *cash = chosen(view, PaymentMethod::Cash);
        type(cash->amountField(), "20");
        pay(cash);
        // Sent to the amount field, where the focus would be while typing, so the key has to pass
        // through the field before it can reach the dialog.
        QTest::keyClick(cash->amountField()->edit(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(view);
        QVERIFY(view->isVisible());
    }
};

QTEST_MAIN(TestPaymentDialog)
#include "tst_payment_dialog.moc"
