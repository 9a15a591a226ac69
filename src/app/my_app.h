#pragma once

#include <QMainWindow>

#include <memory>

class Preferences;
class ProviderScope;
class Router;
class ThemeController;
struct AppTheme;

// The root view: the main window "KELO POS". It creates the top entries of the
// view tree once, applies the active theme to the whole application and hands
// all navigation to the router, which fills the window with its pages.
class MyApp : public QMainWindow {
    Q_OBJECT
public:
    explicit MyApp(Preferences *preferences, QWidget *parent = nullptr);
    ~MyApp() override;

    const ProviderScope &providers() const { return *_providers; }
    ThemeController &themes() const { return *_themes; }
    Router *router() const { return _router; }

    // Rebuilds what depends on the theme; the top entries are not created again.
    void rebuild();

private:
    void applyTheme(const AppTheme &theme);

    std::unique_ptr<ProviderScope> _providers;
    ThemeController *_themes;
    Router *_router = nullptr;
};
