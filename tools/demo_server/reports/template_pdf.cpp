/*
 * Turns filled HTML into PDF bytes in memory. Layout and writer both work at 96 pixels per inch,
 * so a length measured in the document fits the page unchanged. The text is laid out before the
 * page size is set, because a roll's length comes from its content, and painting starts only after
 * both. Each page draws the same document again, shifted and clipped to its own band.
 */
#include "reports/template_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace {
constexpr int dotsPerInch = 96;

qreal pixels(qreal millimetres) {
    return millimetres / 25.4 * dotsPerInch;
}
qreal millimetres(qreal pixels) {
    return pixels / dotsPerInch * 25.4;
}

// A document that loads no file and asks no server: the pictures it shows are
// the ones written into the template as "data:" addresses. Any other picture
// is an empty one (given nothing, the text engine would read the file named).
class SealedDocument : public QTextDocument {
protected:
    QVariant loadResource(int type, const QUrl &name) override {
        if (type != QTextDocument::ImageResource)
            return QByteArray();
        QImage nothing(1, 1, QImage::Format_ARGB32);
        nothing.fill(Qt::transparent);
        if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) != 0)
            return nothing;
        const QByteArray address = name.toEncoded();
        const qsizetype comma = address.indexOf(',');
        if (comma < 0)
            return nothing;
        const QByteArray header = address.left(comma);
        const QByteArray data = address.mid(comma + 1);
        // Percent codes are decoded before the base64, because fromBase64 skips characters it does
        // not know: "%2B", a plus sign, would be read as the letters "2B".
        const QByteArray bytes = header.endsWith(";base64")
                                     ? QByteArray::fromBase64(QByteArray::fromPercentEncoding(data))
                                     : QByteArray::fromPercentEncoding(data);
        const QImage image = QImage::fromData(bytes);
        return image.isNull() ? nothing : image;
    }
};
} // namespace

QByteArray TemplatePdf::render(const QString &html, const TemplatePaper &paper,
                               const QString &title, const std::function<bool()> &giveUp) {
    const auto stop = [&giveUp] { return giveUp && giveUp(); };
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(dotsPerInch);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("kelo-demo-server"));
        // The white border comes from the document's own margin, set below; a page margin here
        // would add to it.
        writer.setPageMargins(QMarginsF(), QPageLayout::Millimeter);

        SealedDocument document;
        document.setUseDesignMetrics(true);
        document.documentLayout()->setPaintDevice(&writer);
        document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), paper.isRoll() ? 8 : 10));
        document.setDocumentMargin(pixels(paper.isRoll() ? rollMarginMm : a4MarginMm));
        document.setHtml(html);
        if (stop())
            return {};

        QSizeF pageMm = paper.isRoll() ? QSizeF(paper.widthMm, longestRollMm) : QSizeF(210, 297);
        int pages = 1;
        if (paper.isRoll()) {
            // The roll is cut where the content ends.
            document.setTextWidth(pixels(pageMm.width()));
            // Content 1200 pixels high is 317.5 mm, which makes a page of 318 mm: the spare half
            // millimetre keeps rounding from cutting the end.
            const qreal length = millimetres(document.size().height()) + 0.5;
            if (length <= longestRollMm)
                pageMm.setHeight(length);
        }
        const QSizeF pagePixels(pixels(pageMm.width()), pixels(pageMm.height()));
        // A shorter roll gets no page size, so its text stays unbroken on one page. A longer one
        // still has the full `longestRollMm` here and is split into pages as A4 is.
        if (!paper.isRoll() || pageMm.height() >= longestRollMm) {
            document.setPageSize(pagePixels);
            pages = document.pageCount();
        }
        // Set before the painter starts, or the first page would not have this size. ExactMatch
        // keeps a roll from being taken for a standard size close to its own.
        writer.setPageSize(paper.isRoll() ? QPageSize(pageMm, QPageSize::Millimeter, QString(),
                                                      QPageSize::ExactMatch)
                                          : QPageSize(QPageSize::A4));

        if (stop())
            return {};
        QPainter painter(&writer);
        for (int page = 0; page < pages; ++page) {
            if (stop())
                return {};
            if (page > 0)
                writer.newPage();
            const QRectF shown(0, page * pagePixels.height(), pagePixels.width(),
                               pagePixels.height());
            painter.save();
            // The second A4 sheet starts about 1122.5 pixels down the document, so the drawing
            // moves up by that much. The clip follows the move and is therefore in document
            // coordinates.
            painter.translate(0, -shown.top());
            painter.setClipRect(shown);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = shown;
            context.palette.setColor(QPalette::Text, Qt::black);
            document.documentLayout()->draw(&painter, context);
            painter.restore();
        }
        painter.end();
    }
    return buffer.data();
}
