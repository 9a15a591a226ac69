/*
 * Shows a button for each product family and turns a press into a stored choice and a fetch.
 * showFamilies() rebuilds the row, each button remembering its name and the family applied at that
 * time. On a press, choose() compares the two, updates the vault and returns the request for the
 * bloc. The refresh of KitchenBoardView reads the same stored family, so later refreshes keep to
 * the choice.
 */
#include "ui/kitchen/kitchen_products_families.h"

#include "domain/kitchen/kitchen_bloc.h"
#include "server/vault/database_service.h"
#include "ui/shared/layout/flow_layout.h"
#include "ui/shared/themes/app_theme.h"

#include <QPushButton>

namespace {
// The theme's pairs of a main and a plain button: white on the light blue or
// the grey would be too faint to read.
QString buttonStyle(bool applied) {
    // The colours are fixed when the string is made; a button keeps them until showFamilies()
    // makes it anew.
    const ThemeColors &theme = AppTheme::active();
    return QStringLiteral("QPushButton { background: %1; color: %2; border: none;"
                          " border-radius: 20px; padding: 0 20px; }")
        .arg(AppTheme::css(applied ? AppTheme::primary : theme.neutralButton),
             AppTheme::css(applied ? AppTheme::onPrimary : theme.neutralButtonText));
}
} // namespace

KitchenProductsFamilies::KitchenProductsFamilies(KitchenBloc &bloc, DatabaseService &vault,
                                                 QWidget *parent)
    : QWidget(parent)
    , _bloc(bloc)
    , _vault(vault)
    , _layout(new FlowLayout(this, 10)) {
}

void KitchenProductsFamilies::showFamilies(const std::optional<QList<FamilyModel>> &families,
                                           const std::optional<QString> &applied) {
    for (QPushButton *button : std::as_const(_buttons))
        delete button;
    _buttons.clear();
    // Absent families are treated as an empty list, which leaves the row without buttons.
    for (const FamilyModel &family : families.value_or(QList<FamilyModel>())) {
        auto *button = new QPushButton(family.name, this);
        button->setFixedHeight(rowHeight);
        button->setCursor(Qt::PointingHandCursor);
        // An empty `applied` equals no name, so then each button is drawn plain.
        button->setStyleSheet(buttonStyle(applied == family.name));
        // Name and applied family are captured by value, since the press comes long after the loop
        // variable and the arguments are gone.
        connect(button, &QPushButton::clicked, this, [this, name = family.name, applied] {
            _bloc.add(FetchOrdersEvent(choose(_vault, name, applied)));
        });
        _layout->addWidget(button);
        _buttons.append(button);
    }
}

KitchenOrderRequest KitchenProductsFamilies::choose(DatabaseService &vault, const QString &name,
                                                    const std::optional<QString> &applied) {
    // A second press on the applied family lifts it: with "Drinks" applied, "Drinks" clears the
    // vault and asks without a family, while "Soups" is stored and asked for. The vault is written
    // before the caller adds the event, so a refresh that follows does not bring back the former
    // choice.
    if (applied == name) {
        vault.clearKitchenFamily();
        return {std::nullopt, true};
    }
    vault.setKitchenFamily(name);
    return {name, true};
}
