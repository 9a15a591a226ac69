/*
 * Serves a byte array held in memory as a read-only device.
 */
#include "server/network/single_send_body.h"

#include <algorithm>
#include <cstring>

SingleSendBody::SingleSendBody(QByteArray data, QObject *parent)
    : QIODevice(parent)
    , _data(std::move(data)) {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 SingleSendBody::readData(char *data, qint64 maxSize) {
    // QIODevice moves pos() on after each read: with 10 bytes and pos() at 8, a request for 4
    // copies 2.
    const qint64 count = std::min(maxSize, qint64(_data.size()) - pos());
    if (count <= 0)
        return 0;
    std::memcpy(data, _data.constData() + pos(), size_t(count));
    return count;
}

qint64 SingleSendBody::writeData(const char *, qint64) {
    return -1;
}
