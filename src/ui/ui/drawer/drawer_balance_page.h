#pragma once

#include "domain/drawer/drawer_balance_bloc.h"
#include "records/drawer/drawer_permissions.h"
#include "ui/drawer/drawer_view_context.h"

#include <QWidget>

class DrawerBalanceMainView;
class LoadingWidget;
class PageHeader;
class QLabel;
class QVBoxLayout;
struct AppContext;

// The cash drawer's page ("/home/drawerbalance"): the header, then the drawer of
// the session's DrawerBalanceBloc in the arrangement the window calls for (one
// column on a phone-wide window held upright), or the loading view while a load
// runs. It answers the holder's one-shot states: the previous balance, the
// document filter, the PDF report in the document view and the spreadsheet
// written to the downloads folder.
class DrawerBalancePage : public QWidget {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::drawerBalance;

    DrawerBalancePage(const AppContext &context, DrawerBalanceBloc &bloc,
                      QWidget *parent = nullptr);

    PageHeader *header() const { return _header; }
    // The drawer on show; null while loading or when no drawer could be loaded.
    DrawerBalanceMainView *mainView() const;
    LoadingWidget *loading() const;
    // What the page says when no drawer could be loaded; null otherwise.
    QLabel *failure() const;

    // Where spreadsheets are written; the user's downloads folder by default.
    void setDownloadsFolder(const QString &folder) { _downloads = folder; }

private:
    void build(const DrawerBalanceBloc::StatePtr &state);
    void answer(const DrawerBalanceBloc::StatePtr &state);
    void showDrawer(const DrawerBalanceStateModel &model);
    void saveSpreadsheet(const QByteArray &bytes);
    void replaceBody(QWidget *body);
    bool wantsMobile() const;

    const AppContext &_context;
    DrawerBalanceBloc &_bloc;
    DrawerViewContext _views;
    PageHeader *_header;
    QVBoxLayout *_layout;
    QWidget *_body = nullptr;
    QString _downloads;
};
