/*
 * Drives the payment dialog from a method press to the history. A pressed tile goes through
 * choose() to showMethod(), which swaps in that method's view and passes its figures on as
 * signals. The holder's Paid signal leads to a fresh read of the document's payment state, from
 * which _due is worked out again; its Payments signal brings the history. _due is the shared state
 * that steers this: while something is due a method can be chosen, and once nothing is, the view
 * goes and the holder is asked for the payments.
 */
#include "ui/payments/create_payment_form.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "records/payments/payment_figures.h"
#include "ui/payments/cash_payment.h"
#include "ui/payments/check_payment.h"
#include "ui/payments/credit_card_payment.h"
#include "ui/payments/payment_history.h"
#include "ui/payments/payment_method_tiles.h"
#include "ui/payments/payment_summary.h"
#include "ui/payments/wire_transfer_payment.h"

#include <QBoxLayout>

// _due and _summary are built from _total, which works because the header declares _total ahead of
// both: members are initialised in declaration order, not in the order of this list.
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
    // The stretch stays the last item of the column; showHistory() counts on that to find its
    // place.
    _column->addStretch();
    connect(_tiles, &PaymentMethodTiles::pressed, this, &CreatePaymentForm::choose);
    _holder.onChange(this, [this](PaymentHolder::Signal signal) { react(signal); });
    getCreditCards();
    refresh();
}

void CreatePaymentForm::getCreditCards() {
    // Until this answer arrives _cards is empty and choose() turns a card down; cardsLoaded()
    // tells that wait from a company without cards.
    _holder.readCards(this, [this](QList<ParameterModel> cards) {
        _cards = std::move(cards);
        _cardsLoaded = true;
    });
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

void CreatePaymentForm::showMethod(PaymentMethod method) {
    _selected = method;
    // Deleting the view at once clears the QPointer, so for None, which builds nothing, the test
    // after the switch finds no view.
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
        // The summary is item 0 and the tiles item 1, so the view lands at 2, above the stretch.
        _column->insertWidget(_column->indexOf(_tiles) + 1, _view);
        _actionBar->layout()->addWidget(_view->actions());
        // The method is kept along with the amount because another tile may be pressed before the
        // payment state is read.
        connect(_view, &PaymentMethodView::paymentSent, this, [this, method](double amount) {
            _sent = amount;
            _sentMethod = method;
        });
        connect(_view, &PaymentMethodView::receivedEdited, this,
                [this, method](const PaymentFigures &figures) {
                    Q_EMIT paymentFigures(method, figures);
                });
        // Emitted once by hand, so that listeners get the opening figures before anything is
        // typed.
        Q_EMIT paymentFigures(method, _view->figures());
    }
    refresh();
}

void CreatePaymentForm::react(PaymentHolder::Signal signal) {
    if (signal == PaymentHolder::Signal::Paid)
        checkPayment();
    else if (signal == PaymentHolder::Signal::Payments)
        showHistory();
}

void CreatePaymentForm::checkPayment() {
    const std::optional<qint64> documentId = _holder.createdId();
    if (!documentId)
        return;
    _holder.readPaymentState(
        *documentId, this, [this](std::optional<PaymentModel> state) { paymentStateRead(state); });
}

void CreatePaymentForm::paymentStateRead(const std::optional<PaymentModel> &state) {
    // The due before this payment is kept to find what the payment counted for. With 100 due and
    // 120 handed over in cash, _due ends at 0 and the summary gets 100, not 120.
    const double before = _due;
    if (state) {
        // The state holds all that was paid, so it is set against the whole total; the fallback
        // below knows only the last amount and takes it from the running due.
        _due = PaymentFigures::dueOn(_total, state->valuePaid.value_or(0));
    } else {
        // Recorded but not readable: count what was just paid, and say so.
        _due = PaymentFigures::dueOn(_due, _sent.value_or(0));
        _ui.add(ErrorEvent(_holder.kind().stateError()));
    }
    // Used up here, so a later unreadable state cannot count the same amount again.
    _sent.reset();
    if (!PaymentFigures::somethingDue(_due))
        _due = 0;
    // What this payment counted for: cash over the due is change, not payment.
    if (const double counted = PaymentFigures::dueOn(before, _due);
        PaymentFigures::somethingDue(counted))
        _summary->addPayment(PaymentMethodTiles::methodName(_sentMethod), counted);
    _summary->setDue(_due);
    if (!PaymentFigures::somethingDue(_due)) {
        // Leaves no view and no selected tile before the payments are asked for; the history takes
        // over from there.
        showMethod(PaymentMethod::None);
        _holder.showPayments();
    }
    refresh();
    Q_EMIT reread();
}

void CreatePaymentForm::showHistory() {
    const std::optional<qint64> documentId = _holder.createdId();
    if (!documentId || _history)
        return;
    // An unreadable list still shows the history, empty, so "Print" and "Back" lead on.
    _holder.readPayments(this, [this, id = *documentId](QList<PaymentModel> payments) {
        // Checked again because a second Payments signal can come before the first answer: the
        // first answer builds the history and later ones are dropped.
        if (_history)
            return;
        _history = new PaymentHistory(_holder.kind(), id, payments, this, _cards);
        connect(_history, &PaymentHistory::print, this,
                [this](const GenerateTemplateRequest &request) { _holder.print(request); });
        // The last item is the stretch, so count() - 1 puts the history just above it.
        _column->insertWidget(_column->count() - 1, _history);
        _actionBar->layout()->addWidget(_history->actions());
        Q_EMIT historyShown();
    });
}

void CreatePaymentForm::refresh() {
    _tiles->setActive(PaymentFigures::somethingDue(_due));
    _tiles->setSelected(_selected);
}
