#pragma once

#include "ui/shared/dialogs/dialog_frame.h"

// The centred dialog frame (confirmations, the image view): as wide as the
// window's share for its width class, as tall as its content needs, all corners
// rounded, sliding in from below.
class CustomDialogGeneral : public DialogFrame {
    Q_OBJECT
public:
    // Takes `content` as its own; `parent` is the view that opens the dialog.
    CustomDialogGeneral(QWidget *content, QWidget *parent);

    QWidget *content() const { return _content; }

protected:
    QRect placement(const QRect &host) const override;
    Corners corners() const override { return {30, 30, 30, 30}; }
    QPoint entranceOffset() const override { return {0, 75}; }

private:
    QWidget *_content;
};
