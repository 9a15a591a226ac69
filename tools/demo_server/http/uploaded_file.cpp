/*
 * Checks an upload before it is used. Its base64 text becomes bytes within a limit, its opening
 * bytes are compared with the extension, and its pixel count is read from the header alone. A
 * failed decoding or an excess of bytes or pixels throws a Refusal, while isPicture only answers.
 */
#include "http/uploaded_file.h"

#include "contract/shared/limits.h"
#include "http/refusal.h"

#include <QBuffer>
#include <QImageReader>

namespace UploadedFile {

QByteArray decoded(const QString &base64, const char *key, qint64 limit, const QString &tooLarge) {
    // Without this option Qt skips invalid characters instead of failing. The limit below counts
    // decoded bytes, not the text, which is a third longer.
    const auto decoding =
        QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoding)
        throw Refusal::badInput(QStringLiteral("%1 is not base64.").arg(QLatin1String(key)));
    if (decoding.decoded.size() > limit)
        throw Refusal::badInput(tooLarge);
    return decoding.decoded;
}

bool isPicture(const QByteArray &bytes, const QString &extension) {
    if (extension == QLatin1String("png"))
        return bytes.startsWith("\x89PNG\r\n\x1a\n");
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        return bytes.startsWith("\xff\xd8\xff");
    // RIFF holds other formats too; bytes 8 to 11, after the length, tell which.
    if (extension == QLatin1String("webp"))
        return bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP";
    return false;
}

QString contentType(const QString &extension) {
    if (extension == QLatin1String("png"))
        return QStringLiteral("image/png");
    if (extension == QLatin1String("webp"))
        return QStringLiteral("image/webp");
    // Anything else counts as JPEG, so the extension must have been checked before.
    return QStringLiteral("image/jpeg");
}

qint64 pixels(const QByteArray &bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QSize size = QImageReader(&buffer).size();
    // Widened before multiplying: 65,535 by 65,535 is 4,294,836,225, too much for an int.
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}

void refuseTooManyPixels(const QByteArray &bytes) {
    if (pixels(bytes) > Limits::maxPicturePixels)
        throw Refusal::badInput(QStringLiteral("The picture has more than %1 million pixels.")
                                    .arg(Limits::maxPicturePixels / 1'000'000));
}

} // namespace UploadedFile
