#pragma once

#include <QString>
#include <QStringList>

class Fields;

// The ways a payment or a refund is made, as the program sends them; the
// drawer counts each under its own.
namespace PaymentTypes {

const QString cash = QStringLiteral("Cash");
const QStringList all{cash, QStringLiteral("Check"), QStringLiteral("CreditCard"),
                      QStringLiteral("WireTransfer")};

// The "paymentType" of a payment or refund; any other than the four is refused (422).
QString of(const Fields &body);

} // namespace PaymentTypes
