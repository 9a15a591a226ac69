#pragma once

#include <QWidget>

class CustomDialogDesktop;
class CustomDialogGeneral;
class QLabel;
class QScrollArea;
class QToolButton;

// The content of the record dialogs of the list pages (view, create, edit,
// delete): a title row, the translated title in bold 20-pixel type with a red
// cancel icon at its end that closes the dialog, a divider in the primary
// colour, then the body, 20 logical pixels in from the sides. Only the body
// scrolls: the title row with its cancel icon stays on top and the body's form
// buttons (FormRows::addActions) stay under it.
class RecordDialog : public QWidget {
    Q_OBJECT
public:
    // Takes `body` as its own.
    RecordDialog(const QString &titleKey, QWidget *body, QWidget *parent = nullptr);

    QLabel *title() const { return _title; }
    QToolButton *cancelButton() const { return _cancel; }
    QWidget *body() const { return _body; }
    QScrollArea *bodyScroll() const { return _scroll; }

    // Opens the dialog in the side panel, over the window of `opener`; a click
    // outside it closes it.
    static CustomDialogDesktop *openSidePanel(const QString &titleKey, QWidget *body,
                                              QWidget *opener);
    // The same in the centred frame (confirmations).
    static CustomDialogGeneral *openCentred(const QString &titleKey, QWidget *body,
                                            QWidget *opener);

    // Closes the dialog that shows `inside`; nothing when it stands in none.
    static void closeDialogOf(QWidget *inside);

    // The body scrolls inside: the frame's scroll area must not stretch the
    // dialog to a height for its width (the body's whole height), or the buttons
    // would scroll away with the fields.
    bool hasHeightForWidth() const override { return false; }
    int heightForWidth(int) const override { return -1; }

private:
    QLabel *_title;
    QToolButton *_cancel;
    QWidget *_body;
    QScrollArea *_scroll;
};
