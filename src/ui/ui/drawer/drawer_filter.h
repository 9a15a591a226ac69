#pragma once

#include "records/drawer/drawer_balance_state_model.h"
#include "ui/drawer/drawer_view_context.h"

#include <QWidget>

class QComboBox;
class QPushButton;

// The document filter: a document type and a payment type, both starting
// unchosen whatever filters are in force; "Apply" loads page 1 with them.
class DrawerFilter : public QWidget {
    Q_OBJECT
public:
    DrawerFilter(DrawerBalanceBloc &bloc, const DrawerBalanceStateModel &model,
                 QWidget *parent = nullptr);

    QComboBox *documentType() const { return _documentType; }
    QComboBox *paymentType() const { return _paymentType; }
    QPushButton *applyButton() const { return _apply; }

    // The filter in the side dialog, titled "Document_filter".
    static void open(QWidget *opener, DrawerBalanceBloc &bloc,
                     const DrawerBalanceStateModel &model);

private:
    void apply();

    DrawerBalanceBloc &_bloc;
    DrawerBalanceStateModel _model;
    QComboBox *_documentType;
    QComboBox *_paymentType;
    QPushButton *_apply;
};
