#pragma once

#include <QFrame>

class QVBoxLayout;

// A surface in the theme's canvas colour with rounded corners, on which the
// account pages and their dialogs set their content over the primary colour.
// With `raised` it casts a shadow, as a card does.
class RoundedPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int defaultRadius = 35;

    RoundedPanel(int maxWidth, QWidget *parent = nullptr, int radius = defaultRadius,
                 bool raised = false);

    // The column inside the panel.
    QVBoxLayout *column() const { return _column; }

private:
    QVBoxLayout *_column;
};
