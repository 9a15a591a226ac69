#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QPropertyAnimation;
class QToolButton;

// A message at the top of the window across its full width: the red error bar
// and the amber message bar of the UI channel. The bars push the window's
// content down, never cover it. It slides in over 250 ms and
// slides out over 200 ms. An error, or a message about data or money, stays
// until the user dismisses it (its close button, or dragging it away in any
// direction); a confirmation leaves by itself after 3 seconds. Bars shown
// together stack downwards and close up when one leaves. The texts are shown as
// plain text, and each new text is announced to screen readers.
class NotificationBar : public QWidget {
    Q_OBJECT
public:
    enum class Kind { error, message };

    static constexpr int displayMs = 3000;
    static constexpr int slideInMs = 250;
    static constexpr int slideOutMs = 200;

    // Shows a bar over `context`'s window; it deletes itself once it has left.
    static NotificationBar *display(QWidget *context, Kind kind, const QString &title,
                                    const QString &text);
    // Shows a bar over `surface`'s own window, even when that is a dialog: for a
    // view whose dialog covers the window beneath.
    static NotificationBar *displayOver(QWidget *surface, Kind kind, const QString &title,
                                        const QString &text);
    // An error of the burst `burst` over `context`'s window: the bar already
    // showing that burst (or, failing that, the same title and text) takes the
    // text, else a new bar shows it.
    // `action`: what failed, when the whole burst was one action's.
    static NotificationBar *report(QWidget *context, quint64 burst, const QString &title,
                                   const QString &text, const QString &action = {});
    // The error bars over `context`'s window that tell of a failure of
    // `action` go: it is being tried again.
    static void withdraw(QWidget *context, const QString &action);

    Kind kind() const { return _kind; }
    QString title() const;
    QString text() const;
    // Replaces the text; a different text is announced again.
    void setText(const QString &text);
    // The bar waits for the user instead of leaving by itself.
    void stayUntilDismissed();
    bool isLasting() const { return _lasting; }
    quint64 burst() const { return _burst; }
    QString action() const { return _action; }
    // Runs from the moment a bar that does not last has slid in; at its end the
    // bar leaves.
    QTimer *lifetime() { return &_lifetime; }
    bool isLeaving() const { return _leaving; }
    QToolButton *closeButton() const { return _close; }

    // Slides the bar out and deletes it.
    void dismiss();

    // The bars currently over `window`, oldest first.
    static QList<NotificationBar *> barsOf(QWidget *window);

Q_SIGNALS:
    // The bar's title and text were told to screen readers, as an alert.
    void announced(const QString &title, const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    NotificationBar(QWidget *window, Kind kind, const QString &title, const QString &text);
    void fitWidth();
    // Moves the bars of the window that stay to their places, one below the
    // other, and gives them their room.
    static void restack(QWidget *window);
    static void makeRoom(QWidget *window, int height);
    void announce();

    Kind _kind;
    QLabel *_title;
    QLabel *_text;
    QString _plain; // the text as given, which the label shows with places to break
    QToolButton *_close;
    QTimer _lifetime;
    QPropertyAnimation *_slide;
    QPoint _pressAt;
    QPoint _startPos;
    int _restingY = 0;
    quint64 _burst = 0;
    QString _action;
    bool _lasting = false;
    bool _dragging = false;
    bool _leaving = false;
};
