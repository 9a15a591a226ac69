/*
 * Disables a button while the server connection is away and gives its enabled state back
 * afterwards. Each guard is a child of its button, so Qt deletes them together. follow() runs on
 * status changes and eventFilter() notes changes of the enabled state made elsewhere; the two
 * share _wanted and _holding.
 */
#include "ui/shared/connection/server_needed.h"

#include "platform/connection/connection_monitor.h"
#include "platform/localization/i18n.h"

#include <QAbstractButton>
#include <QEvent>

void ServerNeeded::guard(QAbstractButton *button, ConnectionMonitor *connection,
                         std::function<bool()> wanted) {
    if (button && connection)
        new ServerNeeded(button, connection, std::move(wanted));
}

ServerNeeded::ServerNeeded(QAbstractButton *button, ConnectionMonitor *connection,
                           std::function<bool()> wanted)
    : QObject(button)
    , _button(button)
    , _connection(connection)
    , _ownerWants(std::move(wanted))
    , _wanted(!button->testAttribute(Qt::WA_Disabled)) {
    button->installEventFilter(this);
    connect(connection, &ConnectionMonitor::statusChanged, this, &ServerNeeded::follow);
    follow();
}

void ServerNeeded::follow() {
    const bool away = _connection && !_connection->isConnected();
    // _holding lets only a real change through: a second away status would otherwise save the
    // guard's own tooltip as the button's.
    if (away && !_holding) {
        _holding = true;
        _ownTip = _button->toolTip();
        _button->setToolTip(i18n("server_needed"));
        force(false);
    } else if (!away && _holding) {
        _holding = false;
        _button->setToolTip(_ownTip);
        force(_ownerWants ? _ownerWants() : _wanted);
    }
}

void ServerNeeded::force(bool enabled) {
    // setEnabled() sends EnabledChange before it returns, so the flag keeps the filter from
    // recording this change as the owner's wish.
    _forcing = true;
    _button->setEnabled(enabled);
    _forcing = false;
}

bool ServerNeeded::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _button && event->type() == QEvent::EnabledChange && !_forcing) {
        // The owner's own change (a parent's leaves the attribute alone).
        _wanted = !_button->testAttribute(Qt::WA_Disabled);
        // An owner enabling the button while the server is away is remembered, then undone at
        // once.
        if (_holding && _wanted)
            force(false);
    }
    return QObject::eventFilter(watched, event);
}
