#include "demo_program.h"
#include "test_time.h"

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
        QTRY_COMPARE_WITH_TIMEOUT(locator.get<KitchenBloc>()->runningHandlers(), 0,
                                  scaledWait(5000));
        _program.finish();
    }

    void theKitchenServesAUnit() {
        QVERIFY(_program.signIn(QStringLiteral("cocina"), QStringLiteral("Cocina-2026")));
        QTRY_COMPARE_WITH_TIMEOUT(_program.router()->location(), KitchenPage::route,
                                  scaledWait(10000));

        // The open orders of the sample shop, each with its units still to serve.
        QTRY_VERIFY_WITH_TIMEOUT(
            board() && board()->board() && !board()->board()->cards().isEmpty(), scaledWait(10000));
        QVERIFY(!board()->board()->families()->buttons().isEmpty());
        OrderCard *card = board()->board()->cards().first();
        const QString number = card->order().orderNumber;
        // The units left to serve on the order's card: each line's row says how many.
        const auto unitsOfTheOrder = [this, number] {
            if (!board() || !board()->board())
                return -1;
            for (const OrderCard *shown : board()->board()->cards()) {
                if (shown->order().orderNumber != number)
                    continue;
                int units = 0;
                const QAbstractItemModel *rows = shown->table()->model();
                for (int row = 0; row < rows->rowCount(); ++row)
                    units += rows->index(row, 1).data().toInt();
                return units;
            }
            return 0; // served whole: the order leaves the board
        };
        const int units = unitsOfTheOrder();
        QVERIFY(units > 0);

        // The unit shows served at once; after the undo window it is sent, and
        // the board from the server shows it so.
        QTRY_VERIFY(!card->buttons().isEmpty());
        QTest::mouseClick(card->buttons().first(), Qt::LeftButton);
        QTRY_COMPARE(unitsOfTheOrder(), units - 1);
        QTRY_VERIFY_WITH_TIMEOUT(locator.get<KitchenBloc>()->held().isEmpty(), scaledWait(10000));
        QCOMPARE(unitsOfTheOrder(), units - 1);
    }
};

QTEST_MAIN(TestKitchenDemo)
#include "tst_kitchen_demo.moc"
