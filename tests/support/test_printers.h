#pragma once

#include "ui/shared/plugins/document_tools.h"

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Printers that write PDF files into a temporary folder, standing in for the
// system's: one named printer, and the printer that the print dialog sets up.
class TestPrinters {
public:
    explicit TestPrinters(QString knownName = QStringLiteral("Office"));

    PrinterChoice printers();

    // Where the named printer and the dialog's printer write (a new file for
    // each print: "direct-1.pdf", "dialog-1.pdf", ...).
    QString directFile(int print = 1) const;
    QString dialogFile(int print = 1) const;
    // The printer names that were asked for, in order.
    const QStringList &askedNames() const { return _askedNames; }
    int directPrints() const { return _direct; }
    int dialogPrinters() const { return _dialog; }

    // The named printer exists but cannot write its output.
    bool refuseDirect = false;
    // The paper of the named printer, in millimetres (a receipt roll: 80 by
    // 297); the system's default when not set.
    std::optional<QSizeF> paperMm;

private:
    QTemporaryDir _dir;
    QString _knownName;
    QStringList _askedNames;
    int _direct = 0;
    int _dialog = 0;
};
