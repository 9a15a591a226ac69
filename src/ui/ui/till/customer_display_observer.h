#pragma once

#include <QObject>
#include <QPointer>

class CustomerDisplayFeed;
class OrderEditor;
class QWidget;

// Hands the customer display what the cashier's screen shows: an editor's
// lines and total while the editor's view lives (a child of that view, it
// empties the display when the view goes), and a payment dialog's amount paid
// and change while the dialog is open.
class CustomerDisplayObserver : public QObject {
    Q_OBJECT
public:
    // Follows `editor`, shown by `view`.
    CustomerDisplayObserver(QWidget *view, OrderEditor &editor, CustomerDisplayFeed &feed);
    ~CustomerDisplayObserver() override;

    // Follows the payment dialog `dialog` (its form); nothing when it is none.
    static void followPayment(QWidget *dialog, CustomerDisplayFeed &feed);

private:
    void show();

    OrderEditor &_editor;
    QPointer<CustomerDisplayFeed> _feed;
};
