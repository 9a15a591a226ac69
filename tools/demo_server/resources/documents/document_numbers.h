#pragma once

#include <QString>

class Store;

// The number of a new document of `table` (whose running numbers the
// database keeps, see TableShape) whose rows keep it under `key`
// ("orderNumber", "invoiceNumber"): the user's establishment and emission
// point (from the user's last number of that key) and the company's next
// running number.
QString nextDocumentNumber(const Store &store, const QString &table, const QString &key,
                           const QString &userId);
