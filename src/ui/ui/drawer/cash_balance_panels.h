#pragma once

#include "records/drawer/drawer_balance_state_model.h"
#include "ui/shared/dialogs/custom_dialog_general.h"

#include <QFrame>
#include <QPointer>
#include <QPushButton>

class DrawerBalanceBloc;
class FormTextField;

// The panels that write the drawer. Each Save checks its amounts first: a text
// that is not a decimal number (empty, "1.2.3", a lone point) shows the field's
// message and sends nothing. A pressed button stays disabled until the page
// shows the outcome (a reload, or the drawer given back after a failure).

// A panel built not `writable` (a drawer the server does not write: one of a
// day to come) shows its amounts in disabled fields, without Save. Each Save
// names the drawer shown, its day and its user.

// The opening amount: editable while none was saved (it is 0). An amount other
// than 0 is kept for the day once saved, so Save asks first, naming it.
class CashBalance : public QFrame {
    Q_OBJECT
public:
    CashBalance(const DrawerBalanceStateModel &model, DrawerBalanceBloc &bloc, bool writable,
                QWidget *parent = nullptr);

    FormTextField *field() const { return _field; }
    QPushButton *saveButton() const { return _save; } // null once an amount is saved
    // The confirmation Save opened last, while it shows.
    CustomDialogGeneral *confirmation() const { return _confirmation; }

private:
    void save();

    DrawerBalanceStateModel _model;
    DrawerBalanceBloc &_bloc;
    FormTextField *_field;
    QPushButton *_save = nullptr;
    QPointer<CustomDialogGeneral> _confirmation;
};

// The missing and left-over amounts; either Save sends both.
class CashBalanceOffset : public QFrame {
    Q_OBJECT
public:
    CashBalanceOffset(const DrawerBalanceStateModel &model, DrawerBalanceBloc &bloc, bool writable,
                      QWidget *parent = nullptr);

    FormTextField *missingField() const { return _missing; }
    FormTextField *leftOverField() const { return _leftOver; }
    QPushButton *saveMissingButton() const { return _saveMissing; } // null when not writable
    QPushButton *saveLeftOverButton() const { return _saveLeftOver; }

private:
    void save();

    DrawerBalanceStateModel _model;
    DrawerBalanceBloc &_bloc;
    FormTextField *_missing;
    FormTextField *_leftOver;
    QPushButton *_saveMissing = nullptr;
    QPushButton *_saveLeftOver = nullptr;
};

// The closing cash the server computed, read-only.
class CashBalanceClosingCash : public QFrame {
    Q_OBJECT
public:
    explicit CashBalanceClosingCash(const DrawerBalanceStateModel &model,
                                    QWidget *parent = nullptr);
};

// Closes the drawer shown (its day and its user), once the cashier has
// confirmed it and given the cash counted (CloseCashBoxView).
class CloseDrawerBalance : public QPushButton {
    Q_OBJECT
public:
    CloseDrawerBalance(const DrawerBalanceStateModel &model, DrawerBalanceBloc &bloc,
                       QWidget *parent = nullptr);
};

// The write buttons of the drawer's views; the page gives them back after a
// failed write.
namespace DrawerWrites {
void mark(QPushButton *button);
void giveBack(QWidget *view);
} // namespace DrawerWrites
