#pragma once

#include <QStringList>
#include <QVariantMap>
#include <QWidget>

class NavigationRail;
struct AppContext;

// The frame of every page a signed-in user works in: the navigation rail on the
// left, the route's page filling the rest, and the listener of the UI channel,
// so loading, messages, errors and the way back to the login page show over
// every home and settings page, and the shortcut sheet on F1 or "?". The rail offers the granted
// pages that exist. The stored user information is read once, when the frame is made; each
// navigation makes a new frame.
class HomePage : public QWidget {
    Q_OBJECT
public:
    // Takes `content` (the route's page, or NoAccess) as its own; reads the
    // stored user from `context`'s vault and listens to its UI channel. The rail
    // entry `current` is selected: a home page's path, "/settings" for the
    // settings button, empty for none.
    HomePage(const AppContext &context, QWidget *content, QString current,
             QWidget *parent = nullptr);

    QWidget *content() const { return _content; }
    NavigationRail *rail() const { return _rail; }
    const QString &current() const { return _current; }

    const QVariantMap &userInformation() const { return _userInformation; }
    // The stored "roleRoutes": route paths and action keys.
    const QStringList &grantedRoutes() const { return _grantedRoutes; }
    // The granted home pages that the program has, in the rail's order.
    const QStringList &permittedHomeRoutes() const { return _permittedHomeRoutes; }

private:
    QVariantMap _userInformation;
    QStringList _grantedRoutes;
    QStringList _permittedHomeRoutes;
    QString _current;
    QWidget *_content;
    NavigationRail *_rail;
};
