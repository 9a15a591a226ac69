#pragma once

#include <QJsonObject>
#include <QString>

class Store;

// The pictures of payment vouchers. The client uploads a picture as its
// base64 bytes, a space and the file's extension; the server keeps them with
// the payment and answers the payment with the picture's address instead.
namespace VoucherPictures {

// Where a picture is served: a payment's of an invoice or a refund's of a credit note.
enum class Kept { Payment, Refund };

// Keeps the uploaded picture of `payment` (already stored under its id) and
// sets its "photo" to the picture's address. Anything that is not a picture
// upload leaves the payment without one.
void keep(QJsonObject &payment, const QString &upload, Kept kind = Kept::Payment);
// The stored payment as the client sees it: its amounts from whole cents, the
// picture's address made whole and the kept bytes left out.
QJsonObject shown(QJsonObject payment, const QString &origin);

} // namespace VoucherPictures
