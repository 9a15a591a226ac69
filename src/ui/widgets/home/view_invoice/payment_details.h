#pragma once

#include "domain/models/invoices/payment_model.h"

#include <QFrame>
#include <QList>

class PictureLoader;
class QLabel;
class QVBoxLayout;
class ViewInvoiceBloc;

namespace view_invoice {

// The payments made on the invoice on show, in a framed box: one card per
// payment with its type (translated), its document number and the value paid,
// and the picture of the check or transfer when it has one, which a press
// shows larger. "No results found." when there are none. An invoice has a
// handful of payments, all shown at once.
class PaymentDetails : public QFrame {
    Q_OBJECT
public:
    static constexpr QSize photoSize{100, 50};

    explicit PaymentDetails(ViewInvoiceBloc *bloc, QWidget *parent = nullptr);

    // The value paid as money; a payment without one shows no amount.
    static QString valueText(const PaymentModel &payment);

    // One card per payment, in the invoice's order.
    QList<QWidget *> cards() const { return _cards; }
    QLabel *noResults() const { return _none; }

private:
    QWidget *card(const PaymentModel &payment);
    QWidget *photoCell(const PaymentModel &payment, QWidget *parent);
    void rebuild();

    ViewInvoiceBloc *_bloc;
    QVBoxLayout *_column;
    QLabel *_none;
    PictureLoader *_pictures;
    QList<QWidget *> _cards;
    QList<PaymentModel> _shown;
};

} // namespace view_invoice
