#include "demo_program.h"
#include "program_window.h"

#include "app/app_router.h"
#include "app/my_app.h"
#include "records/shared/permissions/route_paths.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/navigation/router.h"

#include <QRegularExpression>
#include <QTest>

namespace {
// A record of the sample shop for the pages that show one: an open order with
// two sellers, an invoice paid in two parts, a credit note with its refund.
const QHash<QString, QString> sampleQueries = {
    {RoutePaths::viewOrder, QStringLiteral("orderId=8")},
    {RoutePaths::editOrder, QStringLiteral("orderId=8")},
    {RoutePaths::viewInvoice, QStringLiteral("invoiceId=3")},
    {RoutePaths::viewCreditNote, QStringLiteral("creditNoteId=2")}};

// Every path of the program's routes, with a sample record where it shows one.
QStringList everyLocation() {
    QStringList locations;
    for (const Route &route : AppRouter::routes()) {
        const QString query = sampleQueries.value(route.path);
        locations << (query.isEmpty() ? route.path : route.path + u'?' + query);
    }
    return locations;
}

// Every warning, except the offscreen platform's notes on what it leaves out
// (size hints and masks of windows, which a real display has).
const QRegularExpression anyWarningButTheOffscreenPlatforms(QStringLiteral(
    R"(^(?!This plugin does not support (propagateSizeHints\(\)|setting window masks)$).*)"));

bool loading(const QWidget *page) {
    if (!page)
        return true;
    const QList<LoadingWidget *> indicators = page->findChildren<LoadingWidget *>();
    return std::any_of(indicators.cbegin(), indicators.cend(),
                       [](const LoadingWidget *indicator) { return indicator->isVisible(); });
}
} // namespace

// The whole program against the demo server's sample shop, in both themes:
// every page it offers, signed out and then as the administrator, painted while
// it fades in and once it has its data. Any Qt warning fails the walk.
class TestPageWalkDemo : public QObject {
    Q_OBJECT
private:
    // Shows each location in turn and paints the window on the way.
    static void walk(DemoProgram &program, const QStringList &locations) {
        Router *router = program.router();
        for (const QString &location : locations) {
            router->go(location);
            program.window()->repaint(); // while the fade runs
            QVERIFY2(ProgramWindow::waitForFades(router), qPrintable(location));
            QVERIFY2(QTest::qWaitFor([router] { return !loading(router->currentPage()); }, 15000),
                     qPrintable(location + QStringLiteral(" kept loading")));
            program.window()->repaint();
        }
    }

private Q_SLOTS:
    void everyPageWithoutAWarning_data() {
        QTest::addColumn<QString>("theme");
        QTest::newRow("light") << QStringLiteral("light_theme");
        QTest::newRow("dark") << QStringLiteral("dark_theme");
    }
    void everyPageWithoutAWarning() {
        QFETCH(QString, theme);
        QTest::failOnWarning(anyWarningButTheOffscreenPlatforms);
        DemoProgram program;
        QVERIFY(program.start(theme));

        // Signed out, the pages of the signed-in users lead to the login page.
        walk(program, everyLocation());
        if (QTest::currentTestFailed())
            return;
        program.router()->go(RoutePaths::login);
        QVERIFY(program.signIn(QStringLiteral("admin"), QStringLiteral("Admin-2026")));
        walk(program, everyLocation());
    }
};

QTEST_MAIN(TestPageWalkDemo)
#include "tst_page_walk_demo.moc"
