#pragma once

#include "server/account/auth_repository_interface.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class CurrentUserData;
class CurrentUserModel;
class DatabaseService;
class QObject;

// Whether the user may make an invoice: the cash box is open, or the company
// invoices without one ("cashboxValidation"), and the user has an invoice
// number stored (an absent number is refused like an empty one: an invoice
// cannot be numbered without it). It holds however the invoice editor is reached: the invoice
// list's button, a client's or a product's link, or an address typed in.
//
// A credit note is gated the same way on its own number (`creditNote`).
class InvoiceCreationGate {
public:
    // Which stored number a kind of document needs, and the refusal without it.
    struct Numbering {
        QString numberKey;
        QString missingKey;
    };
    static inline const Numbering invoice{QStringLiteral("invoiceNumber"),
                                          QStringLiteral("InvoiceNumber_not_found")};
    static inline const Numbering creditNote{QStringLiteral("creditNoteNumber"),
                                             QStringLiteral("CreditNoteNumber_not_found")};

    // The translation key of the refusal, or nothing when the user may go on.
    // `storedUser` is the vault's user information, which holds the number.
    static std::optional<QString> refusal(const CurrentUserModel &user,
                                          const QVariantMap &storedUser,
                                          const Numbering &numbering = invoice);

    // Reads the current user from the server first (an editor reached by its
    // address may come before any page header has read it) and keeps it as
    // the in-memory user `user`; without an answer the in-memory user decides,
    // with the vault's user information. Calls `decided` with the refusal,
    // while `context` lives.
    static void check(QObject *context, CurrentUserData &user, const DatabaseService &vault,
                      std::function<void(std::optional<QString>)> decided,
                      const Numbering &numbering, std::shared_ptr<AuthRepositoryInterface> auth);
};
