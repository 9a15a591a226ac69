/*
 * Keeps an uploaded voucher picture inside the payment's own JSON and serves it back as an image.
 * The bytes go under a key of their own while "photo" gets an address without a host; before the
 * payment is shown, the bytes are taken out and the host is put in front. The routes find the row
 * by its id and encode the kept bytes anew.
 */
#include "voucher_pictures.h"

#include "money.h"
#include "refusal.h"
#include "reply.h"
#include "routes.h"
#include "store.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace {
using Access = ApiServer::Access;
const QString paymentsTable = QStringLiteral("payments");
const QString refundsTable = QStringLiteral("refunds");
const QLatin1String kept("voucherPicture");
// This address is written into the payment, so it must stay in step with the route below, also for
// payments already stored.
const QString paymentAddress = QStringLiteral("/api/v1/pictures/vouchers/%1");
const QString refundAddress = QStringLiteral("/api/v1/pictures/refunds/%1");

// The kept picture of `row`, as PNG whatever was uploaded, so the type is always right.
Reply picture(const std::optional<QJsonObject> &row) {
    const QByteArray bytes =
        row ? QByteArray::fromBase64(row->value(kept).toString().toLatin1()) : QByteArray();
    const QImage picture = QImage::fromData(bytes);
    // No such row, a row without a picture and bytes that do not decode all end here with the same
    // answer.
    if (picture.isNull())
        throw Refusal::notFound(QStringLiteral("There is no such picture."));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return Reply{200, png, "image/png"};
}
} // namespace

namespace VoucherPictures {

void keep(QJsonObject &payment, const QString &upload, Kept kind) {
    // Set first, so that each early return leaves the payment without a picture.
    payment.insert(QStringLiteral("photo"), QJsonValue::Null);
    // Takes what precedes the first space, dropping the extension. One illegal character makes the
    // whole result empty instead of being skipped.
    const QByteArray bytes = QByteArray::fromBase64(upload.section(u' ', 0, 0).toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    // Only what decodes as a picture is kept: the address must serve an image.
    if (bytes.isEmpty() || QImage::fromData(bytes).isNull())
        return;
    payment.insert(kept, QString::fromLatin1(bytes.toBase64()));
    const QString &address = kind == Kept::Payment ? paymentAddress : refundAddress;
    // The payment must have its id by now: id 7 gives an address ending in "/7", a missing one
    // "/0".
    payment.insert(QStringLiteral("photo"),
                   address.arg(payment.value(QLatin1String("id")).toInteger()));
}

QJsonObject shown(QJsonObject payment, const QString &origin) {
    payment = StoredAmounts::paymentForWire(std::move(payment));
    payment.remove(kept);
    const QString photo = payment.value(QLatin1String("photo")).toString();
    // A null photo reads as an empty text and stays null; an address that already has its host is
    // left alone.
    if (photo.startsWith(u'/'))
        payment.insert(QStringLiteral("photo"), origin + photo);
    return payment;
}

} // namespace VoucherPictures

void addVoucherPictureRoutes(Resources r) {
    // Fetched without a token, as the client loads every picture.
    r.api.get("/pictures/vouchers/{id}", Access::Anonymous, [r](const Call &call) {
        return picture(r.store.find(paymentsTable, call.pathId()));
    });
    r.api.get("/pictures/refunds/{id}", Access::Anonymous,
              [r](const Call &call) { return picture(r.store.find(refundsTable, call.pathId())); });
}
