#pragma once

#include <QPushButton>

// A small text button that reads like a link: size 12, in the theme's body-text
// colour, with no background, highlight or press effect.
class TextLink : public QPushButton {
    Q_OBJECT
public:
    explicit TextLink(const QString &text, QWidget *parent = nullptr);
};
