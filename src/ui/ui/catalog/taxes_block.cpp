/*
 * Keeps a column of chips in step with a list of linked taxes that a subclass stores and exposes
 * through linkCount(), linkedTax(), appendLink() and removeLink(). Both edits, add() and
 * removeTax(), take the same path: change the links, rebuild() the chips from nothing, then emit
 * changed(). The picker is filled from addable(), and a press on one of its rows ends in add().
 * Whether `_offered` holds a function decides at construction if the block can be edited.
 */
#include "ui/catalog/taxes_block.h"

#include "platform/localization/i18n.h"
#include "records/catalog/tax_label.h"
#include "ui/shared/layout/wrapping_label.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int chipGap = 10;
constexpr int pickerWidth = 300;
constexpr int pickerHeight = 200;
} // namespace

TaxesBlock::TaxesBlock(Offered offered, QWidget *parent)
    : QWidget(parent)
    , _offered(std::move(offered)) {
}

// Kept out of the constructor because rebuild() calls pure virtual methods, which work only once
// the subclass part exists. Call it once, since it installs the widget's layout.
void TaxesBlock::build(QWidget *note) {
    auto *heading = new QHBoxLayout;
    heading->setContentsMargins(0, 0, 0, 0);
    auto *title =
        new QLabel(i18n(_offered ? QStringLiteral("Add Tax") : QStringLiteral("Taxes")), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    heading->addWidget(title);
    if (_offered) {
        _add = IconActions::button({.tooltip = QStringLiteral("Add Tax"),
                                    .iconPath = QStringLiteral(":/assets/icons/add.svg"),
                                    .color = ActionColors::green(),
                                    .onPressed = [this] { pressAdd(); },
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
    if (note)
        column->addWidget(note);
    column->addWidget(_chips);
    rebuild();
}

QList<TaxModel> TaxesBlock::addable() const {
    // Calling an empty std::function would throw, so a read-only block gets an empty list instead.
    QList<TaxModel> offered = _offered ? _offered() : QList<TaxModel>{};
    // A tax already linked, or another rate of its type (a product pays one
    // IVA, at one rate), is not offered again.
    offered.removeIf([this](const TaxModel &tax) {
        for (int i = 0; i < linkCount(); ++i) {
            // A type id of 0 counts as no type, and such a link excludes only its own tax. With
            // tax 4 of type 2 linked, tax 9 of type 2 is dropped too; had tax 4 no type, tax 9
            // would stay.
            const TaxModel &linked = linkedTax(i);
            if (linked.id == tax.id || (linked.type.id != 0 && linked.type.id == tax.type.id))
                return true;
        }
        return false;
    });
    return offered;
}

// Does not look for a duplicate: the picker passes only taxes that addable() let through. The
// signal comes last so that a listener finds links and chips already updated.
void TaxesBlock::add(const TaxModel &tax) {
    appendLink(tax);
    rebuild();
    Q_EMIT changed();
}

void TaxesBlock::removeTax(int taxId) {
    for (int i = 0; i < linkCount(); ++i) {
        if (linkedTax(i).id == taxId) {
            // The loop must end here, as the removal shifts the later indexes. An unknown id
            // changes nothing and emits nothing.
            removeLink(i);
            rebuild();
            Q_EMIT changed();
            return;
        }
    }
}

QString TaxesBlock::label(const TaxModel &tax) const {
    return TaxLabel::formatted(tax);
}

QStringList TaxesBlock::chipTexts() const {
    QStringList texts;
    for (int i = 0; i < linkCount(); ++i)
        texts.append(label(linkedTax(i)));
    return texts;
}

void TaxesBlock::rebuild() {
    // takeAt() gives up the layout item but does not delete its widget, so both are deleted here.
    // It returns null once the layout is empty, which ends the loop.
    while (QLayoutItem *item = _flow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < linkCount(); ++i) {
        const TaxModel &tax = linkedTax(i);
        auto *chip = new QWidget(_chips);
        chip->setObjectName(QStringLiteral("taxChip"));
        chip->setAttribute(Qt::WA_StyledBackground);
        // Selecting by object name keeps the background and the rounding on the chip itself, off
        // the label and the button inside it.
        chip->setStyleSheet(QStringLiteral("#taxChip { background: %1; border-radius: 14px; }"
                                           "QLabel { color: %2; }")
                                .arg(AppTheme::primary.name(), AppTheme::onPrimary.name()));
        auto *layout = new QHBoxLayout(chip);
        layout->setContentsMargins(12, 4, _offered ? 6 : 12, 4);
        layout->setSpacing(4);
        const QString text = label(tax);
        layout->addWidget(new WrappingLabel(text, 1, chip));
        if (_offered) {
            auto *remove = new QToolButton(chip);
            remove->setObjectName(QStringLiteral("removeTaxButton"));
            remove->setAutoRaise(true);
            remove->setCursor(Qt::PointingHandCursor);
            remove->setAccessibleName(i18n("Delete") + QStringLiteral(": ") + text);
            remove->setIcon(SvgPictures::tintedIcon(QStringLiteral(":/assets/icons/cancel.svg"),
                                                    AppTheme::onPrimary, 16));
            // The id is copied because `tax` refers to an element held by the subclass, while the
            // handler runs later.
            connect(remove, &QToolButton::clicked, this,
                    [this, taxId = tax.id] { removeTax(taxId); });
            layout->addWidget(remove);
        }
        _flow->addWidget(chip, 0, Qt::AlignLeft);
    }
    // A hidden widget takes no spacing in the column, so a record without taxes leaves no gap
    // here.
    _chips->setVisible(linkCount() > 0);
}

void TaxesBlock::pressAdd() {
    openPicker();
}

void TaxesBlock::openPicker() {
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("taxPicker"));
    panel->setMaximumSize(pickerWidth, pickerHeight);
    auto *list = new QVBoxLayout(panel);
    list->setContentsMargins(0, 0, 0, 0);
    for (const TaxModel &tax : addable()) {
        auto *row = new QPushButton(label(tax), panel);
        row->setProperty("role", QStringLiteral("neutral"));
        row->setCursor(Qt::PointingHandCursor);
        // `tax` is captured by value because the list returned by addable() lives only as long as
        // this loop.
        connect(row, &QPushButton::clicked, this, [this, row, tax] {
            RecordDialog::closeDialogOf(row);
            add(tax);
        });
        list->addWidget(row);
    }
    list->addStretch(1);
    RecordDialog::openCentred(QStringLiteral("Add Tax"), panel, this);
}
