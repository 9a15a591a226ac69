#include "ui/widgets/home/view_order/order_buttons.h"

#include "domain/blocs/view_order/view_order_bloc.h"
#include "platform/localization/localization.h"
#include "router/router.h"
#include "ui/utilities/themes/app_theme.h"
#include "ui/widgets/home/orders/orders_table.h"
#include "ui/widgets/misc/svg_pictures.h"
#include "utilities/user_roles/route_paths.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QSizePolicy>

namespace {
constexpr int iconSize = 22;
} // namespace

namespace view_order {

QPushButton *OrderButtons::button(const QString &key, const QString &icon, const QString &name,
                                  QWidget *parent) {
    auto *made = new QPushButton(i18n(key), parent);
    made->setObjectName(name);
    made->setFixedHeight(view_order::OrderButtons::buttonHeight);
    made->setMinimumWidth(0);
    made->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    made->setCursor(Qt::PointingHandCursor);
    made->setIconSize(QSize(iconSize, iconSize));
    made->setIcon(SvgPictures::tintedIcon(icon, AppTheme::onPrimary, iconSize));
    made->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none;"
                                       " border-radius: 10px; font-weight: bold; padding: 0 6px; }"
                                       "QPushButton:disabled { background: #BDBDBD; }")
                            .arg(AppTheme::primary.name(), AppTheme::onPrimary.name()));
    return made;
}

OrderButtons::OrderButtons(ViewOrderBloc *bloc, QWidget *parent)
    : QWidget(parent)
    , _bloc(bloc)
    , _edit(button(QStringLiteral("Edit"), QStringLiteral(":/assets/icons/edit.svg"),
                   QStringLiteral("editButton"), this))
    , _print(button(QStringLiteral("Print"), QStringLiteral(":/assets/icons/print.svg"),
                    QStringLiteral("printButton"), this)) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(_edit, 1);
    row->addWidget(_print, 1);
    // A completed order's Edit leaves its place empty.
    QSizePolicy keep = _edit->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    _edit->setSizePolicy(keep);

    connect(_edit, &QPushButton::clicked, this, [this] {
        Router::go(this, orders::OrdersTable::orderLink(RoutePaths::editOrder, _bloc->model().id));
    });
    connect(_print, &QPushButton::clicked, this, [this] {
        _print->setEnabled(false);
        GenerateTemplateRequest request = GenerateTemplateRequest::forOrder(_bloc->model().id);
        _bloc->add(view_order::GenerateTemplateOrderEvent(std::move(request)));
    });
    bloc->onChange(this, [this](OrderEditor::Signal) { rebuild(); });
    rebuild();
}

void OrderButtons::rebuild() {
    _edit->setVisible(_bloc->model().state != QLatin1String("Completed"));
    _print->setEnabled(!_bloc->isPrinting());
}

} // namespace view_order
