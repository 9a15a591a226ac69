/*
 * Lays out the general settings as a centred, scrolling column and connects its controls. Choosing
 * a language or theme changes the shared setting and then redraws, the links open dialogs, and
 * logout posts an event to the AuthBloc. The language is selected during construction, the theme
 * only in showEvent. redraw() navigates to the current location again, so this page may be
 * replaced after a choice.
 */
#include "ui/settings/general_settings_page.h"

#include "domain/account/auth_bloc.h"
#include "platform/localization/localization.h"
#include "ui/settings/about_kelo_page.h"
#include "ui/settings/legal_document_view.h"
#include "ui/shared/layout/centred_column.h"
#include "ui/shared/layout/text_link.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/themes/theme_controller.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int logoutHeight = 50;
// Each id serves twice: as the translation key of the entry's text and as the item data compared
// with the controller's current theme.
const QStringList themeIds{QStringLiteral("light_theme"), QStringLiteral("dark_theme")};

// The text is translated once, here, so a heading keeps its language until the page is made again.
QLabel *heading(const char *key, QWidget *parent) {
    auto *label = new QLabel(i18n(key), parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

TextLink *underlined(const char *key, QWidget *parent) {
    auto *link = new TextLink(i18n(key), parent);
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    return link;
}
} // namespace

GeneralSettingsPage::GeneralSettingsPage(AuthBloc &auth, QWidget *parent)
    : QWidget(parent)
    , _auth(auth) {
    // Made without a parent and handed to scrollCentredColumn at the end, when its layout is
    // complete.
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("generalSettings"));
    column->setMaximumWidth(columnWidth);

    _language = new QComboBox(column);
    _language->setObjectName(QStringLiteral("languageSelector"));
    _language->setAccessibleName(i18n("Language"));
    // The entry shows the code in capitals but stores it unchanged: "en" would read "EN", while
    // findData and chooseLanguage work with "en".
    for (const QString &code : Localization::supportedLanguages())
        _language->addItem(code.toUpper(), code);
    // For a language that is not in the list findData gives -1, which leaves the selector without
    // a selection.
    _language->setCurrentIndex(_language->findData(Localization::instance().language()));
    // activated fires on a user's choice and not on setCurrentIndex, so selecting an entry in code
    // cannot start a redraw.
    connect(_language, &QComboBox::activated, this, &GeneralSettingsPage::chooseLanguage);

    _theme = new QComboBox(column);
    _theme->setObjectName(QStringLiteral("themeSelector"));
    _theme->setAccessibleName(i18n("Appearance"));
    for (const QString &id : themeIds)
        _theme->addItem(i18n(id), id);
    // As with the language, activated keeps the setCurrentIndex of showEvent from calling
    // chooseTheme.
    connect(_theme, &QComboBox::activated, this, &GeneralSettingsPage::chooseTheme);

    _terms = underlined("terms", column);
    _terms->setObjectName(QStringLiteral("termsLink"));
    connect(_terms, &QPushButton::clicked, this,
            [this] { LegalDocumentView::open(LegalDocumentView::Document::Terms, this); });
    _policy = underlined("policy", column);
    _policy->setObjectName(QStringLiteral("policyLink"));
    connect(_policy, &QPushButton::clicked, this,
            [this] { LegalDocumentView::open(LegalDocumentView::Document::Policy, this); });
    _about = underlined("about_kelo", column);
    _about->setObjectName(QStringLiteral("aboutLink"));
    connect(_about, &QPushButton::clicked, this, [this] { AboutKeloPage::open(this); });

    _logout = new QPushButton(i18n("logout"), column);
    _logout->setObjectName(QStringLiteral("logoutButton"));
    _logout->setProperty("role", QStringLiteral("destructive"));
    _logout->setCursor(Qt::PointingHandCursor);
    _logout->setFixedHeight(logoutHeight);
    connect(_logout, &QPushButton::clicked, this, [this] {
        // Signing out ends on the login page whatever the server answers; one
        // request is enough.
        _logout->setEnabled(false);
        _auth.add(LogoutEvent{});
    });

    // Without an application version the label is the translated word alone, with no trailing
    // blank.
    const QString version = QApplication::applicationVersion();
    _version = new QLabel(
        version.isEmpty() ? i18n("version") : i18n("version") + QLatin1Char(' ') + version, column);
    _version->setObjectName(QStringLiteral("appVersion"));
    _version->setAlignment(Qt::AlignCenter);

    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);
    layout->addWidget(heading("Language", column));
    layout->addWidget(_language);
    layout->addSpacing(8);
    layout->addWidget(heading("Appearance", column));
    layout->addWidget(_theme);
    layout->addSpacing(8);
    // The left alignment keeps each link at its own width instead of the column's, so the empty
    // space beside it is not clickable.
    for (TextLink *link : {_terms, _policy, _about})
        layout->addWidget(link, 0, Qt::AlignLeft);
    layout->addSpacing(8);
    layout->addWidget(_logout);
    layout->addWidget(_version);
    // Takes up spare height, so the rows stay together at the top of a tall window.
    layout->addStretch(1);

    scrollCentredColumn(this, column, QStringLiteral("generalSettingsScroll"));
}

// Runs at each show, so the selector also picks up a theme changed while the page was hidden.
// Without a controller the selection stays as it was.
void GeneralSettingsPage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // The theme controller belongs to the window, known once the page is shown.
    if (const ThemeController *themes = ThemeController::of(this))
        _theme->setCurrentIndex(_theme->findData(themes->current().id));
}

void GeneralSettingsPage::chooseLanguage(int index) {
    const QString code = _language->itemData(index).toString();
    // Choosing the language already in use stops here and spares the page a rebuild.
    if (code == Localization::instance().language())
        return;
    // Must come before redraw(), because the new page translates its texts while it is being
    // built.
    Localization::instance().setLanguage(code);
    redraw();
}

void GeneralSettingsPage::chooseTheme(int index) {
    ThemeController *themes = ThemeController::of(this);
    const QString id = _theme->itemData(index).toString();
    if (!themes || themes->current().id == id)
        return;
    themes->setTheme(id);
    // Kept as the last step, since the navigation may replace this page.
    redraw();
}

// Without a router above the page nothing is rebuilt: the setting has changed, but the texts
// already shown stay.
void GeneralSettingsPage::redraw() {
    // Every text and colour of a page is set when it is made: the same location
    // made again shows the new language or appearance at once.
    if (Router *router = Router::of(this))
        router->go(router->location());
}
