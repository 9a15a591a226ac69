#include "ui/sellers/sellers_form_read_only.h"

#include "domain/sellers/settings_sellers_bloc.h"
#include "records/sellers/sellers_permissions.h"
#include "server/vault/route_permission.h"
#include "ui/shared/forms/form_rows.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/pictures/icon_actions.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

SellersFormReadOnly::SellersFormReadOnly(SettingsSellersBloc &bloc, const RoutePermission &grants,
                                         SellerModel seller, QWidget *parent)
    : QWidget(parent)
    , _seller(std::move(seller))
    , _name(FormRows::readOnlyField(_seller.name, QStringLiteral("Name"), this))
    , _sellerKey(FormRows::readOnlyField(_seller.sellerKey, QStringLiteral("Seller Key"), this)) {
    auto *rows = new FormRows(this);
    rows->addRow(FormRows::label(QStringLiteral("Name"), false), _name, FormRows::Width::Long);
    rows->addRow(FormRows::label(QStringLiteral("Seller Key"), false), _sellerKey,
                 FormRows::Width::Long);

    const SellerModel shown = _seller;
    _edit = IconActions::button({.tooltip = QStringLiteral("Edit"),
                                 .iconPath = QStringLiteral(":/assets/icons/edit.svg"),
                                 .color = ActionColors::primary(),
                                 .actionKey = ActionKeys::Sellers::edit,
                                 .onPressed =
                                     [this, &bloc, shown] {
                                         RecordDialog::closeDialogOf(this);
                                         bloc.add(ShowUpdateSellerEvent(shown));
                                     },
                                 .name = QStringLiteral("editButton")},
                                grants, buttonSize, this);
    _delete = IconActions::button({.tooltip = QStringLiteral("Delete"),
                                   .iconPath = QStringLiteral(":/assets/icons/delete.svg"),
                                   .color = ActionColors::redAccent(),
                                   .actionKey = ActionKeys::Sellers::delete_,
                                   .onPressed =
                                       [this, &bloc, shown] {
                                           RecordDialog::closeDialogOf(this);
                                           bloc.add(ShowDeleteSellerEvent(shown));
                                       },
                                   .name = QStringLiteral("deleteButton")},
                                  grants, buttonSize, this);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(buttonGap);
    buttons->addStretch(1);
    for (QToolButton *button : {_edit, _delete}) {
        if (button)
            buttons->addWidget(button);
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(0);
    column->addWidget(rows);
    column->addSpacing(FormRows::rowGap);
    column->addLayout(buttons);
    column->addStretch(1);
}
