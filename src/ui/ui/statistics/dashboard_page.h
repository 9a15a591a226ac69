#pragma once

#include <QWidget>

class QPushButton;

// The welcome page of "/": the logo, a greeting and the way into the home area.
class DashboardPage : public QWidget {
    Q_OBJECT
public:
    explicit DashboardPage(QWidget *parent = nullptr);

    QPushButton *continueButton() const { return _continue; }

private:
    QPushButton *_continue;
};
