#pragma once

#include "records/statistics/dashboard_user_model.h"

#include <QFrame>
#include <QList>
#include <QPointer>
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

    // The whole summary of the choice; the button shows it cut to its width.
    const QString &summary() const { return _summary; }

    // As wide as the whole summary; narrower only where the window is.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void choiceChanged(const QStringList &chosenIds);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showSummary();
    void fitSummary();

    QList<DashboardUserModel> _users;
    QStringList _chosen;
    QStandardItemModel *_model;
    QPointer<QFrame> _popup;
    QString _summary;
};

} // namespace statistics
