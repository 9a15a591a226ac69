#pragma once

#include "contract/parameters/parameter_model.h"
#include "domain/payments/payment_holder.h"
#include "records/invoices/payment_model.h"
#include "records/payments/payment_request.h"
#include "ui/payments/payment_history.h"
#include "ui/payments/payment_method_view.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class PaymentMethodTiles;
class PaymentSummary;
class QVBoxLayout;
class UIBloc;

// The content of the payment dialog: the summary (the total, the payments made
// and what is due), the method tiles, the view of the chosen method and, once
// nothing is due, the history of the document's payments (an invoice's
// payments or a credit note's refunds). The buttons of the view or of the
// history stand in actionBar(), which the dialog pins under the scrolling form.
class CreatePaymentForm : public QWidget {
    Q_OBJECT
public:
    // Errors go to the error bar of `ui`.
    CreatePaymentForm(PaymentHolder &holder, UIBloc &ui, QWidget *parent = nullptr);

    PaymentMethod selectedMethod() const { return _selected; }
    double due() const { return _due; }
    const QList<ParameterModel> &cards() const { return _cards; }
    bool cardsLoaded() const { return _cardsLoaded; }

    PaymentSummary *summary() const { return _summary; }
    PaymentMethodTiles *tiles() const { return _tiles; }
    PaymentMethodView *methodView() const { return _view; }
    PaymentHistory *history() const { return _history; }
    QWidget *actionBar() const { return _actionBar; }

    // Presses a method's tile.
    void choose(PaymentMethod method);

Q_SIGNALS:
    void historyShown();
    // The form read the payment state after a payment, with its answer or without.
    void reread();
    // A method's view opened on `figures`, or the amount received was typed in.
    void paymentFigures(PaymentMethod method, const PaymentFigures &figures);

private:
    void getCreditCards();
    void react(PaymentHolder::Signal signal);
    void checkPayment();
    void paymentStateRead(const std::optional<PaymentModel> &state);
    void showHistory();
    void showMethod(PaymentMethod method);
    void refresh();

    PaymentHolder &_holder;
    UIBloc &_ui;
    double _total;
    double _due;
    PaymentMethod _selected = PaymentMethod::None;
    QList<ParameterModel> _cards;
    bool _cardsLoaded = false;
    std::optional<double> _sent; // the amount of the payment being recorded
    PaymentMethod _sentMethod = PaymentMethod::None;

    QVBoxLayout *_column;
    PaymentSummary *_summary;
    PaymentMethodTiles *_tiles;
    QWidget *_actionBar;
    QPointer<PaymentMethodView> _view;
    QPointer<PaymentHistory> _history;
};
