#include "program_window.h"

#include "router/app_router.h"
#include "router/router.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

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
    QList<QPointer<QWidget>> leaving;
    for (QWidget *page : _router->pages())
        leaving.append(page);
    _router->go(location);
    const bool gone = QTest::qWaitFor([&] {
        return std::all_of(leaving.cbegin(), leaving.cend(), [this](const QPointer<QWidget> &page) {
            return page.isNull() || page == _router->currentPage();
        });
    });
    if (!gone)
        qWarning("The page left behind did not go within the wait");
}

QWidget *ProgramWindow::currentPage() const {
    return _router->currentPage();
}

QDialog *ProgramWindow::topDialog() const {
    return qobject_cast<QDialog *>(QApplication::activeModalWidget());
}
