#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class ConnectionMonitor;
class QAbstractButton;

// Keeps a button whose press needs the server (a save, a payment) disabled
// while the server is away, its tooltip saying why, instead of letting each
// press fail on its own. When the server answers again, the button is what
// its owner wants now (`wanted`, e.g. whether the editor can save); without
// that, what the owner last asked for.
class ServerNeeded : public QObject {
    Q_OBJECT
public:
    // Lives as long as `button`; nothing with no `connection`.
    static void guard(QAbstractButton *button, ConnectionMonitor *connection,
                      std::function<bool()> wanted = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ServerNeeded(QAbstractButton *button, ConnectionMonitor *connection,
                 std::function<bool()> wanted);
    void follow();
    void force(bool enabled);

    QAbstractButton *_button;
    QPointer<ConnectionMonitor> _connection;
    std::function<bool()> _ownerWants;
    bool _wanted = true;   // what the owner last asked for
    bool _holding = false; // disabled by this guard
    bool _forcing = false; // a change of this guard's own, not the owner's
    QString _ownTip;
};
