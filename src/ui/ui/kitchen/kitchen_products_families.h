#pragma once

#include "contract/catalog/family_model.h"
#include "records/kitchen/kitchen_order_request.h"

#include <QList>
#include <QWidget>

#include <optional>

class DatabaseService;
class FlowLayout;
class KitchenBloc;
class QPushButton;

// The family buttons above the kitchen board: one rounded button per family
// the server offers, in its order, in as many lines as the width needs (none
// hides sideways on a phone-wide window), the applied family in the primary
// colour and the others in the plain button colour. A tap narrows the board to that family and
// keeps the choice in the vault for the periodic refresh; a tap on the applied family shows every
// family again.
class KitchenProductsFamilies : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 40; // a button's

    // A tap asks `bloc` for the board; the choice is kept in `vault`.
    KitchenProductsFamilies(KitchenBloc &bloc, DatabaseService &vault, QWidget *parent = nullptr);

    // Shows these families with `applied` highlighted.
    void showFamilies(const std::optional<QList<FamilyModel>> &families,
                      const std::optional<QString> &applied);
    QList<QPushButton *> buttons() const { return _buttons; }

    // The choice of `name`, with `applied` the family the board shows: stores the
    // name in the vault, or clears it when it is the applied one, and gives the
    // request that loads the board for it.
    static KitchenOrderRequest choose(DatabaseService &vault, const QString &name,
                                      const std::optional<QString> &applied);

private:
    KitchenBloc &_bloc;
    DatabaseService &_vault;
    FlowLayout *_layout;
    QList<QPushButton *> _buttons;
};
