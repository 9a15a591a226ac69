#pragma once

#include <QWidget>

// An account page that shows no more than its title yet.
class TitleOnlyPage : public QWidget {
    Q_OBJECT
public:
    explicit TitleOnlyPage(const QString &title, QWidget *parent = nullptr);

    QString title() const { return _title; }

private:
    QString _title;
};
