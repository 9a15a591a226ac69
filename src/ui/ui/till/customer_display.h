#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class CashDrawer;
class CustomerDisplayFeed;
class CustomerDisplayWindow;
class QWidget;
struct TillSettings;

// This till's customer display: its window is open while the till's settings
// turn it on, beside the cashier's window `cashier`, and closed when they turn
// it off.
class CustomerDisplay : public QObject {
    Q_OBJECT
public:
    CustomerDisplay(CashDrawer &till, CustomerDisplayFeed &feed, QWidget *cashier);
    ~CustomerDisplay() override;

    // The open window; null while the display is off.
    CustomerDisplayWindow *window() const { return _window.get(); }

private:
    void follow(const TillSettings &settings);

    CustomerDisplayFeed &_feed;
    QPointer<QWidget> _cashier;
    std::unique_ptr<CustomerDisplayWindow> _window;
};
