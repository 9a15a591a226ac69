#pragma once

#include "records/users/users_permissions.h"

#include <QWidget>

class DatabaseService;
class SettingsUserBloc;
class UIBloc;
class UserDataForm;
class UserPicture;

// "/settings/user": the signed-in user's own profile, in a scrolling column
// at most 500 logical pixels wide: the caption "ProfilePicture", the picture
// (UserPicture) and the user's data (UserDataForm), read once from the stored
// user when the page opens. "Save" sends the profile; after a save the form
// keeps what the user typed.
class UsersPage : public QWidget {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::user;
    static constexpr int maxWidth = 500;

    // `userName` names the user whose picture is sent (the in-memory current user).
    UsersPage(const DatabaseService &vault, const QString &userName, SettingsUserBloc &bloc,
              UIBloc &ui, QWidget *parent = nullptr);

    UserPicture *picture() const { return _picture; }
    UserDataForm *form() const { return _form; }

private:
    UserPicture *_picture;
    UserDataForm *_form;
};
