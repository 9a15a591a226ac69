#pragma once

#include "records/invoices/payment_model.h"

#include <QFrame>
#include <QList>

class PictureLoader;
class QLabel;
class QVBoxLayout;
class StoredDocument;

namespace document_view {

// The payments (or refunds) recorded on the document on show, in a framed
// box: one card per payment with its type (translated when known), its number
// (the card's authorization number, or the check's or transfer's) and the value
// paid, and the picture of the check or transfer when it has one, which a
// press shows larger. "No results found." when there are none. A document has
// a handful of payments, all shown at once. On a phone-wide window each value
// stands under its label, so that neither is cut.
class PaymentDetails : public QFrame {
    Q_OBJECT
public:
    static constexpr QSize photoSize{100, 50};

    explicit PaymentDetails(StoredDocument *document, QWidget *parent = nullptr);

    // The value paid as money; a payment without one shows no amount.
    static QString valueText(const PaymentModel &payment);

    // One card per payment, in the invoice's order.
    QList<QWidget *> cards() const { return _cards; }
    QLabel *noResults() const { return _none; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *card(const PaymentModel &payment);
    QWidget *photoCell(const PaymentModel &payment, QWidget *parent);
    void rebuild();

    StoredDocument *_document;
    QVBoxLayout *_column;
    QLabel *_none;
    PictureLoader *_pictures;
    QList<QWidget *> _cards;
    QList<PaymentModel> _shown;
    bool _stacked = false; // values under their labels
};

} // namespace document_view
