/*
 * Hands out PDF printers through two callbacks, one by name and one for the dialog, and counts
 * each so that every print gets its own file. The callbacks keep a pointer to this object, so it
 * must outlive the PrinterChoice. They read refuseDirect and paperMm at each call, so a test may
 * change these between prints.
 */
#include "test_printers.h"

#include <QPageSize>
#include <QPrinter>

TestPrinters::TestPrinters(QString knownName)
    : _knownName(std::move(knownName)) {
}

PrinterChoice TestPrinters::printers() {
    return {
        [this](const QString &name) -> std::unique_ptr<QPrinter> {
            _askedNames.append(name);
            if (name != _knownName)
                return nullptr;
            // Counted before the file is named, so the first print is "direct-1.pdf"; a refused
            // print counts too.
            ++_direct;
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            // The folder "missing/folder" is never made, so the printer cannot open its file
            // there.
            printer->setOutputFileName(refuseDirect ? _dir.filePath("missing/folder/out.pdf")
                                                    : directFile(_direct));
            if (paperMm)
                printer->setPageSize(QPageSize(*paperMm, QPageSize::Millimeter,
                                               QStringLiteral("Roll"), QPageSize::ExactMatch));
            return printer;
        },
        [this] {
            ++_dialog;
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(dialogFile(_dialog));
            return printer;
        },
    };
}

QString TestPrinters::directFile(int print) const {
    return _dir.filePath(QStringLiteral("direct-%1.pdf").arg(print));
}

QString TestPrinters::dialogFile(int print) const {
    return _dir.filePath(QStringLiteral("dialog-%1.pdf").arg(print));
}
