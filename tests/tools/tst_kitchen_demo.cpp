#include "demo_program.h"

#include "domain/kitchen/kitchen_bloc.h"
#include "platform/registry/locator.h"
#include "ui/kitchen/kitchen_board_view.h"
#include "ui/kitchen/kitchen_page.h"
#include "ui/kitchen/kitchen_products_families.h"
#include "ui/kitchen/order_card.h"
#include "ui/kitchen/order_card_button.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QPushButton>
#include <QTest>

// The whole program against the demo server's sample shop: the kitchen user
// signs in, sees the open orders on the board and serves one unit.
class TestKitchenDemo : public QObject {
    Q_OBJECT
private:
    DemoProgram _program;

    KitchenPage *board() const {
        QWidget *page = _program.router()->currentPage();
        return page ? page->findChild<KitchenPage *>() : nullptr;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(_program.start()); }
    void cleanupTestCase() {
        QTRY_COMPARE(locator.get<KitchenBloc>()->runningHandlers(), 0);
        _program.finish();
    }

    void theKitchenServesAUnit() {
        QVERIFY(_program.signIn(QStringLiteral("cocina"), QStringLiteral("Cocina-2026")));
        QTRY_COMPARE_WITH_TIMEOUT(_program.router()->location(), KitchenPage::route, 10000);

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
