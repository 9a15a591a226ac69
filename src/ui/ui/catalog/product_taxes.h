#pragma once

#include "records/catalog/product_tax_model.h"
#include "ui/catalog/taxes_block.h"

class QLabel;
class UIBloc;

// A product's taxes in its form (TaxesBlock), with the required line under
// the heading while none is linked. "Add Tax" opens the picker whenever some
// listed tax is not linked yet; when every one is, it says so in the error
// bar of `ui` and opens nothing. Read-only in the product's information.
class ProductTaxes : public TaxesBlock {
    Q_OBJECT
public:
    // Editable, offering the taxes `offered` gives.
    ProductTaxes(QList<ProductTaxModel> taxes, Offered offered, UIBloc &ui,
                 QWidget *parent = nullptr);
    // Read-only.
    explicit ProductTaxes(QList<ProductTaxModel> taxes, QWidget *parent = nullptr);

    const QList<ProductTaxModel> &taxes() const { return _taxes; }
    // The required line: the message while no tax is linked, else empty.
    QLabel *requiredLine() const { return _required; }

protected:
    void pressAdd() override;
    // With the value as the tax list writes it: "IVA - % 15.00".
    QString label(const TaxModel &tax) const override;
    int linkCount() const override { return int(_taxes.size()); }
    const TaxModel &linkedTax(int index) const override { return _taxes.at(index).tax; }
    // A new link: id and product 0, the whole tax record.
    void appendLink(const TaxModel &tax) override;
    void removeLink(int index) override { _taxes.removeAt(index); }

private:
    void showRequired();

    QList<ProductTaxModel> _taxes;
    UIBloc *_ui = nullptr;
    QLabel *_required = nullptr;
};
