/*
 * Checks the document view from opening to leaving: whether it shows pages or prints at once, what
 * a download writes, what a print reports, and how the dialog ends. A test stores a user first,
 * then makes a ShowDocument directly or opens one in a dialog over a router page, and reads the
 * result from files, notification bars, the test printers and the router's location. The vault,
 * the printers and the blocs are new for each test, while the temporary home folder serves the
 * whole run. Much of the work finishes later in the event loop, so results are often waited for
 * rather than read at once.
 */
#include "domain/account/auth_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "server/vault/database_service.h"
#include "ui/documents/direct_print.h"
#include "ui/documents/document_dialog.h"
#include "ui/documents/document_file_name.h"
#include "ui/documents/show_document.h"
#include "ui/shared/dialogs/loading_dialog.h"
#include "ui/shared/feedback/notification_bar.h"
#include "ui/shared/feedback/ui_listener_widgets.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/plugins/document_tools.h"
#include "ui/shared/plugins/plugin_loader.h"

#include "missing_plugins.h"
#include "notification_bars.h"
#include "sample_pdf.h"
#include "test_auth_bloc.h"
#include "test_printers.h"
#include "test_vault.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// Lets a QVariant carry the outcome, so that a signal spy can record it and a test can read it
// back with value().
Q_DECLARE_METATYPE(PrintOutcome)

namespace {
// The program's texts in `language` while it lives; the keys themselves after.
struct Language {
    // Tests that compare full sentences need one of these in scope. Without it the widgets show
    // bare keys, which is why other tests expect texts such as "Download_error".
    explicit Language(const QString &code) { Localization::instance().init(nullptr, code); }
    // Runs on an early return from a failed check as well, so the language does not leak into the
    // next test.
    ~Language() { Localization::instance().init(nullptr, "en", QStringLiteral("/none")); }
};

// Lists labels first and push buttons after them, whatever their place on screen, and the
// comparisons rely on that order. isVisibleTo asks about visibility within root, so it does not
// depend on root itself being shown. Empty labels are left out, and tool buttons are not
// collected.
QStringList visibleTexts(const QWidget *root) {
    QStringList texts;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisibleTo(root) && !label->text().isEmpty())
            texts.append(label->text());
    }
    for (const QPushButton *button : root->findChildren<QPushButton *>()) {
        if (button->isVisibleTo(root))
            texts.append(button->text());
    }
    return texts;
}
} // namespace

class TestShowDocument : public QObject {
    Q_OBJECT
private:
    // HOME points here during the run, so downloads land in a folder that is removed when the test
    // object goes.
    QTemporaryDir _home;
    std::unique_ptr<TestVault> _vault;
    std::unique_ptr<TestPrinters> _printers;
    // Owned by the locator, not by this class: the pointer is set in init and is no longer valid
    // once cleanup has reset the locator.
    UIBloc *_ui = nullptr;
    DatabaseService _database;
    QByteArray _shown; // the document the last view was given

    const CurrentUserData &user() const { return locator.get<AuthBloc>()->userData(); }

    // "autoPrint" is read from the vault, the printer from the current user in
    // memory, as a page header last fetched it.
    void storeUser(bool autoPrint, const std::optional<QString> &printerName = "Office") {
        // Call this before the view is made: whether it shows pages or prints at once is already
        // settled when its constructor returns.
        _vault->putUserInformation(QVariantMap{{QStringLiteral("autoPrint"), autoPrint}});
        locator.get<AuthBloc>()->userData().set(
            CurrentUserModel{.user = UserModel{.printerName = printerName}});
    }
    std::unique_ptr<ShowDocument> makeView(const std::optional<QString> &returnRoute,
                                           const QString &name = QStringLiteral("INV-001")) {
        // Keeps the two-page document, so that a downloaded file can be compared with it byte by
        // byte.
        _shown = SamplePdf::document(2);
        return std::make_unique<ShowDocument>(*_ui, user(), _database, _shown, returnRoute, name,
                                              _printers->printers());
    }
    // Serves as the sign that the loading overlay was told to go.
    bool hideLoadingWasAdded() const { return _ui->stateAs<ui::HideLoading>() != nullptr; }

    // A router in `window` with two pages, "/drawer" (shown) and "/home/orders".
    static Router *drawerAndOrders(QWidget &window) {
        window.resize(1200, 800);
        auto page = [](const QString &text) {
            return [text](const RouterState &) { return std::make_unique<QLabel>(text); };
        };
        // The window is the router's parent and deletes it, so callers get a plain pointer, or
        // find the router again with findChild. The function after the routes returns an empty
        // optional, so no location is sent elsewhere.
        auto *router = new Router(
            {Route::page("/drawer", page("drawer")), Route::page("/home/orders", page("orders"))},
            [](const RouterState &, QWidget *) { return std::optional<QString>(); }, page("error"),
            &window);
        router->go("/drawer");
        return router;
    }
    // `window` on show with the pages of drawerAndOrders, and the document view
    // opened over "/drawer", returning to `returnRoute`; null when the window
    // did not show.
    QPointer<DocumentDialog> openOver(QWidget &window, const std::optional<QString> &returnRoute) {
        Router *router = drawerAndOrders(window);
        window.show();
        // The window has to be up before the dialog opens over it. A null result makes the
        // caller's first check fail instead of letting it use a dialog that does not exist.
        if (!QTest::qWaitForWindowExposed(&window))
            return nullptr;
        return ShowDocument::open(router->currentPage(), *_ui, user(), _database,
                                  SamplePdf::document(1), returnRoute, "INV-1",
                                  _printers->printers());
    }

private Q_SLOTS:
    void initTestCase() {
        // Registered before any test spies on printFinished, whose argument is of this type.
        qRegisterMetaType<PrintOutcome>();
        // The downloads folder follows the home folder.
        qputenv("HOME", _home.path().toUtf8());
        // On Linux the user's folder settings are read from this place, and they could move the
        // downloads out of the temporary home.
        qunsetenv("XDG_CONFIG_HOME");
    }
    void init() {
        _vault = std::make_unique<TestVault>();
        _printers = std::make_unique<TestPrinters>();
        _ui = locator.registerSingleton(std::make_unique<UIBloc>());
        TestAuthBloc::registerIn(locator);
        // Numbering depends on the files already there: a leftover "INV-001.pdf" would make the
        // next test's first download "INV-001 (1).pdf".
        QDir(ShowDocument::downloadsFolder()).removeRecursively();
    }
    void cleanup() {
        // The blocs in the locator go first, while the printers and the vault still exist.
        locator.reset();
        _printers.reset();
        _vault.reset();
    }

    void viewerOrAutomaticPrint_data() {
        QTest::addColumn<std::optional<QString>>("returnRoute");
        QTest::addColumn<bool>("autoPrint");
        QTest::addColumn<bool>("printsAtOnce");
        const std::optional<QString> none;
        const std::optional<QString> templates = QStringLiteral("/settings/templates");
        const std::optional<QString> orders = QStringLiteral("/home/orders");
        // The template route shows the viewer even with automatic printing on; for an order, or a
        // report without a return route, the setting decides.
        QTest::newRow("template preview, automatic printing") << templates << true << false;
        QTest::newRow("template preview") << templates << false << false;
        QTest::newRow("order, automatic printing") << orders << true << true;
        QTest::newRow("order") << orders << false << false;
        QTest::newRow("report, automatic printing") << none << true << true;
        QTest::newRow("report") << none << false << false;
    }
    void viewerOrAutomaticPrint() {
        QFETCH(std::optional<QString>, returnRoute);
        QFETCH(bool, autoPrint);
        QFETCH(bool, printsAtOnce);
        storeUser(autoPrint);
        auto view = makeView(returnRoute);
        view->resize(900, 700);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // Exactly one of the two parts exists in a view, and the other getter returns null.
        QCOMPARE(view->directPrint() != nullptr, printsAtOnce);
        QCOMPARE(view->pdfView() != nullptr, !printsAtOnce);
        if (printsAtOnce) {
            QTRY_COMPARE(_printers->directPrints(), 1);
            QCOMPARE(SamplePdf::pageCount(_printers->directFile()), 2);
        } else {
            QCOMPARE(view->pdfDocument()->pageCount(), 2);
            QCOMPARE(visibleTexts(view.get()), (QStringList{"Document", "Download", "Print"}));
            // Gives a print that should not happen 20 ms to show itself before the count is read.
            QTest::qWait(20);
            QCOMPARE(_printers->directPrints(), 0);
        }
    }

    void anUnreadableVaultMeansTheViewer() {
        // A plain string stands where a map with "autoPrint" is expected. The setting cannot be
        // read, and that must not start a print on its own.
        _vault->putUserInformation(QStringLiteral("garbage"));
        auto view = makeView(QStringLiteral("/home/orders"));
        QVERIFY(view->pdfView());
    }

    // A file of the same name (a reprint of the same day, or the user's own)
    // is never replaced: each download takes the next free number, and the bar
    // names the file it wrote.
    void downloadingNeverReplacesAFile() {
        const Language english("en");
        storeUser(false);
        auto view = makeView(QStringLiteral("/home/invoices"), QStringLiteral("INV-001"));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        const QDir downloads(ShowDocument::downloadsFolder());
        QFile stale(downloads.filePath("INV-001.pdf"));
        // init removed the downloads folder, so it has to be made again before a file can be
        // placed in it.
        QVERIFY(QDir().mkpath(ShowDocument::downloadsFolder()));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("old");
        stale.close();

        // "INV-001.pdf" is taken, so the first click gets number 1; the second finds that taken
        // too and gets number 2.
        view->downloadButton()->click();
        view->downloadButton()->click();
        // The list is sorted by name, and a blank sorts before a dot, which puts the numbered
        // files ahead of "INV-001.pdf".
        QCOMPARE(downloads.entryList(QDir::Files),
                 (QStringList{"INV-001 (1).pdf", "INV-001 (2).pdf", "INV-001.pdf"}));
        // The user's own file must still hold its old content, not merely exist.
        QVERIFY(stale.open(QIODevice::ReadOnly));
        QCOMPARE(stale.readAll(), QByteArray("old"));
        for (const QString name : {"INV-001 (1).pdf", "INV-001 (2).pdf"}) {
            QFile file(downloads.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), _shown);
        }
        const QString folder = QDir::toNativeSeparators(ShowDocument::downloadsFolder());
        QCOMPARE(barTexts(view.get()),
                 (QStringList{"INV-001 (1).pdf was saved in the folder " + folder,
                              "INV-001 (2).pdf was saved in the folder " + folder}));
        // Where a file went stays in view until the user has read it.
        for (const NotificationBar *bar : NotificationBar::barsOf(view.get()))
            QVERIFY(bar->isLasting());
    }

    // The message says where the file went, in the user's language; the folder
    // is shown as it is, as plain text.
    void theDownloadMessageNamesTheFolder_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("English") << "en"
                                 << "%1 was saved in the folder %2";
        QTest::newRow("Spanish") << "es"
                                 << "%1 se guardó en la carpeta %2";
    }
    void theDownloadMessageNamesTheFolder() {
        QFETCH(QString, language);
        QFETCH(QString, sentence);
        const Language shown(language);
        // A folder whose name looks like markup and holds a placeholder.
        const QString home = _home.filePath("<b>%1 {} &amp;");
        // Both language rows use this folder, so what the row before saved is removed; otherwise
        // the file would be called "FAC-7 (1).pdf".
        QDir(home).removeRecursively();
        QVERIFY(QDir().mkpath(home));
        qputenv("HOME", home.toUtf8());
        storeUser(false);
        auto view = makeView(QStringLiteral("/home/invoices"), QStringLiteral("FAC-7"));
        view->show();
        const std::optional<QString> path = view->download();
        // Put back before the next check, because a failing check returns at once and would leave
        // the odd home folder to the tests that follow.
        qputenv("HOME", _home.path().toUtf8());
        QVERIFY(path);
        const QString folder = QFileInfo(*path).path();
        QVERIFY2(folder.startsWith(home), qPrintable(folder));
        // The form of arg with two texts replaces both places in one pass, so the "%1" inside the
        // folder's name stays as it is. Two chained calls would put the second text there.
        QCOMPARE(barTexts(view.get()),
                 QStringList{sentence.arg("FAC-7.pdf", QDir::toNativeSeparators(folder))});
        // With automatic text format the "<b>" and "&amp;" in the folder's name could be taken for
        // markup; plain text shows them as typed.
        for (const NotificationBar *bar : NotificationBar::barsOf(view.get())) {
            for (const QLabel *label : bar->findChildren<QLabel *>()) {
                if (!label->text().isEmpty())
                    QCOMPARE(label->textFormat(), Qt::PlainText);
            }
        }
    }

    // A name at the length limit keeps its number.
    void aLongNameKeepsItsNumber() {
        QTemporaryDir folder;
        const QString name(200, QLatin1Char('n'));
        const std::optional<QString> first = DocumentFileName::freePath(folder.path(), name);
        QVERIFY(first);
        QFile taken(*first);
        // Opening for writing creates the file, which makes the first path taken for the next
        // call.
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.close();
        const std::optional<QString> second = DocumentFileName::freePath(folder.path(), name);
        QVERIFY(second);
        // To fit the limit the name has to be cut, not the end: losing " (1)" would give the taken
        // path again, and losing ".pdf" the file type.
        QVERIFY2(second->endsWith(" (1).pdf"), qPrintable(*second));
    }

    void aHostileDocumentNumberCannotLeaveTheDownloadsFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("saved");
        // The separators do not survive, so "../../victim" becomes one plain file name,
        // "_._victim.pdf".
        QTest::newRow("parent folders") << "../../victim"
                                        << "_._victim.pdf";
        QTest::newRow("absolute") << "/tmp/victim"
                                  << "_tmp_victim.pdf";
        // Backslashes are treated like slashes on every platform, so this gives the same name as
        // the first row.
        QTest::newRow("backslashes") << "..\\..\\victim"
                                     << "_._victim.pdf";
        // Even a name with nothing but dots and a slash yields a file.
        QTest::newRow("nothing usable") << "../"
                                        << "_.pdf";
    }
    void aHostileDocumentNumberCannotLeaveTheDownloadsFolder() {
        QFETCH(QString, name);
        QFETCH(QString, saved);
        storeUser(false);
        auto view = makeView(QStringLiteral("/home/orders"), name);
        const std::optional<QString> path = view->download();
        QVERIFY(path);
        // The full path is compared, then the folder's content: the file is where it was reported,
        // and it is the single one there.
        QCOMPARE(*path, QDir(ShowDocument::downloadsFolder()).filePath(saved));
        QCOMPARE(QDir(ShowDocument::downloadsFolder()).entryList(QDir::Files), QStringList{saved});
        QCOMPARE(QDir(_home.path()).entryList(QDir::Files), QStringList{});
        // From a downloads folder directly inside the home folder, "../../victim" would end up
        // beside the home folder, so that place is checked too.
        QVERIFY(!QFile::exists(QDir(_home.path()).filePath("../victim.pdf")));
    }

    void aFailedDownloadIsReported() {
        storeUser(false);
        // A file where the downloads folder should be.
        QFile blocker(ShowDocument::downloadsFolder());
        // This works because init removed the folder of that name. With a plain file in its place
        // the folder cannot be made, and the download has nowhere to write.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        auto view = makeView(std::nullopt);
        // Failure comes back as an empty optional as well as in the bar, so a caller can tell
        // without reading the bar.
        QVERIFY(!view->download());
        QCOMPARE(barTexts(view.get()), QStringList{"Download_error"});
        // Later tests need a folder at this path, so the blocking file is taken away here.
        QFile::remove(ShowDocument::downloadsFolder());
    }

    void printButtonPrintsOnTheUsersPrinter() {
        storeUser(false, "Office");
        auto view = makeView(QStringLiteral("/home/orders"));
        // Connected before the click, so that a print that finishes quickly is not missed.
        QSignalSpy finished(view.get(), &ShowDocument::printFinished);
        view->printButton()->click();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().value<PrintOutcome>(), PrintOutcome::printed);
        // The printer is looked up once, by the name stored for the user.
        QCOMPARE(_printers->askedNames(), QStringList{"Office"});
        QCOMPARE(SamplePdf::pageCount(_printers->directFile()), 2);
        // A print that worked is not announced: bars are kept for failures.
        QCOMPARE(barTexts(view.get()), QStringList{});
    }

    // No printer set: the printer asked for has an empty name, there is none, and
    // the print dialog opens.
    void withoutAPrinterNameThePrintDialogOpens() {
        storeUser(false, std::nullopt);
        auto view = makeView(QStringLiteral("/home/orders"));
        view->show();
        view->printButton()->click();
        QPrintDialog *dialog = nullptr;
        // The dialog appears some time after the click and is a child of the view, which is how it
        // is found here.
        QTRY_VERIFY((dialog = view->findChild<QPrintDialog *>()) != nullptr);
        QCOMPARE(_printers->askedNames(), QStringList{QString()});
        dialog->accept();
        // A print through the dialog goes to a file of its own in the test printers, so this also
        // tells which way was taken.
        QTRY_COMPARE(SamplePdf::pageCount(_printers->dialogFile()), 2);
    }

    void aFailedPrintIsReported() {
        storeUser(false);
        // Made by hand because makeView supplies a readable document, and this one must not be.
        auto view = std::make_unique<ShowDocument>(*_ui, user(), _database, QByteArray("not a pdf"),
                                                   std::nullopt, "X", _printers->printers());
        QSignalSpy finished(view.get(), &ShowDocument::printFinished);
        view->printButton()->click();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(barTexts(view.get()), QStringList{"Print_error"});
    }

    void directPrintConfirmsOnlyWhatWasPrinted_data() {
        QTest::addColumn<QString>("printerName");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<int>("dialogResult"); // -1: no dialog
        QTest::addColumn<QString>("status");
        // "Office" is a printer the test set knows. "Kitchen" is not, so that name leads to the
        // print dialog, and a refusal by "Office" does the same.
        QTest::newRow("printed") << "Office" << false << -1 << "Success Print";
        // The column is declared as int, so the enum value is converted; test data is matched by
        // exact type.
        QTest::newRow("printed through the dialog")
            << "Kitchen" << false << int(QDialog::Accepted) << "Success Print";
        QTest::newRow("dialog cancelled")
            << "Kitchen" << false << int(QDialog::Rejected) << "Print_cancelled";
        QTest::newRow("printer refused, dialog cancelled")
            << "Office" << true << int(QDialog::Rejected) << "Print_cancelled";
    }
    void directPrintConfirmsOnlyWhatWasPrinted() {
        QFETCH(QString, printerName);
        QFETCH(bool, refuse);
        QFETCH(int, dialogResult);
        QFETCH(QString, status);
        storeUser(true, printerName);
        _printers->refuseDirect = refuse;
        auto view = makeView(QStringLiteral("/home/orders"));
        view->show();
        DirectPrint *direct = view->directPrint();
        QVERIFY(direct);
        QCOMPARE(direct->size(), QSize(550, 200));
        // Read before the event loop has run: show() alone does not finish the print, so the box
        // still says that it is working.
        QCOMPARE(direct->statusText(), QStringLiteral("Printing"));
        // The values of QDialog are 0 for Rejected and 1 for Accepted, so -1 is free to mean that
        // no dialog is expected.
        if (dialogResult >= 0) {
            QPrintDialog *dialog = nullptr;
            QTRY_VERIFY((dialog = view->findChild<QPrintDialog *>()) != nullptr);
            QCOMPARE(direct->statusText(), QStringLiteral("Printing")); // still waiting
            dialog->done(dialogResult);
        }
        QTRY_VERIFY(direct->outcome().has_value());
        QCOMPARE(direct->statusText(), status);
        // Once there is an outcome, the box shows its status and the button to leave, and nothing
        // of the earlier text.
        QCOMPARE(visibleTexts(direct), (QStringList{status, "Accept"}));
    }

    void directPrintFailureIsReported() {
        storeUser(true);
        // The data begins like a PDF but has no pages to read, so the failure comes from loading
        // it and the printer plays no part.
        auto view = std::make_unique<ShowDocument>(
            *_ui, user(), _database, QByteArray("%PDF-broken"), QStringLiteral("/home/orders"), "X",
            _printers->printers());
        view->show();
        QTRY_VERIFY(view->directPrint()->outcome().has_value());
        QCOMPARE(view->directPrint()->statusText(), QStringLiteral("Print_error"));
    }

    // Without the plugin file beside the program, nothing can show or print a
    // document: the user is told which file is missing, in their language, and
    // the loading overlay goes; nothing crashes.
    void aMissingPluginIsExplained_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("English") << "en"
                                 << "The document view and printing could not be loaded: the "
                                    "file %1 is missing or damaged. Please reinstall the program.";
        QTest::newRow("Spanish")
            << "es"
            << "No se pudieron cargar la vista y la impresión de documentos: falta el archivo %1 "
               "o está dañado. Vuelva a instalar el programa.";
    }
    void aMissingPluginIsExplained() {
        QFETCH(QString, language);
        QFETCH(QString, sentence);
        const Language chosen(language);
        const QString expected = sentence.arg(PluginLoader::documentsFile());
        // Lives to the end of the test, so the three cases below all run without the plugin.
        const MissingPlugins missing;

        // Opened by a page: no dialog, a bar over the page.
        QWidget page;
        page.resize(900, 700);
        page.show();
        storeUser(false);
        // A null result means that no dialog was made, so callers have to check it. The overlay
        // still has to be ended, since no view exists that could do it on leaving.
        QCOMPARE(ShowDocument::open(&page, *_ui, user(), _database, SamplePdf::document(1),
                                    QStringLiteral("/home/orders"), "X"),
                 nullptr);
        QTRY_VERIFY(hideLoadingWasAdded());
        QCOMPARE(barTexts(&page), QStringList{expected});

        // Made directly: the message stands where the pages would, and a print
        // fails with it.
        auto view = makeView(QStringLiteral("/home/orders"));
        view->show();
        QVERIFY(!view->pdfView());
        QVERIFY(view->missingMessage());
        QCOMPARE(view->missingMessage()->text(), expected);
        QSignalSpy finished(view.get(), &ShowDocument::printFinished);
        view->printButton()->click();
        // Compared without waiting: with no plugin the failure is reported during the click
        // itself.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().value<PrintOutcome>(), PrintOutcome::failed);
        QCOMPARE(barTexts(view.get()), QStringList{expected});

        // Printing at once: the box says it, as a failed print.
        storeUser(true);
        auto direct = makeView(QStringLiteral("/home/orders"));
        direct->show();
        QTRY_VERIFY(direct->directPrint()->outcome().has_value());
        QCOMPARE(*direct->directPrint()->outcome(), PrintOutcome::failed);
        QCOMPARE(direct->directPrint()->statusText(), expected);
        // The print failed before any printer was used.
        QCOMPARE(_printers->directPrints(), 0);
    }

    // A printer tells the roll it takes by the width of its paper.
    void aPrinterTellsItsRoll_data() {
        QTest::addColumn<QSizeF>("paper");
        QTest::addColumn<QString>("roll"); // empty: a sheet printer
        QTest::newRow("80 mm roll") << QSizeF(80, 297) << "80mm";
        // Some printers report the printable width instead of the paper's, so 72 mm has to count
        // as the 80 mm roll.
        QTest::newRow("80 mm roll, 72 mm printed") << QSizeF(72, 200) << "80mm";
        QTest::newRow("58 mm roll") << QSizeF(58, 3276) << "58mm";
        QTest::newRow("A4") << QSizeF(210, 297) << "";
        // The width alone decides here, and the sheets in these rows start at 105 mm, well above
        // the widest roll.
        QTest::newRow("A4 in landscape") << QSizeF(297, 210) << "";
        QTest::newRow("A6") << QSizeF(105, 148) << "";
    }
    void aPrinterTellsItsRoll() {
        QFETCH(QSizeF, paper);
        QFETCH(QString, roll);
        // Set on this test's own printers; init makes new ones, so the paper does not carry over.
        _printers->paperMm = paper;
        DocumentTools *tools = PluginLoader::documents();
        QVERIFY(tools);
        // An empty cell in the data stands for an empty optional, not for a roll with an empty
        // name.
        QCOMPARE(tools->rollPaper("Office", _printers->printers()),
                 roll.isEmpty() ? std::nullopt : std::optional<QString>(roll));
        // A printer that is not found has no roll, whatever paper was set above.
        QCOMPARE(tools->rollPaper("Kitchen", _printers->printers()), std::nullopt);
    }

    // Printed at once on a receipt printer: each page on one roll sheet as
    // wide as the paper and as long as the page at that width, never turned,
    // without the print dialog.
    void aReceiptPrinterPrintsOnItsRoll_data() {
        QTest::addColumn<QSizeF>("paper");
        QTest::addColumn<qreal>("widthMm");
        QTest::newRow("80 mm") << QSizeF(80, 297) << 80.0;
        QTest::newRow("58 mm") << QSizeF(58, 297) << 58.0;
    }
    void aReceiptPrinterPrintsOnItsRoll() {
        QFETCH(QSizeF, paper);
        QFETCH(qreal, widthMm);
        _printers->paperMm = paper;
        storeUser(true, "Office");
        auto view = makeView(QStringLiteral("/home/invoices")); // two A6 pages
        view->show();
        QTRY_VERIFY(view->directPrint()->outcome().has_value());
        QCOMPARE(*view->directPrint()->outcome(), PrintOutcome::printed);
        QCOMPARE(_printers->directPrints(), 1);
        QCOMPARE(_printers->dialogPrinters(), 0);
        QCOMPARE(SamplePdf::pageCount(_printers->directFile()), 2);
        // PDF pages measure whole points: within 2 of the exact size.
        constexpr qreal pointsPerMm = 72 / 25.4;
        // For the 80 mm roll the sheet is 80 * 72 / 25.4, about 226.8 points wide. The A6 page of
        // 105 by 148 mm scaled to that width is 148 * 80 / 105, about 112.8 mm or 319.6 points
        // long. For 58 mm it comes to about 164.4 by 231.7 points.
        for (int page = 0; page < 2; ++page) {
            const QSizeF sheet = SamplePdf::pageSize(_printers->directFile(), page);
            QVERIFY2(qAbs(sheet.width() - widthMm * pointsPerMm) < 2,
                     qPrintable(QString::number(sheet.width())));
            QVERIFY2(qAbs(sheet.height() - 148 * widthMm / 105 * pointsPerMm) < 2,
                     qPrintable(QString::number(sheet.height())));
            // The right size does not prove that anything was drawn, so the page's content is
            // looked at too.
            QVERIFY(SamplePdf::showsRedBox(_printers->directFile(), page));
        }
    }

    // A receipt is shown near its size on a wide window, not stretched across
    // it; a sheet fills the width.
    void aReceiptIsNotStretched_data() {
        QTest::addColumn<qreal>("widthMm");
        QTest::addColumn<bool>("fitsTheWidth");
        QTest::newRow("80 mm roll") << 80.0 << false;
        QTest::newRow("58 mm roll") << 58.0 << false;
        QTest::newRow("A6 sheet") << 105.0 << true;
    }
    void aReceiptIsNotStretched() {
        QFETCH(qreal, widthMm);
        QFETCH(bool, fitsTheWidth);
        storeUser(false);
        QByteArray pdf;
        {
            // The inner block ends before pdf is used: the painter, the writer and the buffer are
            // destroyed in that order, which completes the file's bytes.
            QBuffer buffer(&pdf);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            // ExactMatch keeps the given millimetres; otherwise Qt may replace them with a
            // standard size close by.
            writer.setPageSize(QPageSize(QSizeF(widthMm, 150), QPageSize::Millimeter, "Roll",
                                         QPageSize::ExactMatch));
            QPainter painter(&writer);
            painter.drawText(QPointF(100, 100), QStringLiteral("Total $ 8.34"));
        }
        ShowDocument view(*_ui, user(), _database, pdf, QStringLiteral("/home/invoices"), "R",
                          _printers->printers());
        view.resize(1200, 800);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QPdfView *pages = view.pdfView();
        QVERIFY(pages);
        // The zoom is settled after the document has loaded, so it is waited for.
        QTRY_COMPARE(pages->zoomMode() == QPdfView::ZoomMode::FitToWidth, fitsTheWidth);
        // The zoom factor says something about the size on screen only outside the fit-to-width
        // mode, where the view scales the pages by itself.
        if (!fitsTheWidth)
            QVERIFY(pages->zoomFactor() <= 1.5);
    }

    void directPrintPrintsOnceHoweverOftenShown() {
        storeUser(true);
        auto view = makeView(std::nullopt);
        view->show();
        QTRY_VERIFY(view->directPrint()->outcome().has_value());
        // Hiding and showing again sends a second show event, which must not start a second print.
        // The short wait gives a wrong one time to appear.
        view->hide();
        view->show();
        QTest::qWait(20);
        QCOMPARE(_printers->directPrints(), 1);
    }

    // The back button, and "Accept" of the automatic print, close the loading
    // dialog and the document dialog, then go to the return route if there is one.
    void leavingTheView_data() {
        QTest::addColumn<std::optional<QString>>("returnRoute");
        QTest::addColumn<bool>("autoPrint");
        QTest::addColumn<QString>("location");
        const std::optional<QString> none;
        QTest::newRow("report") << none << false << "/drawer";
        QTest::newRow("report, printed") << none << true << "/drawer";
        QTest::newRow("order") << std::optional<QString>("/home/orders") << false << "/home/orders";
        QTest::newRow("order, printed")
            << std::optional<QString>("/home/orders") << true << "/home/orders";
        // A template preview goes back to the page it was opened from: its route is not followed,
        // so the location stays "/drawer". It also ignores automatic printing and has a back
        // button.
        QTest::newRow("template preview")
            << std::optional<QString>("/settings/templates") << true << "/drawer";
    }
    void leavingTheView() {
        QFETCH(std::optional<QString>, returnRoute);
        QFETCH(bool, autoPrint);
        QFETCH(QString, location);
        storeUser(autoPrint);
        QWidget window;
        QPointer<DocumentDialog> dialog = openOver(window, returnRoute);
        QVERIFY(dialog && dialog->isVisible());
        Router *router = window.findChild<Router *>();
        auto *view = qobject_cast<ShowDocument *>(dialog->content());
        QVERIFY(view);
        // Asks the view itself which kind it is, since the autoPrint column is true for the
        // template preview too, and that one shows the viewer.
        if (view->directPrint()) {
            QCOMPARE(dialog->size(), QSize(550, 200)); // just the confirmation
            // The result is awaited before "Accept" is pressed, so that the test leaves after a
            // finished print.
            QTRY_VERIFY(view->directPrint()->outcome().has_value());
            view->directPrint()->acceptButton()->click();
        } else {
            // The viewer leaves a margin of the window free: 1200 by 800 gives a dialog of 1120 by
            // 752.
            QCOMPARE(dialog->size(), window.size() - QSize(80, 48));
            view->backButton()->click();
            // The view can still be asked here because the dialog is deleted later, in the event
            // loop; the document itself must already be gone.
            if (returnRoute && returnRoute != ShowDocument::templatesRoute)
                QVERIFY(!view->pdfDocument()); // released on the way out
        }
        // The route has changed by the time the click returns, while the dialog's deletion and the
        // end of loading are waited for.
        QCOMPARE(router->location(), location);
        QTRY_VERIFY(dialog.isNull());
        QTRY_VERIFY(hideLoadingWasAdded());
    }

    // The message that names the saved file takes its room above the view:
    // Back, Download and Print stay where a press reaches them, and Esc leaves.
    void theSavedMessageLeavesTheButtonsFree_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Back pressed") << "Back";
        QTest::newRow("Esc") << "Esc";
    }
    void theSavedMessageLeavesTheButtonsFree() {
        QFETCH(QString, way);
        storeUser(false);
        QWidget window;
        QPointer<DocumentDialog> dialog = openOver(window, QStringLiteral("/home/orders"));
        QVERIFY(dialog && QTest::qWaitForWindowExposed(dialog));
        Router *router = window.findChild<Router *>();
        auto *view = qobject_cast<ShowDocument *>(dialog->content());
        QVERIFY(view);
        // A press at the button's place, not a call of click(), which would work even on a button
        // that something covers.
        QTest::mouseClick(view->downloadButton(), Qt::LeftButton);
        QTRY_COMPARE(NotificationBar::barsOf(dialog).size(), 1);
        NotificationBar *bar = NotificationBar::barsOf(dialog).first();
        // The bar moves in from above, so its final place is awaited before its rectangle is
        // taken.
        QTRY_COMPARE(bar->y(), 0); // slid in
        const QRect covered(bar->pos(), bar->size());
        for (QAbstractButton *button : QList<QAbstractButton *>{
                 view->backButton(), view->downloadButton(), view->printButton()}) {
            // Buttons sit deeper in the widget tree than the bar, so their corners are mapped to
            // the dialog before the rectangles are compared.
            const QRect place(button->mapTo(dialog, QPoint()), button->size());
            QVERIFY2(!covered.intersects(place), qPrintable(button->text()));
            // childAt returns the topmost widget at a point, so this also catches anything other
            // than the bar that lies over the button.
            QCOMPARE(dialog->childAt(place.center()), button);
        }
        if (way == "Back")
            QTest::mouseClick(view->backButton(), Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                        : static_cast<QWidget *>(dialog),
                            Qt::Key_Escape);
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(router->location(), QStringLiteral("/home/orders"));
    }

    // However narrow the window, the view stays inside it, its buttons whole;
    // the title gives way where there is no room for it.
    void theViewFitsItsWindow_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("titled");
        QTest::newRow("English, wide") << "en" << 1200 << true;
        QTest::newRow("Spanish, wide") << "es" << 1200 << true;
        QTest::newRow("English, phone") << "en" << 400 << false;
        QTest::newRow("Spanish, phone") << "es" << 400 << false;
    }
    void theViewFitsItsWindow() {
        QFETCH(QString, language);
        QFETCH(int, width);
        QFETCH(bool, titled);
        const Language shown(language);
        storeUser(false);
        QWidget window;
        Router *router = drawerAndOrders(window);
        // Replaces the 1200 by 800 that drawerAndOrders has set; it comes before show(), so the
        // page is laid out at this width from the start.
        window.resize(width, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPointer<DocumentDialog> dialog =
            ShowDocument::open(router->currentPage(), *_ui, user(), _database,
                               SamplePdf::document(1), std::nullopt, "INV-1");
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *view = qobject_cast<ShowDocument *>(dialog->content());
        QVERIFY(view);
        // Window and dialog have different origins, so both rectangles are taken in screen
        // coordinates.
        const QRect inside(window.mapToGlobal(QPoint()), window.size());
        QVERIFY(inside.contains(QRect(dialog->mapToGlobal(QPoint()), dialog->size())));
        for (QAbstractButton *button : QList<QAbstractButton *>{
                 view->backButton(), view->downloadButton(), view->printButton()}) {
            QVERIFY(button->isVisible());
            QVERIFY(
                dialog->rect().contains(QRect(button->mapTo(dialog, QPoint()), button->size())));
            // A button narrower than its size hint would cut its text, and the longer Spanish
            // words reach that point first.
            QVERIFY(button->width() >= button->sizeHint().width());
        }
        // At 400 pixels the title is hidden so that the buttons keep their full width; at 1200
        // there is room for both.
        QCOMPARE(view->title()->isVisible(), titled);
        view->backButton()->click();
        QTRY_VERIFY(dialog.isNull());
    }

    // Every way out of the document view ends the loading overlay it was
    // opened above, as the back arrow does: Esc, closing its window, and
    // either of them at once, while the document is still being read.
    void everyWayOutEndsTheLoadingOverlay_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<std::optional<QString>>("returnRoute");
        QTest::addColumn<bool>("autoPrint");
        QTest::addColumn<QString>("location");
        const std::optional<QString> none;
        const std::optional<QString> orders = QStringLiteral("/home/orders");
        // Five ways with two routes each give ten rows; the two below add automatic printing,
        // where there is no back arrow to press.
        for (const char *way :
             {"back arrow", "Esc", "close", "Esc while loading", "close while loading"}) {
            QTest::addRow("%s, report", way) << way << none << false << "/drawer";
            QTest::addRow("%s, order", way) << way << orders << false << "/home/orders";
        }
        QTest::newRow("Esc, printed") << "Esc" << orders << true << "/home/orders";
        QTest::newRow("close, printed report") << "close" << none << true << "/drawer";
    }
    void everyWayOutEndsTheLoadingOverlay() {
        QFETCH(QString, way);
        QFETCH(std::optional<QString>, returnRoute);
        QFETCH(bool, autoPrint);
        QFETCH(QString, location);
        storeUser(autoPrint);
        QWidget window;
        Router *router = drawerAndOrders(window);
        // As a page of the program: the overlay stands over the window, and the
        // document view opens above it once the document has come.
        UIListenerWidgets::listen(&window, *_ui);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The overlay is put up by the listener in answer to this event, not by the test, and it
        // appears later, hence the wait for it.
        _ui->add(LoadingEvent());
        QPointer<LoadingDialog> overlay;
        QTRY_VERIFY((overlay = window.findChild<LoadingDialog *>()) != nullptr);
        QVERIFY(overlay->isVisible());

        QPointer<DocumentDialog> dialog =
            ShowDocument::open(router->currentPage(), *_ui, user(), _database,
                               SamplePdf::document(1), returnRoute, "INV-1", _printers->printers());
        auto *view = qobject_cast<ShowDocument *>(dialog->content());
        QVERIFY(view);
        // The rows that end in "while loading" skip this block and leave straight after opening,
        // before the event loop has had a chance to finish the document.
        if (!way.endsWith("while loading")) {
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            // A viewer has a document and is ready once that is loaded; an automatic print has
            // none, and its outcome is awaited instead.
            if (view->pdfDocument())
                QTRY_COMPARE(view->pdfDocument()->status(), QPdfDocument::Status::Ready);
            else
                QTRY_VERIFY(view->directPrint()->outcome().has_value());
        }
        if (way == "back arrow")
            view->backButton()->click();
        else if (way.startsWith("Esc"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();

        QTRY_VERIFY(dialog.isNull());
        // The overlay may be deleted or merely hidden; either way it no longer covers the window.
        QTRY_VERIFY(overlay.isNull() || !overlay->isVisible());
        QCOMPARE(router->location(), location);
        // A modal dialog left behind, even an invisible mistake in the order of closing, would
        // keep the page from taking input.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

QTEST_MAIN(TestShowDocument)
#include "tst_show_document.moc"
