/*
 * Builds the requests for printed documents. Each builder starts from the shared base made by
 * document() and then sets the identifiers its kind of document needs; what it does not set stays
 * empty.
 */
#include "records/templates/print_requests.h"

#include "platform/localization/i18n.h"
#include "platform/localization/translations_helper.h"

namespace {
// The labels and the comment are fetched at the call, so a request kept across a change of
// language still holds the old words.
GenerateTemplateRequest document(const char *type) {
    GenerateTemplateRequest request;
    request.translations = TranslationsHelper::translationsList();
    request.type = QString::fromLatin1(type);
    request.comment = i18n("Template comment");
    return request;
}
} // namespace

namespace PrintRequests {

GenerateTemplateRequest forOrder(qint64 orderId, std::optional<qint64> clientId) {
    GenerateTemplateRequest request = document("OR");
    request.orderId = orderId;
    request.clientId = clientId;
    return request;
}

GenerateTemplateRequest forInvoice(qint64 invoiceId) {
    GenerateTemplateRequest request = document("IN");
    request.invoiceId = invoiceId;
    return request;
}

GenerateTemplateRequest forCreditNote(qint64 creditNoteId) {
    GenerateTemplateRequest request = document("CN");
    request.creditNoteId = creditNoteId;
    // The comment printed on sales thanks for a purchase; a credit note gives back.
    request.comment.clear();
    return request;
}

GenerateTemplateRequest preview(qint64 templateId, std::optional<bool> byDefault,
                                const QString &type) {
    // The empty type is only a start; the caller's type replaces it below.
    GenerateTemplateRequest request = document("");
    request.isShowOnly = true;
    request.templateId = templateId;
    // An absent flag becomes an explicit false, so a preview's byDefault is never empty.
    request.byDefault = byDefault.value_or(false);
    request.type = type;
    return request;
}

} // namespace PrintRequests
