#pragma once

#include "contract/drawer/drawer_balance_request.h"
#include "records/drawer/drawer_balance_state_model.h"
#include "ui/drawer/drawer_view_context.h"

#include <QWidget>

class CustomDataTable;
class NumberPagination;

// The day's documents, five a page, with their payments one per line, sorted by
// the type and payment-type columns (one sort, shown on both), and the page bar.
// Shows nothing on a day without documents.
class DrawerDocuments : public QWidget {
    Q_OBJECT
public:
    DrawerDocuments(DrawerBalanceBloc &bloc, const DrawerBalanceStateModel &model,
                    ChosenUser chosenUser, QWidget *parent = nullptr);

    CustomDataTable *table() const { return _table; }
    NumberPagination *pagination() const { return _pagination; }

    // The amount a payment line shows: what was paid, or the document's total when
    // more was paid than due (the change given back).
    static double shownAmount(const PaymentModel &payment);

    // The request of a sort control: `column` is "type" or "paymentType",
    // `direction` "desc", "asc" or empty.
    DrawerBalanceRequest sortRequest(const QString &column, const QString &direction) const;
    // The request of a page control.
    DrawerBalanceRequest pageRequest(int page) const;

private:
    DrawerBalanceBloc &_bloc;
    DrawerBalanceStateModel _model;
    ChosenUser _chosenUser;
    CustomDataTable *_table = nullptr;
    NumberPagination *_pagination = nullptr;
};
