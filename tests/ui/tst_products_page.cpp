#include "list_page_screen.h"
#include "sample_picture.h"
#include "table_reading.h"
#include "test_context.h"

#include "domain/catalog/families_bloc.h"
#include "domain/catalog/prices_range_bloc.h"
#include "domain/catalog/products_bloc.h"
#include "domain/parameters/parameters_bloc.h"
#include "platform/json/json_record.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "records/catalog/families_state_model.h"
#include "records/shared/metadata_utilities.h"
#include "ui/catalog/delete_product_view.h"
#include "ui/catalog/filter_product_view.h"
#include "ui/catalog/prices_range_page.h"
#include "ui/catalog/products_page.h"
#include "ui/catalog/products_search_bar.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/lists/chip_strip.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/list_page.h"
#include "ui/shared/lists/list_search_bar.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/tables/sort_icon.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {
using TableReading::actionNames;
using TableReading::headers;

const QString searchPath = "/products/";

QStringList allGrants() {
    return {"/home/products",          "Action/products/filter", "Action/products/order",
            "Action/products/invoice", "Action/products/delete", "Action/products/view",
            "Action/products/edit",    "Action/products/create"};
}

QList<ProductModel> products() {
    return {{.id = 1,
             .code = "BC-001",
             .name = "Café americano",
             .brand = ParameterModel{.id = 10, .name = "Casa Ejido"},
             .price = 1.5,
             .stock = 12,
             .warehouse = WarehouseModel{.id = 2, .name = "Cocina"}},
            {.id = 2, .code = "PAN&1#2", .name = "Pan de yuca", .price = 0.355, .stock = 3.25},
            {.id = 3, .code = "POST-3", .name = "Helado de mora", .price = 2.75}};
}

// Both lists of the families: the family records and a parameter list whose
// ids and names differ from them, as a server may send.
const QList<FamilyModel> families{{.id = 1, .code = "BCAL", .name = "Bebidas calientes"},
                                  {.id = 3, .code = "PAN", .name = "Panadería"}};

QByteArray parametersAnswer() {
    ParametersStateModel parameters;
    parameters.brand = {{.id = 10, .name = "Casa Ejido"}, {.id = 11, .name = "Sabores del Austro"}};
    parameters.unitMeasurement = {{.id = 7, .name = "Unidad"}, {.id = 8, .name = "Kilogramo"}};
    parameters.families = {{.id = 1, .name = "Bebidas (parámetro)"}};
    return "{\"families\":" + Json::encode(parameters.families) +
           ",\"goods\":[],\"warehouses\":[],\"tax\":[],\"brand\":" +
           Json::encode(parameters.brand) +
           ",\"unitMeasurement\":" + Json::encode(parameters.unitMeasurement) + "}";
}

// The products page as a signed-in user sees it: the server answers the
// search with `products()`, its metadata echoing `echo`, the families and the
// parameters.
class ProductsScreen : public ListPageScreen<ProductsPage, ProductsBloc> {
public:
    explicit ProductsScreen(FakeServer &server, const QStringList &grants = allGrants())
        : ListPageScreen(server, searchPath, grants) {
        server.on("GET", ServerSession::api("/families"),
                  FakeAnswer::json(200, "{\"families\":" + Json::encode(families) + "}"));
        server.on("GET", ServerSession::api("/parameters"),
                  FakeAnswer::json(200, parametersAnswer()));
        answerProducts(products());
        showWindow();
        watch([] { return locator.get<FamiliesBloc>()->runningHandlers(); });
        watch([] { return locator.get<ParametersBloc>()->runningHandlers(); });
    }

    void answerProducts(const QList<ProductModel> &rows,
                        const PaginationMetadataModel &echo = PaginationMetadataModel::initial()) {
        const PaginationMetadataModel metadata = echo.copyWith({});
        PaginationMetadataModel counted = metadata;
        counted.totalCount = int(rows.size());
        counted.totalPages = 1;
        answerPage("{\"products\":" + Json::encode(rows) +
                   ",\"metadata\":" + Json::encode(counted) + "}");
    }

    // The locations the router goes to from now on.
    QStringList *followLocations() {
        auto *seen = new QStringList;
        QObject::connect(router(), &Router::locationChanged, window(),
                         [seen](const QString &at) { seen->append(at); });
        _seen.reset(seen);
        return seen;
    }

    // Opens the filter dialog of the page at `location`.
    FilterProductView *openFilter(const QString &location) {
        ProductsPage *page = open(location);
        if (!page || !page->searchBar()->filterButton())
            return nullptr;
        QTest::mouseClick(page->searchBar()->filterButton(), Qt::LeftButton);
        if (!QTest::qWaitFor([] { return dialogView<FilterProductView>() != nullptr; }, 5000))
            return nullptr;
        return dialogView<FilterProductView>();
    }

private:
    std::unique_ptr<QStringList> _seen;
};

const QString flags = ProductsScreen::flags;

const QString rangesPath = ServerSession::api("/PricesRange/GetProducts");
const QString deleteRangesPath = ServerSession::api("/PricesRange/DeleteProductPrice");

// Two ranges of one product, and one whose warehouse and product the server left out.
QByteArray rangesAnswer() {
    const ProductModel cafe{.id = 1, .code = "BC-001", .name = "Café americano"};
    const WarehouseModel kitchen{.id = 2, .name = "Cocina"};
    const QList<PricesRangeModel> ranges{{.id = 5,
                                          .warehouseId = 2,
                                          .warehouse = kitchen,
                                          .productId = 1,
                                          .product = cafe,
                                          .price = 1.5,
                                          .discount = 5,
                                          .initialRange = 1,
                                          .finalRange = 10},
                                         {.id = 6,
                                          .warehouseId = 2,
                                          .warehouse = kitchen,
                                          .productId = 1,
                                          .product = cafe,
                                          .price = 2.346,
                                          .initialRange = 10.5,
                                          .finalRange = 100},
                                         {.id = 7, .warehouseId = 4, .productId = 9, .price = 3}};
    return "{\"pricesRange\":" + Json::encode(ranges) + "}";
}

// The price ranges page as a signed-in user sees it: every search finds rangesAnswer().
class PricesRangeScreen : public SignedInScreen {
public:
    explicit PricesRangeScreen(FakeServer &server)
        : SignedInScreen(server, {"/home/pricesrange"}) {
        watch([] { return locator.get<PricesRangeBloc>()->runningHandlers(); });
        server.on("POST", rangesPath, FakeAnswer::json(200, rangesAnswer()));
        showWindow();
    }
    PricesRangePage *open() {
        goTo(PricesRangePage::route);
        settle();
        return content<PricesRangePage>();
    }
    // The bodies of the POSTs to `path` since the requests were last cleared.
    QList<QByteArray> bodies(const QString &path) const {
        QList<QByteArray> sent;
        for (const FakeRequest &request : _server.requestsTo("POST", path))
            sent << request.body;
        return sent;
    }
};

void choose(QComboBox *picker, const QString &text) {
    const int index = picker->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    picker->setCurrentIndex(index);
    emit picker->activated(index);
}
} // namespace

// The products page: the route's values in the search, the family chips, the
// sort, the filter dialog, the columns of a wide window, the actions a user's
// grants show, the photos, a failed load and the delete confirmation.
class TestProductsPage : public QObject {
    Q_OBJECT
private:
    FakeServer _server;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    // The route hands every value of its address to the search and the page,
    // and asks for the filter's and the chips' lists.
    void routeValuesGoToTheSearch() {
        ProductsScreen screen(_server);
        ProductsPage *page = screen.open(
            "/home/products?page=2&orderBy=Price&orderType=desc&query=caf%C3%A9&category=Panader%"
            "C3%ADa&brand=Casa&family=PAN&unit=UND&minPrice=5&maxStock=9.5");
        QVERIFY(page);
        QCOMPARE(screen.takeSearches(),
                 QStringList{"page=2&orderBy=Price&orderType=desc&query=caf%C3%A9&category="
                             "Panader%C3%ADa&brand=Casa&family=PAN&unit=UND&minPrice=5.0&"
                             "maxStock=9.5" +
                             flags});
        QCOMPARE(page->searchBar()->field()->text(), QStringLiteral("café"));
        QCOMPARE(page->searchBar()->field()->placeholderText(), QStringLiteral("Product"));
        QCOMPARE(TableReading::column(page->list()->table(), 1),
                 (QStringList{"BC-001", "PAN&1#2", "POST-3"}));
        QTRY_COMPARE(locator.get<FamiliesBloc>()->families(), families);
        QTRY_COMPARE(locator.get<ParametersBloc>()->model().brand.size(), 2);
    }

    // A chip browses by its family from the list the server sent, keeping its
    // search and sort; the chip the server reports as applied is marked, and
    // pressing it again drops the family.
    void chipsBrowseByFamily_data() {
        QTest::addColumn<int>("chip");
        QTest::addColumn<QString>("search");
        QTest::newRow("another family")
            << 0 << "page=1&orderBy=Name&orderType=asc&query=pan&category=Bebidas%20calientes";
        QTest::newRow("the marked one")
            << 1 << "page=1&orderBy=Name&orderType=asc&query=pan&category=";
    }
    void chipsBrowseByFamily() {
        QFETCH(int, chip);
        QFETCH(QString, search);
        ProductsScreen screen(_server);
        screen.answerProducts(
            products(),
            PaginationMetadataModel::initial().copyWith(
                {.orderBy = "Name", .orderType = "asc", .query = "pan", .category = "Panadería"}));
        ProductsPage *page = screen.open(
            "/home/products?orderBy=Name&orderType=asc&query=pan&category=Panader%C3%ADa");
        QVERIFY(page);
        QTRY_COMPARE(page->chips()->chips().size(), 2);
        QCOMPARE(page->chips()->chips().at(0)->text(), QStringLiteral("Bebidas calientes"));
        QCOMPARE(page->chips()->selectedIndex(), 1);
        QVERIFY(page->chips()->chips().at(1)->isChecked());
        screen.takeSearches();
        QTest::mouseClick(page->chips()->chips().at(chip), Qt::LeftButton);
        screen.settle();
        QCOMPARE(screen.takeSearches(), QStringList{search + flags});
    }

    // On a narrow window the marked chip starts the visible part of the strip.
    void theMarkedChipIsScrolledIntoView() {
        ProductsScreen screen(_server);
        screen.resize(QSize(400, 800));
        screen.answerProducts(
            products(), PaginationMetadataModel::initial().copyWith({.category = "Panadería"}));
        const QList<FamilyModel> many{{.id = 1, .name = "Bebidas calientes"},
                                      {.id = 2, .name = "Bebidas frías"},
                                      {.id = 4, .name = "Platos fuertes"},
                                      {.id = 3, .name = "Panadería"},
                                      {.id = 5, .name = "Postres"}};
        _server.on("GET", ServerSession::api("/families"),
                   FakeAnswer::json(200, "{\"families\":" + Json::encode(many) + "}"));
        ProductsPage *page = screen.open("/home/products?category=Panader%C3%ADa");
        QVERIFY(page);
        ChipStrip *strip = page->chips();
        QTRY_COMPARE(strip->selectedIndex(), 3);
        QPushButton *marked = strip->chips().at(3);
        QTRY_VERIFY(strip->scrollArea()->horizontalScrollBar()->value() > 0);
        const QRect shown = strip->scrollArea()->viewport()->rect();
        const QRect chip(marked->mapTo(strip->scrollArea()->viewport(), QPoint(0, 0)),
                         marked->size());
        QVERIFY(shown.contains(chip.topLeft()));
    }

    // The server's report decides the mark: without a category none is marked.
    void noCategoryMarksNoChip() {
        ProductsScreen screen(_server);
        ProductsPage *page = screen.open("/home/products?category=Panader%C3%ADa");
        QTRY_COMPARE(page->chips()->chips().size(), 2);
        QCOMPARE(page->chips()->selectedIndex(), -1);
    }

    // A press cycles the column from the route's own sort, back to page 1,
    // keeping the search text and the filters.
    void sortCycleNavigates_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("search");
        QTest::newRow("description, unsorted")
            << "/home/products?page=3&query=pan&brand=Casa" << 2
            << "page=1&orderBy=Name&orderType=desc&query=pan&brand=Casa";
        QTest::newRow("description, descending") << "/home/products?orderBy=Name&orderType=desc"
                                                 << 2 << "page=1&orderBy=Name&orderType=asc";
        QTest::newRow("description, ascending")
            << "/home/products?orderBy=Name&orderType=ASC" << 2 << "page=1&orderBy=Name&orderType=";
        QTest::newRow("code") << "/home/products" << 1 << "page=1&orderBy=Code&orderType=desc";
        QTest::newRow("warehouse")
            << "/home/products" << 4 << "page=1&orderBy=Warehouse&orderType=desc";
        QTest::newRow("price, with a family")
            << "/home/products?category=Panader%C3%ADa&minPrice=1" << 5
            << "page=1&orderBy=Price&orderType=desc&category=Panader%C3%ADa&minPrice=1.0";
    }
    void sortCycleNavigates() {
        QFETCH(QString, route);
        QFETCH(int, column);
        QFETCH(QString, search);
        ProductsScreen screen(_server);
        ProductsPage *page = screen.open(route);
        QVERIFY(page);
        screen.takeSearches();
        SortIcon *sort = page->list()->table()->sortIcon(column);
        QVERIFY(sort);
        QTest::mouseClick(sort, Qt::LeftButton);
        screen.settle();
        QCOMPARE(screen.takeSearches(), QStringList{search + flags});
    }

    // At 1024 logical pixels and less the photo, the brand and the stock go.
    void wideWindowAddsPhotoBrandAndStock() {
        ProductsScreen screen(_server);
        ProductsPage *page = screen.open();
        CustomDataTable *table = page->list()->table();
        QCOMPARE(headers(table), (QStringList{"Photo", "Product Code", "Description", "Brand",
                                              "Warehouse", "Price", "Stock", "Actions"}));
        QCOMPARE(TableReading::column(table, 3), (QStringList{"Casa Ejido", "", ""}));
        QCOMPARE(TableReading::column(table, 4), (QStringList{"Cocina", "", ""}));
        // Money rounded once, to cents; the stock with at least one decimal.
        QCOMPARE(TableReading::column(table, 5), (QStringList{"$ 1.50", "$ 0.36", "$ 2.75"}));
        QCOMPARE(TableReading::column(table, 6), (QStringList{"12.0", "3.25", "0.0"}));
        screen.window()->resize(1024, 700);
        QTRY_COMPARE(headers(table),
                     (QStringList{"Product Code", "Description", "Warehouse", "Price", "Actions"}));
        screen.window()->resize(1025, 700);
        QTRY_COMPARE(table->model()->columnCount(), 8);
    }

    void grantsDecideTheButtons_data() {
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<bool>("filter");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("all") << allGrants() << true
                             << QStringList{"ordersButton", "invoicesButton", "deleteButton"};
        QTest::newRow("none") << QStringList{"/home/products"} << false << QStringList{};
        QTest::newRow("filter and invoice")
            << QStringList{"/home/products", "Action/products/filter", "Action/products/invoice"}
            << true << QStringList{"invoicesButton"};
        QTest::newRow("order and delete")
            << QStringList{"/home/products", "Action/products/order", "Action/products/delete"}
            << false << QStringList{"ordersButton", "deleteButton"};
    }
    // Editing and the information dialog come with the product form: until
    // then neither a button nor a row tap offers them, so no press is lost.
    void grantsDecideTheButtons() {
        QFETCH(QStringList, grants);
        QFETCH(bool, filter);
        QFETCH(QStringList, actions);
        ProductsScreen screen(_server, grants);
        ProductsPage *page = screen.open();
        QVERIFY(page);
        QCOMPARE(page->searchBar()->filterButton() != nullptr, filter);
        QVERIFY(!page->searchBar()->createButton());
        QCOMPARE(actionNames(page->list()->table(), 0), actions);
        int dialogs = 0;
        locator.get<ProductsBloc>()->listen(page, [&](const ProductsBloc::StatePtr &state) {
            dialogs += state->status == ListStatus::dialog;
        });
        TableReading::tapRow(page->list()->table(), 0, 2);
        screen.settle();
        QCOMPARE(dialogs, 0);
    }

    // The product's code enters the new order's and invoice's link encoded.
    void documentLinksEncodeTheCode_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("location");
        QTest::newRow("order") << "ordersButton"
                               << "/home/orders/create?productId=PAN%261%232";
        QTest::newRow("invoice") << "invoicesButton"
                                 << "/home/invoices/create?productId=PAN%261%232";
    }
    void documentLinksEncodeTheCode() {
        QFETCH(QString, button);
        QFETCH(QString, location);
        ProductsScreen screen(_server);
        ProductsPage *page = screen.open();
        QStringList *seen = screen.followLocations();
        QToolButton *action = TableReading::action(page->list()->table(), 1, button);
        QVERIFY(action);
        QTest::mouseClick(action, Qt::LeftButton);
        QTRY_VERIFY(!seen->isEmpty());
        QCOMPARE(seen->first(), location);
        QCOMPARE(RouterState::fromLocation(location).queryText("productId"),
                 QStringLiteral("PAN&1#2"));
    }

    // "Apply" navigates with the default record and the dialog's choices alone:
    // the search text, the family chip and the sort of the address go.
    void filterBuildsTheQuery_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("choices"); // "field=value"
        QTest::addColumn<QString>("search");
        const QString route = "/home/products?page=3&orderBy=Name&orderType=asc&query=pan&"
                              "category=Panader%C3%ADa";
        QTest::newRow("nothing chosen") << route << QStringList{} << "page=1";
        QTest::newRow("brand") << route << QStringList{"brand=Sabores del Austro"}
                               << "page=1&brand=Sabores%20del%20Austro";
        QTest::newRow("family, from the family records")
            << route << QStringList{"family=Panadería"} << "page=1&family=Panader%C3%ADa";
        QTest::newRow("unit") << route << QStringList{"unit=Kilogramo"} << "page=1&unit=Kilogramo";
        QTest::newRow("min price") << route << QStringList{"minPrice=10"} << "page=1&minPrice=10.0";
        QTest::newRow("max price") << route << QStringList{"maxPrice=2.5"} << "page=1&maxPrice=2.5";
        QTest::newRow("min stock") << route << QStringList{"minStock=.5"} << "page=1&minStock=0.5";
        QTest::newRow("max stock")
            << route << QStringList{"maxStock=100"} << "page=1&maxStock=100.0";
        QTest::newRow("min above max, seven decimals")
            << route << QStringList{"minPrice=10", "maxPrice=2.1234567"}
            << "page=1&minPrice=10.0&maxPrice=2.1234567";
        QTest::newRow("kept from the address")
            << "/home/products?brand=Casa%20Ejido&family=Panader%C3%ADa&unit=Unidad&minPrice=5&"
               "maxStock=7.25"
            << QStringList{}
            << "page=1&brand=Casa%20Ejido&family=Panader%C3%ADa&unit=Unidad&minPrice=5.0&"
               "maxStock=7.25";
        QTest::newRow("a name no list has is dropped")
            << "/home/products?brand=Nadie&family=Bebidas%20(par%C3%A1metro)" << QStringList{}
            << "page=1";
    }
    void filterBuildsTheQuery() {
        QFETCH(QString, route);
        QFETCH(QStringList, choices);
        QFETCH(QString, search);
        ProductsScreen screen(_server);
        FilterProductView *filter = screen.openFilter(route);
        QVERIFY(filter);
        for (const QString &choice : choices) {
            const QString field = choice.section('=', 0, 0);
            const QString value = choice.section('=', 1);
            if (field == "brand")
                choose(filter->brandPicker(), value);
            else if (field == "family")
                choose(filter->familyPicker(), value);
            else if (field == "unit")
                choose(filter->unitPicker(), value);
            else {
                FormTextField *box = field == "minPrice"   ? filter->minPrice()
                                     : field == "maxPrice" ? filter->maxPrice()
                                     : field == "minStock" ? filter->minStock()
                                                           : filter->maxStock();
                box->edit()->clear();
                SignedInScreen::type(box->edit(), value);
            }
        }
        screen.takeSearches();
        QTest::mouseClick(filter->applyButton(), Qt::LeftButton);
        QTRY_VERIFY(!SignedInScreen::dialog());
        screen.settle();
        QCOMPARE(screen.takeSearches(), QStringList{search + flags});
    }

    // The dialog opens on the address's filters: the pickers on the records of
    // those names (the family among the family records), the bounds written
    // with at least one decimal.
    void filterOpensOnTheAddress() {
        ProductsScreen screen(_server);
        FilterProductView *filter =
            screen.openFilter("/home/products?family=Panader%C3%ADa&minPrice=5&unit=Kilogramo");
        QVERIFY(filter);
        QCOMPARE(filter->familyPicker()->count(), 2);
        QCOMPARE(filter->familyPicker()->currentText(), QStringLiteral("Panadería"));
        QCOMPARE(filter->unitPicker()->currentText(), QStringLiteral("Kilogramo"));
        QCOMPARE(filter->brandPicker()->currentIndex(), -1);
        QCOMPARE(filter->minPrice()->text(), QStringLiteral("5.0"));
        QVERIFY(filter->maxPrice()->text().isEmpty());
        QVERIFY(filter->minStock()->text().isEmpty());
    }

    // A bound with more than seven decimals, or not a number, keeps the dialog
    // open with its message and navigates nowhere.
    void badBoundsKeepTheDialogOpen_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("eight decimals") << "1.12345678"
                                        << "At most 7 decimal places";
        QTest::newRow("two points") << "1.2.3"
                                    << "Enter a valid number";
    }
    void badBoundsKeepTheDialogOpen() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        ProductsScreen screen(_server);
        FilterProductView *filter = screen.openFilter("/home/products");
        QVERIFY(filter);
        SignedInScreen::type(filter->maxStock()->edit(), typed);
        screen.takeSearches();
        QTest::mouseClick(filter->applyButton(), Qt::LeftButton);
        screen.settle();
        QVERIFY(SignedInScreen::dialog());
        QCOMPARE(filter->maxStock()->message(), std::optional<QString>(message));
        QCOMPARE(screen.takeSearches(), QStringList());
    }

    // A photo at a web address is shown; without one, or where none can be had,
    // the camera stays.
    void photosComeFromWebAddresses() {
        ProductsScreen screen(_server);
        _server.on("GET", "/pictures/1.png",
                   FakeAnswer{200, samplePng(QSize(110, 40), Qt::red), "image/png"});
        QList<ProductModel> rows = products();
        rows[0].photo = _server.url("/pictures/1.png");
        rows[1].photo = QString();
        rows[2].photo = QStringLiteral("file:///etc/hostname");
        screen.answerProducts(rows);
        ProductsPage *page = screen.open("/home/products?page=1");
        CustomDataTable *table = page->list()->table();
        const auto photo = [table](int row) {
            QWidget *cell = table->indexWidget(table->model()->index(row, 0));
            auto *label = qobject_cast<QLabel *>(cell);
            return label || !cell ? label : cell->findChild<QLabel *>("productPhoto");
        };
        QVERIFY(photo(0) && photo(1) && photo(2));
        QTRY_VERIFY(photo(0)->property("showsPhoto").toBool());
        QCOMPARE(photo(0)->pixmap().size(), QSize(55, 20)); // scaled down to fit
        QVERIFY(!photo(1)->property("showsPhoto").toBool());
        QVERIFY(!photo(2)->property("showsPhoto").toBool());
        QCOMPARE(_server.requestsTo("GET", "/pictures/1.png").size(), 1);
    }

    // A load that fails shows the error bar; the rows on show stay, marked as
    // not current until the next load.
    void aFailedLoadKeepsTheRowsMarked() {
        ProductsScreen screen(_server);
        ProductsPage *page = screen.open();
        QVERIFY(!page->list()->showsNotCurrent());
        _server.on("GET", ServerSession::api(searchPath), FakeAnswer::json(500, "{}"));
        page = screen.open("/home/products?page=2");
        QVERIFY(page);
        QTRY_VERIFY(screen.bars().contains("Error fetching products"));
        QTRY_VERIFY(page->list()->showsNotCurrent());
        QCOMPARE(TableReading::column(page->list()->table(), 1),
                 (QStringList{"BC-001", "PAN&1#2", "POST-3"}));
        screen.answerProducts(products());
        page = screen.open("/home/products?page=1");
        QTRY_VERIFY(!page->list()->isLoading());
        QVERIFY(!page->list()->showsNotCurrent());
    }

    // Every range the search found, in one unpaged table; numbers in their
    // shortest form with a decimal, prices rounded to cents. A range without
    // its warehouse or product still shows what is known of them. Without an
    // import handed in there is no import button.
    void pricesRangeShowsEveryRange() {
        PricesRangeScreen screen(_server);
        PricesRangePage *page = screen.open();
        QVERIFY(page);
        QCOMPARE(screen.bodies(rangesPath), QList<QByteArray>{R"({"query":""})"});
        CustomDataTable *table = page->table();
        QCOMPARE(headers(table),
                 (QStringList{"Warehouse", "Product Code", "Product", "Initial range",
                              "Final range", "Price", "Discount", "Actions"}));
        QCOMPARE(TableReading::column(table, 0), (QStringList{"Cocina", "Cocina", "4"}));
        QCOMPARE(TableReading::column(table, 1), (QStringList{"BC-001", "BC-001", ""}));
        QCOMPARE(TableReading::column(table, 2),
                 (QStringList{"Café americano", "Café americano", "Unknown product"}));
        QCOMPARE(TableReading::column(table, 3), (QStringList{"1.0", "10.5", "0.0"}));
        QCOMPARE(TableReading::column(table, 5), (QStringList{"1.5", "2.35", "3.0"}));
        QCOMPARE(TableReading::column(table, 6), (QStringList{"5.0", "0.0", "0.0"}));
        QCOMPARE(actionNames(table, 0), QStringList{"deleteButton"});
        QCOMPARE(page->importButton(), nullptr);
        QVERIFY(page->deleteAllButton()->isEnabled());
        QCOMPARE(page->searchBar()->field()->placeholderText(), QStringLiteral("Product"));
    }

    // Typing searches once, after the text has been still; clearing searches everything.
    void pricesRangeSearchesAsTyped() {
        PricesRangeScreen screen(_server);
        PricesRangePage *page = screen.open();
        _server.clearRequests();
        QLineEdit *field = page->searchBar()->field();
        SignedInScreen::type(field, "caf");
        QTRY_COMPARE(screen.bodies(rangesPath), QList<QByteArray>{R"({"query":"caf"})"});
        screen.settle();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTRY_COMPARE(screen.bodies(rangesPath),
                     (QList<QByteArray>{R"({"query":"caf"})", R"({"query":""})"}));
        QCOMPARE(screen.router()->location(), PricesRangePage::route);
    }

    // "Delete All" empties the whole price list, so it asks first; the row's
    // bin deletes its range at once. After a delete every range is searched.
    void pricesRangeDeletes_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::newRow("all, confirmed")
            << "all" << true << QList<QByteArray>{R"({"id":0,"removeAll":true})"};
        QTest::newRow("all, cancelled") << "all" << false << QList<QByteArray>{};
        QTest::newRow("one") << "row" << true << QList<QByteArray>{R"({"id":6,"removeAll":false})"};
    }
    void pricesRangeDeletes() {
        QFETCH(QString, button);
        QFETCH(bool, confirm);
        QFETCH(QList<QByteArray>, sent);
        PricesRangeScreen screen(_server);
        PricesRangePage *page = screen.open();
        _server.on("POST", deleteRangesPath, FakeAnswer::json(200, ""));
        _server.clearRequests();
        if (button == "all") {
            QTest::mouseClick(page->deleteAllButton(), Qt::LeftButton);
            QTRY_VERIFY(SignedInScreen::dialogView<DeleteConfirmation>());
            auto *confirmation = SignedInScreen::dialogView<DeleteConfirmation>();
            QVERIFY(screen.bodies(deleteRangesPath).isEmpty());
            QCOMPARE(confirmation->message()->text(),
                     QStringLiteral("Do you want to delete every price range of the company?"));
            QCOMPARE(confirmation->deleteButton()->text(), QStringLiteral("Delete all"));
            QTest::mouseClick(confirm ? confirmation->deleteButton() : confirmation->cancelButton(),
                              Qt::LeftButton);
            QTRY_VERIFY(!SignedInScreen::dialog());
        } else {
            QTest::mouseClick(TableReading::action(page->table(), 1, "deleteButton"),
                              Qt::LeftButton);
        }
        screen.settle();
        QCOMPARE(screen.bodies(deleteRangesPath), sent);
        QCOMPARE(screen.bodies(rangesPath),
                 sent.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{R"({"query":""})"});
    }

    // While a delete is out the bar's buttons wait; a failed delete says that
    // the delete failed and keeps the ranges.
    void failedPricesRangeDeleteSaysSo() {
        PricesRangeScreen screen(_server);
        PricesRangePage *page = screen.open();
        _server.on("POST", deleteRangesPath,
                   FakeAnswer{.status = 500, .body = "{}", .delayMs = 300});
        QTest::mouseClick(TableReading::action(page->table(), 0, "deleteButton"), Qt::LeftButton);
        QTRY_VERIFY(page->isLoading());
        QVERIFY(!page->deleteAllButton()->isEnabled());
        QTRY_VERIFY(screen.bars().contains("Error deleting the price ranges"));
        screen.settle();
        QVERIFY(!screen.bars().contains("Error fetching products"));
        QVERIFY(!page->isLoading());
        QVERIFY(page->deleteAllButton()->isEnabled());
        QCOMPARE(page->table()->model()->rowCount(), 3);
    }

    // The import handed in is offered as the upload button and started with the page.
    void pricesRangeOffersTheImportHandedIn() {
        PricesRangeScreen screen(_server);
        QWidget *asked = nullptr;
        PricesRangePage page(TestContext::of(locator), *locator.get<PricesRangeBloc>(),
                             [&asked](QWidget *from) { asked = from; });
        page.show();
        QVERIFY(page.importButton());
        QCOMPARE(page.importButton()->toolTip(), QStringLiteral("Import prices from a file"));
        QTest::mouseClick(page.importButton(), Qt::LeftButton);
        QCOMPARE(asked, &page);
    }

    // "Delete" asks first and deletes by the product's id; "Cancel" sends nothing.
    void deleteAsksFirst_data() {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("cancel") << false;
        QTest::newRow("delete") << true;
    }
    void deleteAsksFirst() {
        QFETCH(bool, confirm);
        ProductsScreen screen(_server);
        ProductsPage *page = screen.open();
        _server.on("POST", ServerSession::api("/products/delete"), FakeAnswer::json(200, ""));
        _server.clearRequests();
        screen.answerQuestion<DeleteProductView>(
            TableReading::action(page->list()->table(), 1, "deleteButton"),
            {"Delete Product", "Do you want to delete Pan de yuca?"}, confirm);
        if (confirm) {
            QCOMPARE(screen.posted("/products/delete"), QByteArray(R"({"id":2})"));
            QTRY_VERIFY(screen.bars().contains("Product deleted successfully."));
        }
    }
};

QTEST_MAIN(TestProductsPage)
#include "tst_products_page.moc"
