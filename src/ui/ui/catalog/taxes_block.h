#pragma once

#include "contract/catalog/tax_model.h"

#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;
class QVBoxLayout;

// The taxes of a record in its form (a family's, a product's): a heading with
// the "Add Tax" button, which offers the company's taxes not linked yet
// (`offered`, read when it is pressed), and the linked taxes as chips, one a
// line, each with a remove mark. Read-only, it shows the chips alone under the
// heading "Taxes". A feature derives from it with its own kind of link; the
// list edited is the form's own copy: nothing reaches the record before "Save".
class TaxesBlock : public QWidget {
    Q_OBJECT
public:
    using Offered = std::function<QList<TaxModel>()>;

    // The taxes the add dialog offers now: `offered` less those linked already.
    QList<TaxModel> addable() const;
    // Links `tax`.
    void add(const TaxModel &tax);
    // Removes the first link to the tax with `taxId`.
    void removeTax(int taxId);

    QToolButton *addButton() const { return _add; } // null when read-only
    QStringList chipTexts() const;

Q_SIGNALS:
    void changed();

protected:
    // Editable when `offered` is set. Call build() once the links are there.
    TaxesBlock(Offered offered, QWidget *parent);

    // Lays the block out; `note` (the required line) stands under the heading.
    void build(QWidget *note = nullptr);
    // What pressing "Add Tax" does: the picker of the addable taxes.
    virtual void pressAdd();
    void openPicker();

    // How a tax reads on its chip and in the picker.
    virtual QString label(const TaxModel &tax) const;

    virtual int linkCount() const = 0;
    virtual const TaxModel &linkedTax(int index) const = 0;
    virtual void appendLink(const TaxModel &tax) = 0;
    virtual void removeLink(int index) = 0;

private:
    void rebuild();

    Offered _offered;
    QToolButton *_add = nullptr;
    QWidget *_chips = nullptr;
    QVBoxLayout *_flow = nullptr;
};
