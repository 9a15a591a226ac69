#pragma once

#include "records/catalog/create_product_request.h"
#include "records/catalog/product_model.h"
#include "ui/catalog/product_dialog_context.h"

#include <QWidget>

class CustomDialogDesktop;
class FormChoice;
class FormRows;
class FormTextField;
class ProductPicture;
class ProductTaxes;
class QPushButton;
class ToggleIcon;

// The product form of the create and edit dialogs: the picture, code,
// alternate code, description, type, brand, family, unit, weight or size,
// price, stock, discount, the warehouse (which fills the warehouse code), the
// stock-control switch and the taxes. "Save" checks the fields and that a tax
// is linked; when they pass, the dialog steps aside and the request goes to
// the session's ProductsBloc (RecordDialog::submit: a code the server refuses
// brings the dialog back with the input).
//
// In the ERP mode the product's data belongs to the ERP: the boxes and choices
// only show it, the taxes are not shown, and only the picture and the switch
// change; "Save" sends the product as loaded with those two.
class ProductsForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int codeLength = 30;
    static constexpr int nameLength = 100;
    static constexpr int warehouseCodeLength = 5;

    enum class Mode { create, edit, erpEdit };

    // `product` is the one edited (ignored when creating).
    ProductsForm(const ProductDialogContext &context, Mode mode, const ProductModel &product = {},
                 QWidget *parent = nullptr);

    static CustomDialogDesktop *openCreate(QWidget *opener, const ProductDialogContext &context);
    // The edit dialog of the company's mode: the whole form, or the ERP one.
    static CustomDialogDesktop *openUpdate(QWidget *opener, const ProductDialogContext &context,
                                           const ProductModel &product);

    Mode mode() const { return _mode; }
    // Runs the checks of the mode and shows their messages; true when all pass.
    bool validate();
    // The request of the values on show.
    CreateProductRequest request() const;
    // What "Save" does.
    void save();

    ProductPicture *picture() const { return _picture; }
    FormTextField *codeField() const { return _code; }
    FormTextField *alternateCodeField() const { return _alternateCode; }
    FormTextField *nameField() const { return _name; }
    FormChoice *typeChoice() const { return _type; }
    FormChoice *brandChoice() const { return _brand; }
    FormChoice *familyChoice() const { return _family; }
    FormChoice *unitChoice() const { return _unit; }
    FormTextField *sizeField() const { return _size; }
    FormTextField *priceField() const { return _price; }
    FormTextField *stockField() const { return _stock; }
    FormTextField *discountField() const { return _discount; }
    FormTextField *warehouseCodeField() const { return _warehouseCode; }
    FormChoice *warehouseChoice() const { return _warehouse; }
    ToggleIcon *stockControlToggle() const { return _stockControl; }
    ProductTaxes *taxes() const { return _taxes; } // null in the ERP mode
    QPushButton *saveButton() const { return _save; }

private:
    FormTextField *decimalField(const QString &labelKey, const std::optional<double> &value,
                                bool required);
    void buildChoices(const ProductModel &product);
    void fillWarehouseCode(const QVariant &warehouseId);

    ProductDialogContext _context;
    Mode _mode;
    int _id;
    FormRows *_rows;
    ProductPicture *_picture;
    FormTextField *_code;
    FormTextField *_alternateCode;
    FormTextField *_name;
    FormChoice *_type;
    FormChoice *_brand;
    FormChoice *_family;
    FormChoice *_unit;
    FormTextField *_size;
    FormTextField *_price;
    FormTextField *_stock;
    FormTextField *_discount;
    FormTextField *_warehouseCode;
    FormChoice *_warehouse;
    ToggleIcon *_stockControl;
    ProductTaxes *_taxes = nullptr;
    QList<ProductTaxModel> _keptTaxes; // the ERP mode's: sent as loaded
    QPushButton *_save;
};
