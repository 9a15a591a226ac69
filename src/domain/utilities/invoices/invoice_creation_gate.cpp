#include "domain/utilities/invoices/invoice_creation_gate.h"

#include "data/services/database/database_service.h"
#include "domain/blocs/auth/auth_bloc.h"
#include "locators/locator.h"

std::optional<QString> InvoiceCreationGate::refusal(const CurrentUserModel &user,
                                                    const QVariantMap &userInformation) {
    if (user.isCashboxClosed == false || user.user.company.cashboxValidation) {
        const QString number = userInformation.value(QStringLiteral("invoiceNumber")).toString();
        if (number.isEmpty())
            return QStringLiteral("InvoiceNumber_not_found");
        return std::nullopt;
    }
    if (!user.isCashboxClosed)
        return QStringLiteral("Open cashbox first");
    return QStringLiteral("Cashbox Closed");
}

std::optional<QString> InvoiceCreationGate::refusal() {
    return refusal(locator.get<AuthBloc>()->userData().get(),
                   DatabaseService().getUserInformation());
}
