#pragma once

#include <QByteArray>
#include <QString>

// The files the client uploads: pictures and certificates, as base64 text.
namespace UploadedFile {

// Pictures are kept up to this size.
constexpr qint64 pictureLimit = 2 * 1024 * 1024;

// The bytes of the field `key`'s `base64`; refused (422) when it is not base64,
// or with `tooLarge` when its bytes are over `limit`.
QByteArray decoded(const QString &base64, const char *key, qint64 limit, const QString &tooLarge);
// Whether `bytes` are a PNG, JPEG or WEBP picture of that `extension` (lower case).
bool isPicture(const QByteArray &bytes, const QString &extension);
QString contentType(const QString &extension);
// The pixels of a picture as its header gives them (not decoded); 0 when it
// cannot be read.
qint64 pixels(const QByteArray &bytes);
// Refuses (422) a picture of more than Limits::maxPicturePixels pixels, which
// every till would have to decode; one whose header cannot be read passes, as
// the server does not decode it.
void refuseTooManyPixels(const QByteArray &bytes);

} // namespace UploadedFile
