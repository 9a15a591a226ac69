#pragma once

#include <QByteArray>
#include <QString>

#include <QCoroTask>

class GenerateTemplateRequest;

// The printed document of an order or an invoice, as the editors and the
// order view fetch it: the server renders it, then the current user is
// fetched again (the document is named after the user's number of its kind,
// which the server moves on) and replaces the in-memory user.
struct OrderDocument {
    QByteArray pdf;
    QString name;

    // Throws on any failure: the call, a text that is not base64, the user.
    static QCoro::Task<OrderDocument> fetch(GenerateTemplateRequest request);
    // The PDF of the server's base64 text; a text that is not base64 throws.
    static QByteArray bytesOf(const QString &base64);
};
