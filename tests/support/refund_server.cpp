/*
 * Keeps a small ledger of refunds behind routes on the fake server. Each POST adds to a total per
 * credit note and appends a row to the refunds list, and the GET routes answer from that same
 * state. The handlers hold this object, so it must live as long as requests can arrive.
 */
#include "refund_server.h"

#include "invoice_payments_server.h"
#include "server_session.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

RefundServer::RefundServer(FakeServer &server, qint64 firstId)
    : _server(server)
    , _firstId(firstId)
    , _rows(InvoicePaymentsServer::payment(_lastRow, firstId - 1, 5.0)) {
    // The answer carries the credit note's running total, not this refund alone: 10 and then 5 on
    // one note answer 10 and 15.
    _server.on("POST", createPath(), [this](const FakeRequest &request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        qint64 creditNote = body.value("noteCreditId").toInteger();
        // With a firstId of 7, the first two refunds that name no credit note get 7 and 8.
        if (creditNote == 0) {
            creditNote = _firstId + _created.size();
            _created << creditNote;
        }
        const double paid = std::min(body.value("valuePaid").toDouble(), _cap.value_or(1e9));
        // The cap holds for one refund only.
        _cap.reset();
        const QString type = body.value("paymentType").toString();
        _refunded[creditNote] += paid;
        _rows += "," + InvoicePaymentsServer::payment(++_lastRow, creditNote, paid, type);
        return FakeAnswer::json(200, state(creditNote, _refunded.value(creditNote), type));
    });
    // Refund states are served for three credit notes from firstId on; one without refunds answers
    // 0.
    for (qint64 id = firstId; id < firstId + 3; ++id) {
        _server.on("GET", statePath(id), [this, id](const FakeRequest &) {
            return FakeAnswer::json(200, state(id, _refunded.value(id), QStringLiteral("Cash")));
        });
    }
    _server.on("GET", refundsPath(),
               [this](const FakeRequest &) { return FakeAnswer::json(200, "[" + _rows + "]"); });
    InvoicePaymentsServer::answerCardsOn(_server);
}

QString RefundServer::createPath() {
    return ServerSession::api(QStringLiteral("/creditnotes/create"));
}

QString RefundServer::refundsPath() {
    return ServerSession::api(QStringLiteral("/creditnotes/Payments"));
}

QString RefundServer::statePath(qint64 creditNoteId) {
    return ServerSession::api(QStringLiteral("/creditnotes/Payment/%1").arg(creditNoteId));
}

QByteArray RefundServer::state(qint64 creditNoteId, double paid, const QString &type) const {
    return InvoicePaymentsServer::payment(0, creditNoteId, paid, type);
}
