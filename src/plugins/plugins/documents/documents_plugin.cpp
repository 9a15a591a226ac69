#include "plugins/documents/documents_plugin.h"

#include "plugins/documents/document_printer.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfView>

QWidget *DocumentsPlugin::createViewer(const QByteArray &document, const QColor &pagesBackground,
                                       QWidget *parent) {
    auto *view = new QPdfView(parent);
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
