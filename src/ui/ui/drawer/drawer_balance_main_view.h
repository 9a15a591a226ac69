#pragma once

#include "records/drawer/drawer_balance_state_model.h"
#include "ui/drawer/drawer_view_context.h"

#include <QScrollArea>

class CashBalance;
class CashBalanceOffset;
class CloseDrawerBalance;
class DrawerDocuments;
class DrawerPeriod;
class QVBoxLayout;

// The cash drawer of one loaded model, in a scrolling column. The panels are
// chosen by the same rules in both arrangements; this one, for wide windows,
// puts the user and the period side by side and the figures' boxes in a row.
// The view keeps the user chosen in the drop-down since it was built; a choice
// rebuilds the panels and loads nothing.
class DrawerBalanceMainView : public QScrollArea {
    Q_OBJECT
public:
    DrawerBalanceMainView(const DrawerViewContext &context, DrawerBalanceStateModel model,
                          QWidget *parent = nullptr);

    const DrawerBalanceStateModel &model() const { return _model; }
    const ChosenUser &chosenUser() const { return _chosenUser; }

    // The panels on show; null where the rules leave one out.
    QWidget *userPanel() const { return _user; }
    DrawerPeriod *period() const { return _period; }
    CashBalance *cashBalance() const { return _cashBalance; }
    CloseDrawerBalance *closeButton() const { return _close; }
    CashBalanceOffset *offset() const { return _offset; }
    DrawerDocuments *documents() const { return _documents; }

    // Enables the write buttons again (a write failed and the drawer is unchanged).
    void giveBackWrites();

    // Builds the panels; called once the object is whole, and after a choice.
    void build();
    // Whether the panels stand as the window's width class wants them (the
    // period's row changes at the desktop width).
    bool fitsWindow() const { return _builtOneRow == periodInOneRow(); }

protected:
    // The panels of one build, for the arrangement to place.
    struct Panels {
        QWidget *user = nullptr;
        QWidget *period = nullptr;
        QWidget *cashBlock = nullptr; // may be null
        QWidget *offset = nullptr;    // may be null
        QWidget *closingCash = nullptr;
        QWidget *payments = nullptr; // null without payment entries
        QWidget *income = nullptr;   // null without payment entries
        QWidget *refund = nullptr;   // null without payment entries
        QWidget *documents = nullptr;
    };
    virtual void arrange(const Panels &panels, QVBoxLayout *column);
    // Whether the period stands in one row.
    virtual bool periodInOneRow() const;

private:
    Panels makePanels(QWidget *content);
    void _setSelectedUsers(const QString &userId);

    DrawerViewContext _context;
    DrawerBalanceStateModel _model;
    ChosenUser _chosenUser;
    QWidget *_user = nullptr;
    DrawerPeriod *_period = nullptr;
    CashBalance *_cashBalance = nullptr;
    CloseDrawerBalance *_close = nullptr;
    CashBalanceOffset *_offset = nullptr;
    DrawerDocuments *_documents = nullptr;
    bool _builtOneRow = false;
};

// The same panels in one column, for a phone-wide window held upright.
class DrawerBalanceMainViewMobile : public DrawerBalanceMainView {
    Q_OBJECT
public:
    DrawerBalanceMainViewMobile(const DrawerViewContext &context, DrawerBalanceStateModel model,
                                QWidget *parent = nullptr);

protected:
    void arrange(const Panels &panels, QVBoxLayout *column) override;
    bool periodInOneRow() const override { return false; }
};
