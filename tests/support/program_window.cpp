#include "program_window.h"

#include "app/app_router.h"
#include "ui/shared/navigation/page_fade.h"
#include "ui/shared/navigation/router.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

ProgramWindow::ProgramWindow(QSize size)
    : _window(std::make_unique<QWidget>()) {
    _window->resize(size);
    _router = AppRouter::create(_window.get());
    _router->resize(size);
    _window->show();
    if (!QTest::qWaitForWindowExposed(_window.get()))
        qWarning("window not exposed");
}

ProgramWindow::~ProgramWindow() = default;

void ProgramWindow::resize(QSize size) {
    _window->resize(size);
    _router->resize(size);
}

void ProgramWindow::goTo(const QString &location) {
    // The page that leaves still hears the UI channel while it fades out: wait
    // until it has gone, so that what the test does next is shown once.
    _router->go(location);
    waitForFades(_router);
}

bool ProgramWindow::waitForFades(const Router *router) {
    // The pages that left are deleted when the fade ends.
    const auto still = [router] {
        if (router->fading())
            return false;
        const QList<QWidget *> shown = router->pages();
        const QList<QWidget *> children =
            router->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        return std::all_of(children.cbegin(), children.cend(), [&shown](QWidget *child) {
            return shown.contains(child) || qobject_cast<PageFade *>(child);
        });
    };
    if (QTest::qWaitFor(still))
        return true;
    qWarning("The pages were still fading at the end of the wait");
    return false;
}

QWidget *ProgramWindow::currentPage() const {
    return _router->currentPage();
}

QDialog *ProgramWindow::topDialog() const {
    return qobject_cast<QDialog *>(QApplication::activeModalWidget());
}
