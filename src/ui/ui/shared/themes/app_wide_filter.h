#pragma once

#include <QApplication>

// An event filter that watches every object of the application (`Derived`
// says what for in its eventFilter and needs nothing else): install() makes
// the one instance, owned by the application, and puts it in place; once is
// enough.
template <typename Derived> class AppWideFilter : public QObject {
public:
    static void install() {
        if (_installed)
            return;
        _installed = new Derived;
        _installed->setParent(qApp);
        qApp->installEventFilter(_installed);
    }
    static bool isInstalled() { return _installed != nullptr; }

protected:
    AppWideFilter() = default;

private:
    static inline Derived *_installed = nullptr;
};
