#pragma once

#include <QString>

class QPushButton;

// The look shared by the document view and the print confirmation.
class DocumentViewStyle {
public:
    // A blue button with white text.
    static QPushButton *blueButton(const QString &text);
};
