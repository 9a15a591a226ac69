#pragma once

#include <QWidget>

// The wrapper around the whole application that takes the keyboard focus away
// from a text field when the user clicks anywhere that handles no click itself
// (an empty part of a page, a label), as a touch screen hides its keyboard.
class DismissKeyboard : public QWidget {
    Q_OBJECT
public:
    // Takes `child` as its own and lets it fill the wrapper.
    explicit DismissKeyboard(QWidget *child, QWidget *parent = nullptr);

    QWidget *child() const { return _child; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QWidget *_child;
};
