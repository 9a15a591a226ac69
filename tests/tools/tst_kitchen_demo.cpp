#include "await_task.h"
#include "demo_server_process.h"
#include "test_vault.h"

#include "data/services/database/box.h"
#include "data/services/database/database_service.h"
#include "data/services/database/vault_storage.h"
#include "domain/blocs/auth/auth_bloc.h"
#include "domain/blocs/kitchen/kitchen_bloc.h"
#include "locators/locator.h"
#include "platform/preferences/preferences.h"
#include "router/router.h"
#include "ui/app_startup.h"
#include "ui/my_app.h"
#include "ui/pages/auth/login/login_page.h"
#include "ui/pages/home/kitchen/kitchen_page.h"
#include "ui/views/auth/login/login_form.h"
#include "ui/views/auth/login/login_view_base.h"
#include "ui/views/kitchen/kitchen_board_view.h"
#include "ui/widgets/home/kitchen/kitchen_products_families.h"
#include "ui/widgets/home/kitchen/order_card.h"
#include "ui/widgets/home/kitchen/order_card_button.h"
#include "ui/widgets/misc/custom_data_table.h"
#include "ui/widgets/misc/form_text_field.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The whole program against the demo server's sample shop: the kitchen user
// signs in, sees the open orders on the board and serves one unit.
class TestKitchenDemo : public QObject {
    Q_OBJECT
private:
    DemoServerProcess _server;
    QTemporaryDir _home;
    std::unique_ptr<TestVault> _vault;
    std::unique_ptr<Preferences> _preferences;
    std::unique_ptr<MyApp> _window;

    KitchenPage *board() const {
        QWidget *page = _window->router()->currentPage();
        return page ? page->findChild<KitchenPage *>() : nullptr;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        _vault = std::make_unique<TestVault>();
        _vault->storage()->box().put(DatabaseService::customApiUrlKey, _server.url());
        _preferences = std::make_unique<Preferences>(std::make_unique<QSettings>(
            _home.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
        _window = awaitTask(
            AppStartup::start(_preferences.get(), _vault->storage(), QStringLiteral("en_EC")));
        _window->resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    }
    void cleanupTestCase() {
        if (_window) {
            QTRY_COMPARE(locator.get<AuthBloc>()->runningHandlers(), 0);
            QTRY_COMPARE(locator.get<KitchenBloc>()->runningHandlers(), 0);
            AppStartup::finish(std::move(_window));
        }
        _preferences.reset();
        _vault.reset();
    }

    void theKitchenServesAUnit() {
        QTRY_VERIFY(_window->router()->currentPage()->findChild<LoginPage *>() ||
                    qobject_cast<LoginPage *>(_window->router()->currentPage()));
        auto *login = qobject_cast<LoginPage *>(_window->router()->currentPage());
        if (!login)
            login = _window->router()->currentPage()->findChild<LoginPage *>();
        QTest::keyClicks(login->form()->username()->edit(), QStringLiteral("cocina"));
        QTest::keyClicks(login->form()->password()->edit(), QStringLiteral("Cocina-2026"));
        QTest::mouseClick(login->view()->logInButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(_window->router()->location(), KitchenPage::route, 10000);

        // The open orders of the sample shop, each with its units still to serve.
        QTRY_VERIFY_WITH_TIMEOUT(
            board() && board()->board() && !board()->board()->cards().isEmpty(), 10000);
        QVERIFY(!board()->board()->families()->buttons().isEmpty());
        OrderCard *card = board()->board()->cards().first();
        const QString number = card->order().orderNumber;
        const int rows = card->table()->model()->rowCount();
        QVERIFY(rows > 0);

        QTest::mouseClick(card->buttons().first(), Qt::LeftButton);
        const auto rowsOfTheOrder = [this, number] {
            if (!board() || !board()->board())
                return -1;
            for (const OrderCard *shown : board()->board()->cards()) {
                if (shown->order().orderNumber == number)
                    return int(shown->table()->model()->rowCount());
            }
            return 0; // served whole: the order leaves the board
        };
        QTRY_COMPARE_WITH_TIMEOUT(rowsOfTheOrder(), rows - 1, 10000);
    }
};

QTEST_MAIN(TestKitchenDemo)
#include "tst_kitchen_demo.moc"
