/*
 * Turns the product filters of an address into controls and back into a new address. The
 * constructor fills three pickers and four bounds from the route; "Apply" has target() check the
 * bounds and build the location, closes the dialog and hands the location to the navigate
 * callback. A picker works with ids while the address carries names, so names are turned into
 * entries when the panel opens and ids into names when it is applied. A name without an entry
 * travels as the id 0, marked by a property on the picker.
 */
#include "ui/catalog/filter_product_view.h"

#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "platform/validation/form_validator.h"
#include "records/catalog/catalog_permissions.h"
#include "records/shared/metadata_utilities.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/input_filter_validator.h"
#include "ui/shared/lists/record_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int groupGap = 20;
constexpr int labelGap = 6;

// Keeps the order and any duplicates, so the entry at index i is also the picker's item i;
// picker() relies on that.
template <typename Record> QList<QPair<int, QString>> entriesOf(const QList<Record> &records) {
    QList<QPair<int, QString>> entries;
    for (const Record &record : records)
        entries.append({record.id, record.name});
    return entries;
}

// The id a picker stands for: its entry's, or the id 0 its address gave it
// (a name no entry has), kept until an entry is chosen; none when nothing is.
const char *const unlistedChoice = "unlistedChoice";

std::optional<int> chosenId(const QComboBox *picker) {
    // A shown entry wins over the mark, which is set once when the picker is filled and never
    // cleared. So choosing an entry is enough to replace an unlisted name.
    if (picker->currentIndex() >= 0)
        return picker->currentData().toInt();
    if (picker->property(unlistedChoice).toBool())
        return 0;
    return std::nullopt;
}

// The name of the first record with the picker's chosen id; none when nothing
// is chosen, the empty text when no record has that id.
template <typename Record>
std::optional<QString> chosenName(const QComboBox *picker, const QList<Record> &records) {
    const std::optional<int> id = chosenId(picker);
    if (!id)
        return std::nullopt;
    for (const Record &record : records) {
        if (record.id == *id)
            return record.name;
    }
    // Empty text is not the same as none. For a brand "Foo" that no record has, with no record of
    // id 0, chosenId() gives 0, the loop finds nothing and the filter is sent with an empty name;
    // an untouched picker sends no brand at all.
    return QString();
}

// An empty field means no bound, not a bound of 0.
std::optional<double> boundOf(const FormTextField *field) {
    return field->text().isEmpty() ? std::nullopt : FormValues::decimal(field->text());
}
} // namespace

FilterProductView::FilterProductView(const PaginationMetadataModel &route,
                                     const ParametersStateModel &parameters,
                                     const QList<FamilyModel> &families, Navigate navigate,
                                     QWidget *parent)
    : QWidget(parent)
    , _brands(parameters.brand)
    , _families(families)
    , _units(parameters.unitMeasurement)
    , _navigate(std::move(navigate)) {
    setObjectName(QStringLiteral("filterProductView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, groupGap, 0, groupGap);
    layout->setSpacing(0);
    const auto addGroup = [this, layout](const QString &labelKey, QLayout *controls) {
        // The layout is empty just for the first group, so the gap stands between groups and not
        // above the first, where the margin already gives the same space.
        if (layout->count() > 0)
            layout->addSpacing(groupGap);
        auto *label = new QLabel(i18n(labelKey), this);
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
        layout->addSpacing(labelGap);
        layout->addLayout(controls);
    };
    const auto single = [](QWidget *control) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(control);
        return row;
    };
    const auto pair = [](QWidget *low, QWidget *high) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        // Equal stretch gives both bounds the same width, and aligning them at the top keeps them
        // level when one becomes taller than the other.
        row->addWidget(low, 1, Qt::AlignTop);
        row->addWidget(high, 1, Qt::AlignTop);
        return row;
    };

    _brand = picker(QStringLiteral("Brand"), entriesOf(_brands), route.brand);
    _family = picker(QStringLiteral("Family"), entriesOf(_families), route.family);
    _unit = picker(QStringLiteral("Unit/Measure"), entriesOf(_units), route.unit);
    _minPrice = bound(QStringLiteral("min"), route.minPrice);
    _maxPrice = bound(QStringLiteral("max"), route.maxPrice);
    _minStock = bound(QStringLiteral("min"), route.minStock);
    _maxStock = bound(QStringLiteral("max"), route.maxStock);
    addGroup(QStringLiteral("Brand"), single(_brand));
    addGroup(QStringLiteral("Family"), single(_family));
    addGroup(QStringLiteral("Unit/Measure"), single(_unit));
    addGroup(QStringLiteral("Price"), pair(_minPrice, _maxPrice));
    addGroup(QStringLiteral("Stock"), pair(_minStock, _maxStock));

    _apply = new QPushButton(i18n("Apply"), this);
    _apply->setObjectName(QStringLiteral("applyButton"));
    _apply->setDefault(true);
    connect(_apply, &QPushButton::clicked, this, &FilterProductView::apply);
    layout->addSpacing(groupGap);
    layout->addWidget(_apply, 0, Qt::AlignHCenter);
    layout->addStretch();
}

QComboBox *FilterProductView::picker(const QString &hintKey,
                                     const QList<QPair<int, QString>> &entries,
                                     const std::optional<QString> &chosenName) {
    auto *picker = new QComboBox(this);
    picker->setPlaceholderText(i18n(hintKey));
    picker->setAccessibleName(i18n(hintKey));
    // With the next line, the width follows a fixed number of letters and not the longest entry,
    // so a long name cannot widen the panel.
    picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker->setMinimumContentsLength(8);
    for (const auto &[id, name] : entries)
        picker->addItem(name, id);
    // Nothing is chosen at first: the placeholder shows, and without a name from the address
    // chosenId() gives none.
    picker->setCurrentIndex(-1);
    if (chosenName) {
        // The first entry of that name. A name no entry has is the id 0: the
        // entry of that id when there is one, otherwise no entry is shown and
        // "Apply" sends the filter with an empty name.
        int chosen = -1;
        // Stops at the first match. With the entries (3, "A"), (5, "B"), (7, "B") and the name
        // "B", chosen becomes 1, which stands for the id 5.
        for (int i = 0; i < entries.size() && chosen < 0; ++i) {
            if (entries.at(i).second == *chosenName)
                chosen = i;
        }
        if (chosen < 0)
            chosen = picker->findData(0);
        picker->setCurrentIndex(chosen);
        picker->setProperty(unlistedChoice, chosen < 0);
    }
    return picker;
}

FormTextField *FilterProductView::bound(const QString &hintKey,
                                        const std::optional<double> &value) {
    auto *field = new FormTextField(this);
    field->edit()->setPlaceholderText(i18n(hintKey));
    field->edit()->setAccessibleName(i18n(hintKey));
    field->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // The installed validator limits what can be typed, while the check on the next line judges
    // the whole text when target() calls validate().
    InputFilterValidator::install(field->edit(), FormValidator::inputDecimalValidator());
    field->setCheck([](const QString &text) { return FormValidator::amountValidator(text); });
    if (value)
        field->edit()->setText(FormValues::plainDecimal(value));
    return field;
}

// Gives no location when a bound fails its check. Otherwise the record starts from the initial one
// and not from the route on show, so a filter the user has cleared is gone from the new address.
std::optional<QString> FilterProductView::target() {
    bool valid = true;
    for (FormTextField *field : {_minPrice, _maxPrice, _minStock, _maxStock})
        valid = field->validate() && valid;
    if (!valid)
        return std::nullopt;
    // Only the filters: the search text, the family chip and the sort go.
    const PaginationMetadataModel record = PaginationMetadataModel::initial().copyWith({
        .brand = chosenName(_brand, _brands),
        .family = chosenName(_family, _families),
        .unit = chosenName(_unit, _units),
        .minPrice = boundOf(_minPrice),
        .maxPrice = boundOf(_maxPrice),
        .minStock = boundOf(_minStock),
        .maxStock = boundOf(_maxStock),
    });
    return RoutePaths::products + MetadataUtilities::createSearchParameters(1, record);
}

void FilterProductView::apply() {
    const std::optional<QString> location = target();
    // An invalid bound leaves the dialog open, with the input as typed.
    if (!location)
        return;
    // Copied before the dialog closes, because closing it may destroy this view and its members.
    // After that point just the two local values are used.
    const Navigate navigate = _navigate;
    RecordDialog::closeDialogOf(this);
    // The callback may be empty; "Apply" then does no more than close the dialog.
    if (navigate)
        navigate(*location);
}

CustomDialogDesktop *FilterProductView::open(QWidget *opener, const PaginationMetadataModel &route,
                                             const ParametersStateModel &parameters,
                                             const QList<FamilyModel> &families,
                                             Navigate navigate) {
    return RecordDialog::openSidePanel(
        QStringLiteral("Filter Product"),
        new FilterProductView(route, parameters, families, std::move(navigate)), opener);
}
