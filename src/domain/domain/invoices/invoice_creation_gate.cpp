/*
 * Decides whether a billing document may be started and reports the decision through a callback.
 * The check first refreshes the shared in-memory user from the server, then applies the refusal
 * rule to that user and the vault's stored numbers.
 */
#include "domain/invoices/invoice_creation_gate.h"

#include "domain/account/current_user_data.h"
#include "records/account/current_user_model.h"
#include "server/vault/database_service.h"

#include <QPointer>

#include <QCoroTask>

namespace {
// The pointer, callback, numbering and repository are taken by value so the coroutine keeps them
// while suspended. The user and vault are references and must outlive the wait.
QCoro::Task<> checkFor(QPointer<QObject> context, CurrentUserData &inMemory,
                       const DatabaseService &vault,
                       std::function<void(std::optional<QString>)> decided,
                       InvoiceCreationGate::Numbering numbering,
                       std::shared_ptr<AuthRepositoryInterface> auth) {
    try {
        const CurrentUserModel current = co_await auth->currentUser();
        if (context)
            inMemory.set(current);
    } catch (const std::exception &) {
    }
    // The context may be destroyed during the await; then the callback is never called.
    if (!context)
        co_return;
    decided(InvoiceCreationGate::refusal(inMemory.get(), vault.getUserInformation(), numbering));
}
} // namespace

std::optional<QString> InvoiceCreationGate::refusal(const CurrentUserModel &user,
                                                    const QVariantMap &storedUser,
                                                    const Numbering &numbering) {
    // With a closed cash box, cashboxValidation true and number "15" pass, while cashboxValidation
    // false ends in "Cashbox Closed".
    if (user.isCashboxClosed == false || user.user.company.cashboxValidation) {
        // Absent or empty alike: there is no number to give the document.
        if (storedUser.value(numbering.numberKey).toString().isEmpty())
            return numbering.missingKey;
        return std::nullopt;
    }
    // False was handled above, so this catches a cash box state that is absent.
    if (!user.isCashboxClosed)
        return QStringLiteral("Open cashbox first");
    return QStringLiteral("Cashbox Closed");
}

void InvoiceCreationGate::check(QObject *context, CurrentUserData &user,
                                const DatabaseService &vault,
                                std::function<void(std::optional<QString>)> decided,
                                const Numbering &numbering,
                                std::shared_ptr<AuthRepositoryInterface> auth) {
    // The task is dropped on purpose: a QCoro task starts at once and finishes without its handle.
    checkFor(context, user, vault, std::move(decided), numbering, std::move(auth));
}
