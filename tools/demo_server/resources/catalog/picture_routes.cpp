// The product pictures of the sample shop, drawn on request: a PNG of the
// product's initials on a colour of its family, so the picture mosaic has
// something to show without files to ship. Pictures are fetched without a
// token, as the client loads them.
#include "http/refusal.h"
#include "http/reply.h"
#include "resources/catalog/catalog_routes.h"
#include "store/rows/product_row.h"
#include "store/store.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace {

constexpr int width = 240;
constexpr int height = 160;

QString initials(const QString &name) {
    QString letters;
    for (const QString &word : name.split(u' ', Qt::SkipEmptyParts)) {
        if (word.size() > 2 && letters.size() < 2)
            letters.append(word.front().toUpper());
    }
    return letters.isEmpty() ? name.left(1).toUpper() : letters;
}

QByteArray picture(const ProductRow &product) {
    const int family = int(product.familyId());
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor::fromHsv((family * 67 + 20) % 360, 110, 225));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(width / 2, height / 2), 56, 56);
    QFont font;
    font.setPixelSize(44);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(image.rect(), Qt::AlignCenter, initials(product.name()));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QByteArray mimeType(const QByteArray &bytes) {
    if (bytes.startsWith("\x89PNG"))
        return "image/png";
    if (bytes.startsWith("RIFF"))
        return "image/webp";
    return "image/jpeg";
}
} // namespace

namespace catalog {

Reply productPicture(const Resources &r, const Call &call) {
    const auto found = r.store.find(QStringLiteral("products"), call.pathId());
    const ProductRow product = found.value_or(QJsonObject());
    if (product.photo().isEmpty())
        throw Refusal::notFound(QStringLiteral("There is no such picture."));
    // A picture uploaded with the product, as it came; else the drawn one.
    const QByteArray kept = QByteArray::fromBase64(product.keptPicture().toLatin1());
    if (!kept.isEmpty())
        return Reply::bytes(kept, mimeType(kept));
    return Reply::bytes(picture(product), "image/png");
}

} // namespace catalog
