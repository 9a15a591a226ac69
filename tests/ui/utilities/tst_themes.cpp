#include "page_holders.h"

#include "test_context.h"

#include "domain/account/current_user_data.h"
#include "domain/orders/new_order_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"
#include "platform/preferences/preferences.h"
#include "platform/registry/locator.h"
#include "server/orders/orders_repository.h"
#include "server/vault/database_service.h"
#include "ui/account/login/login_page.h"
#include "ui/account/login/login_view.h"
#include "ui/order_editor/amount_details.h"
#include "ui/order_editor/order_sellers.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/header/user_pop_up.h"
#include "ui/shared/layout/wrapping_label.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/themes/dark_theme.h"
#include "ui/shared/themes/focus_ring.h"
#include "ui/shared/themes/light_theme.h"
#include "ui/shared/themes/theme_controller.h"
#include "ui/shared/themes/touch_targets.h"
#include "ui/shared/themes/wcag_contrast.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointingDevice>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWidgetAction>

#include <cmath>

namespace {
using WcagContrast::luminance;
using WcagContrast::over;

double contrast(const QColor &text, const QColor &background) {
    const QColor ground = over(background, Qt::black);
    const double a = luminance(over(text, ground));
    const double b = luminance(ground);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

constexpr double normalText = 4.5; // large text (18 pt, or 14 pt bold) needs 3

int pixelsOf(const QImage &image, const QColor &color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == color.rgb())
                ++count;
        }
    }
    return count;
}

// The contrast of a text as drawn in `area` of `image`. Its ground is the
// area's most common colour, its ink the pixels that stand out from it
// (1.5:1); the ratio is the one the strongest tenth of the ink reaches: the
// cores of the strokes, the rest being their smoothed edges. A text drawn in
// hairlines never reaches its colour there.
double drawnContrast(const QImage &image, const QRect &area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    QList<double> ink;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrast(QColor::fromRgb(it.key()), QColor::fromRgb(ground));
        if (ratio >= 1.5) {
            for (int i = 0; i < it.value(); ++i)
                ink.append(ratio);
        }
    }
    if (ink.size() < 20)
        return 0; // no text to speak of
    std::sort(ink.begin(), ink.end());
    return ink.at(int(ink.size() * 0.9));
}

// `inner` in the coordinates of `outer`.
QRect areaIn(const QWidget *outer, const QWidget *inner, const QRect &part) {
    return QRect(inner->mapTo(outer, part.topLeft()), part.size());
}
} // namespace

class TestThemes : public QObject {
    Q_OBJECT
private:
    QTemporaryDir _dir;
    int _files = 0;
    std::unique_ptr<Preferences> preferences() {
        return std::make_unique<Preferences>(std::make_unique<QSettings>(
            _dir.filePath(QStringLiteral("p%1.ini").arg(++_files)), QSettings::IniFormat));
    }

    // Rows for a test that runs in each theme, and the row's theme applied.
    static void bothThemes() {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << "light_theme";
        QTest::newRow("dark") << "dark_theme";
    }
    static void applyFetchedTheme() {
        QFETCH(QString, theme);
        (theme == LightTheme::id ? LightTheme().theme : DarkTheme().theme).apply();
    }

    // The surroundings of an order editor's views, of this test alone.
    UIBloc _channel;
    DatabaseService _vault;
    CurrentUserData _user;

private Q_SLOTS:
    void initTestCase() {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    void startTheme_data() {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("systemDark");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first start, light system") << "" << false << "light_theme";
        QTest::newRow("first start, dark system") << "" << true << "dark_theme";
        QTest::newRow("saved light beats dark system") << "light_theme" << true << "light_theme";
        QTest::newRow("saved dark beats light system") << "dark_theme" << false << "dark_theme";
        QTest::newRow("unknown saved value") << "blue_theme" << true << "dark_theme";
    }
    void startTheme() {
        QFETCH(QString, saved);
        QFETCH(bool, systemDark);
        QFETCH(QString, expected);
        auto prefs = preferences();
        if (!saved.isEmpty())
            prefs->setTheme(saved);
        ThemeController controller(prefs.get(), systemDark);
        QCOMPARE(controller.current().id, expected);
        QCOMPARE(controller.themes().size(), 2);
        QCOMPARE(controller.themes().at(0).id, QStringLiteral("light_theme"));
    }

    void choiceIsSavedAndAnnounced() {
        auto prefs = preferences();
        ThemeController controller(prefs.get(), false);
        QSignalSpy changed(&controller, &ThemeController::themeChanged);
        controller.setTheme(QStringLiteral("dark_theme"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(prefs->theme(), QStringLiteral("dark_theme"));
        controller.setTheme(QStringLiteral("sepia"));
        QCOMPARE(controller.current().id, QStringLiteral("dark_theme"));
        QCOMPARE(ThemeController(prefs.get(), false).current().id, QStringLiteral("dark_theme"));
    }

    void themesShareAccentAndTextSize() {
        const AppTheme light = LightTheme().theme;
        const AppTheme dark = DarkTheme().theme;
        QCOMPARE(light.palette.color(QPalette::Highlight), QColor(0x69, 0xB1, 0xF5));
        QCOMPARE(dark.palette.color(QPalette::Highlight), QColor(0x69, 0xB1, 0xF5));
        QVERIFY(light.styleSheet.contains(QStringLiteral("font-size: 14px")));
        QVERIFY(dark.styleSheet.contains(QStringLiteral("font-size: 14px")));
        QCOMPARE(light.palette.color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(dark.palette.color(QPalette::Window), QColor(0x1D, 0x1D, 0x1D));
        QVERIFY(ThemeController::isDarkPalette(dark.palette));
        QVERIFY(!ThemeController::isDarkPalette(light.palette));
    }

    // Every text colour of a theme against the ground it is drawn on.
    void textMeetsContrast_data() {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        for (const AppTheme &theme : {LightTheme().theme, DarkTheme().theme}) {
            const ThemeColors &c = theme.colors;
            const auto row = [&](const char *name, const QColor &text, const QColor &ground) {
                QTest::addRow("%s: %s", qPrintable(theme.id), name) << text << ground;
            };
            row("text", c.text, c.background);
            row("muted text", c.mutedText, c.background);
            row("strong text", c.strongText, c.background);
            row("accent headline", c.accentText, c.background);
            row("field message", c.error, c.background);
            row("typed text", c.inputText, c.inputFill);
            row("hint", c.hint, c.inputFill);
            row("read-only field", c.inputText, c.background);
            row("chip", c.text, over(c.chipBackground, c.background));
            row("neutral button", c.neutralButtonText, c.neutralButton);
            row("neutral button hovered", c.neutralButtonText, c.neutralButtonHover);
            row("neutral button pressed", c.neutralButtonText, c.neutralButtonPressed);
            row("button", AppTheme::onPrimary, AppTheme::primary);
            row("button hovered", AppTheme::onPrimary, AppTheme::primaryLight);
            row("button pressed", AppTheme::onPrimary, AppTheme::primaryDark);
            row("unselected tab", AppTheme::onPrimaryMuted, AppTheme::primary);
            row("error bar", AppTheme::onErrorBar, AppTheme::errorBar);
            row("message bar", AppTheme::onMessageBar, AppTheme::messageBar);
            row("destructive button", AppTheme::onErrorBar, AppTheme::errorBar);
            row("destructive button hovered", AppTheme::onErrorBar, AppTheme::errorBarHover);
            row("destructive button pressed", AppTheme::onErrorBar, AppTheme::errorBarPressed);
            row("sign up button", Qt::white, AppTheme::positive);
            row("selection", theme.palette.color(QPalette::HighlightedText),
                theme.palette.color(QPalette::Highlight));
            row("link", theme.palette.color(QPalette::Link), c.background);
            row("tooltip", theme.palette.color(QPalette::ToolTipText),
                theme.palette.color(QPalette::ToolTipBase));
        }
    }
    void textMeetsContrast() {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        const double ratio = contrast(text, background);
        QVERIFY2(ratio >= normalText,
                 qPrintable(QStringLiteral("%1 on %2: %3:1")
                                .arg(text.name(QColor::HexArgb), background.name(QColor::HexArgb))
                                .arg(ratio, 0, 'f', 2)));
    }

    // The style sheet writes text on the primary colour in the theme's colour,
    // not in white, and in strokes thick enough to reach that colour: most of a
    // button's label, as it is drawn, meets the ratio, not only a few pixels.
    void buttonLabelIsDrawnReadable_data() { bothThemes(); }
    void buttonLabelIsDrawnReadable() {
        applyFetchedTheme();
        QPushButton button(QStringLiteral("Print Back"));
        button.resize(160, 40);
        const QImage image = button.grab().toImage();
        int ink = 0;
        int readable = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const double ratio = contrast(image.pixelColor(x, y), AppTheme::primary);
                ink += ratio > 1.5 ? 1 : 0;
                readable += ratio >= normalText ? 1 : 0;
            }
        }
        QVERIFY(ink > 100);
        QVERIFY2(readable * 2 >= ink,
                 qPrintable(QStringLiteral("%1 of %2").arg(readable).arg(ink)));
        qApp->setStyleSheet(QString());
    }

    // A read-only field is not filled like one to type in: it shows the page's
    // ground inside an outline that stands out from it (3:1, as for any
    // control's edge), and its text keeps the ratio.
    void readOnlyFieldLooksReadOnly_data() { bothThemes(); }
    void readOnlyFieldLooksReadOnly() {
        applyFetchedTheme();
        QFETCH(QString, theme);
        const ThemeColors c =
            theme == LightTheme::id ? LightTheme().theme.colors : DarkTheme().theme.colors;
        QLineEdit editable(QStringLiteral("12.50"));
        QLineEdit readOnly(QStringLiteral("12.50"));
        readOnly.setReadOnly(true);
        for (QLineEdit *field : {&editable, &readOnly})
            field->resize(160, 44);
        const QImage typed = editable.grab().toImage();
        const QImage shown = readOnly.grab().toImage();
        const QPoint inside(typed.width() - 12, typed.height() / 2);
        QCOMPARE(typed.pixelColor(inside).rgb(), c.inputFill.rgb());
        QCOMPARE(shown.pixelColor(inside).rgb(), c.background.rgb());
        // The outline, on the left edge halfway down.
        const QColor edge = over(shown.pixelColor(0, shown.height() / 2), c.background);
        QVERIFY2(contrast(edge, c.background) >= 3, qPrintable(edge.name()));
        QVERIFY(contrast(c.inputText, c.background) >= normalText);
        qApp->setStyleSheet(QString());
    }

    // A button of another role keeps its own colours under the mouse: the
    // primary button's hover shade never shows on it.
    void hoveredButtonKeepsItsRole_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("light");
        for (const char *theme : {"light_theme", "dark_theme"}) {
            const bool light = QLatin1String(theme) == LightTheme::id;
            QTest::addRow("%s, neutral", theme) << theme << "neutral" << light;
            QTest::addRow("%s, destructive", theme) << theme << "destructive" << light;
            QTest::addRow("%s, positive", theme) << theme << "positive" << light;
        }
    }
    void hoveredButtonKeepsItsRole() {
        applyFetchedTheme();
        QFETCH(QString, role);
        QFETCH(bool, light);
        const ThemeColors c = light ? LightTheme().theme.colors : DarkTheme().theme.colors;
        const QColor expected = role == QLatin1String("neutral")       ? c.neutralButtonHover
                                : role == QLatin1String("destructive") ? AppTheme::errorBarHover
                                                                       : AppTheme::positive;
        QPushButton button(QStringLiteral("W"));
        button.setProperty("role", role);
        button.resize(120, 40);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QTest::mouseMove(&button, QPoint(2, 2)); // the last row's mouse may stand still
        QTest::mouseMove(&button, button.rect().center());
        QTRY_VERIFY(button.underMouse());
        const QImage hovered = button.grab().toImage();
        QCOMPARE(pixelsOf(hovered, AppTheme::primaryLight), 0);
        QVERIFY(pixelsOf(hovered, expected) > 1000);
        qApp->setStyleSheet(QString());
    }

    // A disabled button still reads as a dim button: its label stands out from
    // its fill, and the fill is not the page's brightest colour in the dark.
    void disabledButtonLabelStaysLegible_data() { bothThemes(); }
    void disabledButtonLabelStaysLegible() {
        applyFetchedTheme();
        QFETCH(QString, theme);
        const ThemeColors c =
            theme == LightTheme::id ? LightTheme().theme.colors : DarkTheme().theme.colors;
        QPushButton button(QStringLiteral("WWWW"));
        button.setEnabled(false);
        button.resize(120, 40);
        const QImage image = button.grab().toImage();
        // The button stands on a page: its see-through fill is seen over it.
        const auto seen = [&](int x, int y) { return over(image.pixelColor(x, y), c.background); };
        const QColor fill = seen(image.width() / 2, 3);
        double best = 1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                best = std::max(best, contrast(seen(x, y), fill));
        }
        // Disabled controls are exempt from the text ratio; 3:1 keeps them readable.
        QVERIFY2(best >= 3, qPrintable(QString::number(best)));
        if (c.dark)
            QVERIFY(luminance(fill) < luminance(c.unselected));
        qApp->setStyleSheet(QString());
    }

    // A scroll area's bar is drawn as any scroll bar of the theme, also in an
    // area whose ground the page shows through (the dialogs): the ground's rule
    // never turns it into a bare outline.
    void scrollAreaBarIsAPlainScrollBar_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("seeThrough");
        for (const char *theme : {"light_theme", "dark_theme"}) {
            QTest::addRow("%s, themed ground", theme) << theme << false;
            QTest::addRow("%s, see-through ground", theme) << theme << true;
        }
    }
    void scrollAreaBarIsAPlainScrollBar() {
        applyFetchedTheme();
        QFETCH(bool, seeThrough);
        QScrollArea area;
        if (seeThrough)
            area.setStyleSheet(AppTheme::scrollAreaGround(QStringLiteral("transparent")));
        auto *tall = new QWidget;
        tall->setMinimumSize(100, 2000);
        area.setWidget(tall);
        area.resize(200, 300);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QScrollBar *inArea = area.verticalScrollBar();
        QTRY_VERIFY(inArea->isVisible());

        QScrollBar plain(Qt::Vertical);
        plain.setRange(inArea->minimum(), inArea->maximum());
        plain.setPageStep(inArea->pageStep());
        plain.setValue(inArea->value());
        plain.resize(inArea->size());
        QCOMPARE(inArea->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 plain.grab().toImage().convertToFormat(QImage::Format_RGB32));
        qApp->setStyleSheet(QString());
    }

    void disabledSelectedCheckBoxIsNotAccented_data() { bothThemes(); }
    void disabledSelectedCheckBoxIsNotAccented() {
        applyFetchedTheme();
        QCheckBox box;
        box.setChecked(true);
        box.resize(40, 30);
        const QColor accent(0x69, 0xB1, 0xF5);
        QVERIFY(pixelsOf(box.grab().toImage(), accent) > 20);
        box.setEnabled(false);
        QCOMPARE(pixelsOf(box.grab().toImage(), accent), 0);
        qApp->setStyleSheet(QString());
    }

    // The texts that failed the ratio as drawn, measured on their pixels in
    // each theme: placeholders (the only labels of the editors' fields), the
    // discount, "Sign out", the seller chips and the login footer, with the
    // body, muted and typed texts they sit among.
    void drawnTextMeetsContrast_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("text");
        for (const char *theme : {"light_theme", "dark_theme"}) {
            for (const char *text :
                 {"placeholder", "outlined placeholder", "typed text", "body text", "muted text",
                  "discount", "sign out", "seller chip", "login footer"})
                QTest::addRow("%s: %s", theme, text) << theme << text;
        }
    }
    void drawnTextMeetsContrast() {
        applyFetchedTheme();
        QFETCH(QString, text);
        QWidget holder;
        auto *column = new QVBoxLayout(&holder);
        QWidget *shown = &holder; // what is drawn
        QWidget *written = nullptr;
        QRect part;
        std::unique_ptr<NewOrderBloc> bloc;
        QMenu *menu = nullptr; // opened over the window once it shows
        if (text.endsWith(QLatin1String("placeholder")) || text == QLatin1String("typed text")) {
            auto *field = new FormTextField(&holder);
            if (text.startsWith(QLatin1String("outlined")))
                field->setOutlined(10);
            if (text == QLatin1String("typed text"))
                field->edit()->setText(QStringLiteral("Juan Pérez"));
            else
                field->edit()->setPlaceholderText(QStringLiteral("Search products"));
            column->addWidget(field);
            written = field->edit();
            part = written->contentsRect().adjusted(4, 4, -4, -4);
        } else if (text == QLatin1String("body text") || text == QLatin1String("muted text")) {
            auto *label = new QLabel(QStringLiteral("Delivered orders"), &holder);
            if (text == QLatin1String("muted text"))
                label->setProperty("textStyle", "muted");
            column->addWidget(label);
            written = label;
        } else if (text == QLatin1String("discount") || text == QLatin1String("seller chip")) {
            bloc = std::make_unique<NewOrderBloc>(_channel, _vault, _user,
                                                  std::make_shared<OrdersRepository>(),
                                                  editorRepositories());
            if (text == QLatin1String("discount")) {
                column->addWidget(new order_editor::AmountDetails(bloc.get(), &holder));
            } else {
                column->addWidget(new order_editor::OrderSellers(bloc.get(), &holder));
                bloc->add(
                    order_editor::AddOrderSellerEvent(SellerModel{.id = 3, .name = "Juan Pérez"}));
                QTRY_COMPARE(bloc->runningHandlers(), 0);
            }
            const QString words = text == QLatin1String("discount") ? QStringLiteral("Discount")
                                                                    : QStringLiteral("Juan Pérez");
            for (QLabel *label : holder.findChildren<QLabel *>()) {
                if (label->text() == words)
                    written = label;
            }
        } else if (text == QLatin1String("sign out")) {
            auto *popUp = new UserPopUp(TestContext::of(locator), &holder);
            column->addWidget(popUp);
            menu = popUp->findChild<QMenu *>(QStringLiteral("userMenu"));
            QVERIFY(menu);
            shown = menu;
            for (QAction *action : menu->actions()) {
                auto *entry =
                    qobject_cast<QLabel *>(qobject_cast<QWidgetAction *>(action)->defaultWidget());
                if (entry && entry->text() == QStringLiteral("Sign out"))
                    written = entry;
            }
        } else {
            auto *page = new LoginPage(
                TestContext::of(locator), [] {}, &holder);
            column->addWidget(page);
            holder.resize(1280, 800);
            written = page->view()->footer();
        }
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        if (menu) {
            menu->popup(holder.mapToGlobal(QPoint(0, 0)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
        }
        if (!written)
            written = holder.findChild<WrappingLabel *>();
        QVERIFY(written);
        QTRY_VERIFY(written->isVisible());
        if (part.isNull())
            part = written->rect();
        const QImage image = shown->grab().toImage();
        const double ratio = drawnContrast(image, areaIn(shown, written, part));
        QVERIFY2(ratio >= normalText, qPrintable(QStringLiteral("%1:1").arg(ratio, 0, 'f', 2)));
        qApp->setStyleSheet(QString());
    }

    // The control that has the keyboard focus shows it: when it takes the
    // focus with Tab, a ring along its edge changes by 3:1 at least, as any
    // control's edge must stand out. Fields show it in their border, the rest
    // in the focus ring.
    void focusIsVisible_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("control");
        for (const char *theme : {"light_theme", "dark_theme"}) {
            for (const char *control :
                 {"field", "button", "neutral button", "destructive button", "positive button",
                  "flat button", "icon button", "check box", "table"})
                QTest::addRow("%s: %s", theme, control) << theme << control;
        }
    }
    void focusIsVisible() {
        applyFetchedTheme();
        QFETCH(QString, control);
        QWidget holder;
        auto *column = new QVBoxLayout(&holder);
        auto *start = new QLineEdit(&holder);
        column->addWidget(start);
        QWidget *focused = nullptr;
        if (control == QLatin1String("field")) {
            focused = new QLineEdit(QStringLiteral("12.50"), &holder);
        } else if (control.endsWith(QLatin1String("button")) &&
                   control != QLatin1String("icon button")) {
            auto *button = new QPushButton(QStringLiteral("Save"), &holder);
            if (control == QLatin1String("flat button"))
                button->setFlat(true);
            else if (control != QLatin1String("button"))
                button->setProperty("role", control.section(QLatin1Char(' '), 0, 0));
            focused = button;
        } else if (control == QLatin1String("icon button")) {
            auto *button = new QToolButton(&holder);
            button->setIcon(QIcon(QStringLiteral(":/assets/icons/add.svg")));
            button->setFixedSize(36, 36);
            focused = button;
        } else if (control == QLatin1String("check box")) {
            focused = new QCheckBox(QStringLiteral("Active"), &holder);
        } else {
            auto *table = new CustomDataTable(&holder);
            table->setTakesFocusWhenShown(false);
            table->setFixedHeight(150);
            focused = table;
        }
        focused->setFocusPolicy(Qt::StrongFocus);
        column->addWidget(focused);
        holder.resize(300, 260);
        holder.show();
        QVERIFY(QTest::qWaitForWindowActive(&holder));
        start->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(start->hasFocus());
        const QImage before = focused->grab().toImage();
        QTest::keyClick(start, Qt::Key_Tab);
        QTRY_VERIFY(focused->hasFocus());
        if (control != QLatin1String("field"))
            QTRY_VERIFY(FocusRing::shown());
        const QImage after = focused->grab().toImage();
        QCOMPARE(after.size(), before.size());
        // Enough pixels change by 3:1 to draw the control's outline at least
        // one and a half pixels thick.
        int changed = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x)
                changed += contrast(after.pixelColor(x, y), before.pixelColor(x, y)) >= 3 ? 1 : 0;
        }
        const int perimeter = 2 * (after.width() + after.height());
        QVERIFY2(changed * 2 >= perimeter * 3,
                 qPrintable(QStringLiteral("%1 for %2").arg(changed).arg(perimeter)));
        // A click shows where the user pressed: no ring.
        QTest::keyClick(focused, Qt::Key_Backtab);
        QTRY_VERIFY(start->hasFocus());
        if (control != QLatin1String("field")) {
            QTest::mouseClick(focused, Qt::LeftButton, {}, focused->rect().center());
            QTRY_VERIFY(focused->hasFocus());
            QCoreApplication::processEvents();
            QVERIFY(!FocusRing::shown());
        }
        qApp->setStyleSheet(QString());
    }

    // What a finger presses is at least TouchTargets::minimum pixels on a
    // phone-wide window: a mouse on a wide window keeps the sizes the views
    // chose, a window that grows wide again gives them back, and a size a view
    // sets while the window is narrow is widened again and kept as its own.
    // Last: the touch screen it ends with stays for the rest of the program.
    void touchTargetsFollowTheWindowAndTheDevice() {
        LightTheme().theme.apply();
        constexpr int least = TouchTargets::minimum;
        QWidget window;
        window.resize(1280, 800);
        auto *row = new QHBoxLayout(&window);
        auto *icon = new QToolButton(&window);
        icon->setFixedSize(24, 24); // as the views size their icon buttons
        auto *box = new QCheckBox(QStringLiteral("Active"), &window);
        auto *field = new QLineEdit(&window); // typed in, not pressed
        // A field's icons are a part of it: they stay inside it.
        field->addAction(QIcon(QPixmap(20, 20)), QLineEdit::LeadingPosition);
        row->addWidget(icon);
        row->addWidget(box);
        row->addWidget(field);
        row->addStretch();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(icon->size(), QSize(24, 24));
        const int boxHeight = box->height();
        const int fieldHeight = field->height();
        QVERIFY(boxHeight < least);
        QVERIFY(!TouchTargets::hasTouchScreen());

        window.resize(400, 800);
        QTRY_VERIFY(icon->width() >= least && icon->height() >= least);
        QTRY_VERIFY(box->height() >= least);
        QCOMPARE(field->height(), fieldHeight);
        for (QToolButton *part : field->findChildren<QToolButton *>())
            QVERIFY(field->rect().contains(part->geometry()));

        icon->setFixedSize(30, 30);
        QTRY_VERIFY(icon->width() >= least && icon->height() >= least);

        window.resize(1280, 800);
        QTRY_COMPARE(icon->size(), QSize(30, 30));
        QTRY_COMPARE(box->height(), boxHeight);

        // With a touch screen, wide windows too.
        // The test's to delete: nothing frees it otherwise.
        const std::unique_ptr<QPointingDevice> touch(QTest::createTouchDevice());
        QVERIFY(TouchTargets::hasTouchScreen());
        auto *shownLater = new QToolButton(&window);
        shownLater->setFixedSize(24, 24);
        row->addWidget(shownLater);
        shownLater->show();
        QTRY_VERIFY(shownLater->width() >= least && shownLater->height() >= least);
    }
};

QTEST_MAIN(TestThemes)
#include "tst_themes.moc"
