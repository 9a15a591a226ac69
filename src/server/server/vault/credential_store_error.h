#pragma once

#include "server/vault/vault_error.h"

// A failure of the protected credential store, the system's password store: it
// is missing, locked or refused the operation. Its text names what failed,
// never a stored value.
class CredentialStoreError : public VaultError {
public:
    using VaultError::VaultError;
};
