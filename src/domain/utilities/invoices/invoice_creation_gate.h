#pragma once

#include "domain/models/auth/current_user_model.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// Whether the user may start a new invoice, from the in-memory current user
// (the state of the cash box and the company's "cashboxValidation") and the
// invoice number stored with the user information in the vault. The answer
// is nothing when the user may, else the translation key of the refusal:
//
// - the cash box is open, or the company does not make a closed one block:
//   an invoice number must be stored ("InvoiceNumber_not_found" when it is
//   empty or absent, since an invoice cannot be numbered without one);
// - the cash-box state is unknown: "Open cashbox first";
// - the cash box is closed: "Cashbox Closed".
class InvoiceCreationGate {
public:
    static std::optional<QString> refusal(const CurrentUserModel &user,
                                          const QVariantMap &userInformation);
    // The same for the registry's current user and the vault's user information.
    static std::optional<QString> refusal();
};
