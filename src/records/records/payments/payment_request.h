#pragma once

#include "contract/parameters/parameter_model.h"
#include "records/invoices/create_invoice_request.h"
#include "records/invoices/new_invoice_state_model.h"
#include "records/payments/payment_figures.h"

#include <QString>

#include <optional>

// The ways an invoice can be paid, numbered as the payment form's tiles.
enum class PaymentMethod { None = 0, Cash = 1, WireTransfer = 2, Check = 3, CreditCard = 4 };

// What the user typed into a payment view besides the amount.
struct PaymentDetails {
    QString number{};  // check, transfer or authorization number; unused for cash
    QString comment{}; // sent as "reference"; unused for cash
    QString photo{};   // the voucher picture as upload text; checks and transfers only
    std::optional<ParameterModel> card{}; // the chosen card; cards only
};

// One payment or refund ready to be sent, or why it is not sent.
template <typename Request> struct RequestAttempt {
    std::optional<Request> request{};
    QString refusal{}; // translated; empty when the request is there
};

// One payment of a new invoice.
using PaymentAttempt = RequestAttempt<CreateInvoiceRequest>;

// One payment as a method view entered it: the method, the figures it shows,
// the amount field's text and the details typed besides.
struct PaymentEntry {
    PaymentMethod method = PaymentMethod::None;
    PaymentFigures figures{};
    QString amountText{};
    PaymentDetails details{};
};

// Builds the request of one payment of the new invoice `document`.
class PaymentRequest {
public:
    // The "paymentType" the server knows the method by.
    static QString paymentType(PaymentMethod method);
    // The translation key of the method's name; empty for none.
    static QString nameKey(PaymentMethod method);
    // The caption of the method's number field; empty for cash.
    static QString numberLabel(PaymentMethod method);
    // Whether the method takes a voucher picture.
    static bool takesPhoto(PaymentMethod method);
    // Why a payment by `method` of `amount` is refused before anything else:
    // no method or no card chosen, or an amount that is not a number above 0.
    static std::optional<QString> refusal(PaymentMethod method, const PaymentDetails &details,
                                          const std::optional<double> &amount);

    // Copies the client, comment and sellers of `document` into `request`.
    template <typename Request, typename Document>
    static void fillDocument(Request &request, const Document &document) {
        request.clientId = document.client.id;
        request.comment = document.comment.value_or(QString());
        if (!document.sellers.isEmpty())
            request.sellerId = document.sellers.at(0).id;
        if (document.sellers.size() > 1)
            request.secondSellerId = document.sellers.at(1).id;
    }

    // Copies what the user typed besides the amount into `request`, as the
    // server takes it for `method`; a card must be chosen for cards.
    template <typename Request>
    static void fillDetails(Request &request, PaymentMethod method, const PaymentDetails &details) {
        if (method != PaymentMethod::Cash)
            request.reference = details.comment;
        if (method == PaymentMethod::CreditCard) {
            request.paymentTypeId = details.card->id;
            request.authorizationNumber = details.number;
        } else if (method != PaymentMethod::Cash) {
            request.documentNumber = details.number;
            request.photo = details.photo;
        }
    }

    // The request for paying `amountText` of `figures.due` by `method`, or a
    // refusal: no card chosen, an amount that is not a number above 0, or the
    // method's number left empty. `invoiceNumber` is the current user's.
    static PaymentAttempt build(PaymentMethod method, const NewInvoiceStateModel &document,
                                const PaymentFigures &figures, const QString &amountText,
                                const PaymentDetails &details,
                                const std::optional<QString> &invoiceNumber);
};
