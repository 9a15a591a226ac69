#pragma once

#include "records/till/till_settings.h"

#include <QPushButton>

#include <QCoroTask>

#include <functional>

class CashDrawer;
class UIBloc;

// Opens the cash drawer without a sale: the server is asked first (the right,
// logged), then the pulse goes to the device. Disabled while it runs; the
// outcome goes to the message or error bar.
class OpenDrawerButton : public QPushButton {
    Q_OBJECT
public:
    // `settings` gives those to open with: the saved ones, or those a form
    // is trying.
    OpenDrawerButton(const QString &labelKey, CashDrawer &drawer, UIBloc &ui,
                     std::function<TillSettings()> settings, QWidget *parent = nullptr);

private:
    QCoro::Task<> open();

    CashDrawer &_drawer;
    UIBloc &_ui;
    std::function<TillSettings()> _settings;
};
