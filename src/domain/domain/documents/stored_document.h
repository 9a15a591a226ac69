#pragma once

#include "contract/parameters/parameter_model.h"
#include "domain/order_editor/order_editor.h"
#include "records/invoices/payment_model.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What the views of one stored document (an order, an invoice, a credit note)
// read of the page's state holder besides the editors' shared panels: where
// the fetch stands, the payments recorded on it and its printing.
class StoredDocument : public OrderEditor {
public:
    // What the page shows.
    enum class Stage { Loading, Missing, Shown };

    virtual Stage stage() const = 0;
    virtual qint64 documentId() const = 0;
    // The payments (or refunds) recorded on it; none for an order.
    virtual const QList<PaymentModel> &documentPayments() const = 0;
    // The company's cards, which name the card of a card payment; none when
    // no payment is by card or they could not be read.
    virtual const QList<ParameterModel> &paymentCards() const {
        static const QList<ParameterModel> none;
        return none;
    }
    // The printed document and its name, once a print has succeeded.
    virtual QByteArray printedDocument() const = 0;
    virtual QString printedName() const = 0;
    // A print is under way: "Print" waits for it.
    virtual bool isPrinting() const = 0;
    // "Print": asks the server for the document on show. The state signalled
    // ShowOrder carries it, under the loading overlay that the document view
    // closes.
    virtual void print() = 0;
};
