/*
 * Decides whether a new document may be started, answering with nothing or with the text of a
 * refusal. The rule itself is one synchronous function of a user, the stored user information and
 * a numbering; a second overload feeds it from the registry and the database. The asynchronous
 * check first fetches the current user, stores it in memory, then applies the same rule and hands
 * the answer to a callback.
 */
#include "domain/utilities/invoices/invoice_creation_gate.h"

#include "data/repositories/auth/auth_repository.h"
#include "data/services/database/database_service.h"
#include "domain/blocs/auth/auth_bloc.h"
#include "domain/models/auth/current_user_model.h"
#include "locators/locator.h"

#include <QPointer>

#include <QCoroTask>

namespace {
// The context is a QPointer and the other parameters are taken by value because they live in the
// coroutine frame: the caller's own objects may be gone once the await suspends.
QCoro::Task<> checkFor(QPointer<QObject> context,
                       std::function<void(std::optional<QString>)> decided,
                       InvoiceCreationGate::Numbering numbering) {
    CurrentUserData &inMemory = locator.get<AuthBloc>()->userData();
    try {
        // A std::exception from the fetch leaves the in-memory user as it was, and the decision is
        // then made from that.
        const CurrentUserModel current = co_await AuthRepository().currentUser();
        if (context)
            inMemory.set(current);
    } catch (const std::exception &) {
    }
    // With the context destroyed during the await, the callback is not called at all.
    if (!context)
        co_return;
    decided(InvoiceCreationGate::refusal(inMemory.get(), DatabaseService().getUserInformation(),
                                         numbering));
}
} // namespace

std::optional<QString> InvoiceCreationGate::refusal(const CurrentUserModel &user,
                                                    const QVariantMap &storedUser,
                                                    const Numbering &numbering) {
    // An empty isCashboxClosed does not equal false, so an unknown state passes only through
    // cashboxValidation.
    if (user.isCashboxClosed == false || user.user.company.cashboxValidation) {
        // Absent or empty alike: there is no number to give the document.
        if (storedUser.value(numbering.numberKey).toString().isEmpty())
            return numbering.missingKey;
        return std::nullopt;
    }
    // Tests for an empty optional, not for an open box: a known false has already returned above.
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
