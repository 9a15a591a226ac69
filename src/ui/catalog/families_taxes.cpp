/*
 * Edits or displays the taxes linked to a family, working on a list held by the widget. Both
 * constructors end in build(), which creates the heading and the chip column once and then calls
 * rebuild() to fill the column. In the editable form, the add button opens a picker whose rows
 * come from addable(); picking one leads to add(), and a chip's remove mark leads to remove().
 * Both change the list first, then redraw the chips, then emit changed(), so a listener that reads
 * taxes() sees the new list.
 */
#include "ui/catalog/families_taxes.h"

#include "platform/localization/localization.h"
#include "records/catalog/tax_label.h"
#include "ui/shared/layout/wrapping_label.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int chipGap = 10;
constexpr int pickerWidth = 300;
constexpr int pickerHeight = 200;
} // namespace

FamiliesTaxes::FamiliesTaxes(QList<FamilyTaxModel> taxes, Offered offered, QWidget *parent)
    : QWidget(parent)
    , _taxes(std::move(taxes))
    , _offered(std::move(offered))
    , _editable(true) {
    build(QStringLiteral("Add Tax"));
}

// _offered stays an empty function here and _add stays null, since build() creates the button only
// when _editable is true.
FamiliesTaxes::FamiliesTaxes(QList<FamilyTaxModel> taxes, QWidget *parent)
    : QWidget(parent)
    , _taxes(std::move(taxes))
    , _editable(false) {
    build(QStringLiteral("Taxes"));
}

// _editable must be set before this runs, because it decides whether the heading gets its button
// and, through rebuild(), whether chips get a remove mark.
void FamiliesTaxes::build(const QString &headingKey) {
    auto *heading = new QHBoxLayout;
    heading->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(i18n(headingKey), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    heading->addWidget(title);
    if (_editable) {
        _add = IconActions::button({.tooltip = QStringLiteral("Add Tax"),
                                    .iconPath = QStringLiteral(":/assets/icons/add.svg"),
                                    .color = ActionColors::green(),
                                    .onPressed = [this] { openPicker(); },
                                    .name = QStringLiteral("addTaxButton")},
                                   28, this);
        heading->addWidget(_add);
    }
    heading->addStretch(1);
    // One chip a line: the form's scrolling body gives each its whole height.
    _chips = new QWidget(this);
    _flow = new QVBoxLayout(_chips);
    _flow->setContentsMargins(0, 0, 0, 0);
    _flow->setSpacing(chipGap);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(chipGap);
    column->addLayout(heading);
    column->addWidget(_chips);
    rebuild();
}

// Filters by tax id and keeps the order of the offered list: with taxes 1, 2 and 3 offered and 2
// already linked, the result is 1 and 3.
QList<TaxModel> FamiliesTaxes::addable() const {
    // Calling an empty std::function throws, so a widget built without an offer yields an empty
    // list instead.
    QList<TaxModel> offered = _offered ? _offered() : QList<TaxModel>{};
    offered.removeIf([this](const TaxModel &tax) {
        return std::any_of(_taxes.cbegin(), _taxes.cend(),
                           [&tax](const FamilyTaxModel &link) { return link.taxId == tax.id; });
    });
    return offered;
}

void FamiliesTaxes::add(const TaxModel &tax) {
    // Both the link's taxId and its embedded tax are filled: addable() compares the first, while
    // remove() and the chip labels read the second. No duplicate check happens here; the picker
    // avoids duplicates by listing addable() alone.
    _taxes.append(FamilyTaxModel{.taxId = tax.id, .tax = tax});
    rebuild();
    Q_EMIT changed();
}

void FamiliesTaxes::remove(const FamilyTaxModel &link) {
    const auto found =
        std::find_if(_taxes.cbegin(), _taxes.cend(),
                     [&link](const FamilyTaxModel &l) { return l.tax.id == link.tax.id; });
    // An unknown tax leaves the list and the chips as they are, and changed() is not emitted.
    if (found == _taxes.cend())
        return;
    _taxes.erase(found);
    rebuild();
    Q_EMIT changed();
}

QStringList FamiliesTaxes::chipTexts() const {
    QStringList texts;
    for (const FamilyTaxModel &link : _taxes)
        texts.append(TaxLabel::of(link.tax));
    return texts;
}

void FamiliesTaxes::rebuild() {
    // takeAt() gives up the layout item but not its widget, so both are deleted; it returns null
    // once the layout is empty, which ends the loop.
    while (QLayoutItem *item = _flow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const FamilyTaxModel &link : std::as_const(_taxes)) {
        auto *chip = new QWidget(_chips);
        chip->setObjectName(QStringLiteral("taxChip"));
        chip->setAttribute(Qt::WA_StyledBackground);
        // The object name in the selector keeps the background on the chip itself, off its label
        // and button.
        chip->setStyleSheet(QStringLiteral("#taxChip { background: %1; border-radius: 14px; }"
                                           "QLabel { color: %2; }")
                                .arg(AppTheme::primary.name(), AppTheme::onPrimary.name()));
        auto *layout = new QHBoxLayout(chip);
        // The right margin shrinks from 12 to 6 when a remove button sits at that end.
        layout->setContentsMargins(12, 4, _editable ? 6 : 12, 4);
        layout->setSpacing(4);
        const QString label = TaxLabel::of(link.tax);
        layout->addWidget(new WrappingLabel(label, 1, chip));
        if (_editable) {
            auto *remove = new QToolButton(chip);
            remove->setObjectName(QStringLiteral("removeTaxButton"));
            remove->setAutoRaise(true);
            remove->setCursor(Qt::PointingHandCursor);
            // The button shows just an icon, so its accessible name includes the tax label to tell
            // the chips apart.
            remove->setAccessibleName(i18n("Delete") + QStringLiteral(": ") + label);
            remove->setIcon(SvgPictures::tintedIcon(QStringLiteral(":/assets/icons/cancel.svg"),
                                                    AppTheme::onPrimary, 16));
            // The link is captured by value because the loop's reference points into _taxes, which
            // remove() changes.
            connect(remove, &QToolButton::clicked, this, [this, link] { this->remove(link); });
            layout->addWidget(remove);
        }
        // Left alignment keeps a chip at its own width instead of stretching it across the column.
        _flow->addWidget(chip, 0, Qt::AlignLeft);
    }
    // A hidden widget takes no room in the layout, so an empty list leaves no gap under the
    // heading.
    _chips->setVisible(!_taxes.isEmpty());
}

void FamiliesTaxes::openPicker() {
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("taxPicker"));
    panel->setMaximumSize(pickerWidth, pickerHeight);
    auto *list = new QVBoxLayout(panel);
    list->setContentsMargins(0, 0, 0, 0);
    for (const TaxModel &tax : addable()) {
        auto *row = new QPushButton(TaxLabel::of(tax), panel);
        row->setProperty("role", QStringLiteral("neutral"));
        row->setCursor(Qt::PointingHandCursor);
        // One press picks one tax: the dialog is told to close, then the captured copy of the tax
        // is added.
        connect(row, &QPushButton::clicked, this, [this, row, tax] {
            RecordDialog::closeDialogOf(row);
            add(tax);
        });
        list->addWidget(row);
    }
    list->addStretch(1);
    RecordDialog::openCentred(QStringLiteral("Add Tax"), panel, this);
}
