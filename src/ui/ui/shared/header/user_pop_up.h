#pragma once

#include "records/account/current_user_model.h"

#include <QCoroTask>
#include <QDialog>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

class ProgressCircle;
class SettingsUserBloc;
struct AppContext;
class QAction;
class QMenu;
class QStackedLayout;
class QToolButton;

// The user's avatar at the right of a page header, which opens the user menu:
// the user's line (name, company, workstation), the user's own settings (for a
// role granted their page) and sign-out. It fetches the current user when it is made and again
// whenever the user's profile state changes, and redraws from the in-memory current user. While a
// new profile photo uploads it shows a progress circle instead. The way back
// from its page (Esc, Alt+Left, the Back key, the mouse's back button) asks
// first whether to leave a list or settings page, and goes one level up from a
// page below a list.
class UserPopUp : public QWidget {
    Q_OBJECT
public:
    static constexpr int avatarSize = 67;

    explicit UserPopUp(const AppContext &context, QWidget *parent = nullptr);

    // The upper-case first letters of the first two words of the user's name;
    // empty for a user with a photo or a name of fewer than two words.
    static QString initials(const CurrentUserModel &user);
    // Whether the avatar shows the built-in picture (no photo) rather than the
    // user's photo.
    static bool usesDefaultPicture(const CurrentUserModel &user);

    QToolButton *avatar() const { return _avatar; }
    ProgressCircle *progress() const { return _progress; }
    QMenu *menu() const { return _menu; }
    // itemOne (the user's line), itemTwo (user settings), itemThree (sign out).
    const QList<QAction *> &entries() const { return _entries; }
    QString shownInitials() const { return _initials; }
    bool showsProgress() const;

    void openMenu();

    // The question before the way back: titled "Sign out", "Quit" as its text,
    // "No" then "Yes". "Yes" goes back (WayBack) and nothing else; "No" or
    // closing the question stays. Asked once at a time.
    void askBeforeGoingBack();
    // The question while it is open, else null.
    QDialog *backQuestion() const { return _backQuestion; }
    // For a page with a way back of its own, which asks nothing: the header
    // gives its keys up.
    void leaveTheWayBackToThePage();
    // For a page below a list (a stored document, an editor): the way back
    // asks nothing and goes one level up (WayBack::up).
    void goOneLevelUp();
    // The way back as its keys and the mouse's back button take it: a dialog
    // over the page closes first; then the question, or the level up.
    void wayBack();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What every change of the profile state does.
    void build();
    void redraw();
    bool offersUserSettings() const;
    void installCloseGuard();
    QCoro::Task<> loadPhoto(QString address);
    QPixmap photoPicture() const;
    QAction *addEntry(const QString &text, const QString &style);

    const AppContext &_context;
    SettingsUserBloc &_profile;
    QStackedLayout *_stack;
    QToolButton *_avatar;
    ProgressCircle *_progress;
    QMenu *_menu;
    QList<QAction *> _entries;
    QString _initials;
    QString _photoAddress;
    QImage _photo;
    QPointer<QDialog> _backQuestion;
    enum class WayBackRule { askFirst, oneLevelUp, thePagesOwn };
    WayBackRule _wayBack = WayBackRule::askFirst;
};
