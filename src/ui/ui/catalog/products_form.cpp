/*
 * Builds the product form, checks it and turns what it shows into the request for the products
 * bloc. The mode decides the course: creating ignores the product and has id 0, editing fills the
 * boxes from it, and the ERP mode fills them, disables them and keeps the loaded taxes aside
 * instead of building the tax block. The fields are made before the rows that hold them, and the
 * stored warehouse is chosen before its signal is connected. A press on the button runs save(),
 * which goes through validate() and request() and submits a create or an update event.
 */
#include "ui/catalog/products_form.h"

#include "domain/catalog/families_bloc.h"
#include "domain/catalog/products_bloc.h"
#include "domain/catalog/taxes_bloc.h"
#include "domain/catalog/warehouses_bloc.h"
#include "domain/parameters/parameters_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "platform/validation/form_validator.h"
#include "ui/catalog/product_picture.h"
#include "ui/catalog/product_taxes.h"
#include "ui/shared/forms/form_choice.h"
#include "ui/shared/forms/form_rows.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/input_filter_validator.h"
#include "ui/shared/forms/record_fields.h"
#include "ui/shared/forms/toggle_icon.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

namespace {
using Width = FormRows::Width;
constexpr int percentSize = 17;

// Keeps "nothing chosen" apart from an id: without a choice the request's field stays unset
// instead of becoming 0.
std::optional<qint64> chosenId(const FormChoice *choice) {
    const std::optional<QVariant> value = choice->value();
    return value ? std::optional<qint64>(value->toLongLong()) : std::nullopt;
}

// Offers `records` by name; a stored choice missing from them (a brand removed
// since) is offered under its own name, so a save keeps it.
template <typename Record>
void offer(FormChoice *choice, const QList<Record> &records, const std::optional<int> &current,
           const QString &currentName) {
    for (const Record &record : records)
        choice->addChoice(record.name, record.id);
    // Without a stored id the choice is left as it is, with the records on offer and nothing
    // picked.
    if (!current)
        return;
    // findData() gives -1 when no entry carries the id. With a stored id 7 missing from the
    // records, an entry is added under the stored name, or under the text "7" when that name is
    // empty.
    if (choice->box()->findData(*current) < 0)
        choice->addChoice(currentName.isEmpty() ? QString::number(*current) : currentName,
                          *current);
    // Choosing comes last, since the entry for a missing record exists only after the step above.
    choice->choose(*current);
}

template <typename Record> QString nameOf(const std::optional<Record> &record) {
    return record ? record->name : QString();
}
} // namespace

ProductsForm::ProductsForm(const ProductDialogContext &context, Mode mode,
                           const ProductModel &product, QWidget *parent)
    : QWidget(parent)
    , _context(context)
    , _mode(mode)
    , _id(mode == Mode::create ? 0 : product.id)
    , _rows(FormRows::inForm(this)) {
    // False only in the ERP mode. It decides which labels are marked, whether the tax block is
    // built and whether the boxes stay enabled.
    const bool editing = mode != Mode::erpEdit;
    const bool creating = mode == Mode::create;
    // The saved address serves for display alone. What request() sends is encoded(), which stays
    // empty until a file is chosen, so an untouched picture is not sent again.
    _picture = new ProductPicture(context.picker, context.ui,
                                  creating ? QString() : product.photo.value_or(QString()), this);
    _code = RecordFields::required(QStringLiteral("Product Code"), codeLength,
                                   creating ? QString() : product.code, this);
    _alternateCode =
        RecordFields::text(QStringLiteral("Alternate Code"), codeLength,
                           creating ? QString() : product.alternateCode.value_or(QString()), this);
    _name = RecordFields::required(QStringLiteral("Description"), nameLength,
                                   creating ? QString() : product.name, this);
    _type = new FormChoice(QStringLiteral("Type"), false, this);
    _brand = new FormChoice(QStringLiteral("Brand"), false, this);
    _family = new FormChoice(QStringLiteral("Family"), false, this);
    _unit = new FormChoice(QStringLiteral("Unit/Measure"), false, this);
    _warehouse = new FormChoice(QStringLiteral("Warehouse"), false, this);
    // A blank product when creating, so no choice has a stored id to pick.
    buildChoices(creating ? ProductModel{} : product);
    _size =
        decimalField(QStringLiteral("Weight/Size"), creating ? std::nullopt : product.size, false);
    _price = decimalField(QStringLiteral("Price"),
                          creating ? std::nullopt : std::optional<double>(product.price), true);
    _stock = decimalField(QStringLiteral("Stock"),
                          creating ? std::nullopt : std::optional<double>(product.stock), true);
    const QString discountLabel = i18n("Discount") + QStringLiteral(" %");
    // A new product starts with a discount of 0, while price and stock start without a value and
    // have to be typed in.
    _discount = decimalField(QStringLiteral("Discount"),
                             creating ? 0.0 : std::optional<double>(product.discount), true);
    _discount->edit()->setPlaceholderText(discountLabel);
    // The discount gets a check of its own after decimalField() has set the general amount check.
    _discount->setCheck([](const QString &text) {
        return FormValidator::discountValidator(text, i18n("Discount"), true);
    });
    // Filled by the warehouse choice only.
    _warehouseCode = RecordFields::required(QStringLiteral("Warehouse Code"), warehouseCodeLength,
                                            creating ? QString() : product.warehouseCode, this);
    // Read-only stops typing, but fillWarehouseCode() can still write the text, and the box is
    // still checked and sent like the others.
    _warehouseCode->edit()->setReadOnly(true);
    _stockControl = new ToggleIcon(!creating && product.disableStockControl,
                                   QStringLiteral("Disable stock control"), this);
    _save = RecordFields::saveButton(this);
    connect(_save, &QPushButton::clicked, this, &ProductsForm::save);

    _rows->addFullRow(_picture, Qt::AlignHCenter);
    // The flag passed to label() is true for the boxes that must be filled in. It follows
    // `editing`, because validate() checks none of them in the ERP mode.
    _rows->addRow(FormRows::label(QStringLiteral("Product Code"), editing), _code, Width::Long);
    _rows->addRow(FormRows::label(QStringLiteral("Alternate Code"), false), _alternateCode,
                  Width::Long);
    _rows->addRow(FormRows::label(QStringLiteral("Description"), editing), _name, Width::Long);
    _rows->addRow(FormRows::label(QStringLiteral("Type"), false), _type, Width::Long);
    _rows->addRow(FormRows::label(QStringLiteral("Brand"), false), _brand, Width::Long);
    _rows->addRow(FormRows::label(QStringLiteral("Family"), false), _family, Width::Long);
    _rows->addRow(FormRows::label(QStringLiteral("Unit/Measure"), false), _unit, Width::Long);
    _rows->addRow(FormRows::label(QStringLiteral("Weight/Size"), false), _size, Width::Short);
    _rows->addRow(FormRows::label(QStringLiteral("Price"), editing), _price, Width::Short);
    _rows->addRow(FormRows::label(QStringLiteral("Stock"), editing), _stock, Width::Short);
    auto *percent = new QLabel(this);
    percent->setPixmap(SvgPictures::tinted(QStringLiteral(":/assets/icons/percent.svg"),
                                           AppTheme::primary, percentSize));
    _rows->addRow(FormRows::label(discountLabel, editing), _discount, Width::Short, percent);
    _rows->addRow(FormRows::label(QStringLiteral("Warehouse"), false), _warehouse, Width::Long);
    _rows->addRow(FormRows::label(QStringLiteral("Warehouse Code"), editing), _warehouseCode,
                  Width::Short);
    _rows->addRow(FormRows::label(QStringLiteral("Disable stock control"), false), _stockControl,
                  Width::Short);
    // A product that carries no tax list is treated as one with an empty list.
    const QList<ProductTaxModel> links =
        creating ? QList<ProductTaxModel>{} : product.taxes.value_or(QList<ProductTaxModel>{});
    if (editing) {
        // The list is read from the bloc when the block asks for it, not when the form opens, so
        // taxes that arrive later can still be offered.
        const TaxesBloc *taxes = &context.taxes;
        _taxes = new ProductTaxes(
            links, [taxes] { return taxes->taxes(); }, context.ui, this);
        _rows->addFullRow(_taxes);
    } else {
        // request() returns these links as they came. _taxes stays null on this branch, and
        // validate(), request() and save() all allow for that.
        _keptTaxes = links;
        // A disabled box keeps its text, so request() still reads the loaded values from it. The
        // picture and the stock switch are left out of both loops and stay usable.
        for (FormTextField *field :
             {_code, _alternateCode, _name, _size, _price, _stock, _discount, _warehouseCode})
            field->edit()->setEnabled(false);
        for (FormChoice *choice : {_type, _brand, _family, _unit, _warehouse})
            choice->box()->setEnabled(false);
    }
    _rows->addActions(_save);
}

// Makes a number box with two guards: the installed filter limits what can be typed, and the check
// judges the whole text when the field is validated. Of the four boxes built here, only the size
// passes `required` as false.
FormTextField *ProductsForm::decimalField(const QString &labelKey,
                                          const std::optional<double> &value, bool required) {
    FormTextField *field = RecordFields::text(labelKey, 0, FormValues::plainDecimal(value), this);
    InputFilterValidator::install(field->edit(), FormValidator::inputDecimalValidator());
    // The key is captured, not its translation, so the label in a message is looked up when the
    // check runs.
    field->setCheck([labelKey, required](const QString &text) {
        return FormValidator::amountValidator(text, i18n(labelKey), required);
    });
    return field;
}

// Fills the five choices from the lists as they stand when the form opens; records that load later
// do not reach a form already open. The name of the product's own record goes along with its id,
// for the case that the list no longer has it.
void ProductsForm::buildChoices(const ProductModel &product) {
    const ParametersStateModel &parameters = _context.parameters.model();
    offer(_type, parameters.goods, product.goodTypeId, nameOf(product.goodType));
    offer(_brand, parameters.brand, product.brandId, nameOf(product.brand));
    offer(_family, _context.families.families(), product.familyId, nameOf(product.family));
    offer(_unit, parameters.unitMeasurement, product.unitMeasurementId,
          nameOf(product.unitMeasurement));
    offer(_warehouse, _context.warehouses.warehouses(), product.warehouseId,
          nameOf(product.warehouse));
    // Connected after the stored warehouse is chosen. Earlier, that choice could run
    // fillWarehouseCode() while _warehouseCode does not exist yet; this way the product's own
    // stored code also stays in its box until the user picks a warehouse.
    connect(_warehouse, &FormChoice::chosen, this, &ProductsForm::fillWarehouseCode);
}

// Copies the code of the chosen warehouse into the read-only box. If warehouse 3 has the code
// "B01", choosing it writes "B01"; an id that is not in the bloc's list writes an empty text.
void ProductsForm::fillWarehouseCode(const QVariant &warehouseId) {
    QString code;
    for (const WarehouseModel &warehouse : _context.warehouses.warehouses()) {
        if (warehouse.id == warehouseId.toInt()) {
            code = warehouse.code;
            break;
        }
    }
    _warehouseCode->edit()->setText(code);
    // Validated at once, so that a message left from an earlier check does not outlast the new
    // code.
    _warehouseCode->validate();
}

CustomDialogDesktop *ProductsForm::openCreate(QWidget *opener,
                                              const ProductDialogContext &context) {
    return RecordDialog::openSidePanel(QStringLiteral("Create Product"),
                                       new ProductsForm(context, Mode::create), opener);
}

CustomDialogDesktop *ProductsForm::openUpdate(QWidget *opener, const ProductDialogContext &context,
                                              const ProductModel &product) {
    // The products page passes the same editsProducts() answer to its search bar, so the create
    // button and the full edit form come and go together.
    const Mode mode = context.editsProducts() ? Mode::edit : Mode::erpEdit;
    return RecordDialog::openSidePanel(QStringLiteral("Edit Product"),
                                       new ProductsForm(context, mode, product), opener);
}

bool ProductsForm::validate() {
    // The ERP's data is not the user's to mend: only the picture (checked when
    // chosen) and the switch change here.
    if (_mode == Mode::erpEdit)
        return true;
    bool valid = true;
    // validate() stands to the left of && so that it runs for each field even after one has
    // failed. With an empty code and a wrong price, both show their message; the other way round,
    // the loop would stop checking at the code.
    for (FormTextField *field :
         {_code, _alternateCode, _name, _size, _price, _stock, _discount, _warehouseCode})
        valid = field->validate() && valid;
    // _taxes is not null here, since the ERP mode has returned above. No message is set for
    // missing taxes, because the tax block keeps its required line up to date by itself.
    return valid && !_taxes->taxes().isEmpty();
}

// Reads the fields as they are and checks nothing, so save() calls validate() first. The named
// members must stay in the order in which the request type declares them, or the code does not
// compile.
CreateProductRequest ProductsForm::request() const {
    // For the numbers the request must have: a text that cannot be read as a decimal becomes 0.
    // The size skips this helper, so there an unreadable text stays unset and differs from a size
    // of 0.
    const auto number = [](const FormTextField *field) {
        return FormValues::decimal(field->text()).value_or(0);
    };
    return {
        .code = _code->text(),
        .alternateCode = _alternateCode->text(),
        .name = _name->text(),
        .brandId = chosenId(_brand),
        .familyId = chosenId(_family),
        .unitMeasurementId = chosenId(_unit),
        .size = FormValues::decimal(_size->text()),
        .price = number(_price),
        .stock = number(_stock),
        .discount = number(_discount),
        .goodTypeId = chosenId(_type),
        .photo = _picture->encoded(),
        .warehouseId = chosenId(_warehouse),
        .warehouseCode = _warehouseCode->text(),
        .taxes = _taxes ? _taxes->taxes() : _keptTaxes,
        .disableStockControl = _stockControl->isOn(),
    };
}

void ProductsForm::save() {
    if (!validate()) {
        // The first refused box comes into view; with every box right, the
        // required tax line under "Add Tax" says what is missing.
        if (_rows->revealFirstRefused() || !_taxes)
            return;
        // The form does not know which widget holds it, so it climbs its parents to the nearest
        // scroll area and stops there. If there is none, nothing scrolls and the save still ends.
        for (QWidget *above = parentWidget(); above; above = above->parentWidget()) {
            if (auto *scroll = qobject_cast<QScrollArea *>(above)) {
                scroll->ensureWidgetVisible(_taxes);
                break;
            }
        }
        return;
    }
    // Both events carry the same request(); the update adds the id kept from the product, which
    // the request itself does not hold.
    if (_mode == Mode::create)
        RecordDialog::submit(this, _context.products, CreateProductEvent(request()));
    else
        RecordDialog::submit(this, _context.products,
                             UpdateProductEvent(UpdateProductRequest{_id, request()}));
}
