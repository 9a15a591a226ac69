#pragma once

#include "records/account/current_user_model.h"

#include <QObject>

// The in-memory current user ("userData"): empty at start, replaced by each
// fetch of a page header's user menu and by the document handlers after each
// printed document. The one instance belongs to the run's AuthBloc
// (AppContext::auth.userData()), whose holders are handed it.
class CurrentUserData : public QObject {
    Q_OBJECT
public:
    explicit CurrentUserData(QObject *parent = nullptr);

    const CurrentUserModel &get() const { return _user; }
    void set(CurrentUserModel user);

Q_SIGNALS:
    void changed();

private:
    CurrentUserModel _user;
};
