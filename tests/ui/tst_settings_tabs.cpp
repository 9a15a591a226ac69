/*
 * Opens the settings tabs of families, taxes, warehouses, parameters and templates as a signed-in
 * user, and compares what the widgets show and the bodies they send with fixed expectations. A
 * test builds a screen on the shared fake server, sets the answer of the request it is about to
 * cause, acts on the widgets, waits for a bar or a dialog and then reads what the server received.
 * The sample records feed both the server's answers and the expected values, so their order, ids
 * and missing fields matter: a changed sample needs its expectations changed too. An answer has to
 * be set before the click that asks for it.
 */
#include "list_page_screen.h"
#include "sample_answers.h"
#include "sample_clients.h"
#include "sample_pdf.h"
#include "sample_products.h"
#include "table_reading.h"

#include "domain/catalog/settings_families_bloc.h"
#include "domain/catalog/settings_taxes_bloc.h"
#include "domain/catalog/settings_warehouse_bloc.h"
#include "domain/parameters/settings_parameters_bloc.h"
#include "domain/templates/settings_templates_bloc.h"
#include "platform/localization/localization.h"
#include "records/catalog/tax_label.h"
#include "ui/catalog/families_form.h"
#include "ui/catalog/families_page.h"
#include "ui/catalog/families_taxes.h"
#include "ui/catalog/taxes_form.h"
#include "ui/catalog/taxes_page.h"
#include "ui/catalog/warehouses_form.h"
#include "ui/catalog/warehouses_page.h"
#include "ui/documents/show_document.h"
#include "ui/parameters/parameters_form.h"
#include "ui/parameters/parameters_page.h"
#include "ui/settings/settings_page.h"
#include "ui/shared/forms/form_choice.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/toggle_icon.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/list_page.h"
#include "ui/shared/lists/list_search_bar.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/lists/record_info.h"
#include "ui/shared/lists/record_view_actions.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/templates/template_file.h"
#include "ui/templates/templates_form.h"
#include "ui/templates/templates_page.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>

namespace {
using TableReading::action;
using TableReading::headers;
using TableReading::tapRow;

// The paths open the tabs and the "Action/" entries give the buttons in them. A screen takes all
// of these unless a test passes fewer, as grantsDecideTheButtons() does. The templates have a list
// of their own further down.
const QStringList everything{"/settings/families",       "/settings/taxes",
                             "/settings/parameters",     "/settings/warehouses",
                             "Action/families/create",   "Action/families/edit",
                             "Action/families/delete",   "Action/families/productTaxes",
                             "Action/taxes/create",      "Action/taxes/edit",
                             "Action/taxes/delete",      "Action/parameters/create",
                             "Action/parameters/edit",   "Action/parameters/delete",
                             "Action/warehouses/create", "Action/warehouses/edit",
                             "Action/warehouses/delete"};

// A JSON array takes values and not bytes, so each record is encoded and parsed back into an
// object before it is added. A record that did not encode to an object would become an empty one.
template <typename Row> QJsonArray rows(const QList<Row> &records) {
    QJsonArray list;
    for (const Row &row : records)
        list.append(QJsonDocument::fromJson(Json::encode(row)).object());
    return list;
}

// The id 3 is what taxValueRoundTrips() expects back as "typeId", and the name is the text of the
// chips and of the type choice.
ParameterModel taxType() {
    return {.id = 3, .code = "2", .name = "IVA", .type = "tax"};
}

// A tax of a type of its own beside the IVA rates.
ParameterModel bottleTaxType() {
    // Its id 4 is the "typeId" of the amount-per-unit row. Because it is not the IVA type, a
    // family can have this tax and an IVA rate together.
    return {.id = 4, .code = "5", .name = "IRBPNR", .type = "tax"};
}

// useValue decides two things at once: the value is an amount per unit and not a percentage, and
// the type is the bottle tax. Only id 1 is a tax on tax, which is why one cell alone of the
// calculation column has a text. Passing std::nullopt as the percent code leaves it out of the
// record, and it is sent as null.
TaxModel tax(int id, double value, bool useValue, std::optional<int> percentCode = 4) {
    return {.id = id,
            .type = useValue ? bottleTaxType() : taxType(),
            .value = value,
            .taxCode = 2,
            .percentCode = percentCode,
            .taxOnTax = id == 1 ? "TaxOnTax" : "",
            .useValue = useValue};
}

// The ids are the positions plus one, and withTaxes() in the product test uses this to find a tax
// by its id. The second value, 0.0035, is small enough to read "% 0.00" in the table, while the
// edit form has to show it in full.
const QList<TaxModel> taxes{tax(1, 15, false), tax(2, 0.0035, false, std::nullopt),
                            tax(3, 0.5, true)};
// Has to stay after the taxes: objects of one source file are initialised in the order they are
// written, and the first family copies taxes[0]. The second family has no taxes, which is a case
// of its own in the product tax test.
const QList<FamilyModel> families{
    {.id = 1,
     .code = "BCAL",
     .name = "Bebidas calientes",
     .taxes = QList<FamilyTaxModel>{{.id = 9, .familyId = 1, .taxId = 1, .tax = taxes[0]}},
     .disableStockControl = true},
    {.id = 2, .code = "PAN", .name = "Panadería"}};
// The second one leaves out its state and description and is expected to read "Inactive".
const QList<WarehouseModel> warehouses{
    {.id = 1,
     .code = "BOD1",
     .name = "Bodega principal",
     .type = "Principal",
     .state = true,
     .description = "Envasados"},
    {.id = 2, .code = "COC", .name = "Cocina", .type = "Producción"}};
// One record for each way a value is stored: none at all, a number without a text, and a text
// without a number. The edit test relies on each of them coming back in the form it was stored in.
const QList<ParameterModel> parameters{
    {.id = 7, .code = "MARCA1", .name = "Pronaca", .type = "brand"},
    {.id = 8, .code = "KG", .name = "Kilogramo", .type = "unit_measurement", .value = 3},
    {.id = 9, .code = "BAL", .name = "Balanza", .type = "product_scale", .valueStr = "XX-YY"}};

// One settings tab as a signed-in user sees it: the search answers one page
// of samples; the full tax list and the parameter groups are answered too.
template <typename Page, typename Holder> class TabScreen : public ListPageScreen<Page, Holder> {
public:
    // All answers are set before the window is shown. The resource name makes both the search path
    // and the key of the list in the answer, so "taxes" gives "/taxes/search/" and a page of
    // "taxes".
    TabScreen(FakeServer &server, const char *resource, const QJsonArray &page,
              const QStringList &grants = everything)
        : ListPageScreen<Page, Holder>(server, QStringLiteral("/%1/search/").arg(resource),
                                       grants) {
        // Members of a base class that depends on template parameters are not found by their bare
        // name, hence the this-> here and below.
        this->answerPage(SampleAnswers::page(resource, page, SampleClients::metadata(1, 1)));
        server.on("GET", ServerSession::api("/taxes"),
                  FakeAnswer::json(200, QJsonDocument(QJsonObject{{"taxes", rows(taxes)}})
                                            .toJson(QJsonDocument::Compact)));
        server.on("GET", ServerSession::api("/parameters"),
                  FakeAnswer::json(200, SampleAnswers::parameterGroups("")));
        this->showWindow();
    }
    // The one side or centred dialog's form of type F, once it shows (null
    // when it does not within 5 s).
    template <typename F> F *form() {
        // Keeps the event loop running while it waits, which lets a dialog opened by a click
        // appear. The look-up is static, so the function passed needs no capture.
        if (!QTest::qWaitFor([] { return SignedInScreen::dialogView<F>() != nullptr; }, 5000))
            return nullptr;
        return this->template dialogView<F>();
    }
    // Call it only while a dialog is on show, for instance after form() has returned one: the
    // label is read without a test for null.
    QString dialogTitle() const {
        return this->dialog()->template findChild<QLabel *>("dialogTitle")->text();
    }
};

using FamiliesScreen = TabScreen<FamiliesPage, SettingsFamiliesBloc>;
using TaxesScreen = TabScreen<TaxesPage, SettingsTaxesBloc>;
using WarehousesScreen = TabScreen<WarehousesPage, SettingsWarehouseBloc>;
using ParametersScreen = TabScreen<ParametersPage, SettingsParametersBloc>;

// Clears first, since typing adds to what is there, and then types as a user would, so that the
// field's limits act on the text: "BOD-099" leaves "BOD-0" in a warehouse's code.
void retype(FormTextField *field, const QString &text) {
    field->edit()->clear();
    SignedInScreen::type(field->edit(), text);
}

// Picks by the text on show, so the language has to be English. A missing text fails the test but
// returns from this helper only. As setCurrentIndex() does not emit activated(), that signal is
// sent by hand, so the form reacts as it does to a user.
void choose(FormChoice *choice, const QString &text) {
    const int index = choice->box()->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    choice->box()->setCurrentIndex(index);
    Q_EMIT choice->box()->activated(index);
}

// Stops at the first marked tab. The empty string for none equals no tab's name, so a missing mark
// fails the comparison.
QString marked(const SettingsPage *settings) {
    for (const QToolButton *tab : settings->tabs()) {
        if (tab->property("selected").toBool())
            return tab->text();
    }
    return {};
}

const QStringList templateGrants{"/settings/templates", "Action/templates/create",
                                 "Action/templates/view", "Action/templates/delete"};
// Only the first is a default. The second has no flag at all, which has to read as off, and the
// third has neither description nor type, so its cells are empty and its requests carry an empty
// type.
const QList<TemplateModel> templates{
    {.id = 1, .companyId = 1, .description = "Pedido cocina", .type = "OR", .byDefault = true},
    {.id = 2, .companyId = 1, .description = "Factura", .type = "IN"},
    {.id = 3, .companyId = 1}};

// The templates tab as a signed-in user sees it: one page of the templates
// above; `userFlags` are the user's own settings ("autoPrint").
class TemplatesScreen : public ListPageScreen<TemplatesPage, SettingsTemplatesBloc> {
public:
    // What the page reads is put in place first and the window is shown last. The grants are
    // passed again with the user's flags, so that setting the flags does not lose them.
    explicit TemplatesScreen(FakeServer &server, const QStringList &grants = templateGrants,
                             const QVariantMap &userFlags = {})
        : ListPageScreen(server, QStringLiteral("/PrintTemplates/Search/"), grants) {
        answerPage(
            SampleAnswers::page("templates", rows(templates), SampleClients::metadata(1, 1)));
        if (!userFlags.isEmpty())
            setUserFlags(userFlags, grants);
        showWindow();
    }
    // The dialog's view of type F, once it shows (null when it does not within 5 s).
    template <typename F> F *form() {
        if (!QTest::qWaitFor([] { return dialogView<F>() != nullptr; }, 5000))
            return nullptr;
        return dialogView<F>();
    }
    QString dialogTitle() const { return dialog()->findChild<QLabel *>("dialogTitle")->text(); }
    // The create dialog's form, opened with the search bar's button.
    TemplatesForm *openForm(TemplatesPage *page) {
        // Needs the create grant: without it the search bar has no create button and the pointer
        // is null.
        QTest::mouseClick(page->searchBar()->createButton(), Qt::LeftButton);
        return form<TemplatesForm>();
    }
};

// The default switch of a row of the templates table.
ToggleIcon *defaultSwitch(const CustomDataTable *table, int row) {
    // Column 2 is "Default". The widget of the cell may be the switch itself or a container around
    // it, so both are tried; the result is null when the cell has no widget or holds no switch.
    QWidget *cell = table->indexWidget(table->model()->index(row, 2));
    auto *toggle = qobject_cast<ToggleIcon *>(cell);
    return toggle ? toggle : cell ? cell->findChild<ToggleIcon *>() : nullptr;
}

// The document view on show, or null.
ShowDocument *shownDocument() {
    // Looks through every top-level window, because the document need not be inside the screen's
    // own. Hidden windows are passed over, so a view that was closed but not yet deleted does not
    // count as shown.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *document = window->findChild<ShowDocument *>(); document && window->isVisible())
            return document;
    }
    return nullptr;
}

// A file named `name` holding `bytes` in `folder`; its path.
QString writeFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes) {
    // An empty path tells that opening failed or that fewer bytes were written than given. The
    // file is closed when the function returns, so the bytes are on disk before a form reads them.
    // The folder has to stay alive as long as the path is used, because its destructor deletes
    // what it holds.
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// Compact text without spaces, as the forms send it. QJsonObject keeps its keys in alphabetical
// order, so this fits a byte-for-byte comparison only where the sent body has that order too, as
// code, name, type, value and valueStr do; other bodies are written out as raw strings.
QByteArray json(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
} // namespace

// The families, taxes, warehouses and parameters tabs of the settings, each a
// declaration on the shared list pattern: what their tables show, what their
// forms let through and send, their information dialogs and confirmations.
// The pattern's own behaviour (search, sort, paging) is tst_sellers_page's.
class TestSettingsTabs : public QObject {
    Q_OBJECT
private:
    FakeServer _server;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    // Each tab's columns and cells, under its own marked tab.
    void tablesShowTheRecords_data() {
        QTest::addColumn<QString>("tab");
        // An empty list skips the header check, so a second row for the same tab can look at
        // another column only.
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("families") << "Families" << QStringList{"Code", "Description", "Actions"}
                                  << 1 << QStringList{"Bebidas calientes", "Panadería"};
        // A percentage reads "% 15.00", an amount per unit "$ 0.50"; the
        // calculation type has a column on a 1280-wide window.
        QTest::newRow("taxes")
            << "Taxes"
            << QStringList{"Type",  "Tax code", "Tax percent code", "Type of tax calculation",
                           "Value", "Actions"}
            << 4 << QStringList{"% 15.00", "% 0.00", "$ 0.50"};
        QTest::newRow("tax calculation")
            << "Taxes" << QStringList{} << 3 << QStringList{"Tax on tax", "", ""};
        QTest::newRow("warehouses")
            << "Warehouses"
            << QStringList{"Code", "Name", "Type", "State", "Description", "Actions"} << 3
            << QStringList{"Active", "Inactive"};
        QTest::newRow("parameters")
            << "Parameters" << QStringList{"Code", "Description", "Type", "Actions"} << 2
            << QStringList{"Brand", "Unit of measurement", "Product scale"};
    }
    void tablesShowTheRecords() {
        QFETCH(QString, tab);
        QFETCH(QStringList, headers);
        QFETCH(int, column);
        QFETCH(QStringList, cells);
        // Declared outside the branches, since the table belongs to the screen and both are used
        // after them. Each branch works through a pointer of the exact type, because open()
        // returns that tab's own page.
        std::unique_ptr<SignedInScreen> screen;
        CustomDataTable *table = nullptr;
        if (tab == "Families") {
            auto *s = new FamiliesScreen(_server, "families", rows(families));
            screen.reset(s);
            table = s->open()->list()->table();
        } else if (tab == "Taxes") {
            auto *s = new TaxesScreen(_server, "taxes", rows(taxes));
            screen.reset(s);
            table = s->open()->list()->table();
        } else if (tab == "Warehouses") {
            auto *s = new WarehousesScreen(_server, "warehouses", rows(warehouses));
            screen.reset(s);
            table = s->open()->list()->table();
        } else {
            auto *s = new ParametersScreen(_server, "parameters", rows(parameters));
            screen.reset(s);
            table = s->open()->list()->table();
        }
        QVERIFY(table);
        // The fetched list hides the function of the same name, so the function is called by its
        // full name.
        if (!headers.isEmpty())
            QCOMPARE(TableReading::headers(table), headers);
        QCOMPARE(TableReading::column(table, column), cells);
        QCOMPARE(marked(screen->content<SettingsPage>()), tab);
    }

    // The templates tab: its columns, and the buttons its grants allow; the
    // default switch is there for everyone who reaches the page.
    void templatesTable_data() {
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<bool>("create");
        QTest::addColumn<bool>("show");
        QTest::addColumn<bool>("remove");
        QTest::newRow("every grant") << templateGrants << true << true << true;
        QTest::newRow("page only") << QStringList{"/settings/templates"} << false << false << false;
        QTest::newRow("view only") << QStringList{"/settings/templates", "Action/templates/view"}
                                   << false << true << false;
    }
    void templatesTable() {
        QFETCH(QStringList, grants);
        QFETCH(bool, create);
        QFETCH(bool, show);
        QFETCH(bool, remove);
        TemplatesScreen screen(_server, grants);
        TemplatesPage *page = screen.open();
        QVERIFY(page);
        CustomDataTable *table = page->list()->table();
        QCOMPARE(TableReading::headers(table),
                 (QStringList{"Description", "Type", "Default", "Actions"}));
        QCOMPARE(TableReading::column(table, 0), (QStringList{"Pedido cocina", "Factura", ""}));
        QCOMPARE(TableReading::column(table, 1), (QStringList{"Order", "Invoice", ""}));
        QCOMPARE(marked(screen.content<SettingsPage>()), QStringLiteral("Templates"));
        QCOMPARE(page->searchBar()->field()->placeholderText(), QStringLiteral("Code"));
        // Without the grant a button is not made at all, rather than disabled or hidden, so the
        // checks compare with null.
        QCOMPARE(page->searchBar()->createButton() != nullptr, create);
        for (int row = 0; row < templates.size(); ++row) {
            QCOMPARE(action(table, row, "showButton") != nullptr, show);
            QCOMPARE(action(table, row, "deleteButton") != nullptr, remove);
            // Checked for each set of grants, since no grant governs the switch; only the first
            // template's is on.
            ToggleIcon *toggle = defaultSwitch(table, row);
            QVERIFY(toggle);
            QCOMPARE(toggle->isOn(), row == 0);
        }
    }

    // The switch asks for the opposite flag and stays as it was until the
    // reload shows the server's value.
    void templateDefaultSwitch_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("sent");
        // Row 0 is the one default template, so the opposite of its flag is false.
        QTest::newRow("on to off") << 0 << QByteArray(R"({"id":1,"byDefault":false,"type":"OR"})");
        QTest::newRow("absent to on")
            << 1 << QByteArray(R"({"id":2,"byDefault":true,"type":"IN"})");
        // A template without a type still sends the key, with an empty text.
        QTest::newRow("no type") << 2 << QByteArray(R"({"id":3,"byDefault":true,"type":""})");
    }
    void templateDefaultSwitch() {
        QFETCH(int, row);
        QFETCH(QByteArray, sent);
        TemplatesScreen screen(_server);
        TemplatesPage *page = screen.open();
        // Takes away the searches made by opening the page, so the check at the end sees only the
        // reload.
        screen.takeSearches();
        ToggleIcon *toggle = defaultSwitch(page->list()->table(), row);
        QVERIFY(toggle);
        // The answer below comes after 200 ms, so right after the click it cannot have arrived; a
        // switch that had already moved by then would have moved on its own.
        const bool before = toggle->isOn();
        _server.on("POST", ServerSession::api("/PrintTemplates/Update"),
                   FakeAnswer{.status = 200, .body = "", .delayMs = 200});
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(toggle->isOn(), before);
        QTRY_VERIFY(screen.bars().contains("Template updated successfully"));
        screen.settle();
        QCOMPARE(screen.posted("/PrintTemplates/Update"), sent);
        // Exactly one search, for page 1: the table is read again once after the update.
        QCOMPARE(screen.takeSearches(), QStringList{"page=1" + TemplatesScreen::flags});
    }

    // The chosen file is checked before anything is sent: an HTML file (any
    // case) of at most 2 MB that holds something. A refused one is told and
    // leaves the choice as it was.
    void templateFileIsChecked_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error"); // empty: taken
        const QByteArray page = "<html><body>{{lines}}</body></html>";
        // The type is taken from the part after the last point, so other points in the name do no
        // harm.
        QTest::newRow("two points") << "invoice.final.html" << page << "";
        QTest::newRow("capitals") << "PEDIDO.HTML" << page << "";
        QTest::newRow("another type") << "pedido.txt" << page << "This file type is not supported";
        // The whole name is "html", but without a point it has no extension and is refused.
        QTest::newRow("no extension") << "html" << page << "This file type is not supported";
        QTest::newRow("empty") << "empty.html" << QByteArray() << "The file is empty";
        // White space alone counts as empty, though the file has two bytes.
        QTest::newRow("blank") << "blank.html" << QByteArray(" \n") << "The file is empty";
        // This row and the next fix the limit as inclusive: one byte more than sizeLimit is
        // refused, exactly sizeLimit bytes are taken.
        QTest::newRow("too large") << "big.html" << QByteArray(TemplateFile::sizeLimit + 1, 'a')
                                   << "The template is larger than 2 MB";
        QTest::newRow("at the limit")
            << "limit.html" << QByteArray(TemplateFile::sizeLimit, 'a') << "";
    }
    void templateFileIsChecked() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QTemporaryDir folder;
        const QString path = writeFile(folder, name, bytes);
        QVERIFY(!path.isEmpty());
        TemplatesScreen screen(_server);
        TemplatesForm *form = screen.openForm(screen.open());
        QVERIFY(form);
        // Stands in for the system's file dialog, which a test cannot operate. It hands the path
        // back within the click, so the checks of an accepted file need no waiting.
        form->setFilePicker(
            [path](QWidget *, std::function<void(QString)> chosen) { chosen(path); });
        // A copied icon keeps its cache key, so an equal key later means the same icon. It has to
        // change when a file is taken and stay when one is refused.
        const QIcon grey = form->fileButton()->icon();
        QTest::mouseClick(form->fileButton(), Qt::LeftButton);
        // A refused file is told in a bar, the field stays empty and the row ends here, because
        // there is nothing to save.
        if (!error.isEmpty()) {
            QTRY_VERIFY(screen.bars().contains(error));
            QCOMPARE(form->fileField()->text(), QString());
            QCOMPARE(form->fileButton()->icon().cacheKey(), grey.cacheKey());
            return;
        }
        QCOMPARE(form->fileField()->text(), name);
        QVERIFY(form->fileButton()->icon().cacheKey() != grey.cacheKey());
        SignedInScreen::type(form->descriptionField()->edit(), "Factura A");
        choose(form->typeChoice(), "Invoice");
        _server.on("POST", ServerSession::api("/PrintTemplates/Create"), FakeAnswer::json(200, ""));
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(screen.bars().contains("Template created successfully"));
        const QJsonObject sent =
            QJsonDocument::fromJson(screen.posted("/PrintTemplates/Create")).object();
        // The content travels in "url": the file's bytes in base64, a space and "html".
        // PEDIDO.HTML gives the same small letters, so the ending does not copy the file's own
        // spelling.
        QCOMPARE(sent.value("url").toString(), QString::fromLatin1(bytes.toBase64()) + " html");
    }

    // What the form lets through and sends: the description's characters and
    // length, every field required, the switch's position kept when the type
    // is chosen after it.
    void templateFormChecksAndSends() {
        QTemporaryDir folder;
        const QString path = writeFile(folder, "pedido.html", "<p>x</p>");
        TemplatesScreen screen(_server);
        TemplatesPage *page = screen.open();
        TemplatesForm *form = screen.openForm(page);
        QVERIFY(form);
        QCOMPARE(screen.dialogTitle(), QStringLiteral("Create template"));
        QCOMPARE(form->typeChoice()->box()->count(), 3);
        // Saving the untouched form marks all three fields in one go and keeps the dialog open, so
        // the user need not find them one by one.
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QCOMPARE(form->descriptionField()->message(), "Required: Description");
        QCOMPARE(form->typeChoice()->message(), "Required: Type");
        QCOMPARE(form->fileField()->message(), "Required: File");
        QVERIFY(SignedInScreen::dialog());
        // The hyphen, the # and the ñ are dropped while the digit, the space and the underscore
        // stay: "Pedido-#1 ñ_b" becomes "Pedido1 _b".
        SignedInScreen::type(form->descriptionField()->edit(), "Pedido-#1 ñ_b");
        QCOMPARE(form->descriptionField()->text(), QStringLiteral("Pedido1 _b"));
        // One character over the limit: of 61 typed, 60 stay.
        retype(form->descriptionField(), QString(61, 'a'));
        QCOMPARE(form->descriptionField()->text().size(), 60);
        retype(form->descriptionField(), "Pedido cocina");
        QTest::mouseClick(form->defaultToggle(), Qt::LeftButton);
        choose(form->typeChoice(), "Order");
        form->setFilePicker(
            [path](QWidget *, std::function<void(QString)> chosen) { chosen(path); });
        QTest::mouseClick(form->fileButton(), Qt::LeftButton);
        // A chosen file takes the earlier "Required: File" away at once, without another save; no
        // message is std::nullopt and not an empty text.
        QCOMPARE(form->fileField()->message(), std::nullopt);
        // The first press on save was refused by the form, so nothing may have reached the server
        // yet.
        QVERIFY(_server.requestsTo("POST", ServerSession::api("/PrintTemplates/Create")).isEmpty());
        screen.takeSearches();
        _server.on("POST", ServerSession::api("/PrintTemplates/Create"), FakeAnswer::json(200, ""));
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(screen.bars().contains("Template created successfully"));
        screen.settle();
        // Compared byte by byte, so the order of the keys counts too, and a new template has no
        // id. For the file "<p>x</p>" the "url" is "PHA+eDwvcD4= html".
        QCOMPARE(screen.posted("/PrintTemplates/Create"),
                 QByteArray(R"({"description":"Pedido cocina","type":"OR","byDefault":true,)"
                            R"("url":")" +
                            QByteArray("<p>x</p>").toBase64() + R"( html"})"));
        QCOMPARE(screen.takeSearches(), QStringList{"page=1" + TemplatesScreen::flags});
    }

    // A template the server refuses (a line it cannot read) brings the form
    // back as it was, with the server's reason over it; the next save goes.
    void templateRefusedComesBack() {
        QTemporaryDir folder;
        const QString path = writeFile(folder, "pedido.html", "<p>{{nada}}</p>");
        TemplatesScreen screen(_server);
        TemplatesForm *form = screen.openForm(screen.open());
        QVERIFY(form);
        retype(form->descriptionField(), "Pedido cocina");
        choose(form->typeChoice(), "Order");
        form->setFilePicker(
            [path](QWidget *, std::function<void(QString)> chosen) { chosen(path); });
        QTest::mouseClick(form->fileButton(), Qt::LeftButton);
        const QString createPath = ServerSession::api("/PrintTemplates/Create");
        // The answer's body is a JSON string, quotes included; the dialog is expected to show its
        // text without them.
        _server.on("POST", createPath,
                   FakeAnswer::json(422, R"("Line 1: no field is named nada")"));
        // Becomes null when the form is deleted. It first proves that the same form comes back and
        // not a new one, and later that the accepted save closes it.
        const QPointer<TemplatesForm> shown(form);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        // The dialog was on show before the click too, so finding it at once would prove nothing.
        // The test therefore waits until the request has arrived and the screen has settled.
        QTRY_COMPARE(_server.requestsTo("POST", createPath).size(), 1);
        screen.settle();
        QTRY_VERIFY(TemplatesScreen::dialog());
        QCOMPARE(TemplatesScreen::dialogView<TemplatesForm>(), shown.data());
        auto *dialog = TemplatesScreen::dialogView<RecordDialog>();
        QVERIFY(dialog->refusal()->isVisible());
        QCOMPARE(dialog->refusal()->text(), QStringLiteral("Line 1: no field is named nada"));
        QCOMPARE(form->descriptionField()->text(), QStringLiteral("Pedido cocina"));
        QVERIFY(!screen.bars().contains("Template created successfully"));
        // Takes the place of the refusal set for the same path, so the unchanged form succeeds on
        // its second save.
        _server.on("POST", createPath, FakeAnswer::json(200, ""));
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(!shown);
        QTRY_VERIFY(screen.bars().contains("Template created successfully"));
        // One request for each press on save: the refused template is not sent again by itself.
        QCOMPARE(_server.requestsTo("POST", createPath).size(), 2);
    }

    // The bin asks first, naming the template; a template without a
    // description is named with the empty text.
    void templateDeleteAsks_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("confirm");
        // The first two rows ask the same question about the same template and differ only in the
        // button that is pressed.
        QTest::newRow("confirmed") << 1 << "Do you want to delete Factura?" << true;
        QTest::newRow("cancelled") << 1 << "Do you want to delete Factura?" << false;
        QTest::newRow("no description") << 2 << "Do you want to delete ?" << true;
    }
    void templateDeleteAsks() {
        QFETCH(int, row);
        QFETCH(QString, question);
        QFETCH(bool, confirm);
        TemplatesScreen screen(_server);
        TemplatesPage *page = screen.open();
        screen.takeSearches();
        _server.on("POST", ServerSession::api("/PrintTemplates/Delete"), FakeAnswer::json(200, ""));
        QTest::mouseClick(action(page->list()->table(), row, "deleteButton"), Qt::LeftButton);
        auto *confirmation = screen.form<DeleteConfirmation>();
        QVERIFY(confirmation);
        QCOMPARE(screen.dialogTitle(), QStringLiteral("Delete template"));
        QCOMPARE(confirmation->message()->text(), question);
        QTest::mouseClick(confirm ? confirmation->deleteButton() : confirmation->cancelButton(),
                          Qt::LeftButton);
        QTRY_VERIFY(!SignedInScreen::dialog());
        screen.settle();
        if (!confirm) {
            // Nothing at all was requested after the takeSearches() above: no delete, and no
            // reload of the list either.
            QVERIFY(_server.requests().isEmpty());
            return;
        }
        QTRY_VERIFY(screen.bars().contains("Template deleted successfully"));
        // The body holds the id alone. For row 1, "Factura", it is {"id":2}, as the ids start at 1
        // and the rows at 0.
        QCOMPARE(screen.posted("/PrintTemplates/Delete"),
                 QStringLiteral(R"({"id":%1})").arg(templates[row].id).toUtf8());
    }

    // The eye shows the server's document in the document view, which never
    // prints by itself here; leaving it closes the loading overlay too and
    // stays on the templates page.
    void templatePreviewOpensTheDocument() {
        // Automatic printing is switched on for this user on purpose: a preview has to stay
        // without direct printing even then.
        TemplatesScreen screen(_server, templateGrants, {{"autoPrint", true}});
        TemplatesPage *page = screen.open();
        const QByteArray document = SamplePdf::document(1);
        // The document comes as a JSON string, so the base64 text is put between quotes.
        _server.on("POST", ServerSession::api("/PrintTemplates/Template"),
                   FakeAnswer::json(200, "\"" + document.toBase64() + "\""));
        QTest::mouseClick(action(page->list()->table(), 1, "showButton"), Qt::LeftButton);
        QTRY_VERIFY(shownDocument());
        ShowDocument *view = shownDocument();
        QVERIFY(view->isTemplatePreview());
        QCOMPARE(view->directPrint(), nullptr);
        const QJsonObject sent =
            QJsonDocument::fromJson(screen.posted("/PrintTemplates/Template")).object();
        // Row 1 is "Factura", whose id is 2 and whose type is "IN".
        QCOMPARE(sent.value("templateId").toInt(), 2);
        QCOMPARE(sent.value("type").toString(), QStringLiteral("IN"));
        QCOMPARE(sent.value("isShowOnly").toBool(), true);
        QCOMPARE(sent.value("comment").toString(), QStringLiteral("Thank you for your purchase"));
        // goBack() runs when events are handled during the wait below, not inside this call, so
        // the view can be taken down without this function still working in it. With the view as
        // context, the call is dropped if the view is deleted first.
        QMetaObject::invokeMethod(
            view, [view] { view->goBack(); }, Qt::QueuedConnection);
        QTRY_VERIFY(!SignedInScreen::dialog());
        QVERIFY(screen.content<TemplatesPage>());
        QCOMPARE(screen.router()->location(), QStringLiteral("/settings/templates"));
    }

    // A window of 1024 or less has no calculation column.
    void narrowTaxesHaveNoCalculationColumn() {
        TaxesScreen screen(_server, "taxes", rows(taxes));
        // Done before open(), so the page is built at the narrow width. The table test checks the
        // other side, where the column is there.
        screen.resize(QSize(1024, 768));
        TaxesPage *page = screen.open();
        QVERIFY(!TableReading::headers(page->list()->table()).contains("Type of tax calculation"));
    }

    // The warehouse form: its limits, its required fields, a new warehouse
    // active, the description sent as typed (empty included).
    void warehouseFormChecksAndSends() {
        WarehousesScreen screen(_server, "warehouses", rows(warehouses));
        WarehousesPage *page = screen.open();
        screen.takeSearches();
        _server.on("POST", ServerSession::api("/warehouses/create"), FakeAnswer::json(200, "{}"));
        QTest::mouseClick(page->searchBar()->createButton(), Qt::LeftButton);
        auto *form = screen.form<WarehousesForm>();
        QCOMPARE(screen.dialogTitle(), QStringLiteral("Create warehouse"));
        QVERIFY(form->stateToggle()->isOn());
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QCOMPARE(form->codeField()->message(), "Required: Code");
        QCOMPARE(form->typeField()->message(), "Required: Type");
        QVERIFY(SignedInScreen::dialog()); // the dialog stays open
        // The next three texts are longer than their limits of 5, 30 and 20 characters. The code
        // is cut to "BOD-0", which is also what is sent at the end, as it is not typed again.
        retype(form->codeField(), "BOD-099");
        retype(form->nameField(), QString(31, 'n'));
        retype(form->typeField(), QString(21, 't'));
        QCOMPARE(form->codeField()->text(), QStringLiteral("BOD-0"));
        QCOMPARE(form->nameField()->text().size(), 30);
        QCOMPARE(form->typeField()->text().size(), 20);
        // The spaces around the name are deliberate: the body below must hold " Barra " untrimmed.
        retype(form->nameField(), " Barra ");
        retype(form->typeField(), "Venta");
        // A new warehouse starts active, so one press makes the state false in the body below.
        QTest::mouseClick(form->stateToggle(), Qt::LeftButton);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(screen.bars().contains("Warehouse created successfully"));
        QCOMPARE(screen.posted("/warehouses/create"),
                 QByteArray(R"({"code":"BOD-0","name":" Barra ","type":"Venta","state":false,)"
                            R"("description":""})"));
    }

    // The tax form: the type is required (no type 0 is sent), the value in
    // full and the codes checked, the label following the switch.
    void taxFormChecks() {
        TaxesScreen screen(_server, "taxes", rows(taxes));
        TaxesPage *page = screen.open();
        QTest::mouseClick(page->searchBar()->createButton(), Qt::LeftButton);
        auto *form = screen.form<TaxesForm>();
        QVERIFY(form->valueLabelWidget()->text().startsWith("Value (%)"));
        // The switch turns the value from a percentage into an amount, and the label has to follow
        // at once, before anything is saved.
        QTest::mouseClick(form->useValueToggle(), Qt::LeftButton);
        QVERIFY(form->valueLabelWidget()->text().startsWith("Value ($)"));
        // What is typed stays, refused under the field when it is no number.
        SignedInScreen::type(form->valueField()->edit(), "1a2.5");
        QCOMPARE(form->valueField()->text(), QStringLiteral("1a2.5"));
        QCOMPARE(form->valueField()->message(), "Enter a valid number");
        // A comma is taken as the decimal sign, so "12,5" clears the message.
        retype(form->valueField(), "12,5");
        QCOMPARE(form->valueField()->message(), std::nullopt);
        // This field drops letters while they are typed, unlike the value, which keeps them and
        // shows a message.
        SignedInScreen::type(form->taxCodeField()->edit(), "x2");
        QCOMPARE(form->taxCodeField()->text(), QStringLiteral("2"));
        // Typing "4b" raises no check here; the save that follows has to answer it with "Invalid
        // value".
        SignedInScreen::type(form->percentCodeField()->edit(), "4b");
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QCOMPARE(form->typeChoice()->message(), "Required: Type");
        QCOMPARE(form->percentCodeField()->message(), "Invalid value");
        // Eight decimal places are refused and seven are accepted, so the limit is tested from
        // both sides.
        retype(form->valueField(), "0.12345678");
        QCOMPARE(form->valueField()->message(), "At most 7 decimal places");
        retype(form->valueField(), "0.1234567");
        QCOMPARE(form->valueField()->message(), std::nullopt);
        QVERIFY(SignedInScreen::dialog());
        // The press on save above was refused by the form's own checks and sent nothing.
        QVERIFY(_server.requestsTo("POST", ServerSession::api("/taxes/create")).isEmpty());
    }

    // A value is shown in full for editing and goes back as it was stored.
    void taxValueRoundTrips_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("type");
        // The form shows "15", but the body has 15.0, because the value is a decimal number there.
        // The comparison is by bytes, so 15 would not do.
        QTest::newRow("whole") << 0 << "15"
                               << QByteArray(R"({"id":1,"typeId":3,"value":15.0,"taxCode":2,)"
                                             R"("percentCode":4,"taxOnTax":"TaxOnTax",)"
                                             R"("useValue":false})")
                               << "IVA";
        // The table rounds this value to "% 0.00"; had the form taken the table's text, saving
        // would have stored zero. The missing percent code has to go back as null, not as 0.
        QTest::newRow("four places, no percent code")
            << 1 << "0.0035"
            << QByteArray(R"({"id":2,"typeId":3,"value":0.0035,"taxCode":2,"percentCode":null,)"
                          R"("taxOnTax":"","useValue":false})")
            << "IVA";
        QTest::newRow("amount per unit")
            << 2 << "0.5"
            << QByteArray(R"({"id":3,"typeId":4,"value":0.5,"taxCode":2,"percentCode":4,)"
                          R"("taxOnTax":"","useValue":true})")
            << "IRBPNR";
    }
    void taxValueRoundTrips() {
        QFETCH(int, row);
        QFETCH(QString, shown);
        QFETCH(QByteArray, sent);
        QFETCH(QString, type);
        TaxesScreen screen(_server, "taxes", rows(taxes));
        TaxesPage *page = screen.open();
        _server.on("POST", ServerSession::api("/taxes/update"), FakeAnswer::json(200, "{}"));
        QTest::mouseClick(action(page->list()->table(), row, "editButton"), Qt::LeftButton);
        auto *form = screen.form<TaxesForm>();
        QCOMPARE(form->valueField()->text(), shown);
        QCOMPARE(form->typeChoice()->box()->currentText(), type);
        // Saved without touching a field, so any difference between the stored record and the body
        // comes from the form itself.
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(screen.bars().contains("Tax updated successfully"));
        QCOMPARE(screen.posted("/taxes/update"), sent);
    }

    // The parameter form by type: what is required and what is sent.
    void parameterFormSends_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message"); // empty: saved
        QTest::addColumn<QByteArray>("sent");
        // Builds the expected body for the code and name that the test types. The number and its
        // text are given apart, because a value may have either, both or none.
        const auto body = [](const QString &type, const QJsonValue &value,
                             const QJsonValue &valueStr) {
            return json({{"code", "P1"},
                         {"name", "Nuevo"},
                         {"type", type},
                         {"value", value},
                         {"valueStr", valueStr}});
        };
        // A good may be saved without a value, and then both the number and the text are null.
        QTest::newRow("good without a value") << "Type of good"
                                              << ""
                                              << "" << body("good", QJsonValue(), QJsonValue());
        // A number that was typed goes out twice, as the number 1.5 and as the text "1.5".
        QTest::newRow("good, 1.5") << "Type of good"
                                   << "1.5"
                                   << "" << body("good", 1.5, "1.5");
        QTest::newRow("good, 0.125 in full") << "Type of good"
                                             << "0.125"
                                             << "" << body("good", 0.125, "0.125");
        // The message column is filled, so the test expects a refusal and never looks at the empty
        // body of this row.
        QTest::newRow("good, eight places") << "Type of good"
                                            << "0.12345678"
                                            << "At most 7 decimal places" << QByteArray();
        // A brand takes numbers only, whereas a product scale also takes a layout such as
        // "123-456".
        QTest::newRow("brand, letters") << "Brand"
                                        << "abc"
                                        << "Enter a valid number" << QByteArray();
        // The text is not a number, so the number is null and only the text is sent.
        QTest::newRow("scale, a layout") << "Product scale"
                                         << "123-456"
                                         << "" << body("product_scale", QJsonValue(), "123-456");
        // Written out by hand because QJsonDocument would print the whole number as 123456, while
        // the form sends 123456.0.
        QTest::newRow("scale, a number")
            << "Product scale"
            << "123456"
            << ""
            << QByteArray(R"({"code":"P1","name":"Nuevo","type":"product_scale",)"
                          R"("value":123456.0,"valueStr":"123456"})");
        // Here the value is required, though a good may go without one.
        QTest::newRow("scale, empty") << "Product scale"
                                      << ""
                                      << "Required: Value" << QByteArray();
    }
    void parameterFormSends() {
        QFETCH(QString, type);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QByteArray, sent);
        ParametersScreen screen(_server, "parameters", rows(parameters));
        ParametersPage *page = screen.open();
        _server.on("POST", ServerSession::api("/parameters/create"), FakeAnswer::json(200, "{}"));
        QTest::mouseClick(page->searchBar()->createButton(), Qt::LeftButton);
        auto *form = screen.form<ParametersForm>();
        QVERIFY(form->example()->isHidden());
        SignedInScreen::type(form->codeField()->edit(), "P1");
        SignedInScreen::type(form->nameField()->edit(), "Nuevo");
        // Without a type the form cannot be saved.
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QCOMPARE(form->typeChoice()->message(), "Required: Type");
        choose(form->typeChoice(), type);
        // isVisibleTo() tells whether the example would show when the form does, so the result
        // does not depend on the dialog being on the screen yet.
        QCOMPARE(form->example()->isVisibleTo(form), type == "Product scale");
        SignedInScreen::type(form->valueField()->edit(), value);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        // For a refused value the message stands under the field and the dialog stays open; the
        // row ends here, as there is no request to compare.
        if (!message.isEmpty()) {
            QCOMPARE(form->valueField()->message(), message);
            QVERIFY(SignedInScreen::dialog());
            return;
        }
        QTRY_VERIFY(screen.bars().contains("Parameter created successfully"));
        QCOMPARE(screen.posted("/parameters/create"), sent);
    }

    // Editing: a number without a text is shown in full and saved unchanged
    // as stored; a layout's text stays text; the type may change.
    void parameterEditKeepsWhatWasStored_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("newType"); // empty: kept
        QTest::addColumn<QByteArray>("sent");
        // The form shows "3", yet saving must not turn that into a text: "valueStr" stays null. A
        // newly typed number does get one, as the rows of parameterFormSends() show.
        QTest::newRow("number without text")
            << 1 << "3"
            << ""
            << QByteArray(R"({"id":8,"code":"KG","name":"Kilogramo","type":"unit_measurement",)"
                          R"("value":3.0,"valueStr":null})");
        // A code longer than the form's limit, made elsewhere, is kept whole.
        QTest::newRow("long stored code")
            << 0 << ""
            << ""
            << QByteArray(R"({"id":7,"code":"MARCA1","name":"Pronaca","type":"brand",)"
                          R"("value":null,"valueStr":null})");
        // The layout is shown from the text, and the number stays null on the way back.
        QTest::newRow("scale layout")
            << 2 << "XX-YY"
            << ""
            << QByteArray(R"({"id":9,"code":"BAL","name":"Balanza","type":"product_scale",)"
                          R"("value":null,"valueStr":"XX-YY"})");
        // Only the type changes in the body: choosing another one must not clear the value that is
        // there.
        QTest::newRow("scale turned tax type")
            << 1 << "3"
            << "Tax type"
            << QByteArray(R"({"id":8,"code":"KG","name":"Kilogramo","type":"tax",)"
                          R"("value":3.0,"valueStr":null})");
    }
    void parameterEditKeepsWhatWasStored() {
        QFETCH(int, row);
        QFETCH(QString, shown);
        QFETCH(QString, newType);
        QFETCH(QByteArray, sent);
        ParametersScreen screen(_server, "parameters", rows(parameters));
        ParametersPage *page = screen.open();
        _server.on("POST", ServerSession::api("/parameters/update"), FakeAnswer::json(200, "{}"));
        QTest::mouseClick(action(page->list()->table(), row, "editButton"), Qt::LeftButton);
        auto *form = screen.form<ParametersForm>();
        QCOMPARE(screen.dialogTitle(), QStringLiteral("Edit parameter"));
        QCOMPARE(form->valueField()->text(), shown);
        // With no new type the form is saved untouched, which is the case where nothing of the
        // stored record may change.
        if (!newType.isEmpty())
            choose(form->typeChoice(), newType);
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(screen.bars().contains("Parameter updated successfully"));
        QCOMPARE(screen.posted("/parameters/update"), sent);
    }

    // The family's taxes: a chip per tax, the picker offering only taxes not
    // linked yet and no second rate of a linked tax's type, and the list sent
    // with the family.
    void familyTaxesAreEditedThenSent() {
        FamiliesScreen screen(_server, "families", rows(families));
        FamiliesPage *page = screen.open();
        _server.on("POST", ServerSession::api("/families/update"), FakeAnswer::json(200, "{}"));
        QTest::mouseClick(action(page->list()->table(), 0, "editButton"), Qt::LeftButton);
        auto *form = screen.form<FamiliesForm>();
        // The first sample family has disableStockControl set, and the switch shows it as on.
        QVERIFY(form->stockToggle()->isOn());
        QCOMPARE(form->taxes()->chipTexts(), QStringList{"IVA - % 15.00"});
        // IVA at 0.35 % is another rate of the IVA it has.
        QCOMPARE(form->taxes()->addable(), QList<TaxModel>{taxes[2]});
        // Added through the widget's own function, without opening the picker. The tax is of
        // another type than the linked IVA rate, so both may stay.
        form->taxes()->add(taxes[2]);
        QCOMPARE(form->taxes()->chipTexts(), (QStringList{"IVA - % 15.00", "IRBPNR - $ 0.50"}));
        // Nothing is left to offer: one IVA rate and the bottle tax are linked, and the other IVA
        // rate is barred by the first.
        QCOMPARE(form->taxes()->addable(), QList<TaxModel>{});
        // The first button belongs to the first chip, "IVA - % 15.00".
        auto *remove = form->taxes()->findChildren<QToolButton *>("removeTaxButton").first();
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(form->taxes()->chipTexts(), QStringList{"IRBPNR - $ 0.50"});
        // With the IVA rate gone both of its rates are on offer again, while the bottle tax, still
        // linked, is not.
        QCOMPARE(form->taxes()->addable(), (QList<TaxModel>{taxes[0], taxes[1]}));
        // The code is limited to 5 characters, and the cut text "BCALI" is what the request has to
        // carry.
        retype(form->codeField(), "BCALIENTE");
        QCOMPARE(form->codeField()->text(), QStringLiteral("BCALI"));
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(screen.bars().contains("Family updated successfully"));
        const QJsonObject sent =
            QJsonDocument::fromJson(screen.posted("/families/update")).object();
        QCOMPARE(sent.value("id").toInt(), 1);
        QCOMPARE(sent.value("code").toString(), QStringLiteral("BCALI"));
        QCOMPARE(sent.value("disableStockControl").toBool(), true);
        const QJsonArray links = sent.value("taxes").toArray();
        // The whole list is sent, so a removed tax is simply missing from it: the stored link with
        // id 9 is gone and only the new one remains.
        QCOMPARE(links.size(), 1);
        QCOMPARE(links.first().toObject().value("id").toInt(), 0); // a new link
        QCOMPARE(links.first().toObject().value("taxId").toInt(), 3);
    }

    // "Update Products Taxes" rewrites the taxes of every product of the
    // family: it reads the family's products first and asks, naming how many
    // change and to which taxes. Cancel sends nothing; nothing to change, no
    // products or a failed read say so and ask nothing.
    void productTaxesAskFirst_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("products"); // the answer; empty: it fails
        QTest::addColumn<QString>("question");    // empty: none is asked
        QTest::addColumn<QString>("bar");
        // Makes a product linked to the taxes of the given ids. A tax is found at its id minus
        // one, so the samples have to keep their ids in step with their positions. With no ids the
        // list of taxes is left unset rather than set to an empty one.
        const auto withTaxes = [](int id, QList<int> taxIds) {
            ProductModel product{.id = id,
                                 .code = QStringLiteral("P%1").arg(id),
                                 .name = QStringLiteral("Producto %1").arg(id)};
            QList<ProductTaxModel> links;
            for (int taxId : taxIds)
                links.append({.productId = id, .taxId = taxId, .tax = taxes[taxId - 1]});
            if (!links.isEmpty())
                product.taxes = links;
            return product;
        };
        const QString family = QStringLiteral("Bebidas calientes");
        // The family has tax 1. The first product has the same and needs no change, the second has
        // tax 2 and the third has none, hence 2 of 3.
        QTest::newRow("two of three change")
            << 0 << SampleProducts::page({withTaxes(1, {1}), withTaxes(2, {2}), withTaxes(3, {})})
            << QStringLiteral("Family %1: 2 of its 3 products will take its taxes (%2).")
                   .arg(family, TaxLabel::formatted(taxes[0]))
            << "Products updated successfully";
        // The family has no taxes, so a product with two of them changes by losing both; the
        // question says "no taxes" in place of a list.
        QTest::newRow("a family without taxes")
            << 1 << SampleProducts::page({withTaxes(4, {1, 3})})
            << "Family Panadería: 1 of its 1 products will take its taxes (no taxes)."
            << "Products updated successfully";
        // Both products have just tax 1, as the family does, so a bar says so and no question
        // comes up.
        QTest::newRow("nothing changes")
            << 0 << SampleProducts::page({withTaxes(1, {1}), withTaxes(5, {1})}) << ""
            << "The 2 products of family Bebidas calientes already have its taxes.";
        // A page without products is still an answer with a body, so it is not taken for the
        // failed read of the next row.
        QTest::newRow("no products") << 1 << SampleProducts::page({}) << ""
                                     << "Family Panadería has no products.";
        QTest::newRow("the products cannot be read")
            << 0 << QByteArray() << ""
            << "The family's products could not be read; nothing was changed.";
    }
    void productTaxesAskFirst() {
        QFETCH(int, row);
        QFETCH(QByteArray, products);
        QFETCH(QString, question);
        QFETCH(QString, bar);
        FamiliesScreen screen(_server, "families", rows(families));
        FamiliesPage *page = screen.open();
        const QString productsPath = ServerSession::api("/products/");
        // Empty bytes stand for a failure: the server then answers 500.
        _server.on("GET", productsPath,
                   products.isEmpty() ? FakeAnswer::json(500, "{}")
                                      : FakeAnswer::json(200, products));
        _server.on("POST", ServerSession::api("/families/updateProducts"),
                   FakeAnswer::json(200, "{}"));
        screen.takeSearches();
        QToolButton *update = action(page->list()->table(), row, "productTaxesButton");
        if (question.isEmpty()) {
            QTest::mouseClick(update, Qt::LeftButton);
            // The bars are joined, so the expected text may also be a part of a longer bar.
            QTRY_VERIFY(screen.bars().join('|').contains(bar));
            screen.settle();
            QVERIFY(!SignedInScreen::dialog());
        } else {
            // Cancel comes first and confirm second on the same screen, so this also checks that
            // the question can be asked again after a cancel.
            for (const bool confirm : {false, true}) {
                QTest::mouseClick(update, Qt::LeftButton);
                DeleteConfirmation *asked = nullptr;
                // The search is repeated until the question appears, since the products have to be
                // read before it can name how many change.
                QTRY_VERIFY((asked = SignedInScreen::dialogView<DeleteConfirmation>()));
                QCOMPARE(screen.dialogTitle(),
                         QStringLiteral("Give the family's taxes to its products"));
                QCOMPARE(asked->message()->text(), question);
                QTest::mouseClick(confirm ? asked->deleteButton() : asked->cancelButton(),
                                  Qt::LeftButton);
                // The dialog has to be gone before the next round, or that round could find the
                // old question.
                QTRY_VERIFY(!SignedInScreen::dialog());
                screen.settle();
                if (!confirm)
                    QVERIFY(
                        _server.requestsTo("POST", ServerSession::api("/families/updateProducts"))
                            .isEmpty());
            }
            QTRY_VERIFY(screen.bars().contains(bar));
            screen.settle();
            // Only the family's id is sent, neither products nor taxes, and a single request is
            // expected after one cancel and one confirm.
            QCOMPARE(screen.posted("/families/updateProducts"),
                     QByteArray(row == 0 ? R"({"id":1})" : R"({"id":2})"));
        }
        // Every product of the family, whatever its stock or warehouse.
        const QStringList reads = screen.queriesTo(productsPath);
        QVERIFY(!reads.isEmpty());
        const QUrlQuery read(reads.first());
        // The query names the family by its name, not by its id.
        QCOMPARE(read.queryItemValue("family"), row == 0 ? "Bebidas calientes" : "Panadería");
        QCOMPARE(read.queryItemValue("completeProductsList"), QStringLiteral("true"));
        QVERIFY(!read.hasQueryItem("minStock"));
        // When nothing was asked, nothing may have been changed either, whether there was no need,
        // no product or no answer.
        if (question.isEmpty())
            QVERIFY(_server.requestsTo("POST", ServerSession::api("/families/updateProducts"))
                        .isEmpty());
    }

    // The information dialogs show the record read-only; grants decide their
    // buttons; "Delete" leads to the confirmation, which sends the id.
    void infoThenDelete() {
        ParametersScreen screen(_server, "parameters", rows(parameters));
        ParametersPage *page = screen.open();
        tapRow(page->list()->table(), 1);
        auto *info = screen.form<RecordInfo>();
        QCOMPARE(screen.dialogTitle(), QStringLiteral("Parameter"));
        QStringList texts;
        for (const QLineEdit *field : info->fields())
            texts << field->text();
        // The fields are read in the order of the form: code, name, type and value. The type is
        // its English name, not the stored "unit_measurement", and the number 3 has no decimals.
        QCOMPARE(texts, (QStringList{"KG", "Kilogramo", "Unit of measurement", "3"}));
        _server.on("POST", ServerSession::api("/parameters/delete"), FakeAnswer::json(200, "{}"));
        QTest::mouseClick(info->actions()->deleteButton(), Qt::LeftButton);
        // The confirmation follows the information dialog, so the test waits for this other view
        // and does not use the first one again.
        auto *confirmation = screen.form<DeleteConfirmation>();
        QCOMPARE(confirmation->message()->text(), "Do you want to delete Kilogramo?");
        QTest::mouseClick(confirmation->deleteButton(), Qt::LeftButton);
        QTRY_VERIFY(screen.bars().contains("Parameter deleted successfully"));
        // The 8 is the id of the tapped record, "Kilogramo", and nothing else of it is sent.
        QCOMPARE(screen.posted("/parameters/delete"), QByteArray(R"({"id":8})"));
    }

    void grantsDecideTheButtons_data() {
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<bool>("granted");
        QTest::newRow("all") << everything << true;
        // With the path alone the table and the information dialog still open, only without their
        // buttons.
        QTest::newRow("the route alone") << QStringList{"/settings/warehouses"} << false;
    }
    void grantsDecideTheButtons() {
        QFETCH(QStringList, grants);
        QFETCH(bool, granted);
        WarehousesScreen screen(_server, "warehouses", rows(warehouses), grants);
        WarehousesPage *page = screen.open();
        QCOMPARE(page->searchBar()->createButton() != nullptr, granted);
        QCOMPARE(action(page->list()->table(), 0, "editButton") != nullptr, granted);
        tapRow(page->list()->table(), 0);
        auto *info = screen.form<RecordInfo>();
        // The fourth field is the state, shown as a word. It is read with and without the action
        // grants, so reading a record does not depend on them.
        QCOMPARE(info->fields().at(3)->text(), QStringLiteral("Active"));
        QCOMPARE(info->actions()->editButton() != nullptr, granted);
        QCOMPARE(info->actions()->deleteButton() != nullptr, granted);
    }
};

// Creates the application and runs each slot, once per row where a _data slot of the same name
// exists.
QTEST_MAIN(TestSettingsTabs)
#include "tst_settings_tabs.moc"
