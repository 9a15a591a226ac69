/*
 * Drives the products page and the price ranges page in a window against a fake HTTP server, and
 * compares the table, the dialogs and the bars with the requests that arrive. A products screen
 * registers answers for the product search, the families, the parameters, the taxes and the
 * warehouses, sets the company's flags and then shows the window. Tests replace an answer before
 * the step that asks for it, and clear or take the recorded requests just before the action they
 * want to judge. Helpers open the dialogs and return null when one does not appear, so the calling
 * test can fail at its own check.
 */
#include "list_page_screen.h"
#include "sample_picture.h"
#include "table_reading.h"
#include "test_context.h"

#include "contract/catalog/families_state_model.h"
#include "domain/catalog/families_bloc.h"
#include "domain/catalog/prices_range_bloc.h"
#include "domain/catalog/products_bloc.h"
#include "domain/catalog/taxes_bloc.h"
#include "domain/catalog/warehouses_bloc.h"
#include "domain/parameters/parameters_bloc.h"
#include "platform/json/json_record.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "platform/validation/form_validator.h"
#include "records/shared/metadata_utilities.h"
#include "ui/catalog/filter_product_view.h"
#include "ui/catalog/info_product_view.h"
#include "ui/catalog/prices_range_page.h"
#include "ui/catalog/product_picture.h"
#include "ui/catalog/product_taxes.h"
#include "ui/catalog/products_form.h"
#include "ui/catalog/products_page.h"
#include "ui/catalog/products_search_bar.h"
#include "ui/shared/dialogs/dialog_frame.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/forms/form_choice.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/toggle_icon.h"
#include "ui/shared/lists/chip_strip.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/list_page.h"
#include "ui/shared/lists/list_search_bar.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/lists/record_view_actions.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/pictures/show_image.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/tables/sort_icon.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
using TableReading::actionNames;
using TableReading::headers;

// The trailing slash belongs to the path. The failed load is registered with this same constant,
// so that it replaces the very answer the screen gave.
const QString searchPath = "/products/";

// The first entry opens the page and the rest allow single actions. Tests that check the buttons
// pass shorter lists, always with the first entry in them.
QStringList allGrants() {
    return {"/home/products",          "Action/products/filter", "Action/products/order",
            "Action/products/invoice", "Action/products/delete", "Action/products/view",
            "Action/products/edit",    "Action/products/create"};
}

// The company's taxes and warehouses, which the product form offers.
QList<TaxModel> taxList() {
    // The ids run from 21 without a gap because a test looks a tax up at position id - 21. Two
    // entries share type 5, which lets the tests check that one type is linked once. The useValue
    // entry is shown as an amount, "ICE - $ 0.50", and the others as percentages.
    return {{.id = 21, .type = {.id = 5, .name = "IVA"}, .value = 15},
            {.id = 22, .type = {.id = 6, .name = "ICE"}, .value = 0.5, .useValue = true},
            {.id = 23, .type = {.id = 7, .name = "IRBPNR"}, .value = 2},
            {.id = 24, .type = {.id = 5, .name = "IVA"}, .value = 0}};
}

// The codes matter: choosing "Bodega" in the form has to fill its code box with "BOD".
const QList<WarehouseModel> warehouseList{{.id = 2, .code = "COC", .name = "Cocina"},
                                          {.id = 4, .code = "BOD", .name = "Bodega"}};

// The link gets an id of its own, 121 for tax 21, so a request that sent the link's id in place of
// the tax's would not match.
ProductTaxModel linkTo(const TaxModel &tax, int productId) {
    return {.id = 100 + tax.id, .productId = productId, .taxId = tax.id, .tax = tax};
}

// Three products with less and less filled in: the first has a brand, a warehouse and a tax, the
// second a code that needs encoding in a link, the third not even a stock. The price 0.355 is
// stored as a double slightly below that value, yet the table is expected to show $ 0.36, so
// rounding has to follow the number as written.
QList<ProductModel> products() {
    return {{.id = 1,
             .code = "BC-001",
             .name = "Café americano",
             .brandId = 10,
             .brand = ParameterModel{.id = 10, .name = "Casa Ejido"},
             .price = 1.5,
             .stock = 12,
             .warehouseId = 2,
             .warehouse = WarehouseModel{.id = 2, .name = "Cocina"},
             .warehouseCode = "COC",
             .taxes = QList<ProductTaxModel>{linkTo(taxList().first(), 1)}},
            {.id = 2, .code = "PAN&1#2", .name = "Pan de yuca", .price = 0.355, .stock = 3.25},
            {.id = 3, .code = "POST-3", .name = "Helado de mora", .price = 2.75}};
}

// Both lists of the families: the family records and a parameter list whose
// ids and names differ from them, as a server may send.
const QList<FamilyModel> families{{.id = 1, .code = "BCAL", .name = "Bebidas calientes"},
                                  {.id = 3, .code = "PAN", .name = "Panadería"}};

// The warehouses and taxes are left empty on purpose of the check: the form can offer them only if
// it takes them from their own requests. The single family here is not among the family records,
// so a picker filled from the wrong list shows up.
QByteArray parametersAnswer() {
    ParametersStateModel parameters;
    parameters.brand = {{.id = 10, .name = "Casa Ejido"}, {.id = 11, .name = "Sabores del Austro"}};
    parameters.unitMeasurement = {{.id = 7, .name = "Unidad"}, {.id = 8, .name = "Kilogramo"}};
    parameters.families = {{.id = 1, .name = "Bebidas (parámetro)"}};
    parameters.goods = {{.id = 30, .name = "Bien"}, {.id = 31, .name = "Servicio"}};
    // Joined by hand from encoded lists, so the names of the parts have to be kept in step with
    // what the parameters model reads.
    return "{\"families\":" + Json::encode(parameters.families) +
           ",\"goods\":" + Json::encode(parameters.goods) +
           ",\"warehouses\":[],\"tax\":[],\"brand\":" + Json::encode(parameters.brand) +
           ",\"unitMeasurement\":" + Json::encode(parameters.unitMeasurement) + "}";
}

// The operating modes by the company's flags.
const QVariantMap plainMode{{"integration", false}};
// Integration without electronic billing: products cannot be created or deleted here, and the form
// opens in its erpEdit mode.
const QVariantMap erpMode{{"integration", true}, {"facturacionElectronicaEcuador", false}};
// Integration is on here as well, yet the page is expected to offer the same buttons as in the
// plain mode.
const QVariantMap billingMode{{"integration", true}, {"facturacionElectronicaEcuador", true}};

// The products page as a signed-in user sees it: the server answers the
// search with `products()`, its metadata echoing `echo`, the families, the
// parameters, the taxes and the warehouses; the company is in the mode of
// `company`.
class ProductsScreen : public ListPageScreen<ProductsPage, ProductsBloc> {
public:
    // The answers are registered and the company's flags set before the window is shown, so the
    // first load already finds them. A test may still replace an answer between building the
    // screen and opening the page.
    explicit ProductsScreen(FakeServer &server, const QStringList &grants = allGrants(),
                            const QVariantMap &company = plainMode)
        : ListPageScreen(server, searchPath, grants) {
        server.on("GET", ServerSession::api("/families"),
                  FakeAnswer::json(200, "{\"families\":" + Json::encode(families) + "}"));
        server.on("GET", ServerSession::api("/parameters"),
                  FakeAnswer::json(200, parametersAnswer()));
        server.on("GET", ServerSession::api("/taxes"),
                  FakeAnswer::json(200, "{\"taxes\":" + Json::encode(taxList()) + "}"));
        server.on("GET", ServerSession::api("/warehouses"),
                  FakeAnswer::json(200, "{\"warehouses\":" + Json::encode(warehouseList) + "}"));
        setCompanyFlags(company, grants);
        answerProducts(products());
        showWindow();
        // These four blocs load beside the product search. Handing over their counts of running
        // handlers lets the screen take them into account as well as the products.
        watch([] { return locator.get<FamiliesBloc>()->runningHandlers(); });
        watch([] { return locator.get<ParametersBloc>()->runningHandlers(); });
        watch([] { return locator.get<TaxesBloc>()->runningHandlers(); });
        watch([] { return locator.get<WarehousesBloc>()->runningHandlers(); });
    }

    // Opens the products page, whose dialogs pick the picture `pick` names
    // (none: the picker is not expected), counting the picks in `picks`.
    ProductsPage *openPicking(const QString &pick, int *picks = nullptr) {
        // The picker is replaced after the page has opened and before any dialog is, so no real
        // file dialog appears during a test.
        ProductsPage *page = open();
        if (page)
            page->setPicturePicker([pick, picks](QWidget *, PictureSource::Source,
                                                 std::function<void(QString)> chosen) {
                // Counted before the name is looked at, so a call made while no picture is
                // expected still shows in the count.
                if (picks)
                    ++*picks;
                // With an empty name the callback is never called, which leaves the form as if the
                // user had chosen nothing.
                if (!pick.isEmpty())
                    chosen(pick);
            });
        settle();
        return page;
    }

    // Presses `button` and waits for the product form it opens.
    static ProductsForm *formFrom(QAbstractButton *button) {
        // A button that the page does not offer is null; returning null here turns that into a
        // failed check in the test and not a crash.
        if (!button)
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        // QVERIFY cannot be used in a function that returns a value, so a form that does not
        // appear within five seconds is reported as null.
        if (!QTest::qWaitFor([] { return dialogView<ProductsForm>() != nullptr; }, 5000))
            return nullptr;
        return dialogView<ProductsForm>();
    }

    // The echo stands for what the server says it applied, such as the category or the sort. The
    // page marks its family chip by this and not by its own address.
    void answerProducts(const QList<ProductModel> &rows,
                        const PaginationMetadataModel &echo = PaginationMetadataModel::initial()) {
        const PaginationMetadataModel metadata = echo.copyWith({});
        PaginationMetadataModel counted = metadata;
        // The totals come from the rows whatever the echo holds: three products give a count of 3
        // on 1 page.
        counted.totalCount = int(rows.size());
        counted.totalPages = 1;
        answerPage("{\"products\":" + Json::encode(rows) +
                   ",\"metadata\":" + Json::encode(counted) + "}");
    }

    // The locations the router goes to from now on.
    QStringList *followLocations() {
        // The list belongs to the screen, so the caller must not delete it and may read it until
        // the next call or the end of the screen. It starts empty, without the location already
        // open.
        auto *seen = new QStringList;
        QObject::connect(router(), &Router::locationChanged, window(),
                         [seen](const QString &at) { seen->append(at); });
        _seen.reset(seen);
        return seen;
    }

    // Opens the filter dialog of the page at `location`.
    FilterProductView *openFilter(const QString &location) {
        // Returns null when the page, its filter button or the dialog is missing. A user without
        // the filter grant has no such button.
        ProductsPage *page = open(location);
        if (!page || !page->searchBar()->filterButton())
            return nullptr;
        QTest::mouseClick(page->searchBar()->filterButton(), Qt::LeftButton);
        if (!QTest::qWaitFor([] { return dialogView<FilterProductView>() != nullptr; }, 5000))
            return nullptr;
        return dialogView<FilterProductView>();
    }

private:
    // Empty until locations are followed for the first time.
    std::unique_ptr<QStringList> _seen;
};

// The ending shared by the expected product searches; a test appends it to the part that comes
// from its own address.
const QString flags = ProductsScreen::flags;

const QString rangesPath = ServerSession::api("/PricesRange/GetProducts");
// One path serves both kinds of delete. The body tells them apart by removeAll, with id 0 when the
// whole list goes.
const QString deleteRangesPath = ServerSession::api("/PricesRange/DeleteProductPrice");

// Two ranges of one product, and one whose warehouse and product the server left out.
QByteArray rangesAnswer() {
    // The product and the warehouse carry just the fields that the table shows.
    const ProductModel cafe{.id = 1, .code = "BC-001", .name = "Café americano"};
    const WarehouseModel kitchen{.id = 2, .name = "Cocina"};
    // The numbers cover the formats: 1 and 10.5 for the ranges, 2.346 that becomes $ 2.35, and
    // discounts and bounds left out that show as 0. The last range has only the ids 4 and 9 to go
    // by.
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
    // The answer does not depend on the query, so the rows cannot show what was searched for;
    // tests read the bodies of the requests for that.
    explicit PricesRangeScreen(FakeServer &server)
        : SignedInScreen(server, {"/home/pricesrange"}) {
        watch([] { return locator.get<PricesRangeBloc>()->runningHandlers(); });
        server.on("POST", rangesPath, FakeAnswer::json(200, rangesAnswer()));
        showWindow();
    }
    // Settles before it returns, so the search made on opening is already recorded when the caller
    // clears the requests.
    PricesRangePage *open() {
        goTo(PricesRangePage::route);
        settle();
        return content<PricesRangePage>();
    }
    // The bodies of the POSTs to `path` since the requests were last cleared.
    QList<QByteArray> bodies(const QString &path) const {
        // Kept in the order the server lists them, so a test can compare a whole sequence of
        // searches.
        QList<QByteArray> sent;
        for (const FakeRequest &request : _server.requestsTo("POST", path))
            sent << request.body;
        return sent;
    }
};

// A missing entry marks the test as failed but returns from this helper only; the calling test
// runs on to its next check.
void choose(QComboBox *picker, const QString &text) {
    const int index = picker->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    picker->setCurrentIndex(index);
    // Qt emits activated only when a user picks an entry, not for setCurrentIndex, so it is
    // emitted by hand for code that listens to it.
    emit picker->activated(index);
}

// Replaces a field's text as a user would.
void retype(QLineEdit *field, const QString &text) {
    // Needed where a box is already filled, such as the discount with its "0": typing alone would
    // add to the old text.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    ProductsScreen::type(field, text);
}

// The keys of a JSON object's text, in the order they were written.
QStringList keysInOrder(const QByteArray &json) {
    // The text is scanned by hand because QJsonObject does not keep the order in which keys were
    // written. In {"id":1,"taxes":[{"taxId":21}]} the result is id and taxes: taxId stands at
    // depth 3, below the object, the array and the inner object.
    QStringList keys;
    int depth = 0;
    bool inText = false;
    QByteArray text;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        // Inside a text, braces and brackets are plain characters and must not change the depth.
        if (inText) {
            if (c == '\\') {
                // The character after a backslash is taken as it stands, so an escaped quote does
                // not end the text.
                text += json.at(++i);
            } else if (c == '"') {
                inText = false;
                // A text at the first level followed by ":" is a key.
                qsizetype next = i + 1;
                // Skips spaces between the closing quote and the colon. A text used as a value is
                // followed by a comma or a closing brace and is therefore not taken for a key.
                while (next < json.size() && json.at(next) == ' ')
                    ++next;
                if (depth == 1 && next < json.size() && json.at(next) == ':')
                    keys << QString::fromUtf8(text);
            } else {
                text += c;
            }
        } else if (c == '"') {
            inText = true;
            text.clear();
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return keys;
}

// The order counts here, since it is compared with the keys as they were sent. An edit is expected
// to put "id" in front of the same list.
const QStringList productKeys{
    "code",        "alternateCode",     "name",       "brandId",
    "familyId",    "unitMeasurementId", "size",       "price",
    "stock",       "discount",          "goodTypeId", "photo",
    "warehouseId", "warehouseCode",     "taxes",      "disableStockControl"};

// Reads the taxId of a link and not the link's own id. A body without "taxes" gives an empty list.
QList<int> taxIdsOf(const QJsonObject &body) {
    QList<int> ids;
    for (const QJsonValue &link : body.value("taxes").toArray())
        ids << link.toObject().value("taxId").toInt();
    return ids;
}

// A picture file in `dir` with `bytes`.
QString pictureFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes) {
    // A helper that returns a value cannot use QVERIFY, so a file that cannot be written ends the
    // whole run. The file closes when the function returns, before the caller uses the path.
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("the sample picture could not be written");
    return path;
}

QByteArray sampleJpeg() {
    // The picture is encoded in memory, and tests compare these same bytes with what was sent, so
    // its content does not matter.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImage(20, 10, QImage::Format_RGB32).save(&buffer, "JPEG");
    return jpeg;
}

// Presses the form's picture and, in the source choice, `source`.
bool choosePicture(ProductsForm *form, PictureSource::Source source) {
    // Returns false when the choice of sources does not appear within five seconds. The picker is
    // the page's replacement, so the second click ends in the prepared file and not in a system
    // dialog.
    QTest::mouseClick(form->picture(), Qt::LeftButton);
    if (!QTest::qWaitFor([form] { return form->picture()->sourceChoice() != nullptr; }, 5000))
        return false;
    QTest::mouseClick(PictureSource::button(form->picture()->sourceChoice(), source),
                      Qt::LeftButton);
    return true;
}

// The tax picker on show, or null.
QWidget *taxPicker() {
    // Windows that are not visible are skipped, so a picker that has closed but is not yet deleted
    // does not count as being on show.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (auto *panel = window->findChild<QWidget *>("taxPicker"))
            return panel;
    }
    return nullptr;
}

// Lists the texts in the order in which findChildren returns the buttons. Callers rely on this:
// the position of a text here is the position of its button there. Without a picker the list is
// empty.
QStringList pickerRows() {
    QStringList rows;
    if (QWidget *panel = taxPicker()) {
        for (const QPushButton *row : panel->findChildren<QPushButton *>())
            rows << row->text();
    }
    return rows;
}
} // namespace

// The products page: the route's values in the search, the family chips, the
// sort, the filter dialog, the columns of a wide window, the actions a user's
// grants show, the photos, a failed load and the delete confirmation.
class TestProductsPage : public QObject {
    Q_OBJECT
private:
    // One server for the whole run. An answer registered by a test replaces the earlier one for
    // the same method and path.
    FakeServer _server;

    // The server keeps a picture at "/pictures/1.png": its address.
    QString servedPicture() {
        // The address is complete, with the server's own host, because the page loads photos only
        // from web addresses. The 110 by 40 size is what a later check scales down.
        _server.on("GET", "/pictures/1.png",
                   FakeAnswer{200, samplePng(QSize(110, 40), Qt::red), "image/png"});
        return _server.url("/pictures/1.png");
    }

private Q_SLOTS:
    // Runs once before the other functions, and a failure here skips them. English is set before
    // any data function asks for a translated text.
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
        // Numbers are written out again with a decimal, so minPrice=5 is sent as 5.0 while 9.5
        // stays. The accented texts are encoded again, and category and family travel as two
        // separate values.
        QCOMPARE(screen.takeSearches(),
                 QStringList{"page=2&orderBy=Price&orderType=desc&query=caf%C3%A9&category="
                             "Panader%C3%ADa&brand=Casa&family=PAN&unit=UND&minPrice=5.0&"
                             "maxStock=9.5" +
                             flags});
        QCOMPARE(page->searchBar()->field()->text(), QStringLiteral("café"));
        QCOMPARE(page->searchBar()->field()->placeholderText(), QStringLiteral("Product"));
        // Column 1 holds the code here, because a window of this width starts with the photo.
        QCOMPARE(TableReading::column(page->list()->table(), 1),
                 (QStringList{"BC-001", "PAN&1#2", "POST-3"}));
        // These lists arrive through requests of their own, so they may come after the rows and
        // are waited for.
        QTRY_COMPARE(locator.get<FamiliesBloc>()->families(), families);
        QTRY_COMPARE(locator.get<ParametersBloc>()->model().brand.size(), 2);
        // And the product form's taxes and warehouses.
        QTRY_COMPARE(locator.get<TaxesBloc>()->taxes(), taxList());
        QTRY_COMPARE(locator.get<WarehousesBloc>()->warehouses(), warehouseList);
    }

    // A chip browses by its family from the list the server sent, keeping its
    // search and sort; the chip the server reports as applied is marked, and
    // pressing it again drops the family.
    void chipsBrowseByFamily_data() {
        QTest::addColumn<int>("chip");
        QTest::addColumn<QString>("search");
        // Changing the family goes back to page 1; the address had no page, and the sort and the
        // search text stay.
        QTest::newRow("another family")
            << 0 << "page=1&orderBy=Name&orderType=asc&query=pan&category=Bebidas%20calientes";
        // Dropping the family leaves "category=" in the search with an empty value; the key does
        // not disappear.
        QTest::newRow("the marked one")
            << 1 << "page=1&orderBy=Name&orderType=asc&query=pan&category=";
    }
    void chipsBrowseByFamily() {
        QFETCH(int, chip);
        QFETCH(QString, search);
        ProductsScreen screen(_server);
        // The echo names "Panadería", which is what marks the second chip. The address alone would
        // not mark it.
        screen.answerProducts(
            products(),
            PaginationMetadataModel::initial().copyWith(
                {.orderBy = "Name", .orderType = "asc", .query = "pan", .category = "Panadería"}));
        ProductsPage *page = screen.open(
            "/home/products?orderBy=Name&orderType=asc&query=pan&category=Panader%C3%ADa");
        QVERIFY(page);
        QTRY_COMPARE(page->chips()->chips().size(), 2);
        QCOMPARE(page->chips()->chips().at(0)->text(), QStringLiteral("Bebidas calientes"));
        // Checked before the click, since the second data row depends on the chip at position 1
        // being the marked one.
        QCOMPARE(page->chips()->selectedIndex(), 1);
        QVERIFY(page->chips()->chips().at(1)->isChecked());
        // Removes the search made on opening, so that the comparison at the end sees just the one
        // caused by the chip.
        screen.takeSearches();
        QTest::mouseClick(page->chips()->chips().at(chip), Qt::LeftButton);
        screen.settle();
        QCOMPARE(screen.takeSearches(), QStringList{search + flags});
    }

    // On a narrow window the marked chip starts the visible part of the strip.
    void theMarkedChipIsScrolledIntoView() {
        ProductsScreen screen(_server);
        // Set before the page is opened, so the strip is laid out at the narrow width from the
        // start.
        screen.resize(QSize(400, 800));
        screen.answerProducts(
            products(), PaginationMetadataModel::initial().copyWith({.category = "Panadería"}));
        // Five families in place of two, with the marked one in fourth position, so that the strip
        // is wider than the window and has to scroll.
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
        // A value above 0 shows that the strip has moved; the layout has to be finished first, so
        // this is waited for.
        QTRY_VERIFY(strip->scrollArea()->horizontalScrollBar()->value() > 0);
        const QRect shown = strip->scrollArea()->viewport()->rect();
        // The chip's corner is translated into the coordinates of the visible part. Only its top
        // left corner has to lie inside, so a chip cut off at the right still passes.
        const QRect chip(marked->mapTo(strip->scrollArea()->viewport(), QPoint(0, 0)),
                         marked->size());
        QVERIFY(shown.contains(chip.topLeft()));
    }

    // The server's report decides the mark: without a category none is marked.
    void noCategoryMarksNoChip() {
        // The address asks for a category, but the answer keeps the initial metadata, which names
        // none.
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
        // A column that is not sorted starts with desc. Page 3 of the address is given up, while
        // query and brand stay.
        QTest::newRow("description, unsorted")
            << "/home/products?page=3&query=pan&brand=Casa" << 2
            << "page=1&orderBy=Name&orderType=desc&query=pan&brand=Casa";
        QTest::newRow("description, descending") << "/home/products?orderBy=Name&orderType=desc"
                                                 << 2 << "page=1&orderBy=Name&orderType=asc";
        // The third step keeps orderBy and empties orderType. The capitals of "ASC" also show that
        // the direction is read regardless of case.
        QTest::newRow("description, ascending")
            << "/home/products?orderBy=Name&orderType=ASC" << 2 << "page=1&orderBy=Name&orderType=";
        QTest::newRow("code") << "/home/products" << 1 << "page=1&orderBy=Code&orderType=desc";
        QTest::newRow("warehouse")
            << "/home/products" << 4 << "page=1&orderBy=Warehouse&orderType=desc";
        // The numeric filter is written again on the way, from 1 to 1.0, although only the sort
        // was changed.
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
        // A column that cannot be sorted would have no icon here, so the check guards the click
        // below.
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
        // Eight columns at the default width. Later column numbers in this test count from here,
        // with the photo as 0.
        QCOMPARE(headers(table), (QStringList{"Photo", "Product Code", "Description", "Brand",
                                              "Warehouse", "Price", "Stock", "Actions"}));
        // A product without a brand shows an empty cell, not a placeholder.
        QCOMPARE(TableReading::column(table, 3), (QStringList{"Casa Ejido", "", ""}));
        QCOMPARE(TableReading::column(table, 4), (QStringList{"Cocina", "", ""}));
        // Money rounded once, to cents; the stock with at least one decimal.
        QCOMPARE(TableReading::column(table, 5), (QStringList{"$ 1.50", "$ 0.36", "$ 2.75"}));
        // Whole numbers appear without a decimal point, and the product that was given no stock
        // shows 0.
        QCOMPARE(TableReading::column(table, 6), (QStringList{"12", "3.25", "0"}));
        screen.window()->resize(1024, 700);
        QTRY_COMPARE(headers(table),
                     (QStringList{"Product Code", "Description", "Warehouse", "Price", "Actions"}));
        // One pixel more brings the three columns back, so the border lies exactly between 1024
        // and 1025. The count is 8 again, as at the start.
        screen.window()->resize(1025, 700);
        QTRY_COMPARE(table->model()->columnCount(), 8);
    }

    void grantsDecideTheButtons_data() {
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<QVariantMap>("company");
        QTest::addColumn<bool>("create");
        QTest::addColumn<bool>("filter");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("all") << allGrants() << plainMode << true << true
                             << QStringList{"editButton", "ordersButton", "invoicesButton",
                                            "deleteButton"};
        // Billing also has integration on, so this row makes sure that integration alone does not
        // take the create button away.
        QTest::newRow("all, electronic billing")
            << allGrants() << billingMode << true << true
            << QStringList{"editButton", "ordersButton", "invoicesButton", "deleteButton"};
        // The ERP owns the catalogue: nothing is created here.
        QTest::newRow("all, ERP") << allGrants() << erpMode << false << true
                                  << QStringList{"editButton", "ordersButton", "invoicesButton",
                                                 "deleteButton"};
        // The route's grant alone opens the page but gives no button, neither in the bar nor in
        // the rows.
        QTest::newRow("none") << QStringList{"/home/products"} << plainMode << false << false
                              << QStringList{};
        // Each grant brings its own button; the remaining ones do not slip in with it.
        QTest::newRow("filter and invoice")
            << QStringList{"/home/products", "Action/products/filter", "Action/products/invoice"}
            << plainMode << false << true << QStringList{"invoicesButton"};
        QTest::newRow("order and delete")
            << QStringList{"/home/products", "Action/products/order", "Action/products/delete"}
            << plainMode << false << false << QStringList{"ordersButton", "deleteButton"};
    }
    // The buttons follow the grants (and the create button the company's
    // mode); a tap elsewhere on a row opens the product's information for
    // every user.
    void grantsDecideTheButtons() {
        QFETCH(QStringList, grants);
        QFETCH(QVariantMap, company);
        QFETCH(bool, create);
        QFETCH(bool, filter);
        QFETCH(QStringList, actions);
        ProductsScreen screen(_server, grants, company);
        ProductsPage *page = screen.open();
        QVERIFY(page);
        // Buttons that are not allowed are not built, so the getters return null.
        QCOMPARE(page->searchBar()->filterButton() != nullptr, filter);
        QCOMPARE(page->searchBar()->createButton() != nullptr, create);
        // The first row stands for the others, and the order of its buttons counts too.
        QCOMPARE(actionNames(page->list()->table(), 0), actions);
        // Column 2 is the description, away from the buttons in the last column, so the tap means
        // the row itself.
        TableReading::tapRow(page->list()->table(), 0, 2);
        QTRY_VERIFY(ProductsScreen::dialogView<InfoProductView>());
        QCOMPARE(ProductsScreen::dialog()->findChild<QLabel *>("dialogTitle")->text(),
                 QStringLiteral("Product"));
    }

    // The product's code enters the new order's and invoice's link encoded.
    void documentLinksEncodeTheCode_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("location");
        // Unencoded, the & in PAN&1#2 would end the parameter and the # would start a fragment,
        // leaving productId=PAN. As %26 and %23 they stay part of the value.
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
        // Followed before the click, so the jump cannot be missed.
        QStringList *seen = screen.followLocations();
        QToolButton *action = TableReading::action(page->list()->table(), 1, button);
        QVERIFY(action);
        QTest::mouseClick(action, Qt::LeftButton);
        QTRY_VERIFY(!seen->isEmpty());
        // The first location is compared, whatever the router moves on to afterwards.
        QCOMPARE(seen->first(), location);
        // Reads the link back the way the target page would, to show that the encoding loses
        // nothing.
        QCOMPARE(RouterState::fromLocation(location).queryText("productId"),
                 QStringLiteral("PAN&1#2"));
    }

    // "Apply" navigates with the default record and the dialog's choices alone:
    // the search text, the family chip and the sort of the address go.
    void filterBuildsTheQuery_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("choices"); // "field=value"
        QTest::addColumn<QString>("search");
        // Carries a page, a sort, a search text and a family chip, so that a row expecting plain
        // "page=1" proves that all four are dropped.
        const QString route = "/home/products?page=3&orderBy=Name&orderType=asc&query=pan&"
                              "category=Panader%C3%ADa";
        QTest::newRow("nothing chosen") << route << QStringList{} << "page=1";
        QTest::newRow("brand") << route << QStringList{"brand=Sabores del Austro"}
                               << "page=1&brand=Sabores%20del%20Austro";
        // "Panadería" exists among the family records and not in the parameter list, so it can be
        // chosen only if the picker uses the records.
        QTest::newRow("family, from the family records")
            << route << QStringList{"family=Panadería"} << "page=1&family=Panader%C3%ADa";
        QTest::newRow("unit") << route << QStringList{"unit=Kilogramo"} << "page=1&unit=Kilogramo";
        QTest::newRow("min price") << route << QStringList{"minPrice=10"} << "page=1&minPrice=10.0";
        QTest::newRow("max price") << route << QStringList{"maxPrice=2.5"} << "page=1&maxPrice=2.5";
        // A number without its leading zero is accepted and sent as 0.5.
        QTest::newRow("min stock") << route << QStringList{"minStock=.5"} << "page=1&minStock=0.5";
        QTest::newRow("max stock")
            << route << QStringList{"maxStock=100"} << "page=1&maxStock=100.0";
        // The two bounds are not compared with each other, and seven decimals, the most the dialog
        // takes, are sent without loss.
        QTest::newRow("min above max, seven decimals")
            << route << QStringList{"minPrice=10", "maxPrice=2.1234567"}
            << "page=1&minPrice=10.0&maxPrice=2.1234567";
        // Nothing is touched in the dialog, so what it read from the address has to come out
        // again: 5 as 5.0 and 7.25 unchanged.
        QTest::newRow("kept from the address")
            << "/home/products?brand=Casa%20Ejido&family=Panader%C3%ADa&unit=Unidad&minPrice=5&"
               "maxStock=7.25"
            << QStringList{}
            << "page=1&brand=Casa%20Ejido&family=Panader%C3%ADa&unit=Unidad&minPrice=5.0&"
               "maxStock=7.25";
        // "Bebidas (parámetro)" is in the parameter list, but the family picker knows only the
        // family records, so it counts as unknown just like the brand "Nadie".
        QTest::newRow("a name no list has is kept as an empty name")
            << "/home/products?brand=Nadie&family=Bebidas%20(par%C3%A1metro)" << QStringList{}
            << "page=1&brand=&family=";
        // Choosing a brand mends the brand alone; the unit that no list has still ends up empty.
        QTest::newRow("a name no list has, then an entry chosen")
            << "/home/products?brand=Nadie&unit=Nada" << QStringList{"brand=Casa Ejido"}
            << "page=1&brand=Casa%20Ejido&unit=";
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
            // Takes everything after the first "=", so a value may itself contain that sign.
            const QString value = choice.section('=', 1);
            if (field == "brand")
                choose(filter->brandPicker(), value);
            else if (field == "family")
                choose(filter->familyPicker(), value);
            else if (field == "unit")
                choose(filter->unitPicker(), value);
            else {
                // Any name that is not one of the first three bounds falls through to maxStock, so
                // a misspelt field in the data would fill that box.
                FormTextField *box = field == "minPrice"   ? filter->minPrice()
                                     : field == "maxPrice" ? filter->maxPrice()
                                     : field == "minStock" ? filter->minStock()
                                                           : filter->maxStock();
                // The box may hold a bound from the address, and typing would otherwise add to it.
                box->edit()->clear();
                SignedInScreen::type(box->edit(), value);
            }
        }
        // Opening the page made a search of its own; it is taken here so that only the one from
        // "Apply" is left.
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
        // There are two family records but one family in the parameters, so the count tells which
        // list filled the picker.
        QCOMPARE(filter->familyPicker()->count(), 2);
        QCOMPARE(filter->familyPicker()->currentText(), QStringLiteral("Panadería"));
        QCOMPARE(filter->unitPicker()->currentText(), QStringLiteral("Kilogramo"));
        // No brand in the address means no selection at all, not the first entry.
        QCOMPARE(filter->brandPicker()->currentIndex(), -1);
        // The box shows a whole number without a decimal point, although the same bound is sent as
        // 5.0.
        QCOMPARE(filter->minPrice()->text(), QStringLiteral("5"));
        QVERIFY(filter->maxPrice()->text().isEmpty());
        QVERIFY(filter->minStock()->text().isEmpty());
    }

    // A bound with more than seven decimals, or not a number, keeps the dialog
    // open with its message and navigates nowhere.
    void badBoundsKeepTheDialogOpen_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // One digit more than the seven that are allowed.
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
        // The last of the four bounds is used, so the check has to reach it even though the others
        // are empty.
        SignedInScreen::type(filter->maxStock()->edit(), typed);
        screen.takeSearches();
        QTest::mouseClick(filter->applyButton(), Qt::LeftButton);
        // Gives a wrongly started search the time to arrive before the list of searches is
        // expected to be empty.
        screen.settle();
        QVERIFY(SignedInScreen::dialog());
        // message() is an optional: it holds a value only while the box has something to complain
        // about.
        QCOMPARE(filter->maxStock()->message(), std::optional<QString>(message));
        QCOMPARE(screen.takeSearches(), QStringList());
    }

    // A photo at a web address is shown; without one, or where none can be had,
    // the camera stays.
    void photosComeFromWebAddresses() {
        ProductsScreen screen(_server);
        QList<ProductModel> rows = products();
        rows[0].photo = servedPicture();
        rows[1].photo = QString();
        // A file address is not a web address, so it counts as having no photo to show.
        rows[2].photo = QStringLiteral("file:///etc/hostname");
        screen.answerProducts(rows);
        ProductsPage *page = screen.open("/home/products?page=1");
        CustomDataTable *table = page->list()->table();
        // The cell's widget may be the label itself or contain it. A label or a missing cell is
        // returned as it is, null in the second case; otherwise the label is looked up by its
        // name.
        const auto photo = [table](int row) {
            QWidget *cell = table->indexWidget(table->model()->index(row, 0));
            auto *label = qobject_cast<QLabel *>(cell);
            return label || !cell ? label : cell->findChild<QLabel *>("productPhoto");
        };
        QVERIFY(photo(0) && photo(1) && photo(2));
        QTRY_VERIFY(photo(0)->property("showsPhoto").toBool());
        // 110 by 40 is halved to 55 by 20, so both sides shrink by the same factor.
        QCOMPARE(photo(0)->pixmap().size(), QSize(55, 20)); // scaled down to fit
        QVERIFY(!photo(1)->property("showsPhoto").toBool());
        QVERIFY(!photo(2)->property("showsPhoto").toBool());
        // The address is asked for once, although the table may build its cell more than once.
        QCOMPARE(_server.requestsTo("GET", "/pictures/1.png").size(), 1);
    }

    // Edit shows the product's saved picture and sends no picture unless
    // another is chosen; after the save the list answers the search its bar
    // still shows, not the whole catalogue.
    void editShowsTheSavedPictureAndKeepsTheSearch() {
        ProductsScreen screen(_server);
        QList<ProductModel> rows = products();
        rows[0].photo = servedPicture();
        screen.answerProducts(rows);
        // Opened on page 2 with a search text, so that the reload after the save can be told from
        // a search without any values.
        ProductsPage *page = screen.open("/home/products?page=2&query=pan");
        QVERIFY(page);
        screen.takeSearches();
        ProductsForm *form =
            ProductsScreen::formFrom(TableReading::action(page->list()->table(), 0, "editButton"));
        QVERIFY(form);
        // The picture is fetched over the network, so the form shows it some time after it has
        // opened.
        QTRY_VERIFY(form->picture()->showsPicture());
        _server.on("POST", ServerSession::api("/products/update"), FakeAnswer::json(200, "{}"));
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(screen.bars().contains("Product updated successfully."));
        screen.settle();
        const QJsonObject body =
            QJsonDocument::fromJson(screen.posted("/products/update")).object();
        // An empty photo means that no new picture is sent. Sending the shown one again would put
        // its bytes into this value.
        QCOMPARE(body.value("photo").toString(), QString());
        const QStringList searched = screen.takeSearches();
        QCOMPARE(searched.size(), 1);
        // The reload goes to page 1 but keeps the text, so exactly one search with both is
        // expected.
        QVERIFY2(searched.first().startsWith("page=1&") && searched.first().contains("query=pan"),
                 qPrintable(searched.first()));
        QCOMPARE(page->searchBar()->field()->text(), QStringLiteral("pan"));
    }

    // A load that fails shows the error bar; the rows on show stay, marked as
    // not current until the next load.
    void aFailedLoadKeepsTheRowsMarked() {
        ProductsScreen screen(_server);
        ProductsPage *page = screen.open();
        QVERIFY(!page->list()->showsNotCurrent());
        // Replaces the good answer after the first load, so there are rows to keep when the second
        // load fails.
        _server.on("GET", ServerSession::api(searchPath), FakeAnswer::json(500, "{}"));
        // The pointer is renewed, since opening another address may bring another page object.
        page = screen.open("/home/products?page=2");
        QVERIFY(page);
        QTRY_VERIFY(screen.bars().contains("Error fetching products"));
        QTRY_VERIFY(page->list()->showsNotCurrent());
        QCOMPARE(TableReading::column(page->list()->table(), 1),
                 (QStringList{"BC-001", "PAN&1#2", "POST-3"}));
        // A good answer has to clear the mark again; without this step a mark that never goes away
        // would pass.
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
        // Opening the page makes one search with an empty text, which asks for every range.
        QCOMPARE(screen.bodies(rangesPath), QList<QByteArray>{R"({"query":""})"});
        CustomDataTable *table = page->table();
        QCOMPARE(headers(table),
                 (QStringList{"Warehouse", "Product Code", "Product", "Initial range",
                              "Final range", "Price", "Discount", "Actions"}));
        // The third range has a warehouse id but no record, so the id 4 stands in for the name.
        QCOMPARE(TableReading::column(table, 0), (QStringList{"Cocina", "Cocina", "4"}));
        QCOMPARE(TableReading::column(table, 1), (QStringList{"BC-001", "BC-001", ""}));
        // An unknown product gets a text in the name column, while its code stays empty.
        QCOMPARE(TableReading::column(table, 2),
                 (QStringList{"Café americano", "Café americano", "Unknown product"}));
        QCOMPARE(TableReading::column(table, 3), (QStringList{"1", "10.5", "0"}));
        // 2.346 goes up to 2.35, and whole prices still get their two decimals.
        QCOMPARE(TableReading::column(table, 5), (QStringList{"$ 1.50", "$ 2.35", "$ 3.00"}));
        QCOMPARE(TableReading::column(table, 6), (QStringList{"% 5.00", "% 0.00", "% 0.00"}));
        QCOMPARE(actionNames(table, 0), QStringList{"deleteButton"});
        QVERIFY(page->importButton()); // the prices file import
        QVERIFY(page->deleteAllButton()->isEnabled());
        QCOMPARE(page->searchBar()->field()->placeholderText(), QStringLiteral("Product"));
    }

    // Typing searches once, after the text has been still; clearing searches everything.
    void pricesRangeSearchesAsTyped() {
        PricesRangeScreen screen(_server);
        PricesRangePage *page = screen.open();
        // Forgets the search made on opening, so the lists below hold only what typing caused.
        _server.clearRequests();
        QLineEdit *field = page->searchBar()->field();
        SignedInScreen::type(field, "caf");
        // Three letters are typed but a single body is expected: a search for "c" or "ca" would
        // make the list longer and fail.
        QTRY_COMPARE(screen.bodies(rangesPath), QList<QByteArray>{R"({"query":"caf"})"});
        // Lets the first search finish before the text changes again, so the two stay apart.
        screen.settle();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        // Clearing the box adds a search with an empty text, the same request as on opening.
        QTRY_COMPARE(screen.bodies(rangesPath),
                     (QList<QByteArray>{R"({"query":"caf"})", R"({"query":""})"}));
        // The search text is not written into the address, unlike on the products page.
        QCOMPARE(screen.router()->location(), PricesRangePage::route);
    }

    // "Delete All" empties the whole price list, so it asks first; the row's
    // bin deletes its range at once. After a delete every range is searched.
    void pricesRangeDeletes_data() {
        QTest::addColumn<QString>("button");
        // Used only when the whole list is deleted; the bin of a row asks nothing, so its value
        // there has no effect.
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::newRow("all, confirmed")
            << "all" << true << QList<QByteArray>{R"({"id":0,"removeAll":true})"};
        QTest::newRow("all, cancelled") << "all" << false << QList<QByteArray>{};
        // The second row holds range 6, and removeAll has to be false or the id would not matter.
        QTest::newRow("one") << "row" << true << QList<QByteArray>{R"({"id":6,"removeAll":false})"};
    }
    void pricesRangeDeletes() {
        QFETCH(QString, button);
        QFETCH(bool, confirm);
        QFETCH(QList<QByteArray>, sent);
        PricesRangeScreen screen(_server);
        PricesRangePage *page = screen.open();
        // Registered after the page is open; the requests are then cleared, so the counts below
        // start with the click.
        _server.on("POST", deleteRangesPath, FakeAnswer::json(200, ""));
        _server.clearRequests();
        if (button == "all") {
            QTest::mouseClick(page->deleteAllButton(), Qt::LeftButton);
            QTRY_VERIFY(SignedInScreen::dialogView<DeleteConfirmation>());
            auto *confirmation = SignedInScreen::dialogView<DeleteConfirmation>();
            // While the question is open nothing may have been sent yet.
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
        // The ranges are searched again only after a delete: a cancelled one leaves both lists
        // empty.
        QCOMPARE(screen.bodies(rangesPath),
                 sent.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{R"({"query":""})"});
    }

    // While a delete is out the bar's buttons wait; a failed delete says that
    // the delete failed and keeps the ranges.
    void failedPricesRangeDeleteSaysSo() {
        PricesRangeScreen screen(_server);
        PricesRangePage *page = screen.open();
        // The delay holds the answer back for 300 ms, long enough to see the page loading and its
        // button disabled.
        _server.on("POST", deleteRangesPath,
                   FakeAnswer{.status = 500, .body = "{}", .delayMs = 300});
        QTest::mouseClick(TableReading::action(page->table(), 0, "deleteButton"), Qt::LeftButton);
        QTRY_VERIFY(page->isLoading());
        QVERIFY(!page->deleteAllButton()->isEnabled());
        QTRY_VERIFY(screen.bars().contains("Error deleting the price ranges"));
        screen.settle();
        // The bar for a failed load must not appear as well, since what failed was the delete.
        QVERIFY(!screen.bars().contains("Error fetching products"));
        QVERIFY(!page->isLoading());
        QVERIFY(page->deleteAllButton()->isEnabled());
        // The three rows are still there: a failed delete takes nothing out of the table.
        QCOMPARE(page->table()->model()->rowCount(), 3);
    }

    // The import handed in is offered as the upload button and started with the page.
    void pricesRangeOffersTheImportHandedIn() {
        // The screen is built for the signed-in state that the locator hands out, while the page
        // under test is made directly, with an import of the test's own.
        PricesRangeScreen screen(_server);
        // Declared before the page because the import writes to it by reference; it has to outlive
        // the page.
        QWidget *asked = nullptr;
        PricesRangePage page(TestContext::of(locator), *locator.get<PricesRangeBloc>(),
                             [&asked](QWidget *from) { asked = from; });
        page.show();
        QVERIFY(page.importButton());
        QCOMPARE(page.importButton()->toolTip(), QStringLiteral("Price import"));
        QTest::mouseClick(page.importButton(), Qt::LeftButton);
        // The import receives the page itself, which it can use as the parent of a dialog.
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
        // The second row is "Pan de yuca" with id 2, so both the question and the request can be
        // told from those of the first product.
        ProductsScreen screen(_server);
        ProductsPage *page = screen.open();
        _server.on("POST", ServerSession::api("/products/delete"), FakeAnswer::json(200, ""));
        // Clears what opening the page sent, so that the request looked at below comes from this
        // delete.
        _server.clearRequests();
        screen.answerQuestion<DeleteConfirmation>(
            TableReading::action(page->list()->table(), 1, "deleteButton"),
            {"Delete Product", "Do you want to delete Pan de yuca?"}, confirm);
        if (confirm) {
            QCOMPARE(screen.posted("/products/delete"), QByteArray(R"({"id":2})"));
            QTRY_VERIFY(screen.bars().contains("Product deleted successfully."));
        }
    }

    // "Save" sends the form's request with its keys in order: the choices by
    // their ids, the warehouse's code as the choice filled it, the numbers as
    // numbers, the picture as base64 with its extension as written, and the
    // tax links; an edit puts the product's id first and keeps what was not
    // changed.
    void saveSendsTheRequestInOrder_data() {
        QTest::addColumn<bool>("edit");
        QTest::newRow("create") << false;
        QTest::newRow("edit") << true;
    }
    void saveSendsTheRequestInOrder() {
        QFETCH(bool, edit);
        QTemporaryDir dir;
        const QByteArray png = samplePng(QSize(30, 20));
        ProductsScreen screen(_server);
        // The name has several dots and ends in capitals: the extension is the part after the last
        // dot, kept as "PNG".
        ProductsPage *page = screen.openPicking(pictureFile(dir, "té.de.hierbas.PNG", png));
        QVERIFY(page);
        const QString path = edit ? "/products/update" : "/products/create";
        _server.on("POST", ServerSession::api(path), FakeAnswer::json(200, "{\"id\":9}"));
        // Both ways lead to the same form, which tells them apart by its mode. The edit uses the
        // first product, the one with a brand, a warehouse and a tax.
        ProductsForm *form = ProductsScreen::formFrom(
            edit ? TableReading::action(page->list()->table(), 0, "editButton")
                 : page->searchBar()->createButton());
        QVERIFY(form);
        QCOMPARE(form->mode(), edit ? ProductsForm::Mode::edit : ProductsForm::Mode::create);
        if (edit) {
            // The product's values, numbers without a needless ".0".
            QCOMPARE(form->codeField()->text(), QStringLiteral("BC-001"));
            QCOMPARE(form->priceField()->text(), QStringLiteral("1.5"));
            QCOMPARE(form->stockField()->text(), QStringLiteral("12"));
            QCOMPARE(form->discountField()->text(), QStringLiteral("0"));
            QCOMPARE(form->warehouseCodeField()->text(), QStringLiteral("COC"));
            QCOMPARE(form->taxes()->chipTexts(), QStringList{"IVA - % 15.00"});
            // The price is the one box changed by the edit, so the other values checked later have
            // to come from the loaded product.
            retype(form->priceField()->edit(), "2.25");
        } else {
            QCOMPARE(form->discountField()->text(), QStringLiteral("0"));
            QVERIFY(form->taxes()->chipTexts().isEmpty());
            // A new product has no tax yet, so the line that demands one is visible from the
            // start.
            QVERIFY(form->taxes()->requiredLine()->isVisible());
            ProductsScreen::type(form->codeField()->edit(), "TE-009");
            ProductsScreen::type(form->alternateCodeField()->edit(), "ALT-9");
            ProductsScreen::type(form->nameField()->edit(), "Té de hierbas");
            choose(form->typeChoice()->box(), "Servicio");
            choose(form->brandChoice()->box(), "Sabores del Austro");
            choose(form->familyChoice()->box(), "Panadería");
            choose(form->unitChoice()->box(), "Kilogramo");
            ProductsScreen::type(form->sizeField()->edit(), "250");
            ProductsScreen::type(form->priceField()->edit(), "1.2");
            ProductsScreen::type(form->stockField()->edit(), "40");
            retype(form->discountField()->edit(), "5");
            choose(form->warehouseChoice()->box(), "Bodega");
            // Nothing was typed into the code box; the warehouse that was chosen filled it.
            QCOMPARE(form->warehouseCodeField()->text(), QStringLiteral("BOD"));
            // The file is taken through the source choice as a user would take it, and the preview
            // shows that it was accepted.
            QVERIFY(choosePicture(form, PictureSource::Source::gallery));
            QVERIFY(form->picture()->showsPicture());
            // Flipped before the taxes and a choice: it stays as set.
            form->stockControlToggle()->click();
            // Added directly and not through the picker. The edited product already has this same
            // tax, so from here on both cases hold tax 21.
            form->taxes()->add(taxList().at(0));
            // Choosing the same family again must not reset the switch that was flipped before.
            choose(form->familyChoice()->box(), "Panadería");
            QVERIFY(form->stockControlToggle()->isOn());
            QVERIFY(!form->taxes()->requiredLine()->isVisible());
        }
        QTest::mouseClick(form->taxes()->addButton(), Qt::LeftButton);
        QTRY_VERIFY(taxPicker());
        // ICE is still free in both cases, because only the IVA tax is linked so far.
        QVERIFY(pickerRows().contains("ICE - $ 0.50"));
        // The button is found by the position of its text, which works because both lists come
        // from the same search over the picker's children.
        QTest::mouseClick(
            taxPicker()->findChildren<QPushButton *>().at(pickerRows().indexOf("ICE - $ 0.50")),
            Qt::LeftButton);
        QTRY_VERIFY(!taxPicker());
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        // Waits for the one request; its body is read only after it has arrived.
        QTRY_COMPARE(_server.requestsTo("POST", ServerSession::api(path)).size(), 1);
        const QByteArray sent = screen.posted(path);
        // The raw text is compared here because the parsed object below no longer knows the order
        // of its keys.
        QCOMPARE(keysInOrder(sent), edit ? QStringList{"id"} + productKeys : productKeys);
        const QJsonObject body = QJsonDocument::fromJson(sent).object();
        // 21 comes from the product or from the direct add, 22 from the picker, in the order in
        // which they were linked.
        QCOMPARE(taxIdsOf(body), (QList<int>{21, 22}));
        if (edit) {
            QCOMPARE(body.value("id").toInt(), 1);
            QCOMPARE(body.value("code").toString(), QStringLiteral("BC-001"));
            QCOMPARE(body.value("price").toDouble(), 2.25);
            QCOMPARE(body.value("brandId").toInt(), 10);
            // isNull is false for a key that is not there, so this asks for familyId to be sent
            // with the value null.
            QVERIFY(body.value("familyId").isNull());
            QVERIFY(body.value("size").isNull());
            QCOMPARE(body.value("warehouseId").toInt(), 2);
            QCOMPARE(body.value("warehouseCode").toString(), QStringLiteral("COC"));
            QCOMPARE(body.value("photo").toString(), QString()); // no new picture
            QCOMPARE(body.value("disableStockControl").toBool(), false);
        } else {
            QCOMPARE(body.value("code").toString(), QStringLiteral("TE-009"));
            QCOMPARE(body.value("alternateCode").toString(), QStringLiteral("ALT-9"));
            QCOMPARE(body.value("name").toString(), QStringLiteral("Té de hierbas"));
            // The request carries the ids behind the chosen texts: "Servicio" is 31, "Sabores del
            // Austro" 11, "Panadería" 3 and "Kilogramo" 8.
            QCOMPARE(body.value("goodTypeId").toInt(), 31);
            QCOMPARE(body.value("brandId").toInt(), 11);
            QCOMPARE(body.value("familyId").toInt(), 3);
            QCOMPARE(body.value("unitMeasurementId").toInt(), 8);
            QCOMPARE(body.value("size").toDouble(), 250.0);
            QCOMPARE(body.value("price").toDouble(), 1.2);
            QCOMPARE(body.value("stock").toDouble(), 40.0);
            QCOMPARE(body.value("discount").toDouble(), 5.0);
            QCOMPARE(body.value("warehouseId").toInt(), 4);
            QCOMPARE(body.value("warehouseCode").toString(), QStringLiteral("BOD"));
            // The base64 text and the extension are joined by one space, and the extension keeps
            // the capitals of the file name.
            QCOMPARE(body.value("photo").toString(),
                     QString::fromLatin1(png.toBase64()) + QStringLiteral(" PNG"));
            QCOMPARE(body.value("disableStockControl").toBool(), true);
        }
        // A save that succeeds closes the dialog by itself, before or after the bar appears.
        QTRY_VERIFY(!ProductsScreen::dialog());
        QTRY_VERIFY(screen.bars().contains(edit ? "Product updated successfully."
                                                : "Product created successfully."));
    }

    // A form the checks refuse sends nothing and stays open, saying why:
    // the boxes under themselves, a missing tax in the line under "Add Tax".
    void refusedInputStaysOpen() {
        ProductsScreen screen(_server);
        ProductsPage *page = screen.openPicking({});
        ProductsForm *form = ProductsScreen::formFrom(page->searchBar()->createButton());
        QVERIFY(form);
        // The form is open and its lists are loaded by now, so whatever is recorded after this
        // point comes from "Save".
        _server.clearRequests();
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        screen.settle();
        QVERIFY(form->codeField()->message());
        QVERIFY(form->warehouseCodeField()->message());
        QVERIFY(!form->discountField()->message()); // "0" passes
        // The expected text is taken from the validator itself, so a new wording there does not
        // break this check.
        QCOMPARE(form->taxes()->requiredLine()->text(),
                 FormValidator::requiredTaxValidator(0, QStringLiteral("Tax")).value());
        ProductsScreen::type(form->codeField()->edit(), "X-1");
        ProductsScreen::type(form->nameField()->edit(), "Agua");
        ProductsScreen::type(form->priceField()->edit(), "1");
        ProductsScreen::type(form->stockField()->edit(), "1");
        choose(form->warehouseChoice()->box(), "Cocina");
        // Just above the limit; 100 itself passes further down, so the limit belongs to the
        // allowed range.
        retype(form->discountField()->edit(), "100.5");
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        // No wait is needed: the checks run within the click and set the message at once.
        QCOMPARE(form->discountField()->message(),
                 std::optional<QString>("The discount cannot be greater than 100"));
        retype(form->discountField()->edit(), "100");
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        screen.settle();
        // Every box passes: only the missing tax holds it back.
        QVERIFY(!form->discountField()->message());
        QVERIFY(form->taxes()->requiredLine()->isVisible());
        // Counts requests of any kind over the three attempts, so not even a lookup may have been
        // made.
        QVERIFY(_server.requests().isEmpty());
        QVERIFY(ProductsScreen::dialogView<ProductsForm>());
    }

    // "Add Tax" offers the listed taxes not linked yet, nor another rate of a
    // linked tax's type (one IVA), and opens whenever there is one, also when
    // a link is to a tax the list lacks; with every listed tax linked it says
    // so and opens nothing.
    void taxPickerOffersWhatIsNotLinked_data() {
        QTest::addColumn<QList<int>>("linked");
        QTest::addColumn<QStringList>("offered"); // empty: refused
        QTest::newRow("none linked")
            << QList<int>{}
            << QStringList{"IVA - % 15.00", "ICE - $ 0.50", "IRBPNR - % 2.00", "IVA - % 0.00"};
        QTest::newRow("one linked")
            << QList<int>{21} << QStringList{"ICE - $ 0.50", "IRBPNR - % 2.00"};
        // Tax 24 is not 21, but both are of type 5, so linking either one takes the other off the
        // list.
        QTest::newRow("the other rate of IVA linked")
            << QList<int>{24} << QStringList{"ICE - $ 0.50", "IRBPNR - % 2.00"};
        // Tax 24 is not linked here, yet nothing is offered: its type is already covered by 21.
        QTest::newRow("all linked") << QList<int>{21, 22, 23} << QStringList{};
        // The unknown link 99 must not count as one of the listed taxes. Comparing numbers of
        // links would find enough of them and refuse, although 23 is still free.
        QTest::newRow("a link to a tax not listed")
            << QList<int>{21, 22, 99} << QStringList{"IRBPNR - % 2.00"};
    }
    void taxPickerOffersWhatIsNotLinked() {
        QFETCH(QList<int>, linked);
        QFETCH(QStringList, offered);
        ProductsScreen screen(_server);
        QList<ProductModel> rows = products();
        QList<ProductTaxModel> links;
        for (const int id : linked) {
            // Tax 99 is made up on the spot without a value or a type id; the others are found by
            // position, so 22 is at 22 - 21 = 1.
            TaxModel tax =
                id == 99 ? TaxModel{.id = 99, .type = {.name = "Retirado"}} : taxList().at(id - 21);
            links << linkTo(tax, 1);
        }
        // No links are sent as an absent list and not as an empty one, the way the samples without
        // taxes look.
        rows[0].taxes = links.isEmpty() ? std::nullopt : std::optional(links);
        screen.answerProducts(rows);
        ProductsPage *page = screen.openPicking({});
        ProductsForm *form =
            ProductsScreen::formFrom(TableReading::action(page->list()->table(), 0, "editButton"));
        QVERIFY(form);
        // The line that demands a tax is visible exactly while nothing is linked.
        QCOMPARE(form->taxes()->requiredLine()->isVisible(), linked.isEmpty());
        QTest::mouseClick(form->taxes()->addButton(), Qt::LeftButton);
        if (offered.isEmpty()) {
            // Nothing can be offered, so the press ends in a message and the test stops here.
            QTRY_VERIFY(screen.bars().contains("Some products have no taxes"));
            QVERIFY(!taxPicker());
            return;
        }
        QTRY_VERIFY(taxPicker());
        QCOMPARE(pickerRows(), offered);
        QTest::mouseClick(taxPicker()->findChildren<QPushButton *>().first(), Qt::LeftButton);
        QTRY_VERIFY(!taxPicker());
        // One more link than before, shown as the last chip with the text of the first entry
        // offered.
        QCOMPARE(form->taxes()->taxes().size(), linked.size() + 1);
        QCOMPARE(form->taxes()->chipTexts().last(), offered.first());
        QVERIFY(!form->taxes()->requiredLine()->isVisible());
        // A removed chip is offered again.
        QToolButton *remove = form->taxes()->findChildren<QToolButton *>("removeTaxButton").last();
        QTRY_VERIFY(!remove->rect().isEmpty()); // laid out
        QTest::mouseClick(remove, Qt::LeftButton);
        // Taking the chip away makes its tax, and others of its type, available again, so the
        // number is back to what was offered.
        QCOMPARE(form->taxes()->addable().size(), offered.size());
    }

    // In the ERP mode the product's data is the ERP's: the boxes and choices
    // only show it, the taxes are not offered, and "Save" sends the product as
    // loaded with its picture and switch, even a product without taxes.
    void erpEditSendsOnlyThePictureAndTheSwitch_data() {
        QTest::addColumn<QVariantMap>("company");
        QTest::newRow("ERP") << erpMode;
    }
    void erpEditSendsOnlyThePictureAndTheSwitch() {
        QFETCH(QVariantMap, company);
        QTemporaryDir dir;
        const QByteArray jpeg = sampleJpeg();
        ProductsScreen screen(_server, allGrants(), company);
        ProductsPage *page = screen.openPicking(pictureFile(dir, "foto.JPG", jpeg));
        // In this mode nothing can be created, so the form is reached through the edit button of a
        // row.
        QVERIFY(!page->searchBar()->createButton());
        _server.on("POST", ServerSession::api("/products/update"), FakeAnswer::json(200, "{}"));
        // The third product has no taxes.
        ProductsForm *form =
            ProductsScreen::formFrom(TableReading::action(page->list()->table(), 2, "editButton"));
        QVERIFY(form);
        // The mode follows the company's flags; the same button opens the ordinary edit for a
        // company without the ERP.
        QCOMPARE(form->mode(), ProductsForm::Mode::erpEdit);
        QCOMPARE(ProductsScreen::dialog()->findChild<QLabel *>("dialogTitle")->text(),
                 QStringLiteral("Edit product"));
        // The block for the taxes is not built at all, so there is no line that demands one
        // either.
        QVERIFY(!form->taxes());
        for (const FormTextField *field :
             {form->codeField(), form->nameField(), form->priceField(), form->warehouseCodeField()})
            QVERIFY(!field->edit()->isEnabled());
        // The boxes and the choices are locked one by one, while the picture stays enabled as one
        // of the two things that can change.
        QVERIFY(!form->brandChoice()->box()->isEnabled());
        QVERIFY(!form->warehouseChoice()->box()->isEnabled());
        QVERIFY(form->picture()->isEnabled());
        form->stockControlToggle()->click();
        // "Camera" opens the same file dialog: the workstation has no camera module.
        QVERIFY(choosePicture(form, PictureSource::Source::camera));
        QVERIFY(form->picture()->showsPicture());
        // The product has no taxes, which the other modes would refuse; here the save has to go
        // through.
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(_server.requestsTo("POST", ServerSession::api("/products/update")).size(), 1);
        const QByteArray sent = screen.posted("/products/update");
        // The request has the same keys in the same order as an ordinary edit, so the locked
        // values are sent along as well.
        QCOMPARE(keysInOrder(sent), QStringList{"id"} + productKeys);
        const QJsonObject body = QJsonDocument::fromJson(sent).object();
        QCOMPARE(body.value("id").toInt(), 3);
        QCOMPARE(body.value("code").toString(), QStringLiteral("POST-3"));
        QCOMPARE(body.value("name").toString(), QStringLiteral("Helado de mora"));
        QCOMPARE(body.value("price").toDouble(), 2.75);
        // toArray gives an empty array for a missing key too; that the key is there was shown by
        // the comparison of the keys above.
        QCOMPARE(body.value("taxes").toArray(), QJsonArray());
        QCOMPARE(body.value("disableStockControl").toBool(), true);
        QCOMPARE(body.value("photo").toString(),
                 QString::fromLatin1(jpeg.toBase64()) + QStringLiteral(" JPG"));
        QTRY_VERIFY(screen.bars().contains("Product updated successfully."));
    }

    // A chosen file is checked before anything is sent: a PNG, JPG, JPEG or
    // WEBP picture (extension in any case, sent as written) of at most 2 MB; anything else says
    // why and leaves the form as it was. Closing the source choice cancels.
    void picturesAreCheckedWhenChosen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // Doubles as the switch of the test: a text here means that the file has to be refused
        // with that text.
        QTest::addColumn<QString>("error"); // empty: taken
        QTest::addColumn<QString>("extension");
        QTest::newRow("png") << "logo.png" << samplePng(QSize(8, 8)) << ""
                             << "png";
        QTest::newRow("png in capitals, sent as written")
            << "logo.final.PNG" << samplePng(QSize(8, 8)) << ""
            << "PNG";
        QTest::newRow("jpeg in mixed case") << "foto.JpEg" << sampleJpeg() << ""
                                            << "JpEg";
        // The bytes are those of a real PNG, so it is the name alone that gets the file refused.
        QTest::newRow("gif") << "animado.gif" << samplePng(QSize(8, 8))
                             << "The picture must be a PNG, JPG, JPEG or WEBP file"
                             << "";
        QTest::newRow("no extension") << "foto" << samplePng(QSize(8, 8))
                                      << "The picture must be a PNG, JPG, JPEG or WEBP file"
                                      << "";
        // A real picture with sizeLimit more bytes behind it: its own length is what takes the
        // file over the limit, so the size is the only thing wrong with it.
        QTest::newRow("too large")
            << "grande.png" << samplePng(QSize(8, 8)) + QByteArray(PictureFile::sizeLimit, 'x')
            << i18n("picture_size_error") << "";
        // The name and the size pass, but the bytes are not a picture, so the refusal comes from
        // reading them.
        QTest::newRow("not a picture")
            << "texto.png" << QByteArray("hola") << i18n("picture_read_error") << "";
    }
    void picturesAreCheckedWhenChosen() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QFETCH(QString, extension);
        QTemporaryDir dir;
        ProductsScreen screen(_server);
        // Counts the calls of the picker, to tell a source choice that was closed from one that
        // was used.
        int picks = 0;
        ProductsPage *page = screen.openPicking(pictureFile(dir, name, bytes), &picks);
        ProductsForm *form = ProductsScreen::formFrom(page->searchBar()->createButton());
        QVERIFY(form);
        // Closing the source choice without choosing opens no file dialog.
        QTest::mouseClick(form->picture(), Qt::LeftButton);
        QTRY_VERIFY(form->picture()->sourceChoice());
        // Closes the choice without pressing either source; the count has to stay 0 after that.
        RecordDialog::closeDialogOf(form->picture()->sourceChoice());
        QTRY_VERIFY(!form->picture()->sourceChoice());
        QCOMPARE(picks, 0);
        QVERIFY(choosePicture(form, PictureSource::Source::gallery));
        // The picker runs within the click, so the count can be read without waiting.
        QCOMPARE(picks, 1);
        if (error.isEmpty()) {
            QVERIFY(form->picture()->showsPicture());
            QCOMPARE(form->picture()->encoded(),
                     QString::fromLatin1(bytes.toBase64()) + ' ' + extension);
        } else {
            QTRY_VERIFY(screen.bars().contains(error));
            QVERIFY(!form->picture()->showsPicture());
            // A refused file leaves nothing behind that could be sent with the next save.
            QCOMPARE(form->picture()->encoded(), QString());
        }
    }

    // A code the server refuses (406) brings the dialog back as the user left
    // it, with the server's reason over the form; the next "Save" sends it.
    void aRefusedCodeKeepsTheInput() {
        ProductsScreen screen(_server);
        ProductsPage *page = screen.openPicking({});
        const QString create = ServerSession::api("/products/create");
        // The reason in the answer differs from the text shown: the user reads "The product
        // already exists" and not the server's sentence.
        _server.on("POST", create, FakeAnswer::json(406, "\"The code BC-001 is taken.\""));
        ProductsForm *form = ProductsScreen::formFrom(page->searchBar()->createButton());
        QVERIFY(form);
        ProductsScreen::type(form->codeField()->edit(), "BC-001");
        ProductsScreen::type(form->nameField()->edit(), "Café doble");
        ProductsScreen::type(form->priceField()->edit(), "2");
        ProductsScreen::type(form->stockField()->edit(), "5");
        choose(form->warehouseChoice()->box(), "Cocina");
        form->taxes()->add(taxList().at(1));
        // Turns null when the form is deleted, so it can prove that the same form comes back and,
        // later, that it is gone.
        const QPointer<ProductsForm> kept(form);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(screen.bars().contains("Error creating product. The product already exists"));
        // Compares the object and not just its type: a new form filled with the old values would
        // not pass.
        QTRY_VERIFY(ProductsScreen::dialogView<ProductsForm>() == kept.data());
        QVERIFY(kept);
        auto *dialog = ProductsScreen::dialogView<RecordDialog>();
        QVERIFY(dialog->refusal()->isVisible());
        QCOMPARE(dialog->refusal()->text(), QStringLiteral("The product already exists"));
        // The texts, the tax and the code filled in by the warehouse are all still there, so the
        // user has to change just the refused code.
        QCOMPARE(form->codeField()->text(), QStringLiteral("BC-001"));
        QCOMPARE(form->nameField()->text(), QStringLiteral("Café doble"));
        QCOMPARE(form->taxes()->chipTexts(), QStringList{"ICE - $ 0.50"});
        QCOMPARE(form->warehouseCodeField()->text(), QStringLiteral("COC"));
        retype(form->codeField()->edit(), "BC-002");
        // Replaces the refusal before the second attempt; nothing else in the form is touched but
        // the code.
        _server.on("POST", create, FakeAnswer::json(200, "{\"id\":41}"));
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(screen.bars().contains("Product created successfully."));
        QTRY_VERIFY(!kept); // closed for good
        // One refused request and one accepted, so the form did not try again on its own.
        QCOMPARE(_server.requestsTo("POST", create).size(), 2);
        QCOMPARE(QJsonDocument::fromJson(_server.requestsTo("POST", create).last().body)
                     .object()
                     .value("code")
                     .toString(),
                 QStringLiteral("BC-002"));
    }

    // The information shows the product read-only; "Edit" and "Delete"
    // follow the grants, "Delete" only while the company edits its own
    // products, and each closes it first.
    void informationShowsTheProduct_data() {
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<QVariantMap>("company");
        QTest::addColumn<QStringList>("buttons");
        // The names are compared after sorting, so the order in this list does not matter.
        QTest::newRow("all") << allGrants() << plainMode
                             << QStringList{"editButton", "shopButton", "deleteButton"};
        QTest::newRow("electronic billing")
            << allGrants() << billingMode
            << QStringList{"editButton", "shopButton", "deleteButton"};
        // Editing stays possible in the ERP mode, for the picture and the switch, while deleting
        // goes.
        QTest::newRow("ERP") << allGrants() << erpMode << QStringList{"editButton", "shopButton"};
        QTest::newRow("view only") << QStringList{"/home/products"} << plainMode << QStringList{};
    }
    void informationShowsTheProduct() {
        QFETCH(QStringList, grants);
        QFETCH(QVariantMap, company);
        QFETCH(QStringList, buttons);
        ProductsScreen screen(_server, grants, company);
        ProductsPage *page = screen.open();
        // The information opens by a tap on the row and needs no grant, which the "view only" row
        // relies on.
        TableReading::tapRow(page->list()->table(), 0, 2);
        QTRY_VERIFY(ProductsScreen::dialogView<InfoProductView>());
        InfoProductView *info = ProductsScreen::dialogView<InfoProductView>();
        QStringList texts;
        for (const QLineEdit *field : info->fields()) {
            // The information uses the boxes of a form for reading; none of them may take input.
            QVERIFY(field->isReadOnly());
            texts << field->text();
        }
        // Thirteen boxes in their order on the screen. Values that the product lacks stay empty,
        // while the discount that was never set shows as % 0.00.
        QCOMPARE(texts, (QStringList{"BC-001", "", "Café americano", "", "Casa Ejido", "", "", "",
                                     "$ 1.50", "12", "% 0.00", "COC", "Cocina"}));
        QVERIFY(info->taxes());
        QCOMPARE(info->taxes()->chipTexts(), QStringList{"IVA - % 15.00"});
        // The same block of taxes as in the form, but without its button for adding one.
        QVERIFY(!info->taxes()->addButton());
        QStringList shown;
        for (const QToolButton *button : info->actions()->findChildren<QToolButton *>())
            shown << button->objectName();
        std::sort(shown.begin(), shown.end());
        QStringList expected = buttons;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(shown, expected);
        // A user who may only look has no edit button, and the test ends there.
        if (!info->actions()->editButton())
            return;
        QTest::mouseClick(info->actions()->editButton(), Qt::LeftButton);
        // The form opens with the product that the information showed, recognised by its code.
        QTRY_VERIFY(ProductsScreen::dialogView<ProductsForm>());
        QCOMPARE(ProductsScreen::dialogView<ProductsForm>()->codeField()->text(),
                 QStringLiteral("BC-001"));
    }

    // The stored picture shows in the information and opens in the zoomable
    // view; without one the placeholder shows and a press opens nothing. A
    // product without taxes shows no taxes block, and the warehouse box shows
    // the warehouse code when the product names no warehouse.
    void informationPictureAndWarehouse() {
        ProductsScreen screen(_server);
        _server.on("GET", "/pictures/7.png",
                   FakeAnswer{200, samplePng(QSize(300, 100), Qt::blue), "image/png"});
        QList<ProductModel> rows = products();
        // The first product gets a picture from the server; the second has none, so both cases fit
        // into one list.
        rows[0].photo = _server.url("/pictures/7.png");
        // A code without a warehouse record, so the box for the warehouse has only this to show.
        rows[1].warehouseCode = "BOD";
        screen.answerProducts(rows);
        ProductsPage *page = screen.open();
        TableReading::tapRow(page->list()->table(), 0, 2);
        QTRY_VERIFY(ProductsScreen::dialogView<InfoProductView>());
        InfoProductView *info = ProductsScreen::dialogView<InfoProductView>();
        QTRY_VERIFY(info->picture()->showsPicture());
        QTest::mouseClick(info->picture(), Qt::LeftButton);
        // Two dialogs are on show now, the picture's inside the information's
        // widgets: close the window of the picture itself.
        const auto pictureFrame = []() -> DialogFrame * {
            // Looks through all widgets for a visible picture and returns its window, or null when
            // none is on show, so it can be polled both for opening and for closing.
            for (QWidget *widget : QApplication::allWidgets()) {
                if (auto *image = qobject_cast<ShowImage *>(widget); image && image->isVisible())
                    return qobject_cast<DialogFrame *>(image->window());
            }
            return nullptr;
        };
        QTRY_VERIFY(pictureFrame());
        // Null as soon as the information is deleted, which makes the check after closing the
        // picture meaningful.
        const QPointer<InfoProductView> stays(info);
        pictureFrame()->close();
        QTRY_VERIFY(!pictureFrame());
        QVERIFY(stays); // closing the picture leaves the information open
        // The first information has to be gone before the next row is tapped, or the lookup could
        // return the old one.
        RecordDialog::closeDialogOf(info);
        QTRY_VERIFY(!ProductsScreen::dialog());
        TableReading::tapRow(page->list()->table(), 1, 2);
        QTRY_VERIFY(ProductsScreen::dialogView<InfoProductView>());
        info = ProductsScreen::dialogView<InfoProductView>();
        QVERIFY(!info->taxes());
        // The warehouse is the last of the boxes.
        QCOMPARE(info->fields().last()->text(), QStringLiteral("BOD"));
        QVERIFY(!info->picture()->showsPicture());
        QTest::mouseClick(info->picture(), Qt::LeftButton);
        // Nothing should open, so the screen gets time to do so before its absence is checked.
        screen.settle();
        QVERIFY(!ProductsScreen::dialogView<ShowImage>());
        QCOMPARE(ProductsScreen::dialogView<InfoProductView>(), info);
    }
};

// As the class with Q_OBJECT is declared in this .cpp file, its moc output has to be included
// after it.
QTEST_MAIN(TestProductsPage)
#include "tst_products_page.moc"
