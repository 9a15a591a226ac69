#include "plugins/documents/documents_plugin.h"

#include "plugins/documents/document_printer.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfPageRenderer>
#include <QPdfView>
#include <QScreen>

namespace {
// Pages fill the view's width, except a receipt's: a roll stretched across a
// wide window would be read a few words at a time, so it is shown at most at
// one and a half times its size.
class DocumentView : public QPdfView {
public:
    static constexpr qreal widestRollPoints = 100 * 72 / 25.4; // 100 mm
    static constexpr qreal largestRollZoom = 1.5;

    using QPdfView::QPdfView;
    ~DocumentView() override {
        // Qt 6.4's page renderer stops its rendering thread when it goes but
        // never deletes it (some 200 bytes left behind each document shown);
        // made single-threaded, it deletes the thread itself.
        for (QPdfPageRenderer *renderer : findChildren<QPdfPageRenderer *>())
            renderer->setRenderMode(QPdfPageRenderer::RenderMode::SingleThreaded);
    }

protected:
    void resizeEvent(QResizeEvent *event) override {
        QPdfView::resizeEvent(event);
        fitRolls();
    }

private:
    void fitRolls() {
        QPdfDocument *pdf = document();
        const qreal pagePoints = pdf && pdf->pageCount() > 0 ? pdf->pagePointSize(0).width() : 0;
        if (pagePoints <= 0 || pagePoints > widestRollPoints) {
            setZoomMode(ZoomMode::FitToWidth);
            return;
        }
        const qreal perPoint = (screen() ? screen()->logicalDotsPerInch() : 96) / 72;
        const qreal room =
            viewport()->width() - documentMargins().left() - documentMargins().right();
        setZoomMode(ZoomMode::Custom);
        setZoomFactor(qBound<qreal>(0.1, room / (pagePoints * perPoint), largestRollZoom));
    }
};
} // namespace

QWidget *DocumentsPlugin::createViewer(const QByteArray &document, const QColor &pagesBackground,
                                       QWidget *parent) {
    auto *view = new DocumentView(parent);
    // The document reads its pages from the buffer for as long as it lives.
    auto *pdf = new QPdfDocument(view);
    auto *buffer = new QBuffer(pdf);
    buffer->setData(document);
    buffer->open(QIODevice::ReadOnly);
    pdf->load(buffer);

    view->setPageMode(QPdfView::PageMode::MultiPage);
    view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    view->setFrameShape(QFrame::NoFrame);
    view->setDocument(pdf);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Dark, pagesBackground);
    palette.setColor(QPalette::Window, pagesBackground);
    palette.setColor(QPalette::Base, pagesBackground);
    view->setPalette(palette);
    view->viewport()->setAutoFillBackground(true);
    view->viewport()->setPalette(palette);
    return view;
}

void DocumentsPlugin::releaseDocument(QWidget *viewer) {
    auto *view = qobject_cast<QPdfView *>(viewer);
    if (!view)
        return;
    QPdfDocument *pdf = view->document();
    view->setDocument(nullptr);
    delete pdf;
}

QObject *DocumentsPlugin::printLater(const QByteArray &document, const QString &printerName,
                                     PrinterChoice printers, QWidget *dialogParent,
                                     std::function<void(PrintOutcome)> finished) {
    auto *printer = new DocumentPrinter(document, printerName, std::move(printers), dialogParent);
    // Nobody hears of a print whose view has gone.
    QObject *receiver = dialogParent ? static_cast<QObject *>(dialogParent) : printer;
    connect(printer, &DocumentPrinter::finished, receiver, std::move(finished));
    printer->printLater();
    return printer;
}

std::optional<QString> DocumentsPlugin::rollPaper(const QString &printerName,
                                                  PrinterChoice printers) {
    return DocumentPrinter::rollPaper(printerName, std::move(printers));
}
