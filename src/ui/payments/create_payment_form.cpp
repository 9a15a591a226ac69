/*
 * Takes payments on one document until nothing is due, then shows their history. A pressed tile
 * goes through choose to showMethod, which puts up the view of that method; the view reports the
 * amount it sent, and the holder's Paid signal starts checkPayment, which works out the new due.
 * With nothing left due, the form asks the holder for the payments, and the Payments signal makes
 * showHistory add the history. The coroutines guard themselves with a QPointer, since the form may
 * be deleted while they wait.
 */
#include "ui/payments/create_payment_form.h"

#include "domain/payments/credit_cards.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"
#include "records/payments/payment_figures.h"
#include "ui/payments/cash_payment.h"
#include "ui/payments/check_payment.h"
#include "ui/payments/credit_card_payment.h"
#include "ui/payments/payment_history.h"
#include "ui/payments/payment_method_tiles.h"
#include "ui/payments/payment_summary.h"
#include "ui/payments/wire_transfer_payment.h"

#include <QBoxLayout>

CreatePaymentForm::CreatePaymentForm(PaymentHolder &holder, UIBloc &ui, QWidget *parent)
    : QWidget(parent)
    , _holder(holder)
    , _ui(ui)
    , _total(holder.total())
    , _due(_total)
    , _column(new QVBoxLayout(this))
    , _summary(new PaymentSummary(holder.kind(), _total, this))
    , _tiles(new PaymentMethodTiles(this))
    , _actionBar(new QWidget(this)) {
    setObjectName(QStringLiteral("createPaymentForm"));
    _actionBar->setObjectName(QStringLiteral("paymentActionBar"));
    auto *bar = new QVBoxLayout(_actionBar);
    bar->setContentsMargins(0, 0, 0, 0);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(16);
    _column->addWidget(_summary);
    _column->addWidget(_tiles);
    // This stretch must stay the last item of the column: showHistory finds its place by counting
    // back from it.
    _column->addStretch();
    connect(_tiles, &PaymentMethodTiles::pressed, this, &CreatePaymentForm::choose);
    _holder.onChange(this, [this](PaymentHolder::Signal signal) { react(signal); });
    getCreditCards();
    refresh();
}

// The constructor does not wait for this, so the form is usable with _cards still empty until the
// list arrives.
QCoro::Task<> CreatePaymentForm::getCreditCards() {
    QPointer<CreatePaymentForm> self(this);
    QList<ParameterModel> cards = co_await CreditCards::load();
    // No member may be touched after the wait before this test.
    if (!self)
        co_return;
    _cards = std::move(cards);
    _cardsLoaded = true;
}

void CreatePaymentForm::choose(PaymentMethod method) {
    if (!PaymentFigures::somethingDue(_due))
        return;
    if (method == PaymentMethod::CreditCard && _cards.isEmpty()) {
        _ui.add(ErrorEvent(i18n("Error no configured credit cards found.")));
        return;
    }
    if (method == _selected)
        return; // the view keeps what was typed in it
    showMethod(method);
}

// Swaps the method view. _view turns null when its widget is deleted, so None, which makes no new
// view, skips the block that places one.
void CreatePaymentForm::showMethod(PaymentMethod method) {
    _selected = method;
    if (_view)
        delete _view.data();
    const QString name = PaymentMethodTiles::methodName(method);
    switch (method) {
    case PaymentMethod::Cash:
        _view = new CashPayment(_holder, _ui, name, this);
        break;
    case PaymentMethod::WireTransfer:
        _view = new WireTransferPayment(_holder, _ui, name, this);
        break;
    case PaymentMethod::Check:
        _view = new CheckPayment(_holder, _ui, name, this);
        break;
    case PaymentMethod::CreditCard:
        _view = new CreditCardPayment(_holder, _ui, name, _cards, this);
        break;
    case PaymentMethod::None:
        break;
    }
    if (_view) {
        _column->insertWidget(_column->indexOf(_tiles) + 1, _view);
        _actionBar->layout()->addWidget(_view->actions());
        // Kept for checkPayment: the amount stands in when the state cannot be read, and the
        // method names the line in the summary. `method` is captured by value, so it is the one of
        // the view that sent the payment.
        connect(_view, &PaymentMethodView::paymentSent, this, [this, method](double amount) {
            _sent = amount;
            _sentMethod = method;
        });
    }
    refresh();
}

void CreatePaymentForm::react(PaymentHolder::Signal signal) {
    if (signal == PaymentHolder::Signal::Paid)
        checkPayment();
    else if (signal == PaymentHolder::Signal::Payments)
        showHistory();
}

QCoro::Task<> CreatePaymentForm::checkPayment() {
    const std::optional<qint64> documentId = _holder.createdId();
    if (!documentId)
        co_return;
    QPointer<CreatePaymentForm> self(this);
    std::optional<PaymentModel> state;
    // A failed read leaves `state` empty, which selects the fallback below.
    try {
        state = co_await _holder.kind().paymentState(*documentId);
    } catch (...) {
    }
    if (!self)
        co_return;
    const double before = _due;
    if (state) {
        // Counted from the total, not from the last due, so valuePaid has to be all that was paid
        // on the document so far.
        _due = PaymentFigures::dueOn(_total, state->valuePaid.value_or(0));
    } else {
        // Recorded but not readable: count what was just paid, and say so.
        _due = PaymentFigures::dueOn(_due, _sent.value_or(0));
        _ui.add(ErrorEvent(_holder.kind().stateError()));
    }
    // Cleared so that a later failed read cannot count this amount a second time.
    _sent.reset();
    // Turns a remainder that does not count as due into an exact zero. With 100 due before and 30
    // after, the summary gets a line of 70; with 0 after, it gets the full 100.
    if (!PaymentFigures::somethingDue(_due))
        _due = 0;
    // What this payment counted for: cash over the due is change, not payment.
    if (const double counted = PaymentFigures::dueOn(before, _due);
        PaymentFigures::somethingDue(counted))
        _summary->addPayment(PaymentMethodTiles::methodName(_sentMethod), counted);
    _summary->setDue(_due);
    if (!PaymentFigures::somethingDue(_due)) {
        showMethod(PaymentMethod::None);
        _holder.showPayments();
    }
    refresh();
    Q_EMIT reread();
}

// Adds the history once. _history is tested before and again after the wait, because a second
// Payments signal may come while the first is still fetching.
QCoro::Task<> CreatePaymentForm::showHistory() {
    const std::optional<qint64> documentId = _holder.createdId();
    if (!documentId || _history)
        co_return;
    QPointer<CreatePaymentForm> self(this);
    QList<PaymentModel> payments;
    try {
        payments = co_await _holder.kind().payments();
    } catch (...) {
        // The history still shows, empty, so "Print" and "Back" lead on.
    }
    if (!self || _history)
        co_return;
    _history = new PaymentHistory(_holder.kind(), *documentId, payments, this);
    connect(_history, &PaymentHistory::print, this,
            [this](const GenerateTemplateRequest &request) { _holder.print(request); });
    // The last index is that of the stretch, so the history lands just above it: with summary,
    // tiles and stretch the count is 3, the history goes in at 2 and the stretch moves to 3.
    _column->insertWidget(_column->count() - 1, _history);
    _actionBar->layout()->addWidget(_history->actions());
    Q_EMIT historyShown();
}

// Has to follow a change of _due or _selected, since the tiles do not watch them.
void CreatePaymentForm::refresh() {
    _tiles->setActive(PaymentFigures::somethingDue(_due));
    _tiles->setSelected(_selected);
}
