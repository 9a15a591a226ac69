#pragma once

#include <stdexcept>

// A failure of the local vault: the box file could not be written, or the
// protected credential store refused an operation. Its text names what failed,
// never a stored value.
class VaultError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
