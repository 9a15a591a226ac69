/*
 * Turns one set of theme colours into a palette and a style sheet, and applies both to the
 * application. build() derives the two from the same ThemeColors, so painted and styled parts
 * agree; apply() sets them and installs the helpers that go with them. active() works the other
 * way round: it reads the application's palette to tell which theme's colours to hand out. Widgets
 * with a style sheet of their own can use css() and scrollAreaGround(), as the application's sheet
 * does.
 */
#include "ui/shared/themes/app_theme.h"

#include "ui/shared/themes/dark_theme.h"
#include "ui/shared/themes/focus_ring.h"
#include "ui/shared/themes/light_theme.h"
#include "ui/shared/themes/placeholder_colour.h"
#include "ui/shared/themes/plain_viewports.h"
#include "ui/shared/themes/theme_controller.h"
#include "ui/shared/themes/touch_targets.h"
#include "ui/shared/themes/wheel_guard.h"

#include <QApplication>

// The style sheet below writes this colour and its two shades as literal hex values, so a change
// to any of the three must be made there too.
const QColor AppTheme::primary(0x69, 0xB1, 0xF5);
const QColor AppTheme::primaryLight(0x78, 0xB9, 0xF6);
const QColor AppTheme::primaryDark(0x5F, 0x9F, 0xDD);
const QColor AppTheme::onPrimary(0x0B, 0x25, 0x40);
const QColor AppTheme::onPrimaryMuted(0x0B, 0x25, 0x40, 0xD1);
const QColor AppTheme::errorBar(0xC6, 0x28, 0x28);
const QColor AppTheme::onErrorBar(Qt::white);
const QColor AppTheme::errorBarHover(0xB7, 0x1C, 0x1C);
const QColor AppTheme::errorBarPressed(0x9A, 0x15, 0x15);
const QColor AppTheme::messageBar(0xFF, 0xC1, 0x07);
const QColor AppTheme::onMessageBar(0x21, 0x21, 0x21);
const QColor AppTheme::positive(0x2E, 0x7D, 0x32);

// Both colour sets are built on the first call and kept, so the returned reference stays valid,
// but it goes on naming the same theme after a switch: ask again then. The answer follows the
// palette, so it is right only once apply() has set one.
const ThemeColors &AppTheme::active() {
    static const ThemeColors light = LightTheme().theme.colors;
    static const ThemeColors dark = DarkTheme().theme.colors;
    return ThemeController::isDarkPalette(QApplication::palette()) ? dark : light;
}

QString AppTheme::scrollAreaGround(const QString &background, const QString &scope) {
    // With the scope "#page" the rule starts "#page QScrollArea, #page QScrollArea >
    // #qt_scrollarea_viewport". The scope must be a single selector: in a comma-separated list
    // only the last one would be joined to QScrollArea. The background is CSS text, such as css()
    // returns.
    const QString area =
        scope.isEmpty() ? QStringLiteral("QScrollArea") : scope + QStringLiteral(" QScrollArea");
    return QStringLiteral("%1, %1 > #qt_scrollarea_viewport, %1 > #qt_scrollarea_viewport > QWidget"
                          " { background: %2; }")
        .arg(area, background);
}

// The hex form has no room for alpha, so only opaque colours use it. onPrimaryMuted has alpha 0xD1
// and becomes "rgba(11, 37, 64, 209)", with alpha on the 0 to 255 scale. A colour that was never
// set comes out as opaque black, "#000000".
QString AppTheme::css(const QColor &color) {
    if (color.alpha() == 255)
        return color.name(QColor::HexRgb).toUpper();
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

namespace {
// Fills all three colour groups alike, so a window that loses focus keeps its colours, then
// changes the disabled texts.
QPalette paletteFor(const ThemeColors &c) {
    QPalette p;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Window, c.background);
        p.setColor(group, QPalette::Base, c.inputFill);
        // A factor under 100 makes darker() lighten: in the dark theme 80 divides the colour's
        // value by 0.8, so 40 becomes 50. In the light theme 104 darkens slightly, 250 to about
        // 240.
        p.setColor(group, QPalette::AlternateBase, c.background.darker(c.dark ? 80 : 104));
        p.setColor(group, QPalette::WindowText, c.text);
        p.setColor(group, QPalette::Text, c.inputText);
        p.setColor(group, QPalette::Button, AppTheme::primary);
        p.setColor(group, QPalette::ButtonText, AppTheme::onPrimary);
        p.setColor(group, QPalette::Highlight, AppTheme::primary);
        p.setColor(group, QPalette::HighlightedText, AppTheme::onPrimary);
        p.setColor(group, QPalette::PlaceholderText, c.hint);
        p.setColor(group, QPalette::ToolTipBase, c.background);
        p.setColor(group, QPalette::ToolTipText, c.text);
        p.setColor(group, QPalette::Link, c.accentText);
        p.setColor(group, QPalette::Mid, c.divider);
    }
    // These must follow the loop, which would otherwise overwrite them with the enabled colours.
    p.setColor(QPalette::Disabled, QPalette::WindowText, c.disabled);
    p.setColor(QPalette::Disabled, QPalette::Text, c.disabled);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, c.disabled);
    return p;
}

// Writes the sheet as a template with %NAME% placeholders and then replaces them with the theme's
// colours and weights.
QString styleSheetFor(const ThemeColors &c) {
    const QString bg = AppTheme::css(c.background);
    const QString fill = AppTheme::css(c.inputFill);
    // The order of the rules matters: between equally specific ones the later wins.
    // QPushButton:disabled stands after the button roles, so a disabled button of any role turns
    // grey; the roles' hover and pressed rules are more specific and would beat it, hence their
    // :enabled. The role "positive" has no hover rule and keeps its green under the mouse. A
    // focused field trades padding for border, 2 + 9 pixels instead of 1 + 10 vertically and 2 +
    // 11 instead of 1 + 12 sideways, so its text does not jump.
    QString sheet = QStringLiteral(R"(
* { font-size: 14px; font-weight: %TEXTWEIGHT%; }
QWidget { color: %TEXT%; }
QMainWindow, QDialog, QStackedWidget { background: %BG%; }
%SCROLLAREAS%
QLabel[textStyle="muted"] { color: %MUTED%; }
QLabel[textStyle="strong"] { color: %STRONG%; }
QLabel:disabled { color: %DISABLED%; }
QLineEdit, QTextEdit, QPlainTextEdit, QComboBox, QSpinBox, QDoubleSpinBox, QDateEdit {
    background: %FILL%; color: %INPUT%; font-weight: %TEXTWEIGHT%;
    border: 1px solid %FILL%; border-radius: 10px; padding: 10px 12px;
    selection-background-color: #69B1F5; selection-color: %ONPRIMARY%;
}
QLineEdit[readOnly="true"], QTextEdit[readOnly="true"], QPlainTextEdit[readOnly="true"] {
    background: %BG%; border-color: %READONLY%;
}
QLineEdit[hasError="true"], QTextEdit[hasError="true"], QComboBox[hasError="true"] { border-color: %ERROR%; }
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QComboBox:focus, QSpinBox:focus,
QDoubleSpinBox:focus, QDateEdit:focus { border: 2px solid %FOCUS%; padding: 9px 11px; }
QComboBox { combobox-popup: 0; }
QComboBox::drop-down { border: none; width: 28px; }
QComboBox::down-arrow { image: url(:/assets/icons/arrow_drop_down.svg); width: 24px; height: 24px; }
QSpinBox::up-button, QDoubleSpinBox::up-button, QSpinBox::down-button, QDoubleSpinBox::down-button {
    border: none; background: transparent; width: 26px; subcontrol-origin: border;
}
QSpinBox::up-button, QDoubleSpinBox::up-button { subcontrol-position: top right; margin-top: 4px; }
QSpinBox::down-button, QDoubleSpinBox::down-button { subcontrol-position: bottom right; margin-bottom: 4px; }
QSpinBox::up-button:hover, QDoubleSpinBox::up-button:hover, QSpinBox::down-button:hover,
QDoubleSpinBox::down-button:hover { background: %HIGHLIGHT%; border-radius: 5px; }
QSpinBox::up-arrow, QDoubleSpinBox::up-arrow { image: url(:/assets/icons/arrow_drop_up.svg); width: 22px; height: 22px; }
QSpinBox::down-arrow, QDoubleSpinBox::down-arrow { image: url(:/assets/icons/arrow_drop_down.svg); width: 22px; height: 22px; }
QSpinBox::up-arrow:disabled, QSpinBox::up-arrow:off, QDoubleSpinBox::up-arrow:disabled,
QDoubleSpinBox::up-arrow:off, QSpinBox::down-arrow:disabled, QSpinBox::down-arrow:off,
QDoubleSpinBox::down-arrow:disabled, QDoubleSpinBox::down-arrow:off { image: none; }
QLineEdit:disabled, QComboBox:disabled, QTextEdit:disabled { color: %DISABLED%; }
QLabel[role="fieldError"] { color: %ERROR%; font-size: 10px; }
QLabel[role="notCurrent"] { color: %ERROR%; padding: 4px; }
QPushButton {
    background: #69B1F5; color: %ONPRIMARY%; border: none; border-radius: 5px; padding: 8px 16px;
    font-weight: %ONPRIMARYWEIGHT%;
}
QPushButton:hover { background: #78B9F6; }
QPushButton, QToolButton, QCheckBox, QRadioButton { outline: none; }
QPushButton:pressed { background: #5F9FDD; }
QPushButton[role="neutral"] { background: %NEUTRAL%; color: %NEUTRALTEXT%; }
QPushButton[role="neutral"]:enabled:hover { background: %NEUTRALHOVER%; }
QPushButton[role="neutral"]:enabled:pressed { background: %NEUTRALPRESSED%; }
QPushButton[role="destructive"] { background: %ERRORBAR%; color: %ONERRORBAR%; }
QPushButton[role="destructive"]:enabled:hover { background: %ERRORBARHOVER%; }
QPushButton[role="destructive"]:enabled:pressed { background: %ERRORBARPRESSED%; }
QPushButton[role="positive"] { background: %POSITIVE%; color: white; }
QPushButton[chip="true"] { border-radius: 12px; padding: 5px 14px; }
QPushButton:disabled { background: %DISABLEDBUTTON%; color: %UNSELECTED%; }
QPushButton[flat="true"], QToolButton { background: transparent; color: %TEXT%; border: none; font-weight: %TEXTWEIGHT%; }
QToolButton:hover, QPushButton[flat="true"]:hover { background: %HIGHLIGHT%; border-radius: 5px; }
QToolButton:pressed, QPushButton[flat="true"]:pressed { background: %SPLASH%; }
QCheckBox::indicator, QRadioButton::indicator {
    width: 16px; height: 16px; border: 2px solid %UNSELECTED%; background: transparent;
}
QCheckBox::indicator { border-radius: 3px; }
QRadioButton::indicator { border-radius: 10px; }
QCheckBox::indicator:checked:enabled, QRadioButton::indicator:checked:enabled {
    background: #69B1F5; border-color: #69B1F5; image: url(:/assets/icons/check.svg);
}
QCheckBox::indicator:checked:disabled, QRadioButton::indicator:checked:disabled {
    background: %DISABLED%; border-color: %DISABLED%; image: url(:/assets/icons/check.svg);
}
QCheckBox::indicator:disabled, QRadioButton::indicator:disabled { border-color: %DISABLED%; }
QTabBar::tab { background: #69B1F5; color: %ONPRIMARYMUTED%; padding: 10px 16px; border: none; }
QTabBar::tab:selected { color: %ONPRIMARY%; border-bottom: 2px solid %INDICATOR%; }
QProgressBar { border: none; background: %FILL%; border-radius: 3px; text-align: center; }
QProgressBar::chunk { background: %INDICATOR%; border-radius: 3px; }
QFrame[card="true"] { background: %BG%; border: 1px solid #69B1F5; border-radius: 5px; }
QFrame[role="divider"] { background: %DIVIDER%; max-height: 1px; border: none; }
QLabel[role="chip"] { background: %CHIP%; border-radius: 10px; padding: 4px 10px; font-weight: %TEXTWEIGHT%; }
QCalendarWidget QWidget#qt_calendar_navigationbar { background: #69B1F5; }
QCalendarWidget QToolButton { color: %ONPRIMARY%; }
QCalendarWidget QToolButton:hover { background: #78B9F6; }
QMenu { background: %BG%; border: 1px solid %DIVIDER%; }
QMenu::item:selected { background: %HIGHLIGHT%; }
QToolTip { background: %BG%; color: %TEXT%; border: 1px solid %DIVIDER%; }
QHeaderView::section { background: %BG%; color: %TEXT%; border: none; border-bottom: 1px solid %DIVIDER%; padding: 6px; font-weight: 400; }
QTableView { background: %BG%; gridline-color: %DIVIDER%; border: none; selection-background-color: %HIGHLIGHT%; selection-color: %TEXT%; }
)");
    // A new placeholder in the template needs an entry here, or its name stays in the sheet as
    // text. The closing percent sign is part of the name, so %NEUTRAL% does not match inside
    // %NEUTRALHOVER% and the entries may stand in any order.
    const std::pair<const char *, QString> values[] = {
        {"%BG%", bg},
        {"%FILL%", fill},
        {"%TEXT%", AppTheme::css(c.text)},
        {"%MUTED%", AppTheme::css(c.mutedText)},
        {"%STRONG%", AppTheme::css(c.strongText)},
        {"%INPUT%", AppTheme::css(c.inputText)},
        {"%TEXTWEIGHT%", QString::number(AppTheme::textWeight)},
        {"%READONLY%", AppTheme::css(c.readOnlyOutline)},
        {"%ONPRIMARYWEIGHT%", QString::number(AppTheme::onPrimaryWeight)},
        {"%DISABLEDBUTTON%", AppTheme::css(c.disabledButton)},
        {"%DISABLED%", AppTheme::css(c.disabled)},
        {"%UNSELECTED%", AppTheme::css(c.unselected)},
        {"%INDICATOR%", AppTheme::css(c.indicator)},
        {"%DIVIDER%", AppTheme::css(c.divider)},
        {"%CHIP%", AppTheme::css(c.chipBackground)},
        {"%HIGHLIGHT%", AppTheme::css(c.highlight)},
        {"%FOCUS%", AppTheme::css(c.focus)},
        {"%SPLASH%", AppTheme::css(c.splash)},
        {"%ERROR%", AppTheme::css(c.error)},
        {"%NEUTRALHOVER%", AppTheme::css(c.neutralButtonHover)},
        {"%NEUTRALPRESSED%", AppTheme::css(c.neutralButtonPressed)},
        {"%NEUTRAL%", AppTheme::css(c.neutralButton)},
        {"%POSITIVE%", AppTheme::css(AppTheme::positive)},
        {"%NEUTRALTEXT%", AppTheme::css(c.neutralButtonText)},
        {"%ONPRIMARYMUTED%", AppTheme::css(AppTheme::onPrimaryMuted)},
        {"%ONPRIMARY%", AppTheme::css(AppTheme::onPrimary)},
        {"%ONERRORBAR%", AppTheme::css(AppTheme::onErrorBar)},
        {"%ERRORBARHOVER%", AppTheme::css(AppTheme::errorBarHover)},
        {"%ERRORBARPRESSED%", AppTheme::css(AppTheme::errorBarPressed)},
        {"%ERRORBAR%", AppTheme::css(AppTheme::errorBar)},
    };
    // This placeholder stands for a whole rule rather than a value; without a scope the rule
    // covers every scroll area.
    sheet.replace(QLatin1String("%SCROLLAREAS%"), AppTheme::scrollAreaGround(bg));
    for (const auto &[placeholder, value] : values)
        sheet.replace(QLatin1String(placeholder), value);
    return sheet;
}
} // namespace

// The palette and the sheet are computed here once; changing the colours of a finished theme does
// not update them.
AppTheme AppTheme::build(const QString &id, const ThemeColors &colors) {
    return AppTheme{id, colors, paletteFor(colors), styleSheetFor(colors)};
}

// Needs a running QApplication. The palette goes first because active() judges by it: a widget
// that asks for colours while the new sheet restyles it then gets those of the new theme. The
// install() calls run again at every theme switch, so each must bear being repeated.
void AppTheme::apply() const {
    qApp->setPalette(palette);
    qApp->setStyleSheet(styleSheet);
    PlaceholderColour::install();
    FocusRing::install();
    TouchTargets::install();
    WheelGuard::install();
    PlainViewports::install();
}
