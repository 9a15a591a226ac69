#pragma once

#include "fake_server.h"

#include <QByteArray>
#include <QString>

// The fake server's side of paying one invoice: "create" records each payment
// on invoice `invoiceId` and answers with it, the payment state sums what was
// paid, the payments list holds them after a payment of another invoice, and
// two cards are configured.
class InvoicePaymentsServer {
public:
    static QString createPath();
    static QString paymentsPath();
    static QString cardsPath();

    InvoicePaymentsServer(FakeServer &server, qint64 invoiceId);

    // The payment state of the invoice: "/invoices/Payment/<id>".
    QString statePath() const;
    double paid() const { return _paid; }
    // A payment record as the server answers it.
    static QByteArray payment(qint64 id, qint64 invoice, double paid,
                              const QString &type = QStringLiteral("Cash"));
    void answerCards(const QByteArray &cards);
    // The two configured cards, Visa (3) and Mastercard (4).
    static void answerCardsOn(FakeServer &server);

private:
    FakeServer &_server;
    qint64 _invoiceId;
    double _paid = 0;
    int _created = 0;
};
