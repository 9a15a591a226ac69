#pragma once

#include <QPointer>
#include <QWidget>

class ConnectionMonitor;
class QLabel;

// The page header's sign of the server connection: nothing while the server
// answers; an amber "Reconnecting" or a red "Server unreachable" with the time
// of the next try otherwise. Compact, it shows the icon alone; the tooltip and
// the accessible name always carry the whole sentence.
class ConnectionIndicator : public QWidget {
    Q_OBJECT
public:
    // Shows `connection` (none: never shown).
    explicit ConnectionIndicator(ConnectionMonitor *connection, QWidget *parent = nullptr);

    void setCompact(bool compact);
    bool isCompact() const { return _compact; }
    QLabel *text() const { return _text; }
    // The sentence the tooltip reads; empty while connected.
    QString sentence() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    QPointer<ConnectionMonitor> _connection;
    QLabel *_icon;
    QLabel *_text;
    bool _compact = false;
};
