/*
 * Checks the import of CSV and TXT files, from the rows of buttons on the screen to the requests
 * that a holder posts to the fake server. Each test has a new session and a listener that writes
 * the states of the UI channel down as words, so the exact sequence a user would see can be
 * compared. The file is chosen by a coroutine passed in place of the dialog, except in the one
 * test that opens the real dialog. Holders and channel work through the event loop, so a test
 * first waits with settle until no handler is running and only then compares words and requests.
 */
#include "fake_server.h"
#include "notification_bars.h"
#include "server_session.h"
#include "ui_channel_words.h"

#include "domain/catalog/products_bloc.h"
#include "domain/catalog/settings_families_bloc.h"
#include "domain/clients/clients_bloc.h"
#include "domain/imports/import_progress.h"
#include "domain/parameters/settings_parameters_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "server/catalog/families_repository.h"
#include "server/catalog/products_repository.h"
#include "server/clients/clients_repository.h"
#include "server/parameters/parameters_repository.h"
#include "ui/imports/data_import.h"
#include "ui/imports/import_rows.h"
#include "ui/shared/feedback/ui_listener_widgets.h"
#include "ui/shared/files/file_helper.h"

#include <QApplication>
#include <QCoroTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>

// The import rows of the company settings, and one import from the picked
// file to the request its holder sends, against the fake server.

Q_DECLARE_METATYPE(ImportKind)

namespace {
// Gives a company with all three keys present. The data rows about a missing key or a value of the
// wrong type write their map out by hand instead.
QVariantMap company(bool integration, bool electronicBilling, const QString &wsip = {}) {
    return {{"integration", integration},
            {"facturacionElectronicaEcuador", electronicBilling},
            {"wsip", wsip}};
}

// The rows' labels, without the text of a stopped import.
QStringList labelsOf(const ImportRows &rows) {
    QStringList labels;
    for (const QLabel *label : rows.findChildren<QLabel *>()) {
        // The failure label exists even when nothing has failed, so counting it would give one
        // label more than the two per row that rowsFollowTheMode expects.
        if (label != rows.progressFailure())
            labels << label->text();
    }
    return labels;
}

} // namespace

class TestImportRows : public QObject {
    Q_OBJECT

    FakeServer _server;
    // One directory for the whole run, deleted with its files when the test object ends.
    QTemporaryDir _dir;
    std::unique_ptr<ServerSession> _session;
    // The context object of the subscription: the listener lasts as long as this object, so
    // resetting it stops the recording.
    std::unique_ptr<QObject> _listening;
    // The words in the order of their states, such as "Loading", "Hide", "Error:" with its text or
    // "Message:" with its text.
    QStringList _ui;
    QList<bool> _lasting; // of each message, whether it waits for the user

    // Asks the locator on each call and keeps nothing, because the session is made anew for each
    // test and a stored reference could belong to an earlier one.
    UIBloc &ui() { return *locator.get<UIBloc>(); }

    // Returns the full path, or an empty string if the file cannot be opened. The local QFile
    // closes when the function returns, so the bytes are written out before an import opens the
    // path.
    QString writeFile(const QString &name, const QByteArray &bytes) {
        QFile file(_dir.filePath(name));
        // WriteOnly empties an existing file, so several data rows can use the same name one after
        // the other.
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(bytes);
        return file.fileName();
    }

    // Waits for the holders first and the channel last: a holder that is still running can add to
    // the channel, so a channel found idle before that would prove nothing. An empty list waits
    // for the channel alone.
    void settle(std::initializer_list<BlocBase *> holders) {
        for (BlocBase *holder : holders)
            QTRY_COMPARE_WITH_TIMEOUT(holder->runningHandlers(), 0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(ui().runningHandlers(), 0, 5000);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_dir.isValid());
        QVERIFY(_server.start());
        // Fixes the language, since the tests compare whole English texts.
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    void init() {
        _session = std::make_unique<ServerSession>(_server);
        _session->storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
        // The server lives for the whole run. Without this, requests from an earlier test would be
        // counted in the checks of this one.
        _server.clearRequests();
        _ui.clear();
        _lasting.clear();
        _listening = std::make_unique<QObject>();
        // The listener writes into members of the test object. They are emptied just before, so
        // the lists hold the states of this test only.
        ui().listen(_listening.get(), [this](const UIBloc::StatePtr &state) {
            // A state that has no word is left out, so the compared sequences hold only states
            // with a word.
            if (const QString word = uiChannelWord(state); !word.isEmpty())
                _ui << word;
            // The cast gives null for states of another type, so this list has one flag for each
            // message and not one for each word.
            if (const auto *message = dynamic_cast<const ui::Message *>(state.get()))
                _lasting << message->lasting;
        });
    }
    void cleanup() {
        // The recording stops before the session ends, so nothing that happens while the session
        // is taken down is written down.
        _listening.reset();
        _session.reset();
    }

    // The stored company's mode decides the rows: products only in the plain
    // and the electronic-billing modes; a record that names neither has none.
    void rowsFollowTheMode_data() {
        QTest::addColumn<QVariantMap>("company");
        QTest::addColumn<QList<ImportKind>>("kinds");
        // The lists are compared with their order, which is the order of the rows on the screen.
        const QList<ImportKind> all{ImportKind::clients, ImportKind::products, ImportKind::families,
                                    ImportKind::brands, ImportKind::prices};
        const QList<ImportKind> noProducts{ImportKind::clients, ImportKind::families,
                                           ImportKind::brands, ImportKind::prices};
        QTest::newRow("plain") << company(false, false) << all;
        // Without integration the billing flag changes nothing: all five rows are there either
        // way.
        QTest::newRow("plain with electronic billing off and on") << company(false, true) << all;
        QTest::newRow("electronic billing") << company(true, true) << all;
        // Integration without electronic billing takes the products row away. The next data row
        // shows that the address has no part in this.
        QTest::newRow("ERP") << company(true, false, "http://erp") << noProducts;
        QTest::newRow("ERP without its address") << company(true, false) << noProducts;
        // An unknown mode drops only the products row; the other four imports remain.
        QTest::newRow("no stored company") << QVariantMap() << noProducts;
        QTest::newRow("no integration value")
            << QVariantMap{{"facturacionElectronicaEcuador", true}, {"wsip", ""}} << noProducts;
        // QVariant would turn the text "false" into the flag false, which is the plain mode with
        // five rows. Four rows are expected, so the type of the value has to be looked at and not
        // only its conversion.
        QTest::newRow("integration not a flag")
            << QVariantMap{{"integration", "false"}, {"facturacionElectronicaEcuador", false}}
            << noProducts;
    }
    void rowsFollowTheMode() {
        QFETCH(QVariantMap, company);
        QFETCH(QList<ImportKind>, kinds);
        ImportRows rows(company, ui(), {});
        QCOMPARE(rows.kinds(), kinds);
        // Each row has a name and a column layout: five kinds give 10 labels, four give 8.
        QCOMPARE(labelsOf(rows).size(), kinds.size() * 2);
    }

    // Each row names its import, shows its column layout and has its button.
    void rowsShowNameAndLayout() {
        ImportRows rows(company(false, false), ui(), {});
        rows.resize(400, 600);
        rows.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rows));
        const QStringList labels = labelsOf(rows);
        QCOMPARE(labels.first(), QStringLiteral("Client import"));
        QVERIFY2(labels.at(1).startsWith("Columns: key, RUC, name"), qPrintable(labels.at(1)));
        // Names and layouts alternate, so the row with index i has its labels at 2i and 2i + 1.
        // Prices is the fifth row, index 4, with its name at 8 and its layout at 9.
        QCOMPARE(labels.at(8), QStringLiteral("Price import"));
        QPushButton *prices = rows.button(ImportKind::prices);
        QCOMPARE(prices->text(), QStringLiteral("Import"));
        // The button repeats the column layout as its tool tip, so the two texts must stay the
        // same.
        QCOMPARE(prices->toolTip(), labels.at(9));
        QVERIFY(prices->isVisible());
        // Goes over every label of the widget, the failure text included. Plain text keeps
        // characters that look like markup from being interpreted.
        for (const QLabel *label : rows.findChildren<QLabel *>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // A press picks a file; every button waits until the import has ended.
    void buttonsWaitForTheImport() {
        bool answer = false;
        const QString picked = writeFile(QStringLiteral("families.csv"), "code;name\nF1;x\n");
        // Plays the part of an open dialog. The flag is captured by reference so that the test can
        // close the dialog later. The captures of a coroutine lambda live in the lambda object and
        // not in the coroutine, so that object has to last until the task has ended.
        const FileHelper::FilePicker picker =
            [&answer,
             picked](const QStringList &extensions) -> QCoro::Task<std::optional<QString>> {
            // Only exactly these two extensions in this order lead to the waiting dialog; with
            // others the pick ends at once.
            if (extensions != QStringList{"csv", "txt"})
                co_return std::nullopt;
            QTimer timer;
            timer.start(10);
            // Each wait hands control back to the event loop, so the test goes on and can look at
            // the buttons while the dialog counts as open. The flag is looked at again every 10
            // ms.
            while (!answer)
                co_await qCoro(&timer).waitForTimeout();
            co_return std::nullopt; // the user closed the dialog
        };
        ImportRows rows(company(false, false), ui(), {}, nullptr, picker);
        rows.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rows));
        QTest::mouseClick(rows.button(ImportKind::clients), Qt::LeftButton);
        // One press holds back the buttons of all rows, not only its own, so a second import
        // cannot be started beside the first.
        for (const ImportKind kind : rows.kinds())
            QVERIFY(!rows.button(kind)->isEnabled());
        answer = true;
        // Polling runs the event loop, and only there can the picker notice the flag and finish.
        QTRY_VERIFY(rows.button(ImportKind::clients)->isEnabled());
        QVERIFY(rows.button(ImportKind::prices)->isEnabled());
        settle({});
        // A pick without a file still closes the overlay: the error comes between "Loading" and
        // the final "Hide".
        QCOMPARE(_ui, (QStringList{"Loading", "Error:No file was selected", "Hide"}));
    }

    // The real dialog above the rows: closing it tells the user and frees the buttons.
    void cancelledDialog() {
        // No picker is passed here, so the rows open a real file dialog.
        ImportRows rows(company(false, false), ui(), {});
        rows.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rows));
        QTest::mouseClick(rows.button(ImportKind::brands), Qt::LeftButton);
        QFileDialog *dialog = nullptr;
        // The dialog appears some time after the press, as a child of the rows. The assignment is
        // inside the polled expression, so the pointer is set once the wait has succeeded.
        QTRY_VERIFY((dialog = rows.findChild<QFileDialog *>()) && dialog->isVisible());
        QCOMPARE(dialog->nameFilters(), QStringList{"(*.csv *.txt)"});
        QVERIFY(!rows.button(ImportKind::brands)->isEnabled());
        // reject is what closing the dialog without a choice amounts to; the words afterwards are
        // the same as with the picker that returned nothing.
        dialog->reject();
        QTRY_VERIFY(rows.button(ImportKind::brands)->isEnabled());
        settle({});
        QCOMPARE(_ui, (QStringList{"Loading", "Error:No file was selected", "Hide"}));
    }

    // Each import's rows reach their holder, which sends them as one list.
    void handOver_data() {
        QTest::addColumn<ImportKind>("kind");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // Covers lines ending in CR LF and a quoted field that contains the separator: "Pérez;
        // Ana" stays one name. The empty address is sent as an empty text, the discount 5 as 5.0,
        // and the date 31/12/1990, day first, as 1990-12-31 at midnight.
        QTest::newRow("clients")
            << ImportKind::clients
            << QByteArray("key;ruc;name;address;city;phone;email;seller;second;discount;birth\r\n"
                          "K1;0912345678;\"Pérez; Ana\";;Loja;072;a@b.ec;S1;;5;31/12/1990\r\n")
            << "/clients/migrateclients"
            << QByteArray(R"([{"key":"K1","ruc":"0912345678","name":"Pérez; Ana","address":"",)"
                          R"("city":"Loja","phoneNumber":"072","email":"a@b.ec","seller":"S1",)"
                          R"("secondSeller":"","discount":5.0,)"
                          R"("dateOfBirth":"1990-12-31T00:00:00.000"}])")
            << "Clients imported: 1.";
        // Here commas separate the fields. An empty text field such as the alternate code stays an
        // empty text, while the empty discount, a number, is sent as 0.0.
        QTest::newRow("products")
            << ImportKind::products
            << QByteArray("code,alt,name,brand,family,price,stock,discount,type,warehouse,tax\n"
                          "A1,,Tea,B1,F1,1.5,10,,S,W1,15\n")
            << "/products/migrateproducts"
            << QByteArray(R"([{"code":"A1","alternateCode":"","name":"Tea","brand":"B1",)"
                          R"("family":"F1","price":1.5,"stock":10.0,"discount":0.0,)"
                          R"("goodType":"S","warehouseCode":"W1","tax":15.0}])")
            << "Products imported: 1.";
        QTest::newRow("families") << ImportKind::families
                                  << QByteArray("code;description\nF1;Drinks\n")
                                  << "/families/migrateFamilies"
                                  << QByteArray(R"([{"code":"F1","description":"Drinks"}])")
                                  << "Families imported: 1.";
        // Brands are sent as parameters: the type "brand" and the null value are not in the file
        // but are added by the import.
        QTest::newRow("brands")
            << ImportKind::brands << QByteArray("code;name\nB01;Shoes\n")
            << "/parameters/migrateParameters"
            << QByteArray(R"([{"code":"B01","name":"Shoes","type":"brand","value":null}])")
            << "Brands imported: 1.";
        // With semicolons between the fields a comma can be the decimal sign, so "2,50" is sent as
        // 2.5. The titles in the header differ from the keys that are sent, so the columns are
        // told apart by their position.
        QTest::newRow("prices")
            << ImportKind::prices
            << QByteArray("w;p;price;discount;tax;from;to\nW1;P1;2,50;0;12;1;10\n")
            << "/products/MigratePrices"
            << QByteArray(R"([{"warehouseCode":"W1","productCode":"P1","price":2.5,)"
                          R"("discount":0.0,"tax":12.0,"initialRange":1.0,"finalRange":10.0}])")
            << "Prices imported: 1.";
    }
    void handOver() {
        QFETCH(ImportKind, kind);
        QFETCH(QByteArray, file);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        // Counts the calls of the function that the products holder is given; a price import is
        // expected to call it once, the other kinds not at all.
        int priceSearches = 0;
        // All four holders stand for each data row, so rows given to the wrong one would show up
        // as a request to another path.
        ClientsBloc clients(ui(), std::make_shared<ClientsRepository>());
        ProductsBloc products(
            ui(), [&priceSearches] { ++priceSearches; }, std::make_shared<ProductsRepository>());
        SettingsFamiliesBloc families(ui(), std::make_shared<FamiliesRepository>(),
                                      std::make_shared<ProductsRepository>());
        SettingsParametersBloc parameters(ui(), std::make_shared<ParametersRepository>());
        _server.on("POST", ServerSession::api(path), FakeAnswer::json(200, "{}"));
        // Should a holder search its list again after an import, the search fails. The words
        // compared below leave no room for an error from it.
        _server.on("GET", ServerSession::api("/families/search/"), FakeAnswer::json(500, "{}"));
        _server.on("GET", ServerSession::api("/parameters/search/"), FakeAnswer::json(500, "{}"));
        // The extension is in capitals on purpose: the picked file has to be accepted whatever the
        // case.
        const QString picked = writeFile(QStringLiteral("import.CSV"), file);
        FileHelper files(&ui(),
                         [picked](const QStringList &) -> QCoro::Task<std::optional<QString>> {
                             co_return picked;
                         });
        // The result says only that the rows were given to the holder. The request may still be
        // under way, so settle comes before the look at the server.
        const bool handed = QCoro::waitFor(
            DataImport::run(kind, files, ui(), {&clients, &products, &families, &parameters}));
        QVERIFY(handed);
        settle({&clients, &products, &families, &parameters});
        const QList<FakeRequest> sent = _server.requestsTo("POST", ServerSession::api(path));
        QCOMPARE(sent.size(), 1);
        // Compares the bytes, so the order of the keys and the form of the numbers count as well,
        // for example 5.0 and not 5.
        QCOMPARE(sent.first().body, body);
        // The overlay opened by the reading is the one the holder's request closes.
        QCOMPARE(_ui, (QStringList{"Loading", "Hide", "Loading", "Hide", "Message:" + message}));
        // What came in is about the shop's data: the message stays until read.
        QCOMPARE(_lasting, QList<bool>{true});
        QCOMPARE(priceSearches, kind == ImportKind::prices ? 1 : 0);
    }

    // The bar under the rows follows the parts the server took, from the
    // hand-over to 100 %; a refused part hides it and says where the import
    // stopped, and nothing after it is sent.
    void progressFollowsTheParts_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("refusedPart"); // 0: none
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("stopped");
        QTest::newRow("one part") << 3 << 0
                                  << QStringList{"Sending the rows…", "0 of 1 parts sent",
                                                 "1 of 1 parts sent"}
                                  << 1 << QString();
        // 12001 rows are enough for three parts, while 3 rows fit into one. The bar shows a text
        // at the start, one for 0 parts and one after each part taken, so three parts give five
        // texts.
        QTest::newRow("three parts")
            << 12001 << 0
            << QStringList{"Sending the rows…", "0 of 3 parts sent", "1 of 3 parts sent",
                           "2 of 3 parts sent", "3 of 3 parts sent"}
            << 3 << QString();
        // The refused part was sent but not taken: the server sees two requests, the bar ends at 1
        // of 3, and the third part is not sent.
        QTest::newRow("the second of three refused")
            << 12001 << 2
            << QStringList{"Sending the rows…", "0 of 3 parts sent", "1 of 3 parts sent"} << 2
            << "The import stopped at part 2 of 3: nothing was imported.";
        QTest::newRow("a single part refused")
            << 3 << 1 << QStringList{"Sending the rows…", "0 of 1 parts sent"} << 1
            << "The import stopped at part 1 of 1: nothing was imported.";
    }
    void progressFollowsTheParts() {
        QFETCH(int, rows);
        QFETCH(int, refusedPart);
        QFETCH(QStringList, shown);
        QFETCH(int, requests);
        QFETCH(QString, stopped);
        QByteArray file = "key;ruc;name;address;city;phone;email;seller;second;discount;birth\n";
        // Each line has the 11 fields of the header; it ends with a semicolon because the last
        // one, the birth date, is empty.
        for (int i = 0; i < rows; ++i)
            file += "K" + QByteArray::number(i) + ";0912345678;Ana;;Loja;072;a@b.ec;S1;;5;\n";
        const QString picked = writeFile(QStringLiteral("clients.csv"), file);
        const QString path = ServerSession::api("/clients/migrateclients");
        _server.on("POST", path, [refusedPart](const FakeRequest &request) {
            // A request that names no part counts as part 1, so an import of a single part can be
            // refused too. A refusedPart of 0 matches no request, because the numbering starts at
            // 1.
            const QUrlQuery query(request.query);
            const int part = query.hasQueryItem("part") ? query.queryItemValue("part").toInt() : 1;
            return part == refusedPart ? FakeAnswer::json(422, "\"Row 5001: no name.\"")
                                       : FakeAnswer::json(200, "null");
        });
        ClientsBloc clients(ui(), std::make_shared<ClientsRepository>());
        // Only the clients holder is passed, since the test presses only the clients button.
        ImportRows screen(company(false, false), ui(), {.clients = &clients}, nullptr,
                          [picked](const QStringList &) -> QCoro::Task<std::optional<QString>> {
                              co_return picked;
                          });
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // Before the first import there is no progress to show, so the bar is hidden.
        QVERIFY(!screen.progressBar()->isVisible());
        QStringList seen;
        auto *progress = screen.findChild<ImportProgress *>();
        QVERIFY(progress);
        // Connected before the press, so the first text is not missed. A change that comes while
        // the bar is hidden, such as the one after a refusal, adds nothing to the list.
        connect(progress, &ImportProgress::changed, this, [&seen, &screen] {
            if (screen.progressBar()->isVisible())
                seen << screen.progressBar()->text();
        });
        QTest::mouseClick(screen.button(ImportKind::clients), Qt::LeftButton);
        // The button is enabled again only when the import has ended, so this is the wait for the
        // last part.
        QTRY_VERIFY(screen.button(ImportKind::clients)->isEnabled());
        settle({&clients});
        QCOMPARE(seen, shown);
        QCOMPARE(_server.requestsTo("POST", path).size(), requests);
        if (stopped.isEmpty()) {
            // After a success the bar stays on the screen at 100 %. After a refusal the failure
            // text takes its place, so one of the two is shown and never both.
            QVERIFY(screen.progressBar()->isVisible());
            QCOMPARE(screen.progressBar()->value(), 100);
            QVERIFY(!screen.progressFailure()->isVisible());
        } else {
            QVERIFY(!screen.progressBar()->isVisible());
            QVERIFY(screen.progressFailure()->isVisible());
            QCOMPARE(screen.progressFailure()->text(), stopped);
            // The line under the rows is not the only sign: the channel reports the failed import
            // as well.
            QVERIFY2(_ui.contains("Error:Error importing clients"), qPrintable(_ui.join(", ")));
        }
    }

    // A new import clears the failure of the one before: the bars say what
    // the latest import did, whatever failed before it.
    void anotherImportClearsTheLastFailure_data() {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("failure");
        const QByteArray header =
            "key;ruc;name;address;city;phone;email;seller;second;discount;birth\n";
        QTest::newRow("a file that does not read")
            << header + "K1;0912345678;Ana\n"
            << 200 << "Line 2 has 3 fields; this file needs 11. Nothing was sent.";
        // This file reads well, and it is the server that refuses it. Its answer holds no text, so
        // the bar shows the general message.
        QTest::newRow("rows the server refused")
            << header + "K1;0912345678;Ana;;Loja;072;a@b.ec;S1;;5;\n"
            << 422 << "Error importing clients";
    }
    void anotherImportClearsTheLastFailure() {
        QFETCH(QByteArray, first);
        QFETCH(int, status);
        QFETCH(QString, failure);
        // Three good rows, which is the number the message after the second import has to name.
        QByteArray second = "key;ruc;name;address;city;phone;email;seller;second;discount;birth\n";
        for (int i = 1; i <= 3; ++i)
            second += "K" + QByteArray::number(i) + ";0912345678;Ana;;Loja;072;a@b.ec;S1;;5;\n";
        const QStringList files{writeFile(QStringLiteral("first.csv"), first),
                                writeFile(QStringLiteral("second.csv"), second)};
        const QString path = ServerSession::api("/clients/migrateclients");
        _server.on("POST", path, FakeAnswer::json(status, "null"));
        ClientsBloc clients(ui(), std::make_shared<ClientsRepository>());
        // Moves on with each press: the first gets first.csv, the second second.csv. It is
        // declared before the window, so it outlives the rows whose picker refers to it.
        int picked = 0;
        QWidget window;
        window.resize(800, 600);
        auto *rows = new ImportRows(
            company(false, false), ui(), {.clients = &clients}, nullptr,
            [&picked, files](const QStringList &) -> QCoro::Task<std::optional<QString>> {
                // value() gives an empty path and does not fail if the picker is asked more often
                // than there are files.
                co_return files.value(picked++);
            });
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(rows);
        // The bars belong to the window and not to the rows: this listener turns the states of the
        // channel into what barTexts reads.
        UIListenerWidgets::listen(&window, ui());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTest::mouseClick(rows->button(ImportKind::clients), Qt::LeftButton);
        QTRY_VERIFY(rows->button(ImportKind::clients)->isEnabled());
        settle({&clients});
        // The whole list is compared, so the failure has to be shown once and with nothing beside
        // it.
        QTRY_COMPARE(barTexts(&window), QStringList{failure});

        // From here on the same path answers with success, so the second import goes through
        // whatever the first one met.
        _server.on("POST", path, FakeAnswer::json(200, "null"));
        QTest::mouseClick(rows->button(ImportKind::clients), Qt::LeftButton);
        QTRY_VERIFY(rows->button(ImportKind::clients)->isEnabled());
        settle({&clients});
        // A list with one text proves two things: the success is shown, and the failure from
        // before is gone.
        QTRY_COMPARE(barTexts(&window), QStringList{"Clients imported: 3."});
    }

    // A file that cannot be read whole sends nothing and says why.
    void refusedFiles_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error");
        QTest::newRow("a price that is not a number")
            << QByteArray(
                   "w,p,price,discount,tax,from,to\nW1,P1,2.5,0,0,1,10\nW1,P2,abc,0,0,1,10\n")
            << "Line 3, column 3: \"abc\" is not a number. Nothing was sent.";
        QTest::newRow("a short line")
            << QByteArray("w;p;price;discount;tax;from;to\nW1;P1;2\n")
            << "Line 2 has 3 fields; this file needs 7. Nothing was sent.";
        // A header alone counts as a file without rows and is refused, instead of being sent as an
        // empty list.
        QTest::newRow("only a header")
            << QByteArray("w;p;price;discount;tax;from;to\r\n")
            << "The CSV/TXT file has no rows in the expected format. Check its columns and "
               "separator.";
    }
    void refusedFiles() {
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        // The function for a new price search is left empty, since no file in this test gets as
        // far as the server.
        ProductsBloc products(ui(), {}, std::make_shared<ProductsRepository>());
        // The .txt extension is accepted beside .csv.
        const QString picked = writeFile(QStringLiteral("prices.txt"), file);
        FileHelper files(&ui(),
                         [picked](const QStringList &) -> QCoro::Task<std::optional<QString>> {
                             co_return picked;
                         });
        const bool handed = QCoro::waitFor(
            DataImport::run(ImportKind::prices, files, ui(), {.products = &products}));
        QVERIFY(!handed);
        settle({&products});
        // The error follows the last "Hide", so the overlay is closed by the time the user is
        // told.
        QCOMPARE(_ui, (QStringList{"Loading", "Hide", "Loading", "Hide", "Error:" + error}));
        // No request at all may have been made, so the list is looked at without naming a path.
        QVERIFY(_server.requests().isEmpty());
    }

    // The holders may have ended with the session while the file was read.
    void holderGoneSendsNothing() {
        auto products = std::make_unique<ProductsBloc>(ui(), std::function<void()>(),
                                                       std::make_shared<ProductsRepository>());
        const QString picked =
            writeFile(QStringLiteral("late.csv"), "w;p;price;d;t;f;t\nW1;P1;1;0;0;1;2\n");
        // The pointer is good when run is called. The picker then destroys the holder before it
        // returns the path, so by the time the file has been read there is nothing to give the
        // rows to.
        ProductsBloc *holder = products.get();
        FileHelper files(
            &ui(), [&products, picked](const QStringList &) -> QCoro::Task<std::optional<QString>> {
                products.reset();
                co_return picked;
            });
        // A false result shows that run noticed the missing holder before the hand-over and did
        // not use the old pointer.
        QVERIFY(!QCoro::waitFor(
            DataImport::run(ImportKind::prices, files, ui(), {.products = holder})));
        settle({});
        // Both overlays are closed and no error is shown: with the holder gone the import ends
        // silently.
        QCOMPARE(_ui, (QStringList{"Loading", "Hide", "Loading", "Hide"}));
        QVERIFY(_server.requests().isEmpty());
    }
};

// Supplies main with a QApplication, which the widgets and the dialog need, and with the event
// loop support the coroutines depend on.
QTEST_MAIN(TestImportRows)
#include "tst_import_rows.moc"
