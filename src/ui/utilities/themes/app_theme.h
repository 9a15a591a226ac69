#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

// The colours in which the light and the dark theme differ.
struct ThemeColors {
    bool dark = false;
    QColor background;     // pages, cards, dialogs, bars
    QColor text;           // most text styles
    QColor mutedText;      // display styles, medium headline, small body
    QColor strongText;     // small label and small title
    QColor divider;
    QColor unselected;     // unselected controls
    QColor disabled;
    QColor indicator;      // tabs and progress
    QColor inputFill;
    QColor inputText;
    int inputWeight = 300; // CSS weight of labels and typed text
    QColor chipBackground;
    int chipWeight = 300;
    QColor icon;
    QColor splash;
    QColor highlight;
};

// A whole theme description: palette plus style sheet for the application.
struct AppTheme {
    static const QColor primary;        // #69B1F5, shared by both themes
    static const QColor primaryLight;   // #78B9F6
    static const QColor primaryDark;    // #5F9FDD
    static const QColor hint;           // #E0E0E0
    static constexpr int textPixelSize = 14;

    QString id; // "light_theme" or "dark_theme"
    ThemeColors colors;
    QPalette palette;
    QString styleSheet;

    static AppTheme build(const QString &id, const ThemeColors &colors);
    // "#RRGGBB" or "rgba(r, g, b, a)" for style sheets.
    static QString css(const QColor &color);
};
