/*
 * Decides whether a document may be created, answering with the refusal's text or key, or with
 * nothing when it may. The asynchronous check first refreshes the in-memory user, then answers
 * through a callback; the short refusal answers directly from what is already held. Both end in
 * the same rule.
 */
#include "domain/invoices/invoice_creation_gate.h"

#include "domain/account/auth_bloc.h"
#include "platform/registry/locator.h"
#include "records/account/current_user_model.h"
#include "server/account/auth_repository.h"
#include "server/vault/database_service.h"

#include <QPointer>

#include <QCoroTask>

namespace {
QCoro::Task<> checkFor(QPointer<QObject> context,
                       std::function<void(std::optional<QString>)> decided,
                       InvoiceCreationGate::Numbering numbering) {
    CurrentUserData &inMemory = locator.get<AuthBloc>()->userData();
    try {
        // A failed request leaves the in-memory user as it was, and the decision is then made from
        // that.
        const CurrentUserModel current = co_await AuthRepository().currentUser();
        if (context)
            inMemory.set(current);
    } catch (const std::exception &) {
    }
    // If the context object was destroyed during the request, the callback is not called at all.
    if (!context)
        co_return;
    decided(InvoiceCreationGate::refusal(inMemory.get(), DatabaseService().getUserInformation(),
                                         numbering));
}
} // namespace

std::optional<QString> InvoiceCreationGate::refusal(const CurrentUserModel &user,
                                                    const QVariantMap &storedUser,
                                                    const Numbering &numbering) {
    // A cashbox that is closed still passes when cashboxValidation is true; a number is needed
    // either way.
    if (user.isCashboxClosed == false || user.user.company.cashboxValidation) {
        // Absent or empty alike: there is no number to give the document.
        if (storedUser.value(numbering.numberKey).toString().isEmpty())
            return numbering.missingKey;
        return std::nullopt;
    }
    // Comparison with false has already failed, so this means no value is held.
    if (!user.isCashboxClosed)
        return QStringLiteral("Open cashbox first");
    return QStringLiteral("Cashbox Closed");
}

std::optional<QString> InvoiceCreationGate::refusal(const Numbering &numbering) {
    return refusal(locator.get<AuthBloc>()->userData().get(),
                   DatabaseService().getUserInformation(), numbering);
}

void InvoiceCreationGate::check(QObject *context,
                                std::function<void(std::optional<QString>)> decided,
                                const Numbering &numbering) {
    checkFor(context, std::move(decided), numbering);
}
