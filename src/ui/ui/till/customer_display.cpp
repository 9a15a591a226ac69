/*
 * Keeps the customer's window in step with the till's settings. The constructor and the settings
 * signal both lead to follow(), which opens, keeps or closes it.
 */
#include "ui/till/customer_display.h"

#include "domain/till/cash_drawer.h"
#include "ui/till/customer_display_window.h"

CustomerDisplay::CustomerDisplay(CashDrawer &till, CustomerDisplayFeed &feed, QWidget *cashier)
    : QObject(cashier)
    , _feed(feed)
    , _cashier(cashier) {
    connect(&till, &CashDrawer::settingsChanged, this, &CustomerDisplay::follow);
    follow(till.settings());
}

CustomerDisplay::~CustomerDisplay() = default;

void CustomerDisplay::follow(const TillSettings &settings) {
    if (!settings.customerDisplay) {
        _window.reset();
        return;
    }
    // Other settings may have changed; the open window stays as it is.
    if (_window)
        return;
    _window = std::make_unique<CustomerDisplayWindow>(_feed);
    _window->showBeside(_cashier);
}
