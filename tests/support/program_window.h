#pragma once

#include "notification_bars.h"

#include <QDialog>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <memory>

class Router;

// The program's routes in a window of its own (signed out, the registry filled
// beforehand, for instance by a ServerSession), for tests of whole pages.
class ProgramWindow {
public:
    explicit ProgramWindow(QSize size = QSize(1280, 800));
    ~ProgramWindow();

    QWidget *window() const { return _window.get(); }
    Router *router() const { return _router; }
    void resize(QSize size);

    // Goes to `location` and gives the page shown, when it is a P.
    template <typename P> P *go(const QString &location) {
        goTo(location);
        return qobject_cast<P *>(currentPage());
    }
    QWidget *currentPage() const;

    // The dialogs of kind D open over the window, oldest first.
    template <typename D> QList<D *> openDialogs() const {
        QList<D *> open;
        for (D *dialog : _window->findChildren<D *>()) {
            if (dialog->isVisible())
                open.append(dialog);
        }
        return open;
    }
    // The dialog that is on top of all others; null when none is open.
    QDialog *topDialog() const;
    // The texts of the error and message bars.
    QStringList bars() const { return barTexts(_window.get()); }

    // Waits until `router` has no page fading: the pages that left are gone and
    // those it shows have ended their fade. Warns and answers false when that
    // takes longer than the wait.
    static bool waitForFades(const Router *router);

private:
    void goTo(const QString &location);

    std::unique_ptr<QWidget> _window;
    Router *_router;
};
