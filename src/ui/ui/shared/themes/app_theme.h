#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

// The colours in which the light and the dark theme differ.
struct ThemeColors {
    bool dark = false;
    QColor background; // pages, cards, dialogs, bars
    QColor text;       // most text styles
    QColor mutedText;  // display styles, medium headline, small body
    QColor strongText; // small label and small title
    QColor divider;
    // The thin lines of a table: between its rows and along the edge of its
    // pinned column. Faint in both themes, where a divider may be solid.
    QColor tableLine;
    QColor unselected; // unselected controls
    QColor disabled;
    QColor disabledButton; // a disabled button's fill: dimmer than any enabled one
    QColor indicator;      // tabs and progress
    QColor inputFill;
    QColor inputText;
    QColor hint; // placeholder text in a field
    // The ring around the control that has the keyboard focus: at least 3:1
    // against the page and against a field's fill.
    QColor focus;
    // A read-only field is outlined on the page's ground instead of filled, so
    // it does not look like one to type in.
    QColor readOnlyOutline;
    QColor error;         // field messages, the required mark, sign-out
    QColor neutralButton; // filled buttons that are not the main action (Cancel)
    QColor neutralButtonHover;
    QColor neutralButtonPressed;
    QColor neutralButtonText;
    QColor accentText; // headlines in an accent blue
    QColor chipBackground;
    QColor icon;
    QColor splash;
    QColor highlight;
};

// A whole theme description: palette plus style sheet for the application.
struct AppTheme {
    static const QColor primary;      // #69B1F5, shared by both themes
    static const QColor primaryLight; // #78B9F6
    static const QColor primaryDark;  // #5F9FDD
    // Text and icons on the primary colour (and its lighter and darker shades):
    // white on the light blue falls short of a readable contrast.
    static const QColor onPrimary;      // #0B2540
    static const QColor onPrimaryMuted; // onPrimary at 82 %: unselected tabs
    // The notification bars: errors and messages, with their text.
    static const QColor errorBar;   // #C62828
    static const QColor onErrorBar; // white
    // Destructive buttons (the error bar's colours) under the mouse and pressed.
    static const QColor errorBarHover;   // #B71C1C
    static const QColor errorBarPressed; // #9A1515
    static const QColor messageBar;      // #FFC107
    static const QColor onMessageBar;    // #212121
    // A second call to action beside the primary one (sign up, an order's
    // Save; buttons of role "positive"), white text.
    static const QColor positive; // #2E7D32
    static constexpr int textPixelSize = 14;
    // CSS weight of the body text. A lighter one is drawn in a hairline face
    // (DejaVu Sans ExtraLight where that is the sans font) whose strokes never
    // reach their colour, so dark text on a light ground falls short of 4.5:1.
    static constexpr int textWeight = 400;
    // Text on the primary colour (button labels, the selected settings tab, the
    // header clock): the body text's light weight draws strokes too thin to
    // reach their colour on a filled ground.
    static constexpr int onPrimaryWeight = 600;

    QString id; // "light_theme" or "dark_theme"
    ThemeColors colors;
    QPalette palette;
    QString styleSheet;

    static AppTheme build(const QString &id, const ThemeColors &colors);
    // Gives the application this theme's palette and style sheet, with the
    // focus ring and the placeholders' colour that go with them.
    void apply() const;
    // The colours of the theme now applied to the application (judged by its
    // palette), for widgets that paint or style a part themselves.
    static const ThemeColors &active();
    // "#RRGGBB" or "rgba(r, g, b, a)" for style sheets.
    static QString css(const QColor &color);
    // A style sheet rule giving scroll areas (within `scope`, a selector, or
    // all) and what they scroll the ground `background`. It names the viewport
    // and its content, never the scroll bars, which a background would turn
    // into bare outlines.
    static QString scrollAreaGround(const QString &background, const QString &scope = {});
};
