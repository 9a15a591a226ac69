#pragma once

#include <QJsonObject>
#include <QString>

class Store;

// The pictures of products. The client uploads a picture as its base64 bytes,
// a space and the file's extension; the server keeps the bytes with the product
// and answers the product with the picture's address, where it serves them.
namespace ProductPictures {

// Gives `row` (the product `id` about to be stored) the picture of `upload`:
// an empty upload keeps the product's stored picture (none for a new one);
// anything but a PNG, JPG, JPEG or WEBP picture of at most
// Limits::maxPictureBytes is refused (422).
void keep(const Store &store, const QString &upload, qint64 id, QJsonObject &row);

} // namespace ProductPictures
