/*
 * Fills an image of the given size with one colour and encodes it as PNG in memory.
 */
#include "sample_picture.h"

#include <QBuffer>
#include <QImage>

QByteArray samplePng(const QSize &size, const QColor &colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
