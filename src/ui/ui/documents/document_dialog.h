#pragma once

#include "ui/shared/dialogs/dialog_frame.h"

#include <functional>

// The modal dialog that holds a document view: it covers the window but for
// a margin of 40 logical pixels at the sides and 24 above and below, or, for a
// content of bounded size, is that size and centred.
class DocumentDialog : public DialogFrame {
    Q_OBJECT
public:
    // Takes `content` as its own; `parent` is the view that opens the dialog.
    DocumentDialog(QWidget *content, QWidget *parent);

    QWidget *content() const { return _content; }

    // What Esc and a close of the window do: leave the view as its own way out
    // does (which closes the dialog). Without it they just close the dialog.
    void setLeave(std::function<void()> leave) { _leave = std::move(leave); }
    void reject() override;

    // The dialog that `view` stands in, or null.
    static QDialog *around(const QWidget *view);
    // Closes the dialog that `view` stands in, if any; `view` is deleted with it
    // on the next turn of the event loop.
    static void closeAround(const QWidget *view);

protected:
    QRect placement(const QRect &host) const override;
    Corners corners() const override { return {4, 4, 4, 4}; }

private:
    QWidget *_content;
    std::function<void()> _leave;
};
