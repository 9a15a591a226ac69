#include "resources/payments/voucher_pictures.h"

#include "http/refusal.h"
#include "http/reply.h"
#include "http/uploaded_file.h"
#include "resources/payments/payments_routes.h"
#include "resources/shared/records.h"
#include "store/money.h"
#include "store/store.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QRandomGenerator>

#include <array>

namespace {
const QString paymentsTable = QStringLiteral("payments");
const QString refundsTable = QStringLiteral("refunds");
const QLatin1String kept("voucherPicture");
const QLatin1String keyKey("voucherKey");
const QString paymentAddress = QStringLiteral("/api/v1/pictures/vouchers/%1?key=%2");
const QString refundAddress = QStringLiteral("/api/v1/pictures/refunds/%1?key=%2");

QString newKey() {
    std::array<quint32, 6> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(words.data()), sizeof(words)).toHex());
}

QString addressOf(const QJsonObject &row, const QString &table) {
    return (table == paymentsTable ? paymentAddress : refundAddress)
        .arg(StoredRow(row).id())
        .arg(row.value(keyKey).toString());
}

// The kept picture of `row` when `key` is its own, as it was uploaded: it was
// decoded once then, and only its header is read now, so a fetch costs nothing
// of its pixels. A wrong key finds nothing, as no picture would.
Reply picture(const std::optional<QJsonObject> &row, const QString &key) {
    const bool named = row && !key.isEmpty() && row->value(keyKey).toString() == key;
    const QByteArray bytes =
        named ? QByteArray::fromBase64(row->value(kept).toString().toLatin1()) : QByteArray();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (bytes.isEmpty() || format.isEmpty())
        throw Refusal::notFound(QStringLiteral("There is no such picture."));
    return Reply::bytes(bytes, "image/" + (format == "jpg" ? QByteArray("jpeg") : format));
}
} // namespace

namespace VoucherPictures {

void keep(QJsonObject &payment, const QString &upload, Kept kind) {
    payment.insert(QStringLiteral("photo"), QJsonValue::Null);
    const QByteArray bytes = QByteArray::fromBase64(upload.section(u' ', 0, 0).toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    // Only what decodes as a picture is kept: the address must serve an image.
    // One too large to decode quickly is refused before it is decoded.
    if (bytes.isEmpty())
        return;
    UploadedFile::refuseTooManyPixels(bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (QImageReader(&buffer).read().isNull())
        return;
    payment.insert(kept, QString::fromLatin1(bytes.toBase64()));
    payment.insert(keyKey, newKey());
    payment.insert(QStringLiteral("photo"),
                   addressOf(payment, kind == Kept::Payment ? paymentsTable : refundsTable));
}

void keyStored(Store &store) {
    for (const QString &table : {paymentsTable, refundsTable}) {
        for (QJsonObject row :
             store.select(QStringLiteral("SELECT body FROM %1 WHERE %2 AND NOT %3")
                              .arg(table, store.containsText().arg(QStringLiteral("body")),
                                   store.containsText().arg(QStringLiteral("body"))),
                          {store.containedText(QStringLiteral("\"voucherPicture\"")),
                           store.containedText(QStringLiteral("\"voucherKey\""))})) {
            row.insert(keyKey, newKey());
            row.insert(QStringLiteral("photo"), addressOf(row, table));
            store.replace(table, row);
        }
    }
}

QJsonObject shown(QJsonObject payment, const QString &origin) {
    payment = StoredAmounts::paymentForWire(std::move(payment));
    payment.remove(kept);
    payment.remove(keyKey);
    return Records::addressed(payment, origin);
}

} // namespace VoucherPictures

namespace payments {

// Fetched without a token, as the client loads every picture: the key stands for it.
Reply voucherPicture(const Resources &r, const Call &call) {
    return picture(r.store.find(paymentsTable, call.pathId()),
                   call.query().queryItemValue(QStringLiteral("key")));
}

Reply refundPicture(const Resources &r, const Call &call) {
    return picture(r.store.find(refundsTable, call.pathId()),
                   call.query().queryItemValue(QStringLiteral("key")));
}

} // namespace payments
