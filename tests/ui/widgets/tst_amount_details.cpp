/*
 * Drives the amounts panel of the order editor through a real state holder and compares the texts
 * it shows with figures worked out by hand. Each test starts with a fresh holder and a panel built
 * on it while the order is still empty, so the figures reach the panel through later changes of
 * state. Events for a client and products go into the holder, the test waits until no handler is
 * running, and only then are the labels and tax rows read. One test checks whole orders from a
 * table of examples, the other changes a single order step by step with the tax rows open.
 */
#include "page_holders.h"

#include "domain/account/current_user_data.h"
#include "domain/orders/new_order_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"
#include "server/orders/orders_repository.h"
#include "server/vault/database_service.h"
#include "ui/order_editor/amount_details.h"
#include "ui/order_editor/taxes_panel.h"

#include <QLabel>
#include <QTest>

using namespace order_editor;

namespace {
// The id comes from the rate and the name's length, so the same arguments give the same tax: IVA
// at 12 is 120 + 3 = 123, IVA at 0 is 3, ICE at 0.5 is 5 + 3 = 8. Two names of equal length at one
// rate would share an id. With useValue the value is an amount of money, otherwise a percentage.
TaxModel tax(const QString &name, double value, bool useValue = false) {
    return TaxModel{.id = int(value * 10) + int(name.size()),
                    .type = ParameterModel{.name = name},
                    .value = value,
                    .useValue = useValue};
}

ProductModel product(int id, double price, const QList<TaxModel> &taxes) {
    ProductModel made{.id = id, .name = QStringLiteral("P%1").arg(id), .price = price};
    QList<ProductTaxModel> entries;
    for (const TaxModel &t : taxes)
        entries.append(ProductTaxModel{.productId = id, .taxId = t.id, .tax = t});
    // With no taxes the field keeps its default instead of receiving an empty list.
    if (!entries.isEmpty())
        made.taxes = entries;
    return made;
}

// One product event in the making. The discount is a percentage: 10 turns 2 units at 10.00 into
// 18.00.
struct Line {
    ProductModel product;
    double units;
    double discount;
};
} // namespace

// Lets a list of lines be a column of test data. The macro has to stand outside the namespace.
Q_DECLARE_METATYPE(Line)

// The amounts panel on a new-order state holder, on the examples of the
// figures it shows.
class TestAmountDetails : public QObject {
    Q_OBJECT
private:
    // The editor's surroundings, of this test alone.
    UIBloc _channel;
    DatabaseService _vault;
    CurrentUserData _user;
    // Declared after the three objects it is built with, so it is destroyed before them.
    BlocOwner<NewOrderBloc> _bloc;
    std::unique_ptr<AmountDetails> _panel;

    // Puts the client in first, then the lines in order, and returns once the handlers have
    // finished, so the caller can read settled figures. An empty clientDiscount is a client with
    // no discount set, which is a different input from 0.
    void order(const QList<Line> &lines, std::optional<double> clientDiscount) {
        ClientModel client{.id = 5, .name = "Lucía", .discount = clientDiscount};
        _bloc->add(AddOrderClientEvent(client));
        for (const Line &line : lines)
            _bloc->add(AddOrderProductEvent(line.product, line.units, line.discount));
        QTRY_COMPARE(_bloc->runningHandlers(), 0);
    }

private Q_SLOTS:
    // The expected texts depend on the language, as in "$ 1,234.50", so it is fixed once before
    // any test runs.
    void initTestCase() { Localization::instance().init(nullptr, QStringLiteral("en")); }
    // Qt Test calls this before every data row too, so no lines carry over from one example to the
    // next.
    void init() {
        _bloc.reset(new NewOrderBloc(_channel, _vault, _user, std::make_shared<OrdersRepository>(),
                                     editorRepositories()));
        _panel = std::make_unique<AmountDetails>(_bloc.get());
        _panel->show();
    }
    // The panel goes first because it was given a plain pointer to the holder.
    void cleanup() {
        _panel.reset();
        _bloc.reset();
    }

    void figures_data() {
        QTest::addColumn<QList<Line>>("lines");
        QTest::addColumn<std::optional<double>>("clientDiscount");
        QTest::addColumn<QStringList>("figures"); // subtotal, discount, tax total, total
        QTest::addColumn<QStringList>("taxRows"); // the taxes, then the bases of zero rates
        const TaxModel iva = tax("IVA", 12);
        const QList<Line> two{{product(1, 10, {iva}), 2, 0}};
        const QList<Line> twoOff{{product(1, 10, {iva}), 2, 10}};
        QTest::newRow("no lines") << QList<Line>{} << std::optional<double>(0)
                                  << QStringList{"$ 0.00", "$ 0.00", "$ 0.00", "$ 0.00"}
                                  << QStringList{};
        QTest::newRow("2 at 10, IVA 12") << two << std::optional<double>(0)
                                         << QStringList{"$ 20.00", "$ 0.00", "$ 2.40", "$ 22.40"}
                                         << QStringList{"Total IVA % 12.00|$ 2.40"};
        // The tax after the client's discount, which comes off the subtotal.
        QTest::newRow("client discount 10")
            << two << std::optional<double>(10)
            << QStringList{"$ 20.00", "- $ 2.00", "$ 2.16", "$ 20.16"}
            << QStringList{"Total IVA % 12.00|$ 2.16"};
        QTest::newRow("client without a discount")
            << two << std::optional<double>()
            << QStringList{"$ 20.00", "$ 0.00", "$ 2.40", "$ 22.40"}
            << QStringList{"Total IVA % 12.00|$ 2.40"};
        // The line's discount is in the subtotal, on the line.
        QTest::newRow("line discount 10") << twoOff << std::optional<double>(0)
                                          << QStringList{"$ 18.00", "$ 0.00", "$ 2.16", "$ 20.16"}
                                          << QStringList{"Total IVA % 12.00|$ 2.16"};
        // The discounts apply one after the other: 20.00 less 10 % is 18.00, less another 10 % is
        // 16.20. The tax is 1.944 and the total 18.144, shown as 1.94 and 18.14.
        QTest::newRow("both discounts 10")
            << twoOff << std::optional<double>(10)
            << QStringList{"$ 18.00", "- $ 1.80", "$ 1.94", "$ 18.14"}
            << QStringList{"Total IVA % 12.00|$ 1.94"};
        QTest::newRow("zero rate shows its base")
            << QList<Line>{{product(1, 10, {tax("IVA", 0)}), 2, 0}} << std::optional<double>(0)
            << QStringList{"$ 20.00", "$ 0.00", "$ 0.00", "$ 20.00"}
            << QStringList{"Base IVA % 0.00|$ 20.00"};
        // 5.50 at 15 % is 0.825: the tax row carries the cent the total rounds up.
        QTest::newRow("the rounding cent")
            << QList<Line>{{product(1, 5.5, {tax("IVA", 15)}), 1, 0},
                           {product(2, 1.5, {tax("IVA", 0)}), 1, 0}}
            << std::optional<double>() << QStringList{"$ 7.00", "$ 0.00", "$ 0.83", "$ 7.83"}
            << QStringList{"Total IVA % 15.00|$ 0.83", "Base IVA % 0.00|$ 1.50"};
        // Both products carry IVA, so its row adds up 1.20 + 1.20, while ICE is a fixed 0.50. ICE
        // comes first although it was added last.
        QTest::newRow("one row per tax, by name")
            << QList<Line>{{product(1, 10, {iva}), 1, 0},
                           {product(2, 10, {iva, tax("ICE", 0.5, true)}), 1, 0}}
            << std::optional<double>(0) << QStringList{"$ 20.00", "$ 0.00", "$ 2.90", "$ 22.90"}
            << QStringList{"Total ICE $ 0.50|$ 0.50", "Total IVA % 12.00|$ 2.40"};
        QTest::newRow("thousands")
            << QList<Line>{{product(1, 1234.5, {}), 1, 0}} << std::optional<double>(0)
            << QStringList{"$ 1,234.50", "$ 0.00", "$ 0.00", "$ 1,234.50"} << QStringList{};
    }
    void figures() {
        QFETCH(QList<Line>, lines);
        QFETCH(std::optional<double>, clientDiscount);
        QFETCH(QStringList, figures);
        QFETCH(QStringList, taxRows);
        order(lines, clientDiscount);
        QCOMPARE(_panel->subtotal()->text(), figures.at(0));
        QCOMPARE(_panel->discount()->text(), figures.at(1));
        // Only a discount taken off is marked in the error colour.
        QCOMPARE(_panel->discount()->styleSheet().contains("color"),
                 figures.at(1).startsWith("- "));
        QCOMPARE(_panel->taxes()->taxTotal()->text(), figures.at(2));
        QCOMPARE(_panel->total()->text(), figures.at(3));
        // Closed at first; its header opens it.
        QVERIFY(!_panel->taxes()->isExpanded());
        QCOMPARE(_panel->taxes()->shownRows(), QStringList{});
        QTest::mouseClick(_panel->taxes()->header(), Qt::LeftButton);
        QVERIFY(_panel->taxes()->isExpanded());
        QCOMPARE(_panel->taxes()->shownRows(), taxRows);
        QTest::mouseClick(_panel->taxes()->header(), Qt::LeftButton);
        QCOMPARE(_panel->taxes()->shownRows(), QStringList{});
    }

    // The rows follow each change of the lines, while open: a figure changes
    // in its row, a tax comes and goes, a tax row gives way to a base row.
    void rowsFollowEachChange() {
        const ProductModel taxed = product(1, 10, {tax("IVA", 12)});
        const ProductModel zero = product(2, 4, {tax("IVA", 0)});
        const ProductModel ice = product(3, 10, {tax("ICE", 0.5, true)});
        QTest::mouseClick(_panel->taxes()->header(), Qt::LeftButton);
        // Units add to what the order already holds, and negative units take away.
        const auto change = [this](const ProductModel &line, double units) {
            _bloc->add(AddOrderProductEvent(line, units, 0));
            QTRY_COMPARE(_bloc->runningHandlers(), 0);
        };
        change(taxed, 1);
        QCOMPARE(_panel->taxes()->shownRows(), QStringList{"Total IVA % 12.00|$ 1.20"});
        change(taxed, 1);
        QCOMPARE(_panel->taxes()->shownRows(), QStringList{"Total IVA % 12.00|$ 2.40"});
        change(ice, 1);
        QCOMPARE(_panel->taxes()->shownRows(),
                 (QStringList{"Total ICE $ 0.50|$ 0.50", "Total IVA % 12.00|$ 2.40"}));
        // Both taxed products go down to zero units and take their rows with them, leaving only
        // the base of the zero rate, 1 at 4.00.
        change(ice, -1);
        change(taxed, -2);
        change(zero, 1);
        QCOMPARE(_panel->taxes()->shownRows(), QStringList{"Base IVA % 0.00|$ 4.00"});
        auto *base = _panel->findChild<QLabel *>(QStringLiteral("taxBaseValue"));
        QVERIFY(base);
        // A widget counts as visible only when its parents are shown too, hence the show() in
        // init. The check retries, since the row may appear only after events are processed.
        QTRY_VERIFY(base->isVisible());
        QVERIFY(base->font().italic());
        change(zero, -1);
        QCOMPARE(_panel->taxes()->shownRows(), QStringList{});
        QCOMPARE(_panel->taxes()->taxTotal()->text(), QStringLiteral("$ 0.00"));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAmountDetails)
#include "tst_amount_details.moc"
