#pragma once

#include <QMainWindow>

#include <memory>

class Preferences;
class ProviderScope;
class QStackedWidget;
class ThemeController;
struct AppTheme;

// The root view: the main window "KELO POS". It creates the top entries of the
// view tree once, applies the active theme to the whole application and hosts
// the page that the router shows.
class MyApp : public QMainWindow {
    Q_OBJECT
public:
    explicit MyApp(Preferences *preferences, QWidget *parent = nullptr);
    ~MyApp() override;

    const ProviderScope &providers() const { return *_providers; }
    ThemeController &themes() const { return *_themes; }
    QStackedWidget *content() const { return _content; }

    // Rebuilds what depends on the theme; the top entries are not created again.
    void rebuild();

private:
    void applyTheme(const AppTheme &theme);

    std::unique_ptr<ProviderScope> _providers;
    ThemeController *_themes;
    QStackedWidget *_content;
};
