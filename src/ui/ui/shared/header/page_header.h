#pragma once

#include <QWidget>

class ConnectionIndicator;
class QLabel;
class QSpacerItem;
class QToolButton;
class UserPopUp;
struct AppContext;
namespace page_header {
class Clock;
}

// The head of the list and settings pages: the page's icon and translated
// title on the left; the connection's sign while the server is away, the clock
// and the user's avatar (which opens the user menu) on the right; a line in the
// primary colour under it. On a narrow window the title takes a smaller size
// (and is cut only as a last resort), and the clock gives way to it: the time
// alone, or no clock at all where even that would crowd the title; the
// connection's sign then shows its icon alone, before the clock goes.
class PageHeader : public QWidget {
    Q_OBJECT
public:
    // `iconPath` is an SVG drawn in the primary colour; `title` a translation key.
    // The user menu works with `context`.
    PageHeader(const AppContext &context, const QString &iconPath, const QString &title,
               QWidget *parent = nullptr);

    // For a page below a list (a stored document, an editor): a Back button
    // before the icon, and the way back goes one level up without asking.
    void offerWayUp();
    // The Back button; null unless offered.
    QToolButton *backButton() const { return _back; }

    QLabel *icon() const { return _icon; }
    QLabel *title() const { return _title; }
    page_header::Clock *clock() const { return _clock; }
    ConnectionIndicator *connection() const { return _connection; }
    UserPopUp *userPopUp() const { return _userPopUp; }

    // No wider than the icon and the avatar need: the title and the clock give
    // way on a narrow window instead of pushing the page past its sides.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fitClock();
    // The Back button, when offered, and the icon.
    int leadingWidth() const;
    void setTitleSize(int points);

    QToolButton *_back = nullptr;
    QLabel *_icon;
    QString _titleText;
    QLabel *_title;
    ConnectionIndicator *_connection;
    QSpacerItem *_connectionGap = nullptr;
    page_header::Clock *_clock;
    UserPopUp *_userPopUp;
};
