#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>
#include <optional>

class QObject;
class QPrinter;
class QWidget;

// How a print ended.
enum class PrintOutcome { printed, failed, cancelled };

// Where the printers come from. Both empty (the default) means the system's;
// tests give printers that write PDF files.
struct PrinterChoice {
    // The printer of that name, or null when the system has none.
    std::function<std::unique_ptr<QPrinter>(const QString &name)> named;
    // A printer for the print dialog to set up.
    std::function<std::unique_ptr<QPrinter>()> forDialog;

    bool isSystem() const { return !named && !forDialog; }
};

// The PDF view and printing. They need Qt's PDF and printing libraries, which
// are large: the program loads them from a plugin the first time a document is
// shown or printed (PluginLoader::documents()), not at start-up. Everything
// here is declared in the header alone, so the plugin links no library of
// ours.
class DocumentTools {
public:
    virtual ~DocumentTools() = default;

    // A view of every page of `document`, one under the other, fitted to its
    // width, on `pagesBackground`.
    virtual QWidget *createViewer(const QByteArray &document, const QColor &pagesBackground,
                                  QWidget *parent) = 0;
    // Lets the viewer's document go (the view stays, empty).
    virtual void releaseDocument(QWidget *viewer) = 0;
    // Prints `document` on the next turn of the event loop: on the printer named
    // `printerName` or else through the print dialog above `dialogParent`.
    // `finished` is called once, unless `dialogParent` is gone by then; the job
    // deletes itself afterwards. Returns the job.
    virtual QObject *printLater(const QByteArray &document, const QString &printerName,
                                PrinterChoice printers, QWidget *dialogParent,
                                std::function<void(PrintOutcome)> finished) = 0;
    // The receipt roll the printer named `printerName` takes, "80mm" or "58mm"
    // (its paper at most 82 or 60 mm wide); nothing for a sheet printer or when
    // the system has no such printer.
    virtual std::optional<QString> rollPaper(const QString &printerName,
                                             PrinterChoice printers) = 0;
};

#define KELO_DOCUMENT_TOOLS_IID "com.kelo.pos.DocumentTools/1.1"
Q_DECLARE_INTERFACE(DocumentTools, KELO_DOCUMENT_TOOLS_IID)
