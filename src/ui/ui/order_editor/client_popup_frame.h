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

protected:
    QRect placement(const QRect &host) const override;
    Corners corners() const override { return {30, 30, 30, 30}; }
    QPoint entranceOffset() const override { return {0, 75}; }
};
