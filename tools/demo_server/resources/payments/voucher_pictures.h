#pragma once

#include <QJsonObject>
#include <QString>

class Store;

// The pictures of payment vouchers (card slips, cheques, transfer receipts).
// The client uploads a picture as its base64 bytes, a space and the file's
// extension; the server keeps them with the payment and answers the payment
// with the picture's address instead. The program loads pictures without a
// token, so each address carries a random key of its own: only who was given
// the payment (a signed-in user with the right to see it) can name it.
namespace VoucherPictures {

// Where a picture is served: a payment's of an invoice or a refund's of a credit note.
enum class Kept { Payment, Refund };

// Keeps the uploaded picture of `payment` (about to be stored under its id)
// and sets its "photo" to the picture's address. Anything that is not a
// picture upload leaves the payment without one; a picture of more than
// Limits::maxPicturePixels pixels is refused (422).
void keep(QJsonObject &payment, const QString &upload, Kept kind = Kept::Payment);
// Gives a key to the stored pictures kept before pictures had keys.
void keyStored(Store &store);
// The stored payment as the client sees it: its amounts from whole cents, the
// picture's address made whole and the kept bytes left out.
QJsonObject shown(QJsonObject payment, const QString &origin);

} // namespace VoucherPictures
