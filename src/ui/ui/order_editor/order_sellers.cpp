#include "ui/order_editor/order_sellers.h"

#include "domain/order_editor/order_editor.h"
#include "domain/order_editor/order_editor_events.h"
#include "platform/bloc/bloc.h"
#include "platform/localization/i18n.h"
#include "ui/shared/layout/flow_layout.h"
#include "ui/shared/layout/wrapping_label.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace order_editor {

OrderSellers::OrderSellers(OrderEditor *editor, QWidget *parent)
    : QWidget(parent)
    , _editor(editor)
    , _row(new FlowLayout(this, 6)) {
    _editor->onChange(this, [this](OrderEditor::Signal) { rebuild(); });
    rebuild();
}

void OrderSellers::setRemovable(bool removable) {
    _removable = removable;
    rebuild();
}

void OrderSellers::rebuild() {
    while (QLayoutItem *item = _row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The chips' look is this row's: a sheet of a chip's own, parsed for a
    // label made before the chip was ever shown, stays in the style's cache
    // when the chip goes unshown, and chips come and go with every change.
    const QString sheet = QStringLiteral("#sellerChip { background: %1; border-radius: 14px; }"
                                         "#sellerChip QLabel { color: %2; }")
                              .arg(AppTheme::primary.name(), AppTheme::onPrimary.name());
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
    for (const SellerModel &seller : _editor->orderSellers()) {
        if (seller.name.isEmpty())
            continue;
        auto *chip = new QWidget(this);
        chip->setObjectName(QStringLiteral("sellerChip"));
        chip->setAttribute(Qt::WA_StyledBackground);
        auto *layout = new QHBoxLayout(chip);
        layout->setContentsMargins(12, 4, 6, 4);
        layout->setSpacing(4);
        // On a narrow window a long name ends in an ellipsis rather than the
        // chip passing the window's side; the whole name shows in its tooltip.
        layout->addWidget(new WrappingLabel(seller.name, 1, chip));
        if (_removable) {
            auto *remove = new QToolButton(chip);
            remove->setAutoRaise(true);
            remove->setCursor(Qt::PointingHandCursor);
            // A screen reader and the Tab chain name whom the button removes.
            remove->setToolTip(i18n("Delete"));
            remove->setAccessibleName(i18n("Delete") + QStringLiteral(": ") + seller.name);
            remove->setIcon(SvgPictures::tintedIcon(QStringLiteral(":/assets/icons/cancel.svg"),
                                                    Qt::white, 16));
            connect(remove, &QToolButton::clicked, this,
                    [this, seller] { _editor->holder().add(RemoveOrderSellerEvent(seller)); });
            layout->addWidget(remove);
        } else {
            layout->setContentsMargins(12, 4, 12, 4);
        }
        // A chip keeps its own height: the flow gives each its size.
        _row->addWidget(chip);
    }
}

QStringList OrderSellers::names() const {
    QStringList names;
    for (int i = 0; i < _row->count(); ++i) {
        if (QWidget *chip = _row->itemAt(i)->widget())
            names << chip->findChild<QLabel *>()->text();
    }
    return names;
}

QToolButton *OrderSellers::removeButton(int index) const {
    QLayoutItem *item = _row->itemAt(index);
    return item && item->widget() ? item->widget()->findChild<QToolButton *>() : nullptr;
}

} // namespace order_editor
