#pragma once

#include <QString>

// The words users read for the few server values the program knows: payment
// types ("Cash", "WireTransfer", "Check", "CreditCard") and document states
// ("Created", "Active", "Completed", "Invalidated", "Cancelled"). A known value
// is shown translated; any other is shown as the server wrote it, never looked
// up, so a value that happens to be a translation key is not mistaken for one.
// Only the shown text changes: requests and comparisons keep the value itself.
class ServerValueText {
public:
    static QString paymentType(const QString &value);
    static QString state(const QString &value);
};
