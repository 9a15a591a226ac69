#pragma once

#include "ui/shared/dialogs/window_shape.h"

#include <QDialog>
#include <QPointer>

class QAbstractButton;
class QPropertyAnimation;

// The common ground of the program's dialogs: a frameless surface in the theme's
// canvas colour with rounded corners (a window shape, never a transparent
// ground), placed over the window it was opened from (and kept there when that
// window moves or is resized), which dims that window while it shows and slides
// in from a given offset within entranceMs. It is deleted when it closes. Open
// it with open(), so the program keeps running while it shows.
class DialogFrame : public QDialog {
    Q_OBJECT
public:
    using Corners = WindowShape::Corners;

    // The length of the entrance (a deliberate wait of the program's clock).
    static constexpr int entranceMs = 150;

    ~DialogFrame() override;

    // The width share of the window for the dialog frames, by the window's width
    // class: 0.9 mobile, 0.7 small tablet, 0.6 tablet, 0.45 desktop.
    static double widthShare(double windowWidth);
    static int frameWidth(double windowWidth) {
        return qRound(windowWidth * widthShare(windowWidth));
    }

    // The window the dialog belongs to.
    QWidget *hostWindow() const;

    // Makes a click on the window beneath close the dialog; the click reaches
    // nothing else. Call before the dialog opens. Such a dialog is not modal (a
    // modal one would never hear that click), and, unlike a pop-up window, it
    // stays open when the user switches to another program and back, and it can
    // open pickers of its own.
    void setClosesOnOutsideClick();
    bool closesOnOutsideClick() const { return _closesOnOutsideClick; }

    // Marks `button` as its dialog's main action (Save, Pay), which Enter in the
    // dialog's last field presses when it is enabled; Enter in an earlier
    // field goes on to the next one. In a dialog without one, Enter keeps
    // Qt's meaning (the default button). Esc closes any dialog.
    static void setMainAction(QAbstractButton *button);
    // The enabled, shown main action of this dialog, or null.
    QAbstractButton *mainAction() const;

    void setVisible(bool visible) override;
    QPropertyAnimation *entrance() const { return _entrance; }

protected:
    // `parent` is the view that opens the dialog: the dialog closes with it.
    explicit DialogFrame(QWidget *parent);

    // The dialog's place in the host window's coordinates.
    virtual QRect placement(const QRect &host) const = 0;
    virtual Corners corners() const = 0;
    // Where the dialog starts its entrance, relative to its place; null: no entrance.
    virtual QPoint entranceOffset() const { return {}; }

    // Places the dialog again (after a change of its content's size).
    void place();
    // Places the dialog again whenever `content` comes to need another size (a
    // field's message appears), so the dialog grows instead of scrolling.
    void followContent(QWidget *content);

    // `content` in a frameless scroll area, so content taller than the window
    // can still be reached.
    static QWidget *scrollable(QWidget *content);
    // The height `content` asks for at `width`.
    static int neededHeight(const QWidget *content, int width);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect globalPlacement() const;
    // Enter in a field of a dialog with a main action; false when it is not one.
    bool enterInField();

    QPointer<QWidget> _host;
    QPointer<QWidget> _followed;
    QPointer<QWidget> _opener; // had the focus when the dialog opened
    QPropertyAnimation *_entrance;
    bool _closesOnOutsideClick = false;
    bool _dimming = false;
};
