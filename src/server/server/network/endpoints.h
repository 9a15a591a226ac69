#pragma once

#include "contract/api_operation.h"

#include <QString>

// The absolute URL of every server operation. All of them hang off one base
// address, that of the account handed to the request pipeline (its vault's
// "customApiUrl" when one is stored, else the built-in default of
// ServerSettings), followed by "/api/v1". Every reading joins the address
// stored at that moment, so each request goes to the server the vault names now. A stored address
// is used as typed (a trailing "/" stays). Identifiers and list queries are appended by
// apiCall(), never here.
class Endpoints {
public:
    static QString base();
    // The operation's path under base(), without a last "/{id}".
    static QString url(const ApiOperation &operation);
    // The same under another server's address (one typed and not stored yet).
    static QString url(const QString &address, const ApiOperation &operation);
};
