// A waiter's day in the running program against the demo server: orders made
// one after another on the new-order page as at the till (the client's
// identification typed, a product tapped among the restaurant's picture tiles,
// Save, the order's document shown and left). The heap in use is read after
// the first order and after every fiftieth; once the pages have been visited it
// must stay flat, and so must the count of widgets and threads: the last
// reading within 5 % of the one after 50 orders, which the run says at its end.
//   build-release/benchmarks/bench_order_day build-release/kelo-demo-server [orders]
// With KELO_BENCH_NO_TEARDOWN set it ends without closing anything, so that
// what a heap profiler reports as never freed is what was alive at the end:
// the difference between a short and a long run is what grows per order.
// The heap in use counts the blocks the GNU C library keeps freed for each
// thread to reuse (up to seven of each size to 1 kB, some 240 kB a thread):
// Qt's network thread fills its own over the first few hundred orders. With
// GLIBC_TUNABLES=glibc.malloc.tcache_count=0 in the environment none are kept
// and the readings are the program's own blocks.
#include "demo_program.h"
#include "heap_in_use.h"

#include "app/my_app.h"
#include "domain/orders/new_order_bloc.h"
#include "platform/time/clock.h"
#include "ui/documents/show_document.h"
#include "ui/order_editor/order_details.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/order_products_table_mosaic.h"
#include "ui/order_editor/orders_buttons.h"
#include "ui/order_editor/popup_search_field.h"
#include "ui/order_editor/product_tile.h"
#include "ui/order_editor/search_bar.h"
#include "ui/orders/new_order_page.h"
#include "ui/shared/feedback/notification_bar.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/navigation/router.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
using namespace order_editor;

constexpr int patience = 20000; // ms for any one step on a loaded machine
const QStringList clients{QStringLiteral("1739879730"), QStringLiteral("0957536451"),
                          QStringLiteral("0121884472")};

template <typename T> T *shownIn(QWidget *window) {
    return window ? window->findChild<T *>() : nullptr;
}

// A figure of the process's status (Linux): "VmRSS" in kB, "Threads"; -1 elsewhere.
long processStatus(const QByteArray &name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// The process's open network connections (Linux; -1 elsewhere): each kept
// connection holds its read buffer, so the heap is read beside their count.
int openSockets() {
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    if (!descriptors.exists())
        return -1;
    int sockets = 0;
    for (const QFileInfo &entry : descriptors.entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.symLinkTarget().contains(QLatin1String("socket:")))
            ++sockets;
    }
    return sockets;
}

bool failed(const char *what) {
    std::fprintf(stderr, "bench_order_day: %s\n", what);
    return false;
}

// One order through the page, as a waiter makes it; false, saying where, when
// a step does not come.
bool makeOrder(DemoProgram &program, int number) {
    Router *router = program.router();
    router->go(QStringLiteral("/home/orders/create"));
    NewOrderPage *page = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                page = shownIn<NewOrderPage>(program.window());
                return page && page->bloc() && page->mainView() && page->isVisible();
            },
            patience))
        return failed("the new-order page did not come");
    NewOrderBloc *bloc = page->bloc();
    SearchBar *bar = page->mainView()->searchBar();

    const QString client = clients.at(number % clients.size());
    QTest::keyClicks(bar->clientField()->edit(), client);
    if (!QTest::qWaitFor([&] { return bloc->model().client.ruc == client; }, patience))
        return failed("the client was not taken");

    QTest::keyClicks(bar->productField()->edit(), QStringLiteral("BC-00"));
    QTest::keyClick(bar->productField()->edit(), Qt::Key_Return);
    OrderProductsTableMosaic *mosaic = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                mosaic = shownIn<OrderProductsTableMosaic>(program.window());
                return mosaic && mosaic->isVisible() && !mosaic->tiles().isEmpty();
            },
            patience))
        return failed("the product tiles did not come");
    const QList<ProductTile *> tiles = mosaic->tiles();
    QTest::mouseClick(tiles.at(number % tiles.size()), Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return bloc->model().products.size() == 1; }, patience))
        return failed("the product was not added");
    QTest::keyClick(mosaic->searchField()->field()->edit(), Qt::Key_Escape);
    if (!QTest::qWaitFor([&] { return !shownIn<OrderProductsTableMosaic>(program.window()); },
                         patience))
        return failed("the product tiles did not close");

    QTest::mouseClick(page->mainView()->details()->buttons()->saveButton(), Qt::LeftButton);
    ShowDocument *document = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                document = shownIn<ShowDocument>(program.window());
                return document && document->isVisible() && document->backButton();
            },
            patience))
        return failed("the order's document was not shown");
    QTest::mouseClick(document->backButton(), Qt::LeftButton);
    if (!QTest::qWaitFor(
            [&] {
                return router->location() == QStringLiteral("/home/orders") &&
                       !shownIn<ShowDocument>(program.window());
            },
            patience))
        return failed("the document was not left for the orders");
    return true;
}

// Lets what was closed go (the fade out of the page left, a confirmation's
// bar that leaves by itself, deferred deletions) before reading the heap, so
// that every reading is taken at the same moment of an order: a bar still
// showing at one reading and gone at another made them differ by its widgets.
void settle(Router *router, QWidget *window) {
    (void)QTest::qWaitFor([&] { return !router->fading(); }, patience);
    (void)QTest::qWaitFor(
        [&] {
            const QList<NotificationBar *> bars = NotificationBar::barsOf(window);
            return std::all_of(bars.begin(), bars.end(), [](const NotificationBar *bar) {
                return bar->isLasting() && !bar->isLeaving();
            });
        },
        patience);
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_order_day <kelo-demo-server> [orders]\n");
        return 2;
    }
    qputenv("KELO_DEMO_SERVER", argv[1]);
    // The debounces and fades at a fiftieth of their length, as in the tests:
    // what is measured is what stays behind, not the pauses.
    Clock::setTimeScale(1.0 / 50);
    const int orders = argc > 2 ? std::atoi(argv[2]) : 500;

    DemoProgram program;
    if (!program.start()) {
        failed("the program did not start");
        return 1;
    }
    if (!program.signIn(QStringLiteral("mesero"), QStringLiteral("Mesero-2026"))) {
        failed("the waiter could not sign in");
        return 1;
    }

    QTextStream out(stdout);
    out << "orders\theap in use (kB)\tresident (kB)\twidgets\tthreads\tsockets\tms per order\n";
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    int since = 0;
    std::optional<std::size_t> afterFifty;
    std::optional<std::size_t> atTheEnd;
    for (int number = 1; number <= orders; ++number) {
        if (!makeOrder(program, number))
            return 1;
        ++since;
        if (number == 1 || number % 50 == 0 || number == orders) {
            settle(program.router(), program.window());
            const qint64 now = clock.elapsed();
            const std::optional<std::size_t> heap = heapInUse();
            if (number == 50)
                afterFifty = heap;
            atTheEnd = heap;
            out << number << '\t' << (heap ? QString::number(*heap / 1024) : QStringLiteral("-"))
                << '\t' << processStatus("VmRSS") << '\t' << QApplication::allWidgets().size()
                << '\t' << processStatus("Threads") << '\t' << openSockets() << '\t'
                << (now - last) / since << Qt::endl;
            last = now;
            since = 0;
        }
    }
    if (afterFifty && atTheEnd && orders > 50) {
        constexpr double allowed = 1.05;
        const double ratio = double(*atTheEnd) / double(*afterFifty);
        out << QStringLiteral("heap after %1 orders: %2x the heap after 50 (at most %3x): %4")
                   .arg(orders)
                   .arg(ratio, 0, 'f', 3)
                   .arg(allowed, 0, 'f', 2)
                   .arg(ratio <= allowed ? QStringLiteral("held") : QStringLiteral("NOT held"))
            << Qt::endl;
    }
    if (qEnvironmentVariableIsSet("KELO_BENCH_NO_TEARDOWN"))
        std::_Exit(0);
    program.finish();
    return 0;
}
