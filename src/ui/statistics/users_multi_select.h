#pragma once

#include "records/statistics/dashboard_user_model.h"

#include <QList>
#include <QPushButton>
#include <QStringList>

class QListView;
class QStandardItemModel;

namespace statistics {

// The administrator's choice of company users: a drop-down list with a check
// box per user, in the order given. The choice is kept by user id, so two
// users of one name are two entries (each then shown with its user name).
class UsersMultiSelect : public QPushButton {
    Q_OBJECT
public:
    UsersMultiSelect(QList<DashboardUserModel> users, QStringList chosenIds,
                     QWidget *parent = nullptr);

    const QList<DashboardUserModel> &users() const { return _users; }
    // The chosen users' ids, in the order of the users.
    const QStringList &chosenIds() const { return _chosen; }
    // The text the list shows for `user`.
    QString entryText(const DashboardUserModel &user) const;

    // Ticks or clears the user with this id, as a click in the list does.
    void setChosen(const QString &userId, bool chosen);

    // Opens the list under the button; it closes on a click outside.
    void openList();
    // The open list, or null.
    QListView *list() const;

Q_SIGNALS:
    void choiceChanged(const QStringList &chosenIds);

private:
    void showSummary();

    QList<DashboardUserModel> _users;
    QStringList _chosen;
    QStandardItemModel *_model;
};

} // namespace statistics
