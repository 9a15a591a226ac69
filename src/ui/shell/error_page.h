#pragma once

#include <QWidget>

// The page of "/error" and of every location without a route.
class ErrorPage : public QWidget {
    Q_OBJECT
public:
    explicit ErrorPage(QWidget *parent = nullptr);
};
