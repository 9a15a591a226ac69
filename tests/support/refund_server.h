#pragma once

#include "fake_server.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// The fake server's side of refunding new credit notes. "create" records each
// refund on the credit note its "noteCreditId" names or, when it names none
// (null or 0), on a new credit note numbered from `firstId`, and answers with
// the credit note's refund state; the refund state of each credit note sums its
// refunds; the refunds list holds a refund of another credit note first, then
// every refund recorded here. Two cards are configured.
class RefundServer {
public:
    static QString createPath();
    static QString refundsPath();

    RefundServer(FakeServer &server, qint64 firstId);

    // The refund state of credit note `creditNoteId`: "/creditnotes/Payment/<id>".
    static QString statePath(qint64 creditNoteId);
    // The credit notes the refunds created, in order.
    const QList<qint64> &created() const { return _created; }
    double refunded(qint64 creditNoteId) const { return _refunded.value(creditNoteId); }
    // The next refund pays out at most `amount`, as a server that refunds part.
    void refundAtMost(double amount) { _cap = amount; }

private:
    QByteArray state(qint64 creditNoteId, double paid, const QString &type) const;

    FakeServer &_server;
    qint64 _firstId;
    QList<qint64> _created;
    QMap<qint64, double> _refunded;
    qint64 _lastRow = 90;
    std::optional<double> _cap;
    QByteArray _rows;
};
