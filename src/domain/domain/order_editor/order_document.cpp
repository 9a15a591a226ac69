/*
 * Gets a rendered document in a fixed order: ask for the render, decode it, read the current user,
 * store that user, build the name. A failure at one step throws and skips the steps after it.
 */
#include "domain/order_editor/order_document.h"

#include "contract/templates/generate_template_request.h"
#include "domain/account/current_user_data.h"
#include "domain/order_editor/receipt_paper.h"
#include "records/account/current_user_model.h"
#include "records/templates/templates_state_model.h"

#include <stdexcept>

QByteArray OrderDocument::bytesOf(const QString &base64) {
    // Without the abort option Qt skips characters that are not base64 and returns damaged bytes
    // as if they were good. An empty text is no error: it gives empty bytes.
    const auto decoded = QByteArray::fromBase64Encoding(
        base64.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw std::runtime_error("The document is not base64");
    return *decoded;
}

QCoro::Task<OrderDocument> OrderDocument::fetch(DocumentRepositories repositories,
                                                CurrentUserData &user,
                                                GenerateTemplateRequest request,
                                                std::optional<QString> ownNumber) {
    // At a till with a receipt printer, sales come out as receipts.
    if (!request.isShowOnly &&
        (request.type == QLatin1String("OR") || request.type == QLatin1String("IN")))
        request.paper = ReceiptPaper::of(user);
    const QString document = co_await repositories.templates->print(request);
    // Decoded before the user is read, so a bad text throws while the in-memory user is still the
    // old one.
    const QByteArray pdf = bytesOf(document);
    const CurrentUserModel current = co_await repositories.auth->currentUser();
    user.set(current);
    if (ownNumber)
        co_return OrderDocument{pdf, TemplatesStateModel::documentName(request.type, *ownNumber)};
    co_return OrderDocument{pdf, TemplatesStateModel::documentName(request.type, current.user)};
}
