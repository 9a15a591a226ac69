/*
 * Offers the PDF viewer and print jobs as one QObject plugin that keeps no state of its own.
 * releaseDocument() takes the widget createViewer() returned, while printLater() and rollPaper()
 * hand their work to DocumentPrinter.
 */
#pragma once

#include "ui/shared/plugins/document_tools.h"

#include <QObject>

// The PDF view and printing, loaded by the program on first use.
class DocumentsPlugin : public QObject, public DocumentTools {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.kelo.pos.DocumentTools/1.1")
    Q_INTERFACES(DocumentTools)
public:
    QWidget *createViewer(const QByteArray &document, const QColor &pagesBackground,
                          QWidget *parent) override;
    void releaseDocument(QWidget *viewer) override;
    QObject *printLater(const QByteArray &document, const QString &printerName,
                        PrinterChoice printers, QWidget *dialogParent,
                        std::function<void(PrintOutcome)> finished) override;
    std::optional<QString> rollPaper(const QString &printerName, PrinterChoice printers) override;
};
