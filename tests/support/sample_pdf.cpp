/*
 * Writes small PDF documents in memory and inspects PDF files on disk. document() paints the
 * pages, and the other functions each load the file anew, so they share no state and need no
 * order. showsRedBox() recognises a page by its rendered pixels, which ties its colour test to the
 * box that document() fills.
 */
#include "sample_pdf.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>

QByteArray SamplePdf::document(int pages, QPageLayout::Orientation orientation) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter ends before the writer, and both before the bytes are returned; the PDF is
        // complete only then.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A6), orientation, QMarginsF()));
        // At 72 dots per inch one unit is one point, so the coordinates below are points.
        writer.setResolution(72);
        QPainter painter(&writer);
        for (int page = 1; page <= pages; ++page) {
            // The first page is already open when painting begins.
            if (page > 1)
                writer.newPage();
            painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 16));
            painter.drawText(QPointF(30, 60), QStringLiteral("Page %1").arg(page));
            painter.fillRect(QRectF(30, 90, 100, 40), Qt::red);
        }
    }
    return bytes;
}

int SamplePdf::pageCount(const QString &path) {
    QPdfDocument pdf;
    if (pdf.load(path) != QPdfDocument::Error::None)
        return -1;
    return pdf.pageCount();
}

QSizeF SamplePdf::pageSize(const QString &path, int page) {
    QPdfDocument pdf;
    if (pdf.load(path) != QPdfDocument::Error::None)
        return {};
    return pdf.pagePointSize(page);
}

bool SamplePdf::showsRedBox(const QString &path, int page) {
    QPdfDocument pdf;
    if (pdf.load(path) != QPdfDocument::Error::None || page >= pdf.pageCount())
        return false;
    // Half a pixel per point is enough: the box of 100 by 40 points still covers about 50 by 20
    // pixels.
    const QImage image = pdf.render(page, (pdf.pagePointSize(page) / 2).toSize());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                return true;
        }
    }
    return false;
}
