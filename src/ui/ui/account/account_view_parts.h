#pragma once

#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Small pieces that the account pages' arrangements and dialogs share.
class AccountViewParts {
public:
    static constexpr int logoWidth = 250;

    // The program's logo, `logoWidth` wide, named "KELO POS" for screen readers.
    static QLabel *logo(QWidget *parent);
    // A heading in plain text.
    static QLabel *title(const QString &text, int pixelSize, bool bold, QWidget *parent);
    // A line of plain text that wraps.
    static QLabel *text(const QString &text, QWidget *parent);
    // A thin line in the primary colour.
    static QFrame *divider(QWidget *parent);
    // A heading at the end of `column`: the title over the divider, 8 apart.
    static void addHeading(QVBoxLayout *column, const QString &text, int pixelSize, bool bold,
                           QWidget *parent);
    // A grey button (the account forms' "Cancel").
    static QPushButton *greyButton(const QString &text, QWidget *parent);
};
