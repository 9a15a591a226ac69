#include "ui/widgets/settings/sellers/sellers_search_bar.h"

#include "domain/blocs/settings/sellers/settings_sellers_bloc.h"
#include "locators/locator.h"

SellersSearchBar::SellersSearchBar(const std::optional<QString> &query, QWidget *parent)
    : ListSearchBar(QStringLiteral("/settings/sellers"), QStringLiteral("Code"), query, parent) {
    setCreateAction(
        {.tooltip = QStringLiteral("Create Seller"),
         .iconPath = QStringLiteral(":/assets/icons/add.svg"),
         .color = ActionColors::green(),
         .actionKey = QStringLiteral("Action/sellers/create"),
         .onPressed = [] { locator.get<SettingsSellersBloc>()->add(ShowCreateSellerEvent()); },
         .name = QStringLiteral("createButton")});
}
