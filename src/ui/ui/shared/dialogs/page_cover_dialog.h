#pragma once

#include "ui/shared/dialogs/dialog_frame.h"

class QLabel;
class RoundedPanel;

// A dialog that takes the place of the page it was opened over: it covers the
// whole window in the primary colour, with its content on a rounded panel in
// the middle and the "developed_by" line in white under it. Neither a click nor
// Escape closes it; only its own buttons lead on.
class PageCoverDialog : public DialogFrame {
    Q_OBJECT
public:
    // `panelMaxHeight` 0 leaves the panel's height to its content.
    PageCoverDialog(QWidget *parent, int panelMaxWidth, int panelMaxHeight, int footerPixelSize);

    RoundedPanel *panel() const { return _panel; }
    QLabel *footer() const { return _footer; }

    void reject() override {}

protected:
    QRect placement(const QRect &host) const override { return host; }
    Corners corners() const override { return {}; }
    void paintEvent(QPaintEvent *event) override;

private:
    RoundedPanel *_panel;
    QLabel *_footer;
};
