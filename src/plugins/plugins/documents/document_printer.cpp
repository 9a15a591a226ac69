/*
 * Loads a PDF from memory and paints its pages as images on a QPrinter. print() tries the named
 * printer through printDirectly() and goes on to openDialog() when that returns false. Both draw
 * with render() and report through finish(), which lets only the first outcome out. The loaded
 * document, its buffer and the dialog's printer are members because the dialog answers after
 * print() has returned.
 */
#include "plugins/documents/document_printer.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>

namespace {
// Pages are drawn as pictures; more than this many dots per inch only makes the
// job bigger.
constexpr qreal maxRenderDpi = 300;

// The size is kept in portrait and the turn goes into the orientation: a page of 842 x 595 points
// becomes a 595 x 842 sheet in landscape.
QPageLayout sheetFor(const QSizeF &pagePoints) {
    const bool landscape = pagePoints.width() > pagePoints.height();
    const QSizeF portrait = landscape ? pagePoints.transposed() : pagePoints;
    return QPageLayout(QPageSize(portrait, QPageSize::Point),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

// A receipt: the roll's width, the page's length at that width, never turned.
QPageLayout rollSheetFor(const QSizeF &pagePoints, int rollWidthMm) {
    const qreal width = rollWidthMm * 72 / 25.4;
    // For the 80 mm roll the width is about 226.8 points, so a page of 200 x 500 points comes out
    // about 567 long. The lower bound of 1 keeps a page without width from dividing by zero.
    const qreal length = pagePoints.height() * width / qMax<qreal>(1, pagePoints.width());
    return QPageLayout(
        QPageSize(QSizeF(width, length), QPageSize::Point, QString(), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF());
}

// A printer whose paper is at most this wide takes a receipt roll.
constexpr qreal widestRollMm = 82;
constexpr qreal narrowRollMm = 60;

// A4 in landscape with 2 cm on every side.
QPageLayout dialogLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(20, 20, 20, 20),
                       QPageLayout::Millimeter);
}

// The buffer must stay alive as long as the document, which reads from it again when pages are
// rendered. A document without pages counts as not loaded.
bool load(QPdfDocument &pdf, QBuffer &buffer) {
    buffer.open(QIODevice::ReadOnly);
    pdf.load(&buffer);
    return pdf.status() == QPdfDocument::Status::Ready && pdf.pageCount() > 0;
}

DocumentPrinter::Printers systemPrinters() {
    return {
        [](const QString &name) -> std::unique_ptr<QPrinter> {
            const QPrinterInfo info = QPrinterInfo::printerInfo(name);
            // Null makes printDirectly() give up, so an empty or unknown name leads to the print
            // dialog.
            if (name.isEmpty() || info.isNull())
                return nullptr;
            return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        },
        [] { return std::make_unique<QPrinter>(QPrinter::HighResolution); },
    };
}
} // namespace

DocumentPrinter::DocumentPrinter(QByteArray document, QString printerName, Printers printers,
                                 QWidget *dialogParent)
    : _document(std::move(document))
    , _printerName(std::move(printerName))
    , _printers(printers.isSystem() ? systemPrinters() : std::move(printers))
    , _dialogParent(dialogParent) {
}

DocumentPrinter::~DocumentPrinter() {
    // The dialog holds a plain pointer to _dialogPrinter, so it has to go before the members do.
    // The QPointer is already null when the dialog deleted itself on closing.
    if (_dialog)
        delete _dialog.data();
}

void DocumentPrinter::print() {
    if (_started)
        return;
    _started = true;
    _buffer.setData(_document);
    _pdf = std::make_unique<QPdfDocument>();
    if (!load(*_pdf, _buffer)) {
        finish(Outcome::failed); // no printer could make anything of it
        return;
    }
    if (!printDirectly())
        openDialog();
}

void DocumentPrinter::printLater() {
    _deleteWhenFinished = true;
    // With this object as the context, the call is dropped if the job is destroyed before the
    // event loop turns.
    QTimer::singleShot(0, this, &DocumentPrinter::print);
}

bool DocumentPrinter::printDirectly() {
    std::unique_ptr<QPrinter> printer =
        _printers.named ? _printers.named(_printerName) : std::unique_ptr<QPrinter>();
    if (!printer)
        return false;
    printer->setFullPage(true);
    // A receipt printer cuts after each copy: one is what the customer takes.
    printer->setCopyCount(1);
    // A refusal is not reported as a failure here: returning false lets print() offer the dialog
    // instead.
    if (!render(*_pdf, *printer, true, rollWidthMm(*printer)))
        return false;
    finish(Outcome::printed);
    return true;
}

void DocumentPrinter::openDialog() {
    // A choice that gives only `named` is not filled up with the system's printers, so without
    // `forDialog` the job ends as failed.
    _dialogPrinter = _printers.forDialog ? _printers.forDialog() : nullptr;
    if (!_dialogPrinter) {
        finish(Outcome::failed);
        return;
    }
    _dialogPrinter->setPageLayout(dialogLayout());
    _dialog = new QPrintDialog(_dialogPrinter.get(), _dialogParent);
    _dialog->setAttribute(Qt::WA_DeleteOnClose);
    _dialog->setMinMax(1, _pdf->pageCount());
    connect(_dialog, &QDialog::finished, this, [this](int result) {
        if (result != QDialog::Accepted)
            finish(Outcome::cancelled);
        else
            finish(render(*_pdf, *_dialogPrinter, false) ? Outcome::printed : Outcome::failed);
    });
    // Returns at once; the outcome comes later through the connection above, which is why that is
    // made first.
    _dialog->open();
}

void DocumentPrinter::finish(Outcome outcome) {
    if (_finished)
        return;
    // Set before the signal, so that a slot asking isFinished() gets true and a nested call
    // reports nothing twice. Deletion is put off to the event loop because the calling methods are
    // still running on this object.
    _finished = true;
    Q_EMIT finished(outcome);
    if (_deleteWhenFinished)
        deleteLater();
}

std::optional<int> DocumentPrinter::rollWidthMm(const QPrinter &printer) {
    const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    // The shorter side counts as the width, so a roll described lying down, 200 x 80 mm, is still
    // taken as 80 mm wide.
    const qreal width = qMin(paper.width(), paper.height());
    if (width <= 0 || width > widestRollMm)
        return std::nullopt;
    // Paper 58 mm wide gives 58 and paper 72 mm wide gives 80; A4, at 210 mm, was turned away
    // above.
    return width <= narrowRollMm ? 58 : 80;
}

std::optional<QString> DocumentPrinter::rollPaper(const QString &printerName, Printers printers) {
    // This is static, so no constructor has replaced an empty choice by the system's printers yet.
    if (printers.isSystem())
        printers = systemPrinters();
    const std::unique_ptr<QPrinter> printer =
        printers.named ? printers.named(printerName) : std::unique_ptr<QPrinter>();
    if (!printer)
        return std::nullopt;
    if (const std::optional<int> width = rollWidthMm(*printer))
        return QStringLiteral("%1mm").arg(*width);
    return std::nullopt;
}

bool DocumentPrinter::render(QPdfDocument &document, QPrinter &printer, bool pageSizeFromDocument,
                             std::optional<int> roll) {
    const int pages = document.pageCount();
    if (pages <= 0)
        return false;
    // The pages the user chose in the print dialog, else all.
    int first = 0;
    int last = pages - 1;
    // The dialog counts pages from 1 and the document from 0. With 5 pages, a choice of 2 to 9
    // gives the indexes 1 to 4; an end before the start prints the start page alone.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = qBound(0, printer.fromPage() - 1, pages - 1);
        last = qBound(first, printer.toPage() - 1, pages - 1);
    }
    QPainter painter;
    for (int page = first; page <= last; ++page) {
        const QSizeF points = document.pagePointSize(page);
        // The layout has to be set before begin() or newPage(), because it applies to the sheet
        // started next, not to one already begun.
        if (pageSizeFromDocument)
            printer.setPageLayout(roll ? rollSheetFor(points, *roll) : sheetFor(points));
        if (page == first) {
            if (!painter.begin(&printer))
                return false;
        } else if (!printer.newPage()) {
            painter.end();
            return false;
        }
        // Painting starts at the printable area's corner, or at the sheet's in full-page mode.
        const QRect paint = printer.pageLayout().paintRectPixels(printer.resolution());
        const QRect area = printer.fullPage() ? paint : QRect(QPoint(0, 0), paint.size());
        QSizeF fitted = points;
        // A page of 600 x 800 points in an area of 3000 x 3000 pixels becomes 2250 x 3000, and the
        // target then starts 375 pixels from the left.
        fitted.scale(area.size(), Qt::KeepAspectRatio);
        const QRectF target(area.x() + (area.width() - fitted.width()) / 2,
                            area.y() + (area.height() - fitted.height()) / 2, fitted.width(),
                            fitted.height());
        const qreal dpi = printer.resolution();
        // At 600 dpi the scale is 0.5: the picture is rendered with half the pixels each way and
        // drawImage() stretches it over the target. At 300 dpi or less it is rendered at full
        // size.
        const qreal scale = dpi > maxRenderDpi ? maxRenderDpi / dpi : 1.0;
        const QImage image = document.render(page, (fitted * scale).toSize());
        if (image.isNull()) {
            painter.end();
            return false;
        }
        painter.drawImage(target, image);
    }
    return painter.end();
}
