/*
 * Ties a painter to a PDF writer that fills a memory buffer, and gives the bytes once both are
 * done.
 */
#include "reports/pdf_file.h"

#include <QPageSize>
#include <QPdfWriter>

PdfFile::PdfFile(const QString &title, int margin) {
    _buffer.open(QIODevice::WriteOnly);
    _writer = std::make_unique<QPdfWriter>(&_buffer);
    _writer->setPageSize(QPageSize(QPageSize::A4));
    _writer->setResolution(72); // one unit is one point
    _writer->setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
    _writer->setTitle(title);
    _writer->setCreator(QStringLiteral("kelo-demo-server"));
    _painter.begin(_writer.get());
}

PdfFile::~PdfFile() {
    if (_painter.isActive())
        _painter.end();
}

QByteArray PdfFile::finished() {
    // The painter ends before its writer goes, and the buffer is read last, when the file is
    // complete.
    _painter.end();
    _writer.reset();
    return _buffer.data();
}
