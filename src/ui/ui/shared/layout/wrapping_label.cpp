#include "ui/shared/layout/wrapping_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QtMath>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>

namespace {
// Room for a few letters and the ellipsis, however narrow the window.
constexpr int minimumLetters = 4;
} // namespace

WrappingLabel::WrappingLabel(const QString &text, int maxLines, QWidget *parent)
    : QLabel(parent)
    , _maxLines(std::max(maxLines, 1)) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

int WrappingLabel::contentWidth(int width) const {
    const QMargins margins = contentsMargins();
    return width - margins.left() - margins.right() - 2 * margin();
}

int WrappingLabel::heightOf(int lineCount) const {
    const QMargins margins = contentsMargins();
    return std::max(lineCount, 1) * fontMetrics().lineSpacing() + margins.top() + margins.bottom() +
           2 * margin();
}

WrappingLabel::Lines WrappingLabel::layOut(const QString &whole, int width,
                                           QTextOption::WrapMode mode) const {
    Lines lines;
    QTextLayout layout(whole, font());
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.texts.size() + 1 == _maxLines) {
            // The last line takes the rest, cut where it passes the edge.
            const QString rest = whole.mid(line.textStart());
            const QString shown = fontMetrics().elidedText(rest, Qt::ElideRight, width);
            lines.cut = shown != rest;
            lines.texts << shown;
            break;
        }
        lines.texts << whole.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

WrappingLabel::Lines WrappingLabel::layOut(int width) const {
    // Line breaks of the text count as spaces: the label wraps it itself.
    const QString whole = text().simplified();
    if (whole.isEmpty())
        return {};
    if (width <= 0)
        return {{QString()}, true};
    // Lines break between words; a word too long for a line of its own is
    // broken where the line ends. When that leaves text out, breaking anywhere
    // may still show it all (a label and a long address), which counts more.
    const Lines byWords = layOut(whole, width, QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (!byWords.cut)
        return byWords;
    const Lines anywhere = layOut(whole, width, QTextOption::WrapAnywhere);
    return anywhere.cut ? byWords : anywhere;
}

QStringList WrappingLabel::shownLines() const {
    return layOut(contentWidth(width())).texts;
}

bool WrappingLabel::isCut() const {
    return layOut(contentWidth(width())).cut;
}

QSize WrappingLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    // Rounded up: a line laid out in fewer pixels than its fractional width wraps.
    const int oneLine = qCeil(QFontMetricsF(font()).horizontalAdvance(text().simplified()));
    return {oneLine + margins.left() + margins.right() + 2 * margin(), heightOf(1)};
}

QSize WrappingLabel::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int letters =
        metrics.averageCharWidth() * minimumLetters + metrics.horizontalAdvance(QChar(0x2026));
    return {std::min(letters, sizeHint().width()), heightOf(1)};
}

int WrappingLabel::heightForWidth(int width) const {
    return heightOf(int(layOut(contentWidth(width)).texts.size()));
}

void WrappingLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const int inset = margin();
    const QRect area = contentsRect().adjusted(inset, inset, -inset, -inset);
    const int step = fontMetrics().lineSpacing();
    const Qt::Alignment across = alignment() & Qt::AlignHorizontal_Mask;
    QRect row(area.left(), area.top(), area.width(), step);
    for (const QString &line : layOut(area.width()).texts) {
        style()->drawItemText(&painter, row, int(across | Qt::AlignTop), palette(), isEnabled(),
                              line, foregroundRole());
        row.translate(0, step);
    }
}

void WrappingLabel::refreshTooltip() {
    setToolTip(isCut() ? text() : QString());
}

void WrappingLabel::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    refreshTooltip();
}

// A style sheet that applies later (the theme's font size) changes the lines'
// height: the layout asks again.
void WrappingLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateGeometry();
        refreshTooltip();
    }
}
