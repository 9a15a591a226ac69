/*
 * Puts a round avatar in the page header and ties the user menu, the page's way back and the
 * window's close guard to it. A change of the profile state runs build, which chooses between the
 * progress circle and the avatar, redraws and fetches the user again; a change of the current user
 * runs redraw alone. Redraw picks the face by the photo's address, and a photo still to be loaded
 * arrives later through a coroutine. Keys and the mouse's back button meet in wayBack, which
 * follows a rule the page can change after construction.
 */
#include "ui/shared/header/user_pop_up.h"

#include "domain/account/auth_bloc.h"
#include "domain/account/current_user_data.h"
#include "domain/account/user_session_actions.h"
#include "domain/shared/app_context.h"
#include "domain/users/settings_user_bloc.h"
#include "platform/localization/i18n.h"
#include "records/users/users_permissions.h"
#include "server/vault/route_permission.h"
#include "ui/shared/dialogs/custom_dialog_general.h"
#include "ui/shared/dialogs/loading_dialog.h"
#include "ui/shared/dialogs/question_dialog.h"
#include "ui/shared/dialogs/window_close_guard.h"
#include "ui/shared/dialogs/window_shape.h"
#include "ui/shared/feedback/progress_circle.h"
#include "ui/shared/keys/page_shortcuts.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/navigation/way_back.h"
#include "ui/shared/pictures/network_image.h"
#include "ui/shared/pictures/soft_shadow.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/screen/screen_utilities.h"
#include "ui/shared/themes/app_theme.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QShortcut>
#include <QStackedLayout>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>

namespace {
constexpr int progressSize = 75;
constexpr int entryHeight = 48;
constexpr int menuRadius = 25;
constexpr int menuMargin = 8; // between the menu and the window's sides
const QString defaultPicture = QStringLiteral(":/assets/pics/default_user_pop.svg");

// An action's text as it is: a "&" in a name marks no shortcut.
QString actionText(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A menu line: a label that triggers its action when clicked.
class MenuEntry : public QLabel {
public:
    MenuEntry(QAction *action, QWidget *parent)
        : QLabel(parent)
        , _action(action) {
        setTextFormat(Qt::PlainText);
        setWordWrap(true); // a long name and company on a narrow window
        setMinimumHeight(entryHeight);
        setContentsMargins(16, 4, 16, 4);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Only a release inside the label counts, so a press can be called off by dragging away from
    // it.
    void mouseReleaseEvent(QMouseEvent *event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
            _action->trigger();
    }

private:
    QAction *_action;
};

// The round face of the avatar: a picture with the initials over it.
class AvatarButton : public QToolButton {
public:
    explicit AvatarButton(QWidget *parent)
        : QToolButton(parent) {
        setFixedSize(UserPopUp::avatarSize, UserPopUp::avatarSize);
        setCursor(Qt::PointingHandCursor);
        addSoftShadow(this);
    }

    // Initials win over the picture when painting, so the picture shows only if they are empty.
    void setFace(QPixmap picture, QString initials) {
        _picture = std::move(picture);
        _initials = std::move(initials);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath circle;
        circle.addEllipse(QRectF(rect()));
        // Cuts everything painted after it to the circle, including the square fills below.
        painter.setClipPath(circle);
        // Initials stand on a plain disc of their own, never over a picture.
        if (!_initials.isEmpty()) {
            painter.fillRect(rect(), AppTheme::primary);
        } else {
            painter.fillRect(rect(), palette().color(QPalette::Window));
        }
        if (!_picture.isNull() && _initials.isEmpty()) {
            // Cover: fill the circle, cutting what sticks out.
            const QSize scaled = _picture.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
            // The offset centres the picture and may be negative: 100 x 200 scales to 67 x 134 and
            // starts at y = -33, so its middle part shows.
            const QRect target(
                QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
            painter.drawPixmap(target, _picture);
        }
        if (!_initials.isEmpty()) {
            QFont font = painter.font();
            font.setPointSize(25);
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(AppTheme::onPrimary);
            painter.drawText(rect(), Qt::AlignCenter, _initials);
        }
    }

private:
    QPixmap _picture;
    QString _initials;
};
} // namespace

QString UserPopUp::initials(const CurrentUserModel &user) {
    if (!usesDefaultPicture(user))
        return {};
    // Splitting keeps empty parts, so a leading or doubled space makes one of the first two words
    // empty and gives no initials. "one two three" gives "OT".
    const QStringList words = user.user.name.split(u' ');
    if (words.size() < 2 || words.at(0).isEmpty() || words.at(1).isEmpty())
        return {};
    return (words.at(0).left(1) + words.at(1).left(1)).toUpper();
}

bool UserPopUp::usesDefaultPicture(const CurrentUserModel &user) {
    return !user.user.photo || user.user.photo->isEmpty();
}

// The context and the profile bloc are kept by reference and must outlive this widget. The menu's
// entries have to exist before the first build, because redraw reaches them by position.
UserPopUp::UserPopUp(const AppContext &context, QWidget *parent)
    : QWidget(parent)
    , _context(context)
    , _profile(context.profile())
    , _stack(new QStackedLayout(this))
    , _avatar(new AvatarButton(this))
    , _progress(new ProgressCircle(this))
    , _menu(new QMenu(this)) {
    _stack->setContentsMargins(5, 5, 5, 5);
    _progress->setFixedSize(progressSize, progressSize);
    // The 75 of the progress circle plus a margin of 5 on each side makes 85, fixed, so swapping
    // the circle and the smaller avatar moves nothing else in the header.
    setFixedSize(progressSize + 10, progressSize + 10);
    _stack->addWidget(_avatar);
    _stack->addWidget(_progress);

    _menu->setObjectName(QStringLiteral("userMenu"));
    _menu->setWindowFlag(Qt::FramelessWindowHint);
    _menu->setWindowFlag(Qt::NoDropShadowWindowHint);
    WindowShape::follow(_menu, menuRadius);
    _menu->setStyleSheet(QStringLiteral("#userMenu { background: palette(window);"
                                        " border-radius: %1px; padding: 12px 0px; }")
                             .arg(menuRadius));

    // Redraw relies on the order of these calls: position 0 is the user's line, whose text it
    // fills in, and position 1 is the settings entry, which it shows or hides.
    QAction *userLine = addEntry(QString(), QString());
    // MenuEntry triggers the action itself, past the menu's own click handling, so the handlers
    // here have to close the menu.
    connect(userLine, &QAction::triggered, _menu, &QMenu::close);
    QAction *settings = addEntry(i18n("User config"), QString());
    connect(settings, &QAction::triggered, this, [this] {
        _menu->close();
        Router::go(this, RoutePaths::user);
    });
    QAction *logout = addEntry(
        i18n("logout"), QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::active().error)));
    connect(logout, &QAction::triggered, this, [this] {
        _menu->close();
        _context.auth.add(LogoutEvent{});
    });

    _avatar->setObjectName(QStringLiteral("userMenuButton"));
    _avatar->setAccessibleName(i18n("user_menu"));
    connect(_avatar, &QToolButton::clicked, this, &UserPopUp::openMenu);
    connect(&_context.auth.userData(), &CurrentUserData::changed, this, &UserPopUp::redraw);
    _profile.listen(this, [this](const auto &state) {
        Q_UNUSED(state)
        build();
    });
    keys::PageShortcuts::bind(this, keys::ShortcutId::LeavePage, [this] { wayBack(); });
    // The mouse's back button reaches whatever widget is under it: the
    // header hears it for the whole window.
    qApp->installEventFilter(this);
    build();
}

// The filter sits on the application and sees the events of all its windows. The type test must
// come before the cast to QMouseEvent, and isWidgetType before the cast to QWidget, since window
// objects receive mouse events too. Comparing windows keeps a header from answering for another
// window. Returning true ends the event, so one release is not answered again by a parent widget.
bool UserPopUp::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease && _wayBack != WayBackRule::thePagesOwn &&
        static_cast<QMouseEvent *>(event)->button() == Qt::BackButton && watched->isWidgetType() &&
        isVisible() && static_cast<QWidget *>(watched)->window() == window()) {
        wayBack();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void UserPopUp::wayBack() {
    if (_backQuestion)
        return;
    // A dialog over the page that is not modal leaves the window its keys: the
    // way back then closes that dialog, as Esc in it would (a loading one stays).
    DialogFrame *over = nullptr;
    // Searches the whole window; of several visible dialogs the last one found is taken, so one
    // press closes at most one.
    for (DialogFrame *dialog : window()->findChildren<DialogFrame *>()) {
        if (dialog->isVisible())
            over = dialog;
    }
    if (over) {
        if (!qobject_cast<LoadingDialog *>(over))
            over->reject();
        // This return also holds for a loading dialog: the page under it cannot be left this way
        // while it shows.
        return;
    }
    if (_wayBack == WayBackRule::oneLevelUp)
        WayBack::up(this);
    else
        askBeforeGoingBack();
}

void UserPopUp::askBeforeGoingBack() {
    // This method is public and can be reached without wayBack's test. The QPointer turns null by
    // itself once the dialog is deleted, which lets the question be asked again.
    if (_backQuestion)
        return;
    _backQuestion = QuestionDialog::ask(
        this, {.titleKey = QStringLiteral("Sign out"), .textKey = QStringLiteral("Quit")},
        [this] { WayBack::go(this); });
}

void UserPopUp::leaveTheWayBackToThePage() {
    // The rule silences the mouse's back button in eventFilter. The keys are shortcut objects of
    // their own, so they are found by name among the direct children and deleted.
    _wayBack = WayBackRule::thePagesOwn;
    const QString name = keys::ShortcutTable::of(keys::ShortcutId::LeavePage).name;
    qDeleteAll(findChildren<QShortcut *>(name, Qt::FindDirectChildrenOnly));
}

void UserPopUp::goOneLevelUp() {
    // This must come first: it removes the keys that ask and sets the rule to thePagesOwn, which
    // the next line replaces. In the other order the mouse's back button would stay silent.
    leaveTheWayBackToThePage();
    _wayBack = WayBackRule::oneLevelUp;
    keys::PageShortcuts::bind(this, keys::ShortcutId::UpOneLevel, [this] { wayBack(); });
}

// The menu owns the action and the action owns the label. The text is stored in both, so a later
// change has to set both, as redraw does for the user's line.
QAction *UserPopUp::addEntry(const QString &text, const QString &style) {
    auto *action = new QWidgetAction(_menu);
    auto *entry = new MenuEntry(action, nullptr); // the action owns it
    entry->setText(text);
    // The menu shows the entry; a screen reader reads the action's text.
    action->setText(actionText(text));
    if (!style.isEmpty())
        entry->setStyleSheet(style);
    action->setDefaultWidget(entry);
    _menu->addAction(action);
    _entries.append(action);
    return action;
}

bool UserPopUp::showsProgress() const {
    return _stack->currentWidget() == _progress;
}

void UserPopUp::build() {
    // Done before the upload test, because the early return below would otherwise skip it during
    // an upload.
    installCloseGuard();
    if (_profile.state()->status == SettingsUserStates::Status::uploadingPhoto) {
        _stack->setCurrentWidget(_progress);
        return;
    }
    _stack->setCurrentWidget(_avatar);
    redraw();
    // A change of the current user is connected to redraw and not to build, so a user that arrives
    // does not start another fetch.
    UserSessionActions::fetchCurrentUser(_context);
}

// Any doubt hides the entry: an unset hasPage callback, a page it does not know, or a permission
// check that throws.
bool UserPopUp::offersUserSettings() const {
    // Only to a role that may open them.
    if (!_context.hasPage || !_context.hasPage(RoutePaths::user))
        return false;
    try {
        return RoutePermission(_context.vault).checkActionPermission(RoutePaths::user);
    } catch (...) {
        return false; // an unreadable vault grants nothing
    }
}

void UserPopUp::redraw() {
    // The fetched user brings the role's grants anew.
    _entries.at(1)->setVisible(offersUserSettings());
    const CurrentUserModel &user = _context.auth.userData().get();
    const QString nameAndCompany = user.user.name + QStringLiteral(" - ") + user.user.company.name;
    _avatar->setToolTip(nameAndCompany);
    const QString userLine = nameAndCompany + u'\n' + user.user.workstation;
    // The casts hold because addEntry builds its entries as a QWidgetAction around a MenuEntry,
    // which is a QLabel.
    static_cast<QLabel *>(static_cast<QWidgetAction *>(_entries.at(0))->defaultWidget())
        ->setText(userLine);
    _entries.at(0)->setText(actionText(userLine));
    _avatar->setAccessibleDescription(nameAndCompany);

    _initials = initials(user);
    auto *face = static_cast<AvatarButton *>(_avatar);
    // There are three cases. Without a photo the address is cleared, which also makes a load still
    // under way drop its result. With the address already held, no new load starts. With a new
    // address, the old photo is dropped first, so it cannot show for the new one.
    if (usesDefaultPicture(user)) {
        _photoAddress.clear();
        face->setFace(SvgPictures::picture(defaultPicture, avatarSize), _initials);
    } else if (*user.user.photo == _photoAddress) {
        // While the load is still running, or if it gave no image, this shows the built-in
        // picture.
        face->setFace(photoPicture(), _initials);
    } else {
        // The photo shows once it has arrived.
        _photoAddress = *user.user.photo;
        _photo = QImage();
        face->setFace(QPixmap(), _initials);
        loadPhoto(_photoAddress);
    }
}

QPixmap UserPopUp::photoPicture() const {
    // A photo that cannot be had shows the built-in picture instead of nothing.
    return _photo.isNull() ? SvgPictures::picture(defaultPicture, avatarSize)
                           : QPixmap::fromImage(_photo);
}

// The address is taken by value, as the coroutine needs it after the wait, when _photoAddress may
// hold another one.
QCoro::Task<> UserPopUp::loadPhoto(QString address) {
    const QPointer<UserPopUp> self(this);
    QImage image = co_await NetworkImage::load(address, this);
    // The widget may have been deleted during the wait, so self is tested before any member is
    // read. If photo A is still loading when the user changes to photo B, the addresses differ and
    // the late A is dropped.
    if (!self || address != _photoAddress)
        co_return;
    _photo = std::move(image);
    static_cast<AvatarButton *>(_avatar)->setFace(photoPicture(), _initials);
}

// The constructor's build runs while the widget is still hidden and returns here at once;
// showEvent then does the work. Later builds and shows repeat these calls for the same header.
void UserPopUp::installCloseGuard() {
    // Only a header on screen knows its window and the window's width class.
    if (!isVisible())
        return;
    QWidget *window = this->window();
    WindowCloseGuard *guard = WindowCloseGuard::of(window, _context);
    guard->addHeader(this);
    if (ScreenUtilities::isDesktop(this))
        guard->askBeforeClosing();
}

void UserPopUp::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    installCloseGuard();
}

void UserPopUp::openMenu() {
    // Under the avatar, its right edge on the avatar's, and never past the
    // window's sides: the avatar sits at the window's right edge.
    const QWidget *window = this->window();
    const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
    // The limit is set before the size is worked out, so that long lines wrap: a window 400 wide
    // leaves the menu 400 - 2 * 8 = 384.
    _menu->setMaximumWidth(qMax(0, area.width() - 2 * menuMargin));
    _menu->adjustSize();
    const int width = _menu->sizeHint().width();
    QPoint at = _avatar->mapToGlobal(QPoint(_avatar->width() - width, _avatar->height()));
    const int left = area.left() + menuMargin;
    // QRect::right() is one less than the true edge, hence the + 1. In a window from 0 to 800 a
    // menu 300 wide may start at 800 - 8 - 300 = 492 at most, so an avatar ending at 795 asks for
    // 495 and gets 492. The qMax keeps the upper bound from falling below the lower, which
    // std::clamp requires.
    at.setX(std::clamp(at.x(), left, qMax(left, area.right() + 1 - menuMargin - width)));
    _menu->popup(at);
    // Shown, the menu knows its real width: keep it inside the window.
    const QRect shown = _menu->geometry();
    const int x =
        std::clamp(shown.x(), left, qMax(left, area.right() + 1 - menuMargin - shown.width()));
    if (x != shown.x())
        _menu->move(x, shown.y());
}
