#pragma once

#include "contract/parameters/parameter_model.h"
#include "domain/payments/payment_holder.h"
#include "records/invoices/payment_model.h"
#include "records/payments/payment_figures.h"
#include "records/payments/payment_request.h"
#include "records/payments/voucher_photo.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class DueLabel;
class FormTextField;
class LoadingWidget;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedLayout;
class UIBloc;
class Values;

// The view of one payment method under the form's tiles: the amount received
// with the method's details, the change (cash only) and what would remain, and
// "Pay", which records one payment on the page's state holder. "Pay" and
// "Print" stand in actions(), a row the dialog pins under its scrolling body;
// it goes with the view. After each
// recorded payment it reads the document's payment state again, so the rest can
// be paid the same way; when the customer cannot pay the rest, "Leave the rest
// due" leads out of the dialog (which has no close button once the document
// exists), after asking, naming what stays due. A refund shows the whole remaining amount, which
// cannot be changed. The four methods differ only in their detail fields
// and in three fields of the request; CashPayment, WireTransferPayment,
// CheckPayment and CreditCardPayment name them.
class PaymentMethodView : public QWidget {
    Q_OBJECT
public:
    // Reads the picked file off the view: its bytes, or nothing when it cannot be read.
    using PictureReader = std::function<QCoro::Task<std::optional<QByteArray>>(QString path)>;

    // A refused payment is said in the error bar of `ui`.
    PaymentMethodView(PaymentHolder &holder, UIBloc &ui, PaymentMethod method,
                      const QString &methodName, const QList<ParameterModel> &cards = {},
                      QWidget *parent = nullptr);
    ~PaymentMethodView() override;

    PaymentMethod method() const { return _method; }
    const PaymentFigures &figures() const { return _figures; }
    const VoucherPhoto &photo() const { return _photo; }
    // The card chosen in the list; none before a choice.
    const std::optional<ParameterModel> &chosenCard() const { return _card; }

    // The picker handed back `path`: shown at once, sent once read.
    void pictureChosen(const QString &path);
    void setPictureReader(PictureReader reader) { _reader = std::move(reader); }
    static QCoro::Task<std::optional<QByteArray>> readFile(QString path);

    FormTextField *amountField() const { return _amount; }
    // Puts `text` in the amount field as if it were typed (the amount a
    // draft kept).
    void typeAmount(const QString &text);
    FormTextField *numberField() const { return _number; }
    FormTextField *commentField() const { return _comment; }
    QComboBox *cardList() const { return _cards; }
    QPushButton *pictureButton() const { return _picture; }
    QPushButton *payButton() const { return _pay; }
    QPushButton *printButton() const { return _print; }
    // Once a part is paid: leaves the rest due and the dialog, after asking.
    QPushButton *leaveButton() const { return _leave; }
    // The row of "Pay" and "Print", for the dialog to place.
    QWidget *actions() const { return _actions; }
    DueLabel *dueLabel() const { return _dueLabel; }
    Values *values() const { return _values; }
    // True while only the loading indicator shows: a payment or a re-read is
    // under way, so no figure on show may be stale.
    bool showsLoading() const;

Q_SIGNALS:
    // "Pay" posted a payment of `amount`.
    void paymentSent(double amount);
    // A re-read ended, with its answer or without.
    void reread();
    // The amount received was typed in: the figures now shown.
    void receivedEdited(const PaymentFigures &figures);

private:
    QWidget *buildForm();
    QWidget *buildActions();
    void addDetailFields(QWidget *form, class QVBoxLayout *column);
    void react(PaymentHolder::Signal signal);
    void amountEdited(const QString &text);
    void createAndPay();
    void checkPayment();
    void paymentStateRead(const std::optional<PaymentModel> &state);
    void updateValues(const PaymentFigures &figures);
    void refresh();
    // Asks whether to leave what is due unpaid; yes leads out to the list.
    void leaveRestDue();
    void getImage();
    QCoro::Task<> readPicture(int pick, QString path);
    void showPicture();

    PaymentHolder &_holder;
    UIBloc &_ui;
    PaymentMethod _method;
    QString _methodName;
    QList<ParameterModel> _cardChoices;
    double _documentTotal;
    PaymentFigures _figures;
    VoucherPhoto _photo;
    PictureReader _reader;
    std::optional<ParameterModel> _card;
    std::optional<double> _lastSent; // the amount of the payment being recorded
    bool _sending = false;
    bool _rereading = false;    // the view's own re-read is under way
    bool _stateUnknown = false; // a re-read failed after a payment

    QStackedLayout *_stack;
    LoadingWidget *_loading;
    FormTextField *_amount = nullptr;
    FormTextField *_number = nullptr;
    FormTextField *_comment = nullptr;
    QComboBox *_cards = nullptr;
    QPushButton *_picture = nullptr;
    Values *_values = nullptr;
    DueLabel *_dueLabel = nullptr;
    QPointer<QWidget> _actions; // placed by the dialog, deleted with the view
    QPushButton *_pay = nullptr;
    QPushButton *_print = nullptr;
    QPushButton *_leave = nullptr;
};
