/*
 * Drives the started program through one order against a fake HTTP server, by key presses and
 * clicks, and checks the page's state as well as the JSON that is posted. The server's answers are
 * set once for the whole run, while the vault, the preferences and the window are made anew around
 * a test. The server's address has to be in the vault before the program starts, and the window
 * has to be gone before the preferences and the vault are released. Since the program works
 * asynchronously, a step waits for the result of the one before it.
 */
#include "await_task.h"
#include "fake_server.h"
#include "sample_clients.h"
#include "sample_pdf.h"
#include "sample_products.h"
#include "sample_records.h"
#include "server_session.h"
#include "test_vault.h"

#include "app/app_startup.h"
#include "app/my_app.h"
#include "domain/account/auth_bloc.h"
#include "platform/preferences/preferences.h"
#include "platform/registry/locator.h"
#include "server/vault/box.h"
#include "server/vault/database_service.h"
#include "server/vault/vault_storage.h"
#include "ui/account/login/login_form.h"
#include "ui/account/login/login_page.h"
#include "ui/account/login/login_view.h"
#include "ui/documents/document_dialog.h"
#include "ui/documents/show_document.h"
#include "ui/order_editor/order_details.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/orders_buttons.h"
#include "ui/order_editor/orders_table.h"
#include "ui/order_editor/search_bar.h"
#include "ui/orders/new_order_page.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPdfView>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>

namespace {
// Used both to set the answer and to look up the posted request, so the two can't drift apart.
const QString createPath = ServerSession::api("/orders/create");

ProductModel product(int id, const QString &code, const QString &name, double price) {
    return ProductModel{
        .id = id, .code = code, .name = name, .price = price, .stock = 40, .warehouseId = 2};
}

// A cashier who may take orders and sees the document of each.
QByteArray cashier() {
    QJsonObject answer = SampleRecords::currentUser();
    // value() returns a copy, so the changed user must be put back into the answer below.
    QJsonObject user = answer.value("user").toObject();
    user["disableAutoDocsView"] = false;
    user["autoPrint"] = false;
    answer["user"] = user;
    // The only granted route is also the one the test expects to land on after signing in.
    answer["roleRoutes"] = QJsonArray{"/home/orders/create"};
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}
} // namespace

// The whole program, started as main() starts it, taking an order from the
// sign-in to its printed document.
class TestNewOrderProgram : public QObject {
    Q_OBJECT
private:
    // Members are destroyed in reverse order, so a window still held here goes before the
    // preferences, the vault and the server.
    FakeServer _server;
    QTemporaryDir _home;
    std::unique_ptr<TestVault> _vault;
    std::unique_ptr<Preferences> _preferences;
    std::unique_ptr<MyApp> _window;

    // Returns the editor inside a cell's widget, or null while the cell has no widget or no line
    // edit in it; callers therefore wait for a non-null result before typing.
    static QLineEdit *fieldOf(CustomDataTable *table, int row, int column) {
        QWidget *cell = table->indexWidget(table->model()->index(row, column));
        return cell ? cell->findChild<QLineEdit *>() : nullptr;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        _server.on("POST", ServerSession::api("/authentication/login"),
                   FakeAnswer::json(200, pairBody("access-1", "refresh-1")));
        _server.on("GET", ServerSession::api("/authentication/CurrentUser"),
                   FakeAnswer::json(200, cashier()));
        _server.on("POST", ServerSession::api("/authentication/logout"), FakeAnswer::json(200, ""));
        SampleProducts::answerOrderEditor(_server);
        // Answers any search with exactly one product: "P1" gives the bread, every other text the
        // milk. With one hit the line is added without a choice to make.
        _server.on("GET", ServerSession::api("/products/"), [](const FakeRequest &request) {
            const QString code = QUrlQuery(request.query).queryItemValue("query");
            const QList<ProductModel> found{code == "P1" ? product(1, "P1", "Pan", 1.5)
                                                         : product(2, "P2", "Leche", 0.9)};
            return FakeAnswer::json(200, SampleProducts::page(found));
        });
        _server.on("POST", createPath, FakeAnswer::json(200, "57"));
        // The PDF travels as a JSON string. Base64 has no character that JSON needs escaped, so
        // plain quotes around it are enough.
        _server.on("POST", ServerSession::api("/PrintTemplates/Template"),
                   FakeAnswer::json(200, "\"" + SamplePdf::document(1).toBase64() + "\""));
    }
    void init() {
        _vault = std::make_unique<TestVault>();
        _vault->storage()->box().put(DatabaseService::customApiUrlKey, _server.url());
        // An INI file in the temporary directory keeps the settings of the user running the test
        // untouched.
        _preferences = std::make_unique<Preferences>(std::make_unique<QSettings>(
            _home.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
    }
    // Runs after a failed test too, so a dialog may still be open and the window may never have
    // been made.
    void cleanup() {
        if (QDialog *open = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            open->done(QDialog::Rejected);
        if (_window) {
            QTRY_COMPARE(locator.get<AuthBloc>()->runningHandlers(), 0);
            AppStartup::finish(std::move(_window));
        }
        // Released only after the window, because the program was started with a bare pointer to
        // the preferences.
        _preferences.reset();
        _vault.reset();
    }

    void anOrderFromSignInToItsDocument() {
        _window = awaitTask(
            AppStartup::start(_preferences.get(), _vault->storage(), QStringLiteral("en_EC")));
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
        Router *router = _window->router();
        auto *login = qobject_cast<LoginPage *>(router->currentPage());
        QVERIFY(login);
        QTest::keyClicks(login->form()->username()->edit(), QStringLiteral("maria"));
        QTest::keyClicks(login->form()->password()->edit(), QStringLiteral("Pw-4812"));
        QTest::mouseClick(login->view()->logInButton(), Qt::LeftButton);
        QTRY_COMPARE(router->location(), NewOrderPage::route);
        NewOrderPage *page = nullptr;
        // The assignment sits inside the condition so that each retry searches again, until the
        // page exists and is shown.
        QTRY_VERIFY((page = router->findChild<NewOrderPage *>()) && page->isVisible());
        order_editor::SearchBar *bar = page->mainView()->searchBar();
        CustomDataTable *lines = page->mainView()->lines()->table();

        // The client by identification, then two products by code.
        QTest::keyClicks(bar->clientField()->edit(), QStringLiteral("1710034065"));
        // No Return is pressed here, unlike for the product codes: the typed digits alone must
        // start the search.
        QTRY_COMPARE(page->bloc()->model().client.name, QStringLiteral("Lucía Cevallos"));
        QTRY_VERIFY(bar->clientField()->text().isEmpty());
        QTest::keyClicks(bar->productField()->edit(), QStringLiteral("P1"));
        QTest::keyClick(bar->productField()->edit(), Qt::Key_Return);
        QTRY_COMPARE(page->bloc()->model().products.size(), 1);
        // Without this wait the next code could be typed behind the old one, giving "P1P2".
        QTRY_VERIFY(bar->productField()->text().isEmpty());
        QTest::keyClicks(bar->productField()->edit(), QStringLiteral("P2"));
        QTest::keyClick(bar->productField()->edit(), Qt::Key_Return);
        QTRY_COMPARE(page->bloc()->model().products.size(), 2);
        QTRY_COMPARE(lines->model()->rowCount(), 2);

        // Three loaves (the second row: the newest line stands first) and 10 %
        // off the milk.
        QTRY_VERIFY(fieldOf(lines, 1, 1));
        QLineEdit *quantity = fieldOf(lines, 1, 1);
        quantity->setFocus();
        // Selecting the old text makes the typed digit replace it instead of joining it.
        quantity->selectAll();
        QTest::keyClicks(quantity, QStringLiteral("3"));
        QTest::keyClick(quantity, Qt::Key_Return);
        // The state keeps the products in the order they were added, the reverse of the table:
        // first() is the bread in row 1, last() the milk in row 0.
        QTRY_COMPARE(page->bloc()->model().products.first().quantity, 3.0);
        QTRY_VERIFY(fieldOf(lines, 0, 3));
        QLineEdit *discount = fieldOf(lines, 0, 3);
        discount->setFocus();
        discount->selectAll();
        QTest::keyClicks(discount, QStringLiteral("10"));
        // Typing passes through 1 before it reaches 10, so the final value is waited for.
        QTRY_COMPARE(page->bloc()->model().products.last().discount, 10.0);

        QPushButton *save = page->mainView()->details()->buttons()->saveButton();
        QVERIFY(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        ShowDocument *document = nullptr;
        // The document is looked for inside the active modal dialog, and again on each retry,
        // since it opens only after the server has answered.
        QTRY_VERIFY((document = QApplication::activeModalWidget()
                                    ? QApplication::activeModalWidget()->findChild<ShowDocument *>()
                                    : nullptr));
        QVERIFY(document->pdfDocument());
        QVERIFY(!save->isEnabled());

        const QList<FakeRequest> created = _server.requestsTo("POST", createPath);
        QCOMPARE(created.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(created.first().body).object();
        QCOMPARE(body.value("clientId").toInt(), SampleClients::clients().first().id);
        const QJsonArray products = body.value("products").toArray();
        QCOMPARE(products.size(), 2);
        QCOMPARE(products.at(0).toObject().value("quantity").toDouble(), 3.0);
        // Three loaves at 1.5 make 4.5.
        QCOMPARE(products.at(0).toObject().value("total").toDouble(), 4.5);
        QCOMPARE(products.at(1).toObject().value("discount").toDouble(), 10.0);
        // One milk at 0.9 less 10 % is 0.9 - 0.09 = 0.81.
        QCOMPARE(products.at(1).toObject().value("total").toDouble(), 0.81);

        // Leaving the document goes to the order list.
        document->backButton()->click();
        QTRY_COMPARE(router->location(), NewOrderPage::ordersRoute);
    }
};

// Supplies main() with a QApplication, which the widgets need; the moc file is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestNewOrderProgram)
#include "tst_new_order_program.moc"
