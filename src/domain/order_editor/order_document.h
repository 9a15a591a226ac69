#pragma once

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <optional>

struct GenerateTemplateRequest;

// The printed document of an order or an invoice, as the editors and the
// order view fetch it: the server renders it, then the current user is
// fetched again (the document is named after the user's number of its kind,
// which the server moves on) and replaces the in-memory user. A stored
// document printed again (an invoice from its view) is named after its own
// number instead.
struct OrderDocument {
    QByteArray pdf;
    QString name;

    // Throws on any failure: the call, a text that is not base64, the user.
    // With `ownNumber` the name is the request's type and that number.
    static QCoro::Task<OrderDocument> fetch(GenerateTemplateRequest request,
                                            std::optional<QString> ownNumber = std::nullopt);
    // The PDF of the server's base64 text; a text that is not base64 throws.
    static QByteArray bytesOf(const QString &base64);
};
