#pragma once

#include <QScrollArea>

// What a page route shows in place of its page when the role does not grant it.
class NoAccess : public QScrollArea {
    Q_OBJECT
public:
    explicit NoAccess(QWidget *parent = nullptr);
};
