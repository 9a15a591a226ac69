#pragma once

#include "records/till/customer_display_model.h"

#include <QWidget>

class CustomDataTable;
class CustomerDisplayFeed;
class QLabel;

// The window the customer looks at: the lines being sold, the figures that
// make up the total, the total and,
// while the customer pays, the amount paid and the change, in the program's
// language, as the feed gives them. Nothing else ever shows in it; it never
// takes the focus from the cashier's window.
class CustomerDisplayWindow : public QWidget {
    Q_OBJECT
public:
    explicit CustomerDisplayWindow(CustomerDisplayFeed &feed, QWidget *parent = nullptr);

    // Shows the window frameless over the whole of a screen other than the one
    // `cashier` is on when the computer has one, else as a window of its own.
    void showBeside(const QWidget *cashier);

    CustomDataTable *lines() const { return _lines; }
    QLabel *total() const { return _total; }
    QLabel *paid() const { return _paid; }
    QLabel *change() const { return _change; }
    // The figures above the total, caption and value, as shown.
    QList<std::pair<QString, QString>> amounts() const;

private:
    void show(const CustomerDisplayModel &model);
    void retranslate();

    CustomDataTable *_lines;
    QWidget *_amounts;
    QLabel *_totalCaption;
    QLabel *_total;
    QLabel *_paidCaption;
    QLabel *_paid;
    QLabel *_changeCaption;
    QLabel *_change;
    CustomerDisplayModel _shown;
};
