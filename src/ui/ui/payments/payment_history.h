#pragma once

#include "contract/parameters/parameter_model.h"
#include "contract/templates/generate_template_request.h"
#include "domain/payments/payment_kind.h"
#include "records/invoices/payment_model.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class CustomDataTable;
class QLabel;
class QPushButton;

// The payments of the invoice just paid (or the refunds of the credit note just
// refunded), under the payment form once nothing is due: the method (translated
// when known), the number (the card's authorization number, or the check's or
// transfer's) and the amount of each, the voucher's picture where there is one
// (the pictures' column only when one has a picture), "Print" for the document
// and "Back" to its list. The two buttons stand in actions(), which the dialog
// pins under its scrolling body; they go with the history.
class PaymentHistory : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 100;

    // `payments` as the server listed them; only those of invoice `invoiceId`
    // are shown, since the server's list is not asked for one invoice.
    PaymentHistory(qint64 invoiceId, const QList<PaymentModel> &payments, QWidget *parent = nullptr)
        : PaymentHistory(PaymentKind::invoice(), invoiceId, payments, parent) {}
    // The same for the document `documentId` of `kind` (a credit note's refunds);
    // `cards`, the company's, name a card payment's card.
    PaymentHistory(const PaymentKind &kind, qint64 documentId, const QList<PaymentModel> &payments,
                   QWidget *parent = nullptr, QList<ParameterModel> cards = {});
    ~PaymentHistory() override;

    // The rows shown, in the server's order.
    const QList<PaymentModel> &payments() const { return _payments; }
    // The request "Print" sends: the printed document of this invoice or credit note.
    GenerateTemplateRequest printRequest() const;

    CustomDataTable *table() const { return _table; }
    QLabel *emptyLabel() const { return _empty; }
    QPushButton *printButton() const { return _print; }
    QPushButton *backButton() const { return _back; }
    // The row of "Print" and "Back", for the dialog to place.
    QWidget *actions() const { return _actions; }

Q_SIGNALS:
    // "Print" was pressed.
    void print(const GenerateTemplateRequest &request);

private:
    QWidget *captions(const PaymentModel &payment, QWidget *parent) const;
    QWidget *details(const PaymentModel &payment, QWidget *parent) const;

    PaymentKind _kind;
    qint64 _documentId;
    QList<PaymentModel> _payments;
    QList<ParameterModel> _cards;
    CustomDataTable *_table = nullptr;
    QLabel *_empty = nullptr;
    QPointer<QWidget> _actions;
    QPushButton *_print;
    QPushButton *_back;
};
