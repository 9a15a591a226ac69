#pragma once

#include "records/drawer/drawer_balance_state_model.h"

#include <QFrame>

#include <functional>

class QComboBox;
class QLineEdit;

// The user whose drawer is shown, read-only.
class DrawerUser : public QFrame {
    Q_OBJECT
public:
    explicit DrawerUser(const QString &name, QWidget *parent = nullptr);

    QLineEdit *field() const { return _field; }

private:
    QLineEdit *_field;
};

// The user whose drawer is shown, chosen from the users the server offers. A
// choice loads nothing: "Search" does.
class DrawerUserAdmin : public QFrame {
    Q_OBJECT
public:
    DrawerUserAdmin(const DrawerBalanceStateModel &model, const std::optional<QString> &current,
                    std::function<void(const QString &userId)> onChosen, QWidget *parent = nullptr);

    QComboBox *picker() const { return _picker; }

private:
    QComboBox *_picker;
};
