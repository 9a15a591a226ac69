#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QPropertyAnimation;

// A message at the top of the window across its full width: the red error bar
// and the amber message bar of the UI channel. It slides in over 250 ms, stays 3
// seconds and slides out over 200 ms; dragging it away in any direction
// dismisses it at once. Bars shown together stack downwards. The texts are shown
// as plain text.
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

    Kind kind() const { return _kind; }
    QString title() const;
    QString text() const;
    // Runs from the moment the bar has slid in; at its end the bar leaves.
    QTimer *lifetime() { return &_lifetime; }
    bool isLeaving() const { return _leaving; }

    // Slides the bar out and deletes it.
    void dismiss();

    // The bars currently over `window`, oldest first.
    static QList<NotificationBar *> barsOf(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    NotificationBar(QWidget *window, Kind kind, const QString &title, const QString &text);
    void fitWidth();
    int restingY() const;

    Kind _kind;
    QLabel *_title;
    QLabel *_text;
    QTimer _lifetime;
    QPropertyAnimation *_slide;
    QPoint _pressAt;
    QPoint _startPos;
    bool _dragging = false;
    bool _leaving = false;
};
