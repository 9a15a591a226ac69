#pragma once

#include "ui/shared/dialogs/dialog_frame.h"

// The frame of the editors' client pop-up: centred, the window's width less 200
// and its height less 100 logical pixels, so the client table has room for its
// seven columns; never narrower than the other dialogs on a narrow window.
class ClientPopupFrame : public DialogFrame {
    Q_OBJECT
public:
    // Takes `content` as its own; `parent` is the view that opens the dialog.
    ClientPopupFrame(QWidget *content, QWidget *parent);

    // Opens a pop-up of `content` over the window of `context`; a click
    // outside it closes it.
    static ClientPopupFrame *openOver(QWidget *context, QWidget *content);
    // Lays the pop-up's `body` out in `view` under the title `titleKey` and its
    // close button.
    static void titled(QWidget *view, const QString &titleKey, QWidget *body);

protected:
    QRect placement(const QRect &host) const override;
    Corners corners() const override { return {30, 30, 30, 30}; }
    QPoint entranceOffset() const override { return {0, 75}; }
};
