#pragma once

#include "contract/drawer/generate_report_request.h"
#include "records/drawer/drawer_balance_state_model.h"
#include "ui/drawer/drawer_view_context.h"

#include <QDateTime>
#include <QFrame>

class QLineEdit;
class QPushButton;
class QToolButton;

// The day of the drawer, with the search, filter and report buttons. It keeps the
// day picked as its own: the search and the reports use it, while the screen
// shows the loaded day until "Search".
class DrawerPeriod : public QFrame {
    Q_OBJECT
public:
    DrawerPeriod(const DrawerViewContext &context, const DrawerBalanceStateModel &model,
                 ChosenUser chosenUser, bool oneRow, QWidget *parent = nullptr);

    QDateTime date() const { return _date; }
    QLineEdit *dateField() const { return _field; }
    QPushButton *searchButton() const { return _search; }
    QToolButton *filterButton() const { return _filter; } // null without the grant
    QToolButton *pdfButton() const { return _pdf; }       // null without the grant
    QToolButton *excelButton() const { return _excel; }   // null without the grant

    // The picked day, as the date picker gives it.
    void pick(QDate day);
    void openPicker();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search();
    GenerateReportRequest reportRequest() const;

    DrawerViewContext _context;
    DrawerBalanceStateModel _model;
    ChosenUser _chosenUser;
    QDateTime _date;
    QLineEdit *_field;
    QPushButton *_search;
    QToolButton *_filter = nullptr;
    QToolButton *_pdf = nullptr;
    QToolButton *_excel = nullptr;
};
