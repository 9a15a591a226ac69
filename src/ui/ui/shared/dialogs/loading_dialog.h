#pragma once

#include "ui/shared/dialogs/dialog_frame.h"

class LoadingWidget;

// The modal dialog of a long operation: a box 500 pixels wide with the loading
// indicator. Neither a click outside nor Escape closes it; the UI channel's
// HideLoading does.
class LoadingDialog : public DialogFrame {
    Q_OBJECT
public:
    static constexpr int boxWidth = 500;

    explicit LoadingDialog(QWidget *parent);

    LoadingWidget *indicator() const { return _indicator; }

    void reject() override {}

protected:
    QRect placement(const QRect &host) const override;
    Corners corners() const override { return {4, 4, 4, 4}; }

private:
    LoadingWidget *_indicator;
};
