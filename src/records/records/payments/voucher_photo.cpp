/*
 * Holds the picked voucher picture and its upload text while the file is read elsewhere: begin()
 * starts a pick and finish() delivers its bytes.
 */
#include "records/payments/voucher_photo.h"

#include <QFileInfo>

QString VoucherPhoto::photoText(const QByteArray &bytes, const QString &fileName) {
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype point = name.lastIndexOf(u'.');
    // "scan.tar.gz" gives "gz", and "scan" gives "scan".
    const QString extension = point < 0 ? name : name.mid(point + 1);
    return QString::fromLatin1(bytes.toBase64()) + u' ' + extension;
}

int VoucherPhoto::begin(const QString &path) {
    _path = path;
    _text.clear();
    _reading = true;
    return ++_pick;
}

bool VoucherPhoto::finish(int pick, const std::optional<QByteArray> &bytes) {
    // After two picks numbered 1 and 2, a late finish(1) stops here and leaves the state of pick 2
    // alone.
    if (pick != _pick)
        return false;
    _reading = false;
    if (bytes)
        _text = photoText(*bytes, _path);
    else
        _path.clear();
    return true;
}
