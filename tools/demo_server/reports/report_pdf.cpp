#include "reports/report_pdf.h"

#include <QBuffer>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

QByteArray ReportPdf::print(const QString &title, const QList<ReportRow> &rows) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(72); // one unit is one point
        writer.setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("kelo-demo-server"));
        QPainter painter(&writer);
        const int widths[] = {90, 150, 60, 110, 80};
        int y = 0;
        bool first = true;
        for (const ReportRow &row : rows) {
            QFont font(QStringLiteral("DejaVu Sans"), first ? 14 : 9);
            font.setBold(first);
            painter.setFont(font);
            const int height = painter.fontMetrics().height();
            if (y + height > writer.height()) {
                writer.newPage();
                y = 0;
            }
            int x = 0;
            for (int i = 0; i < row.size() && i < 5; ++i) {
                const ReportCell &cell = row.at(i);
                const int width = first ? writer.width() : widths[i] - 4;
                const Qt::Alignment alignment =
                    cell.kind == ReportCell::Kind::Money ? Qt::AlignRight : Qt::AlignLeft;
                painter.drawText(
                    QRect(x, y, width, height), int(alignment | Qt::AlignVCenter),
                    painter.fontMetrics().elidedText(cell.shown(), Qt::ElideRight, width));
                x += widths[i];
            }
            y += height + 3;
            first = false;
        }
    }
    return buffer.data();
}
