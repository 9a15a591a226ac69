#pragma once

#include "server/account/auth_repository_interface.h"
#include "server/templates/templates_repository_interface.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <memory>
#include <optional>

class CurrentUserData;
struct GenerateTemplateRequest;

// Where a printed document comes from: the server renders it from its
// template, and the current user is read again after it.
struct DocumentRepositories {
    std::shared_ptr<TemplatesRepositoryInterface> templates;
    std::shared_ptr<AuthRepositoryInterface> auth;
};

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
    static QCoro::Task<OrderDocument> fetch(DocumentRepositories repositories,
                                            CurrentUserData &user, GenerateTemplateRequest request,
                                            std::optional<QString> ownNumber = std::nullopt);
    // The PDF of the server's base64 text; a text that is not base64 throws.
    static QByteArray bytesOf(const QString &base64);
};
