/*
 * Settles the picture fields of a product row before the row is stored. An empty upload copies the
 * fields from the stored product. Any other upload is split, decoded and checked, and the row is
 * touched only once those checks have passed. The store is only read here, so the caller still has
 * to write the row.
 */
#include "resources/catalog/product_pictures.h"

#include "contract/shared/limits.h"
#include "http/refusal.h"
#include "http/uploaded_file.h"
#include "store/store.h"

#include <QByteArray>
#include <QStringList>

namespace {
const QString productsTable = QStringLiteral("products");
const QLatin1String kept("productPicture");
const QLatin1String photo("photo");
const QString address = QStringLiteral("/api/v1/pictures/%1");

// The bytes that open a PNG, JPEG or WEBP file.
bool looksLikePicture(const QByteArray &bytes) {
    // Bytes 4 to 7 of a RIFF file hold its length, so the format name is read at offset 8.
    return bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.startsWith("\xff\xd8\xff") ||
           (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP");
}
} // namespace

namespace ProductPictures {

void keep(const Store &store, const QString &upload, qint64 id, QJsonObject &row) {
    if (upload.isEmpty()) {
        // A new product is not found here and gets a null photo and no kept bytes.
        const auto stored = store.find(productsTable, id);
        row.insert(photo, stored ? stored->value(photo) : QJsonValue::Null);
        if (stored && stored->contains(kept))
            row.insert(kept, stored->value(kept));
        return;
    }
    const QStringList parts = upload.split(u' ');
    static const QStringList extensions{QStringLiteral("png"), QStringLiteral("jpg"),
                                        QStringLiteral("jpeg"), QStringLiteral("webp")};
    // Strict decoding yields an empty array for text with a stray character, and that then fails
    // the signature check below.
    const QByteArray bytes = parts.size() == 2
                                 ? QByteArray::fromBase64(parts.first().toLatin1(),
                                                          QByteArray::AbortOnBase64DecodingErrors)
                                 : QByteArray();
    if (parts.size() != 2 || !extensions.contains(parts.last().toLower()) ||
        bytes.size() > Limits::maxPictureBytes || !looksLikePicture(bytes))
        throw Refusal::badInput(
            QStringLiteral("The picture must be a PNG, JPG, JPEG or WEBP file of at most %1 MB.")
                .arg(Limits::maxPictureBytes / (1024 * 1024)));
    UploadedFile::refuseTooManyPixels(bytes);
    row.insert(kept, QString::fromLatin1(bytes.toBase64()));
    // Product 7 gets "/api/v1/pictures/7". productPicture answers 404 while this field is empty,
    // so kept bytes alone would not be served.
    row.insert(photo, address.arg(id));
}

} // namespace ProductPictures
