#pragma once

#include "ui/shared/dialogs/dialog_frame.h"

// The side panel that holds the create, edit, filter and search views: as wide as
// the window's share for its width class, or as its content asks. On a mobile window it is centred,
// as tall as its content needs, with all corners rounded; on wider windows it stands against the
// right edge at the window's full height, its right corners flush. It slides in from the right.
class CustomDialogDesktop : public DialogFrame {
    Q_OBJECT
public:
    // Takes `content` (a view with its own margins) as its own; `parent` is the
    // view that opens the dialog.
    CustomDialogDesktop(QWidget *content, QWidget *parent);

    QWidget *content() const { return _content; }
    // The page frame inside the margin that holds the content.
    QWidget *page() const { return _page; }
    // A content that needs more than the window's share (a table that would
    // otherwise scroll sideways) asks for its width: the panel grows to it
    // where the window has room, up to widestShare of it. A phone-wide window
    // keeps its share. Call before the dialog opens.
    void setContentWidth(int width) { _contentWidth = width; }
    static constexpr double widestShare = 0.7;

protected:
    QRect placement(const QRect &host) const override;
    Corners corners() const override;
    QPoint entranceOffset() const override { return {75, 0}; }

private:
    bool onMobile() const;

    QWidget *_page;
    QWidget *_content;
    int _contentWidth = 0;
};
