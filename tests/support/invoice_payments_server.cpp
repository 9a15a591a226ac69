/*
 * Registers canned and computed answers on a fake server for the payments of one invoice. The
 * create handler adds to a running sum that the state handler reads at each request, while the
 * payments list and the cards are fixed bodies. Both handlers capture this object, so it must
 * outlive the requests they serve.
 */
#include "invoice_payments_server.h"

#include "server_session.h"

#include "platform/json/json.h"
#include "records/invoices/payment_model.h"

#include <QJsonDocument>
#include <QJsonObject>

InvoicePaymentsServer::InvoicePaymentsServer(FakeServer &server, qint64 invoiceId)
    : _server(server)
    , _invoiceId(invoiceId) {
    // Ids count up from 1. Posting 20 and then 25.2 answers with ids 1 and 2, after which the
    // state reports 45.2. A body without a numeric "valuePaid" counts as a payment of 0.
    _server.on("POST", createPath(), [this](const FakeRequest &request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const double paid = body.value("valuePaid").toDouble();
        _paid += paid;
        ++_created;
        return FakeAnswer::json(
            200, payment(_created, _invoiceId, paid, body.value("paymentType").toString()));
    });
    _server.on("GET", statePath(), [this](const FakeRequest &) {
        return FakeAnswer::json(200, payment(0, _invoiceId, _paid));
    });
    // Built once here, so later posts don't change it. The first row belongs to the invoice
    // numbered one lower, which lets a test see whether rows of other invoices are left out.
    _server.on("GET", paymentsPath(),
               FakeAnswer::json(200, "[" + payment(9, _invoiceId - 1, 5.0) + "," +
                                         payment(1, _invoiceId, 20.0, "WireTransfer") + "," +
                                         payment(2, _invoiceId, 25.2, "CreditCard") + "]"));
    answerCardsOn(_server);
}

void InvoicePaymentsServer::answerCardsOn(FakeServer &server) {
    server.on("GET", cardsPath(),
              FakeAnswer::json(
                  200, R"([{"id":3,"companyId":1,"code":"VI","name":"Visa","type":"credit_card"},)"
                       R"({"id":4,"companyId":1,"code":"MC","name":"Mastercard",)"
                       R"("type":"credit_card"}])"));
}

QString InvoicePaymentsServer::createPath() {
    return ServerSession::api(QStringLiteral("/invoices/create"));
}

QString InvoicePaymentsServer::paymentsPath() {
    return ServerSession::api(QStringLiteral("/invoices/Payments"));
}

QString InvoicePaymentsServer::cardsPath() {
    return ServerSession::api(QStringLiteral("/parameters/CreditCards"));
}

QString InvoicePaymentsServer::statePath() const {
    return ServerSession::api(QStringLiteral("/invoices/Payment/%1").arg(_invoiceId));
}

// The total equals the amount paid, and only a type other than "Cash" carries a document number.
QByteArray InvoicePaymentsServer::payment(qint64 id, qint64 invoice, double paid,
                                          const QString &type) {
    PaymentModel row = PaymentModel::zero();
    row.id = id;
    row.companyId = 1;
    row.total = paid;
    row.paymentType = type;
    row.valuePaid = paid;
    row.invoiceNumber = QStringLiteral("001-002-000000010");
    row.documentNumber = type == "Cash" ? QString() : QStringLiteral("5521");
    row.invoiceHeaderId = invoice;
    return Json::encode(row);
}

void InvoicePaymentsServer::answerCards(const QByteArray &cards) {
    _server.on("GET", cardsPath(), FakeAnswer::json(200, cards));
}
