#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class BalancedRowsLayout;
class PageHeader;
class QComboBox;
class QToolButton;
struct AppContext;

// The frame of every settings page: a page header titled "Settings", one tab
// per settings page that exists and the stored role grants (in the fixed
// settings order, all in view: in up to three rows (two on a wide window), or
// as a list on a phone-wide window), the current one marked, and the route's page (or NoAccess)
// below. The grants are read once, when the frame is
// made; every navigation makes a new frame.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    // The tab of the page at `current` is marked.
    SettingsPage(const AppContext &context, QWidget *content, const QString &current,
                 QWidget *parent = nullptr);

    PageHeader *header() const { return _header; }
    const QList<QToolButton *> &tabs() const { return _tabs; }
    QWidget *content() const { return _content; }
    QWidget *tabBar() const { return _tabBar; }
    // The tabs as a list, which a window too narrow for two rows of them shows.
    QComboBox *tabList() const { return _tabList; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *tabButton(const QString &label, const QString &route, bool current);

    PageHeader *_header = nullptr;
    QList<QToolButton *> _tabs;
    QWidget *_tabBar = nullptr;
    BalancedRowsLayout *_rows = nullptr;
    QComboBox *_tabList = nullptr;
    QWidget *_content;
};
