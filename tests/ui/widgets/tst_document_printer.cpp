/*
 * Checks two halves of printing a document: the file name made for it, and its way to paper. Names
 * go through DocumentFileName, which must yield a single harmless-looking component inside the
 * given folder. Print jobs go through DocumentPrinter with the printers of TestPrinters, which
 * write to files that SamplePdf then reads back. A job goes straight to the named printer or falls
 * back to a dialog, and it reports its end through the finished signal, which the tests record
 * with a spy.
 */
#include "plugins/documents/document_printer.h"
#include "ui/documents/document_file_name.h"

#include "sample_pdf.h"
#include "test_printers.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// QSignalSpy keeps signal arguments as QVariant, so Outcome has to be a metatype for outcomeOf to
// read it back.
Q_DECLARE_METATYPE(DocumentPrinter::Outcome)

namespace {
// Reads the first argument of the first emission. The spy must not be empty, which is why callers
// compare its size first.
DocumentPrinter::Outcome outcomeOf(const QSignalSpy &spy) {
    return spy.first().first().value<DocumentPrinter::Outcome>();
}
} // namespace

class TestDocumentPrinter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<DocumentPrinter::Outcome>(); }

    void safeNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("document number") << "INV-001-002-000000123"
                                         << "INV-001-002-000000123";
        QTest::newRow("blanks and accents") << "Nota de crédito 12"
                                            << "Nota de crédito 12";
        // The expected text follows from the rules of the other rows: separators become
        // underscores, giving ".._.._etc_passwd"; each run of dots shrinks to one, giving
        // "._._etc_passwd"; the leading dot goes.
        QTest::newRow("climbing out") << "../../etc/passwd"
                                      << "_._etc_passwd";
        QTest::newRow("windows path") << "..\\..\\Windows\\win.ini"
                                      << "_._Windows_win.ini";
        QTest::newRow("absolute") << "/tmp/x"
                                  << "_tmp_x";
        // On Windows a name after a drive letter and colon is resolved on that drive, so the colon
        // can't stay.
        QTest::newRow("drive") << "C:evil"
                               << "C_evil";
        QTest::newRow("reserved characters") << "a<b>c\"d|e?f*g"
                                             << "a_b_c_d_e_f_g";
        QTest::newRow("control characters") << "a\nb\tc\x01"
                                            << "a_b_c_";
        QTest::newRow("dot runs") << "a...b....pdf"
                                  << "a.b.pdf";
        // Nothing is left once the dots are dropped, so the fallback name takes over, as it does
        // for empty and blank names.
        QTest::newRow("only dots") << ".."
                                   << "document";
        QTest::newRow("hidden") << ".profile"
                                << "profile";
        QTest::newRow("trailing dots and blanks") << "name. . "
                                                  << "name";
        // Windows reserves such names for devices even with an extension and in any case. The
        // prefix is added only on a whole match of the base name, so CONSOLE stays as it is.
        QTest::newRow("device name") << "CON"
                                     << "_CON";
        QTest::newRow("device name, any case and extension") << "lpt1.txt"
                                                             << "_lpt1.txt";
        QTest::newRow("like a device name") << "CONSOLE"
                                            << "CONSOLE";
        QTest::newRow("empty") << ""
                               << "document";
        QTest::newRow("blank") << "   "
                               << "document";
        // Names are cut to 150 characters, which leaves room for the folder and extension within
        // usual path limits.
        QTest::newRow("long") << QString(400, 'x') << QString(150, 'x');
    }
    void safeNames() {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(DocumentFileName::safeName(name), safe);
    }

    void aHostileNameStaysInTheFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << "../outside";
        QTest::newRow("deep") << "../../../../../../tmp/outside";
        // No real separator here: the percent signs must not be decoded into one later in
        // targetPath.
        QTest::newRow("encoded as separators") << "..%2F..%2Foutside";
        QTest::newRow("backslashes") << "..\\..\\outside";
        QTest::newRow("absolute") << "/etc/cron.d/job";
    }
    void aHostileNameStaysInTheFolder() {
        QFETCH(QString, name);
        QTemporaryDir root;
        const QString folder = root.filePath("Downloads");
        const std::optional<QString> path = DocumentFileName::targetPath(folder, name);
        QVERIFY(path);
        // absolutePath is the directory without the file name, with ".." resolved, so a name that
        // climbed out would give another directory. Neither the folder nor the file has to exist
        // for this.
        QCOMPARE(QFileInfo(*path).absolutePath(), QDir(folder).absolutePath());
        QVERIFY(path->endsWith(".pdf"));
    }

    // An empty folder gives no path at all, rather than a relative one that would depend on the
    // current directory.
    void noFolderNoTarget() { QVERIFY(!DocumentFileName::targetPath({}, "INV-1")); }

    void printsStraightToTheNamedPrinter_data() {
        QTest::addColumn<int>("orientation");
        QTest::newRow("portrait") << int(QPageLayout::Portrait);
        QTest::newRow("landscape") << int(QPageLayout::Landscape);
    }
    void printsStraightToTheNamedPrinter() {
        QFETCH(int, orientation);
        TestPrinters printers;
        const QByteArray document = SamplePdf::document(3, QPageLayout::Orientation(orientation));
        DocumentPrinter printer(document, "Office", printers.printers(), nullptr);
        QSignalSpy finished(&printer, &DocumentPrinter::finished);
        printer.print();
        // No event loop runs between print() and this check, so a direct print has to finish
        // before print() returns.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(outcomeOf(finished), DocumentPrinter::Outcome::printed);
        QVERIFY(!printer.dialog());
        QCOMPARE(printers.askedNames(), QStringList{"Office"});
        QCOMPARE(SamplePdf::pageCount(printers.directFile()), 3);
        // Page indexes start at 0, so 2 is the last of the three pages.
        QVERIFY(SamplePdf::showsRedBox(printers.directFile(), 2));
        // The dialog's printer must have been left alone: -1 stands in place of a page count.
        QCOMPARE(SamplePdf::pageCount(printers.dialogFile()), -1);
        // Each sheet takes its page's size: the document is printed as it is.
        const QSizeF printed = SamplePdf::pageSize(printers.directFile(), 0);
        // A6 is about 298 x 420 points, so a landscape sheet is expected as 420 x 298. The
        // tolerance of 2 points absorbs rounding between units.
        const QSizeF a6 = QPageSize(QPageSize::A6).size(QPageSize::Point);
        const QSizeF expected = orientation == QPageLayout::Landscape ? a6.transposed() : a6;
        QVERIFY2(qAbs(printed.width() - expected.width()) < 2 &&
                     qAbs(printed.height() - expected.height()) < 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(printed.width()).arg(printed.height())));
    }

    // No printer of that name, or one that refuses: the print dialog opens, set
    // to A4 landscape with 2 cm margins, and prints what the user confirms.
    void fallsBackToThePrintDialog_data() {
        QTest::addColumn<QString>("printerName");
        QTest::addColumn<bool>("refuse");
        // "Office" is the name the test printers know. The first two rows fail to find a printer,
        // while the last finds it and is turned down.
        QTest::newRow("unknown printer") << "Kitchen" << false;
        QTest::newRow("no printer set") << "" << false;
        QTest::newRow("printer refuses") << "Office" << true;
    }
    void fallsBackToThePrintDialog() {
        QFETCH(QString, printerName);
        QFETCH(bool, refuse);
        TestPrinters printers;
        printers.refuseDirect = refuse;
        // Declared before the printer so that it is destroyed after it.
        QWidget parent;
        DocumentPrinter printer(SamplePdf::document(2), printerName, printers.printers(), &parent);
        QSignalSpy finished(&printer, &DocumentPrinter::finished);
        printer.print();
        // print() returns with the dialog still open instead of blocking in it; otherwise the test
        // could never reach accept().
        QVERIFY(finished.isEmpty()); // waiting for the user
        QPrintDialog *dialog = printer.dialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->isModal());
        const QPageLayout layout = dialog->printer()->pageLayout();
        QCOMPARE(layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(layout.orientation(), QPageLayout::Landscape);
        QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20)); // 2 cm
        // A4 is 595 x 842 points upright, so the sides are swapped for landscape.
        QCOMPARE(layout.fullRect(QPageLayout::Point).size(), QSizeF(842, 595));

        dialog->accept();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(outcomeOf(finished), DocumentPrinter::Outcome::printed);
        QCOMPARE(SamplePdf::pageCount(printers.dialogFile()), 2);
        QVERIFY(SamplePdf::showsRedBox(printers.dialogFile(), 0));
        QVERIFY(SamplePdf::showsRedBox(printers.dialogFile(), 1));
    }

    // The print dialog offers the document's pages; the range chosen there is
    // what is printed.
    void thePagesChosenArePrinted_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("printed");
        // A from of 0 means that no range is set on the target, which leaves a QPrinter at its
        // default of all pages.
        QTest::newRow("all") << 0 << 0 << 5;
        QTest::newRow("two to three") << 2 << 3 << 2;
        QTest::newRow("last only") << 5 << 5 << 1;
        // The range is cut to the document: 4 to 9 of five pages prints pages 4 and 5.
        QTest::newRow("past the end") << 4 << 9 << 2;
    }
    void thePagesChosenArePrinted() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, printed);
        TestPrinters printers;
        const QByteArray bytes = SamplePdf::document(5);
        // The unknown name only serves to bring up the dialog and read its page limits. The range
        // itself is tested by calling render on a separate printer, without confirming this
        // dialog.
        DocumentPrinter dialogOwner(bytes, "Kitchen", printers.printers(), nullptr);
        dialogOwner.print();
        QVERIFY(dialogOwner.dialog());
        QCOMPARE(dialogOwner.dialog()->minPage(), 1);
        QCOMPARE(dialogOwner.dialog()->maxPage(), 5);

        QTemporaryDir dir;
        QPrinter target(QPrinter::HighResolution);
        target.setOutputFormat(QPrinter::PdfFormat);
        target.setOutputFileName(dir.filePath("range.pdf"));
        if (from > 0) {
            target.setPrintRange(QPrinter::PageRange);
            target.setFromTo(from, to);
        }
        // The document reads from this device, so the buffer is opened before load and declared
        // before pdf to outlive it.
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QPdfDocument pdf;
        pdf.load(&buffer);
        QVERIFY(DocumentPrinter::render(pdf, target, false));
        // The file is read while target still exists, so render must have ended its painting by
        // the time it returns.
        QCOMPARE(SamplePdf::pageCount(dir.filePath("range.pdf")), printed);
    }

    void aCancelledDialogIsReported() {
        TestPrinters printers;
        DocumentPrinter printer(SamplePdf::document(1), "Kitchen", printers.printers(), nullptr);
        QSignalSpy finished(&printer, &DocumentPrinter::finished);
        printer.print();
        QVERIFY(printer.dialog());
        printer.dialog()->reject();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(outcomeOf(finished), DocumentPrinter::Outcome::cancelled);
        // Cancelling must not leave even an empty output file.
        QVERIFY(!QFileInfo::exists(printers.dialogFile()));
    }

    void anUnreadableDocumentFails_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a PDF") << QByteArray("<html>error</html>");
        // The first 200 bytes keep the PDF header but lose the end of the file, where a reader
        // looks for the cross-reference data.
        QTest::newRow("cut short") << SamplePdf::document(2).left(200);
    }
    void anUnreadableDocumentFails() {
        QFETCH(QByteArray, document);
        TestPrinters printers;
        DocumentPrinter printer(document, "Office", printers.printers(), nullptr);
        QSignalSpy finished(&printer, &DocumentPrinter::finished);
        printer.print();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(outcomeOf(finished), DocumentPrinter::Outcome::failed);
        QVERIFY(!printer.dialog()); // nothing for the user to choose
        // The printer is a known one, so a count of 0 shows that the document is rejected before
        // any job starts.
        QCOMPARE(printers.directPrints(), 0);
    }

    void printLaterRunsOnceAndCleansUp() {
        TestPrinters printers;
        // Made on the heap without a parent because it deletes itself after printing; the QPointer
        // lets the test see that happen.
        QPointer<DocumentPrinter> printer =
            new DocumentPrinter(SamplePdf::document(1), "Office", printers.printers(), nullptr);
        QSignalSpy finished(printer.data(), &DocumentPrinter::finished);
        printer->printLater();
        QVERIFY(finished.isEmpty()); // not yet: the caller goes on first
        // The waiting macros run the event loop, which both the delayed print and the deletion
        // need.
        QTRY_COMPARE(finished.size(), 1);
        QTRY_VERIFY(printer.isNull());
        QCOMPARE(printers.directPrints(), 1);
    }
};

QTEST_MAIN(TestDocumentPrinter)
#include "tst_document_printer.moc"
