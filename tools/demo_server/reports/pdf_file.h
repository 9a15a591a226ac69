#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QString>

#include <memory>

class QPdfWriter;

// An A4 PDF drawn in memory, one unit a point, with `margin` points on each
// side, named `title` and made by this server: the paper of every report.
class PdfFile {
public:
    PdfFile(const QString &title, int margin);
    ~PdfFile();
    PdfFile(const PdfFile &) = delete;
    PdfFile &operator=(const PdfFile &) = delete;

    QPainter &painter() { return _painter; }
    QPdfWriter &writer() { return *_writer; }
    // The file's bytes, once everything is drawn; nothing is drawn after.
    QByteArray finished();

private:
    QBuffer _buffer;
    std::unique_ptr<QPdfWriter> _writer;
    QPainter _painter;
};
