/*
 * Draws the rows down the page at a running height, the first as a heading over the full width,
 * the others in fixed columns.
 */
#include "reports/report_pdf.h"

#include "reports/pdf_file.h"

#include <QFont>
#include <QPdfWriter>

QByteArray ReportPdf::print(const QString &title, const QList<ReportRow> &rows) {
    PdfFile file(title, 36);
    QPainter &painter = file.painter();
    const int pageWidth = file.writer().width();
    const int pageHeight = file.writer().height();
    // Column widths in points: 490 in all, within the 523 or so that the margins leave on A4.
    const int widths[] = {90, 150, 60, 110, 80};
    int y = 0;
    bool first = true;
    for (const ReportRow &row : rows) {
        QFont font(QStringLiteral("DejaVu Sans"), first ? 14 : 9);
        font.setBold(first);
        painter.setFont(font);
        const int height = painter.fontMetrics().height();
        // A row that would not fit whole moves to the top of a new page.
        if (y + height > pageHeight) {
            file.writer().newPage();
            y = 0;
        }
        int x = 0;
        for (int i = 0; i < row.size() && i < 5; ++i) {
            const ReportCell &cell = row.at(i);
            // Four points stay free between columns; a longer text is cut with an ellipsis.
            const int width = first ? pageWidth : widths[i] - 4;
            const Qt::Alignment alignment =
                cell.kind == ReportCell::Kind::Money ? Qt::AlignRight : Qt::AlignLeft;
            painter.drawText(QRect(x, y, width, height), int(alignment | Qt::AlignVCenter),
                             painter.fontMetrics().elidedText(cell.shown(), Qt::ElideRight, width));
            x += widths[i];
        }
        y += height + 3;
        first = false;
    }
    return file.finished();
}
