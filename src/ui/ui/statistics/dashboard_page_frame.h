#pragma once

#include <QWidget>

class LoadingWidget;
class PageHeader;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
struct AppContext;

namespace statistics {

// What both statistics pages share: the header "Dashboard", a notice that the
// figures are not current (shown after a failed fetch, over the figures of the
// answer before), and the main view. The loading view stands in only until the
// first figures are shown; later fetches leave the figures in place with their
// "Search" disabled, and the answer's view replaces them in one step, at the
// same scroll position, so a change of period does not flicker.
class DashboardPageFrame : public QWidget {
    Q_OBJECT
public:
    PageHeader *header() const { return _header; }
    // The main view on show; null while the loading view stands in its place.
    QScrollArea *mainView() const { return _view; }
    LoadingWidget *loading() const { return _loading; }
    // The notice of figures that are not current; shown or hidden.
    QLabel *notCurrentNotice() const { return _notice; }

protected:
    DashboardPageFrame(const AppContext &context, QWidget *parent);

    // The page's "Search" button in `view`.
    virtual QPushButton *searchOf(QScrollArea *view) const = 0;

    void showLoading();
    // Shows `view` in place of what was shown; `current` false marks its
    // figures as not current.
    void showView(QScrollArea *view, bool current);
    // A fetch starts: the figures stay, their "Search" waits for the answer.
    void holdSearch();

private:
    PageHeader *_header;
    QLabel *_notice;
    QVBoxLayout *_layout;
    QScrollArea *_view = nullptr;
    LoadingWidget *_loading = nullptr;
};

} // namespace statistics
