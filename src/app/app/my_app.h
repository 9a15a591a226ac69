#pragma once

#include <QMainWindow>

#include <memory>

class Preferences;
class Router;
class ThemeController;
struct AppTheme;

// The root view: the main window "KELO POS". When it is made it starts the
// restoring of a stored sign-in; it applies the active theme to the whole
// application and hands all navigation to the router, which fills the window
// with its pages.
class MyApp : public QMainWindow {
    Q_OBJECT
public:
    explicit MyApp(Preferences *preferences, QWidget *parent = nullptr);
    ~MyApp() override;

    ThemeController &themes() const { return *_themes; }
    Router *router() const { return _router; }

    // Rebuilds what depends on the theme.
    void rebuild();

private:
    void applyTheme(const AppTheme &theme);

    ThemeController *_themes;
    Router *_router = nullptr;
};
