#pragma once

#include <QWidget>

class QLabel;
class QVBoxLayout;
class RoundedPanel;

// The frame around an account page's content in one of its arrangements: a
// scrolling column on the page's background that holds the content on a
// rounded panel (over the primary colour), on a raised card, or bare, centred
// on the page; and the "developed_by" line with the year, at the foot of the
// column (in white under a panel) or as the content's last line.
class AccountFrameView : public QWidget {
    Q_OBJECT
public:
    enum class Surface { panel, card, bare };
    enum class Footer { none, underSurface, lastLine };
    struct Frame {
        Surface surface = Surface::bare;
        int maxWidth = 0;      // of the content; 0: as wide as the page allows
        int outerMargin = 20;  // left and right of the scrolling column
        double outerShare = 0; // instead, a share of the window's width
        int innerMargin = 30;  // left and right inside the surface
        double innerShare = 0; // instead, a share of the window's width
        Footer footer = Footer::none;
        int footerPixelSize = 14;
    };

    // The panel or card; null for bare content.
    RoundedPanel *surface() const { return _surface; }
    // Null when the arrangement shows none.
    QLabel *footer() const { return _footer; }

protected:
    AccountFrameView(const Frame &frame, QWidget *parent);

    // Where the arrangement puts its content.
    QVBoxLayout *column() const { return _column; }
    // The scrolling column around the content: a stretch above it, one below,
    // then the footer when it stands under the surface.
    QVBoxLayout *outerColumn() const { return _outer; }
    // Adds the footer when the frame puts it on the content's last line; call
    // after the content.
    void addLastLine();

    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyMargins();

    Frame _frame;
    QVBoxLayout *_outer;
    RoundedPanel *_surface = nullptr;
    QVBoxLayout *_column;
    QLabel *_footer = nullptr;
};
