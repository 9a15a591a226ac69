#pragma once

#include "contract/catalog/family_model.h"
#include "contract/parameters/parameter_model.h"
#include "contract/parameters/parameters_state_model.h"
#include "contract/shared/pagination_metadata_model.h"

#include <QList>
#include <QWidget>

#include <functional>

class CustomDialogDesktop;
class FormTextField;
class QComboBox;
class QPushButton;

// The filter dialog of the products page: brand, family and unit pickers and
// the price and stock bounds. It opens with the filters of the page's address
// (`route`); "Apply" closes it and navigates to page 1 of the products with
// the chosen filters alone (search text, family chip and sort are dropped).
// Brands and units come from the parameter lists; the families from the
// family list, whose chosen record both fills the picker and names the filter.
// A name from the address that no entry has is kept as the id 0, which shows
// no entry (unless one has that id) and goes out as an empty name, until an
// entry is chosen. A bound is any decimal number, not required; the minimum is
// not compared with the maximum.
class FilterProductView : public QWidget {
    Q_OBJECT
public:
    using Navigate = std::function<void(const QString &location)>;

    FilterProductView(const PaginationMetadataModel &route, const ParametersStateModel &parameters,
                      const QList<FamilyModel> &families, Navigate navigate,
                      QWidget *parent = nullptr);

    static CustomDialogDesktop *open(QWidget *opener, const PaginationMetadataModel &route,
                                     const ParametersStateModel &parameters,
                                     const QList<FamilyModel> &families, Navigate navigate);

    // The location "Apply" leads to with the choices made; none while a bound
    // is refused.
    std::optional<QString> target();

    QComboBox *brandPicker() const { return _brand; }
    QComboBox *familyPicker() const { return _family; }
    QComboBox *unitPicker() const { return _unit; }
    FormTextField *minPrice() const { return _minPrice; }
    FormTextField *maxPrice() const { return _maxPrice; }
    FormTextField *minStock() const { return _minStock; }
    FormTextField *maxStock() const { return _maxStock; }
    QPushButton *applyButton() const { return _apply; }

private:
    void apply();
    QComboBox *picker(const QString &hintKey, const QList<QPair<int, QString>> &entries,
                      const std::optional<QString> &chosenName);
    FormTextField *bound(const QString &hintKey, const std::optional<double> &value);

    QList<ParameterModel> _brands;
    QList<FamilyModel> _families;
    QList<ParameterModel> _units;
    Navigate _navigate;
    QComboBox *_brand;
    QComboBox *_family;
    QComboBox *_unit;
    FormTextField *_minPrice;
    FormTextField *_maxPrice;
    FormTextField *_minStock;
    FormTextField *_maxStock;
    QPushButton *_apply;
};
