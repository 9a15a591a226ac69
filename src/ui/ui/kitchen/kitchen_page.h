#pragma once

#include "domain/kitchen/kitchen_bloc.h"
#include "records/kitchen/kitchen_permissions.h"
#include "ui/kitchen/kitchen_board_timings.h"

#include <QWidget>

class DatabaseService;
class KitchenBoardView;
class LoadingWidget;
class PageHeader;
class QVBoxLayout;
struct AppContext;

// The kitchen's page ("/home/chefview"): the header, then the board of the
// session's KitchenBloc, or the loading view while a full load runs. The board
// comes in two arrangements, the mobile one on a phone-wide window held upright;
// a change of arrangement makes a new board view (with a new refresh timer).
class KitchenPage : public QWidget {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::chefView;

    KitchenPage(const AppContext &context, KitchenBloc &bloc, QWidget *parent = nullptr);

    PageHeader *header() const { return _header; }
    // The board on show; null while the loading view is shown.
    KitchenBoardView *board() const;
    LoadingWidget *loading() const;

    // For this board and every later one.
    void setTimings(const KitchenBoardTimings &timings);

private:
    void build(const KitchenBloc::StatePtr &state);
    // The board for `model` in the arrangement the window calls for.
    void showBoard(const KitchenStateModel &model, const QList<HeldDelivery> &held);
    void replaceBody(QWidget *body);
    bool wantsMobile() const;

    KitchenBloc &_bloc;
    // Where the board keeps the family chosen for its refresh.
    DatabaseService &_vault;
    PageHeader *_header;
    QVBoxLayout *_layout;
    QWidget *_body = nullptr;
    KitchenBoardTimings _timings;
};
