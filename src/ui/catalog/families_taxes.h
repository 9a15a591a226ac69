#pragma once

#include "records/catalog/family_tax_model.h"
#include "records/catalog/tax_model.h"

#include <QList>
#include <QWidget>

class QVBoxLayout;
class QToolButton;

// A family's taxes in its form: a heading with the "Add Tax" button, which
// offers the company's taxes not linked yet (`offered`, read when it is
// pressed), and the linked taxes as chips, one a line, each with a remove mark. Read-only,
// it shows the chips alone under the heading "Taxes". The list edited is the
// form's own copy: nothing reaches the family before "Save".
class FamiliesTaxes : public QWidget {
    Q_OBJECT
public:
    using Offered = std::function<QList<TaxModel>()>;

    // Editable, offering the taxes `offered` gives.
    FamiliesTaxes(QList<FamilyTaxModel> taxes, Offered offered, QWidget *parent = nullptr);
    // Read-only.
    explicit FamiliesTaxes(QList<FamilyTaxModel> taxes, QWidget *parent = nullptr);

    const QList<FamilyTaxModel> &taxes() const { return _taxes; }
    // The taxes the add dialog offers now: `offered` less those linked already.
    QList<TaxModel> addable() const;
    // A new link to `tax` (id 0, no family yet).
    void add(const TaxModel &tax);
    // Removes the first link to the tax of `link`.
    void remove(const FamilyTaxModel &link);

    QToolButton *addButton() const { return _add; } // null when read-only
    QStringList chipTexts() const;

Q_SIGNALS:
    void changed();

private:
    void build(const QString &headingKey);
    void rebuild();
    void openPicker();

    QList<FamilyTaxModel> _taxes;
    Offered _offered;
    bool _editable;
    QToolButton *_add = nullptr;
    QWidget *_chips = nullptr;
    QVBoxLayout *_flow = nullptr;
};
