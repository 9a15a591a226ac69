#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <memory>
#include <vector>

class QEvent;
class QKeyEvent;
class QTimer;
class QWidget;

namespace order_editor {

// Tells a keyboard-wedge scanner from a person at the keyboard of an editor
// page. A scanner types its code as a burst of keys far faster than anyone
// types, then Enter; that burst is taken as a product code whatever control
// has the focus, and none of its keys reaches the control. Everything else
// (a person typing, a held key's auto-repeat, a burst too short or without its
// Enter) reaches the focused control unchanged and in order.
//
// The decision comes from the key events' own timestamps, not from when they
// are handled: a busy program may handle a burst late, all at once. A key that
// could start a code is held back until the next key shows whether it is part
// of a burst, or until `hold` has passed without one; then the held keys go
// to the control that had the focus, as they were.
//
// Watches the keys of its scope's window while the scope is shown, and of the
// editor's search pop-ups over that window (whose content takesScansIn names).
// Key events without a timestamp (made by the program itself) pass untouched.
class ScannerInput : public QObject {
    Q_OBJECT
public:
    struct Thresholds {
        // The longest gap between two keys of one code, Enter included.
        // Scanners send a key every 1–15 ms (a few can be slowed to 20 ms for
        // slow computers); a person, even a fast typist at 15 keys a second,
        // leaves 60 ms and more between most keys, and only now and then two
        // keys closer than 30 ms when rolling them with both hands.
        std::chrono::milliseconds keyGap{30};
        // The fewest characters of a code: a person may roll two or three keys
        // that fast, never four of them and Enter. The shortest product codes
        // (EAN-8, the shop's own "BC-001") are longer.
        int minimumLength = 4;
        // How long held keys wait for the next key before they go to their
        // control: longer than `keyGap` with room for a program that is slow
        // to handle its events, short enough that a typist does not see it.
        std::chrono::milliseconds hold{100};
    };

    // Watches while `scope` is shown; owned by `scope`.
    explicit ScannerInput(QWidget *scope);
    ScannerInput(QWidget *scope, Thresholds thresholds);
    ~ScannerInput() override;

    // Enter, Return from the keypad, and Tab (a suffix most scanners offer).
    static bool endsCode(const QKeyEvent &key);
    // Scans typed into `content`, the body of a dialog over the scope's window
    // (a search pop-up of the editor), are taken as in the window itself.
    static void takesScansIn(QWidget *content);

Q_SIGNALS:
    // A code was scanned: its characters as the scanner typed them.
    void scanned(const QString &code);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool watches(QObject *watched) const;
    bool onKey(QObject *watched, QKeyEvent *key);
    bool onRelease(QKeyEvent *key);
    // Whether `key` comes soon enough after the held keys to be of their code.
    bool continues(const QKeyEvent &key) const;
    // Whether `key` would be held back, and whether it would end a scan.
    bool holds(const QKeyEvent &key) const;
    bool endsScan(const QKeyEvent &key) const;
    void hold(QObject *watched, const QKeyEvent &key);
    void take(const QKeyEvent &end);
    // The held keys go to their control, in order.
    void release();
    void setWatching(bool watching);

    QWidget *_scope;
    Thresholds _thresholds;
    QTimer *_timer;
    QPointer<QWidget> _target;
    std::vector<std::unique_ptr<QKeyEvent>> _held;
    // The timestamp of the last key held.
    quint64 _last = 0;
    // Keys taken as a code whose release is still to come: it is dropped too.
    QList<int> _unreleased;
    bool _watching = false;
    bool _releasing = false;
};

} // namespace order_editor
