#pragma once

#include <QApplication>

// An event filter that watches every object of the application (`Derived`
// says what for in its eventFilter): install() makes the one instance, owned
// by the application, and puts it in place; once is enough.
template <typename Derived> class AppWideFilter : public QObject {
public:
    static void install() {
        if (_installed)
            return;
        _installed = new Derived(qApp);
        qApp->installEventFilter(_installed);
    }
    static bool isInstalled() { return _installed != nullptr; }

protected:
    explicit AppWideFilter(QObject *parent)
        : QObject(parent) {}

private:
    static inline Derived *_installed = nullptr;
};
