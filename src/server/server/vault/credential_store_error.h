#pragma once

#include "server/vault/vault_error.h"

// A failure of the protected credential store, the system's password store: it
// is missing, locked or refused the operation. Its text names what failed,
// never a stored value.
class CredentialStoreError : public VaultError {
public:
    enum class Reason {
        Missing, // no store runs on this computer (on Linux: no secret service)
        Refused, // the store is there but locked, or the user said no
        Other,
    };

    CredentialStoreError(Reason reason, const std::string &what)
        : VaultError(what)
        , _reason(reason) {}

    Reason reason() const { return _reason; }

private:
    Reason _reason;
};
