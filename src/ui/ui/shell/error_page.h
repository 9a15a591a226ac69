#pragma once

#include <QWidget>

class QPushButton;

// The page of "/error" and of every location without a page. It is never a dead
// end: its Back button, Esc, Alt+Left and Backspace return to the page shown
// before it (the welcome page when there was none), and, for a signed-in user,
// it stands in the home frame, whose rail leads on as well.
class ErrorPage : public QWidget {
    Q_OBJECT
public:
    // `header` (the page header, in the home frame) goes above the message; the
    // page takes it as its own.
    explicit ErrorPage(QWidget *header = nullptr, QWidget *parent = nullptr);

    QPushButton *backButton() const { return _back; }

    // Leaves the page as its Back button does.
    void goBack();

private:
    QPushButton *_back;
};
