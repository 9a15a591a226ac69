#pragma once

#include <QString>

class QPushButton;

// The look shared by the document view and the print confirmation.
class DocumentViewStyle {
public:
    // A button in the theme's neutral fill, which stands out on the
    // primary-coloured bar.
    static QPushButton *button(const QString &text);
};
