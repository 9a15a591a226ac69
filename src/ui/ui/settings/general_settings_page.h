#pragma once

#include <QWidget>

class AuthBloc;
class QComboBox;
class QLabel;
class QPushButton;
class TextLink;

// The general settings ("/settings", the "General" tab): the language and the
// appearance, both applied at once and kept for the next start, the terms of
// use and the privacy policy, the maker's contact data, signing out and the
// program's version, in a column at most 500 logical pixels wide.
class GeneralSettingsPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int columnWidth = 500;

    // `auth` signs the user out.
    explicit GeneralSettingsPage(AuthBloc &auth, QWidget *parent = nullptr);

    QComboBox *languageSelector() const { return _language; }
    QComboBox *themeSelector() const { return _theme; }
    TextLink *termsLink() const { return _terms; }
    TextLink *policyLink() const { return _policy; }
    TextLink *aboutLink() const { return _about; }
    QPushButton *logoutButton() const { return _logout; }
    QLabel *version() const { return _version; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void chooseLanguage(int index);
    void chooseTheme(int index);
    // Shows the page again in the new language or appearance.
    void redraw();

    AuthBloc &_auth;
    QComboBox *_language;
    QComboBox *_theme;
    TextLink *_terms;
    TextLink *_policy;
    TextLink *_about;
    QPushButton *_logout;
    QLabel *_version;
};
