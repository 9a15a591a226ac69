#pragma once

#include "ui/shared/plugins/document_tools.h"

#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QPrintDialog>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPdfDocument;
class QPrinter;
class QWidget;

// Prints a PDF document: straight to the printer named in the user's settings
// and, when the system has no such printer or it refuses the job, through the
// print dialog set to A4 landscape with 2 cm margins. The outcome is reported
// once, through finished(); the object deletes itself afterwards when it was
// started with printLater().
class DocumentPrinter : public QObject {
    Q_OBJECT
public:
    using Outcome = PrintOutcome;
    // Where the printers come from; tests give printers that write PDF files.
    using Printers = PrinterChoice;

    // `dialogParent` is the view above which the print dialog opens. Printers
    // left empty are the system's.
    DocumentPrinter(QByteArray document, QString printerName, Printers printers,
                    QWidget *dialogParent);
    ~DocumentPrinter() override;

    // Starts printing, once; the direct print is done when this returns, the
    // dialog may still be open.
    void print();
    // Starts printing on the next turn of the event loop, without anyone waiting
    // for it, and deletes the printer once it has finished.
    void printLater();

    QPrintDialog *dialog() const { return _dialog; }
    bool isFinished() const { return _finished; }

    // Draws every page of `document` on `printer`, each page scaled to fit the
    // printable area and centred. With `pageSizeFromDocument` each sheet takes
    // the size of its page, so the document is printed as it is. False when the
    // document cannot be read or the printer refuses.
    // On a receipt roll `roll` millimetres wide, each sheet is as wide as the roll
    // and as long as the page scaled to it.
    static bool render(QPdfDocument &document, QPrinter &printer, bool pageSizeFromDocument,
                       std::optional<int> roll = std::nullopt);

    // The width of the receipt roll `printer` takes; nothing for a sheet printer.
    static std::optional<int> rollWidthMm(const QPrinter &printer);
    // The roll of the printer named `printerName`: "80mm", "58mm" or nothing.
    static std::optional<QString> rollPaper(const QString &printerName, Printers printers);

Q_SIGNALS:
    void finished(DocumentPrinter::Outcome outcome);

private:
    // True when the named printer took the whole document.
    bool printDirectly();
    void openDialog();
    void finish(Outcome outcome);

    QByteArray _document;
    QBuffer _buffer;
    std::unique_ptr<QPdfDocument> _pdf;
    QString _printerName;
    Printers _printers;
    QPointer<QWidget> _dialogParent;
    std::unique_ptr<QPrinter> _dialogPrinter;
    QPointer<QPrintDialog> _dialog;
    bool _started = false;
    bool _deleteWhenFinished = false;
    bool _finished = false;
};
