#include "demo_program.h"
#include "demo_server_calls.h"
#include "notification_bars.h"
#include "raw_exchange.h"
#include "shown_page.h"
#include "shown_widget.h"
#include "test_vault.h"

#include "app/my_app.h"
#include "domain/drafts/draft_keeper.h"
#include "domain/orders/new_order_bloc.h"
#include "platform/connection/connection_monitor.h"
#include "platform/localization/i18n.h"
#include "platform/registry/locator.h"
#include "server/vault/box_store.h"
#include "server/vault/database_service.h"
#include "server/vault/memory_credential_store.h"
#include "server/vault/vault_storage.h"
#include "ui/documents/show_document.h"
#include "ui/order_editor/order_details.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/orders_buttons.h"
#include "ui/order_editor/search_bar.h"
#include "ui/orders/new_order_page.h"
#include "ui/shared/connection/connection_indicator.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/header/page_header.h"
#include "ui/shared/navigation/router.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstdio>

namespace {
// The orders the server keeps, counted through a sign-in of its own.
int ordersOn(const DemoServerProcess &server) {
    return DemoServerCalls::listedCount(server.url(), QStringLiteral("/orders"));
}

// A vault in `folder` as a workstation keeps it across runs (its protected
// entries in memory: each run signs in).
std::shared_ptr<VaultStorage> workstation(const QString &folder) {
    return std::make_shared<VaultStorage>(std::make_shared<BoxStore>(folder),
                                          std::make_shared<MemoryCredentialStore>());
}

// The child run of killedAfterThreeLinesAndStartedAgain: the workstation's
// folder and the server's address, one per line.
const char *const childVariable = "KELO_OUTAGE_CHILD";

// The widget of the question dialog on show, named `name`.
QPushButton *questionButton(const QString &name) {
    return shown<QPushButton>(name);
}
} // namespace

// A sale through an outage, on the demo server's sample shop kept in a file:
// the server stops in the middle of an order and comes back on the same
// address. The header says so, one message says why the rest fails, nothing
// typed is lost, and the order is saved once.
class TstOutageDemo : public QObject {
    Q_OBJECT
private:
    QTemporaryDir _folder;

    static NewOrderPage *orderPage(const DemoProgram &program) {
        return shownPage<NewOrderPage>(program);
    }

    // Opens the new-order page and waits for it.
    static NewOrderPage *openOrderPage(const DemoProgram &program) {
        program.router()->go(NewOrderPage::route);
        if (!QTest::qWaitFor([&program] { return orderPage(program) != nullptr; }, 10000))
            return nullptr;
        return orderPage(program);
    }

    // Types the client and three lines on the new-order page.
    static void typeThreeLines(NewOrderPage *page) {
        order_editor::SearchBar *bar = page->mainView()->searchBar();
        QTest::keyClicks(bar->clientField()->edit(), QStringLiteral("1739879730"));
        QTRY_COMPARE_WITH_TIMEOUT(page->bloc()->model().client.id, 1, 10000);
        int lines = 0;
        for (const char *code : {"PN-003", "PN-005", "PN-007"}) {
            enterCode(bar->productField()->edit(), QString::fromLatin1(code));
            ++lines;
            QTRY_COMPARE_WITH_TIMEOUT(page->bloc()->model().products.size(), lines, 10000);
        }
    }

private Q_SLOTS:
    void serverStoppedAndBackDuringASale() {
        DemoProgram program(
            {QStringLiteral("--data"), _folder.filePath(QStringLiteral("shop.db"))});
        QVERIFY(program.start());
        QVERIFY(program.signIn(QStringLiteral("cajero"), QStringLiteral("Cajero-2026")));
        const int before = ordersOn(program.server());
        program.router()->go(NewOrderPage::route);
        QTRY_VERIFY_WITH_TIMEOUT(orderPage(program), 10000);
        NewOrderPage *page = orderPage(program);
        order_editor::SearchBar *bar = page->mainView()->searchBar();
        QTest::keyClicks(bar->clientField()->edit(), QStringLiteral("1739879730"));
        QTRY_COMPARE_WITH_TIMEOUT(page->bloc()->model().client.id, 1, 10000);
        enterCode(bar->productField()->edit(), QStringLiteral("PN-003"));
        QTRY_COMPARE_WITH_TIMEOUT(page->bloc()->model().products.size(), 1, 10000);
        const DraftKeeper drafts = DraftKeeper::forEditor(
            DatabaseService(program.vault().storage()), QStringLiteral("order"));
        QTRY_COMPARE(drafts.stored() ? drafts.stored()->lines.size() : 0, 1);
        ConnectionIndicator *sign = page->findChild<PageHeader *>()->connection();
        QVERIFY(!sign->isVisible());

        // The server goes; the next search fails, and what needs the server says so.
        program.server().kill();
        enterCode(bar->productField()->edit(), QStringLiteral("PN-005"));
        QTRY_VERIFY_WITH_TIMEOUT(sign->isVisible(), 10000);
        QPushButton *save = page->mainView()->details()->buttons()->saveButton();
        QTRY_VERIFY(!save->isEnabled());
        QCOMPARE(save->toolTip(), i18n("server_needed"));
        QTRY_COMPARE_WITH_TIMEOUT(locator.get<ConnectionMonitor>()->status(),
                                  ConnectionMonitor::Status::unreachable, 10000);
        QCOMPARE(barTexts(program.window()), QStringList{i18n("server_unreachable_error")});
        QCOMPARE(drafts.stored()->lines.size(), 1);
        QCOMPARE(page->bloc()->model().products.size(), 1);

        // Back on the same address: the sign clears, the save comes back on
        // and writes one order.
        QVERIFY(program.server().restart());
        QTRY_VERIFY_WITH_TIMEOUT(!sign->isVisible(), 20000);
        QTRY_VERIFY(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(shown<ShowDocument>(), 10000);
        QCOMPARE(ordersOn(program.server()), before + 1);
        QVERIFY(!drafts.stored());
        shown<ShowDocument>()->backButton()->click();
        program.finish();
    }

    // Run by killedAfterThreeLinesAndStartedAgain in a process of its own,
    // which it kills once the three lines are typed.
    void typesThreeLinesUntilKilled() {
        const QStringList handed = qEnvironmentVariable(childVariable).split(QLatin1Char('\n'));
        if (handed.size() != 2)
            QSKIP("run by killedAfterThreeLinesAndStartedAgain");
        DemoProgram program;
        QVERIFY(program.startOn(handed.at(1), workstation(handed.at(0))));
        QVERIFY(program.signIn(QStringLiteral("cajero"), QStringLiteral("Cajero-2026")));
        NewOrderPage *page = openOrderPage(program);
        QVERIFY(page);
        typeThreeLines(page);
        const DraftKeeper drafts =
            DraftKeeper::forEditor(DatabaseService(), QStringLiteral("order"));
        QTRY_COMPARE(drafts.stored() ? drafts.stored()->lines.size() : 0, 3);
        std::fputs("typed\n", stdout);
        std::fflush(stdout);
        QTest::qWait(60000); // killed before this ends
    }

    // The program killed right after three lines were typed, then started
    // again: another user is offered nothing; the cashier is offered the
    // order back, restores it and saves it once.
    void killedAfterThreeLinesAndStartedAgain() {
        DemoServerProcess server;
        QVERIFY(server.start());
        const QString folder = _folder.filePath(QStringLiteral("workstation"));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(childVariable), folder + '\n' + server.url());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("typesThreeLinesUntilKilled")});
        QByteArray said;
        while (!said.contains("typed\n") && child.waitForReadyRead(60000))
            said += child.readAllStandardOutput();
        QVERIFY2(said.contains("typed\n"), said.constData());
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        const int before = ordersOn(server);

        {
            DemoProgram waiter;
            QVERIFY(waiter.startOn(server.url(), workstation(folder)));
            QVERIFY(waiter.signIn(QStringLiteral("mesero"), QStringLiteral("Mesero-2026")));
            NewOrderPage *page = openOrderPage(waiter);
            QVERIFY(page);
            // The question would be asked on the page's next turn: none comes.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QVERIFY(!questionButton(QStringLiteral("yes")));
            QVERIFY(!DraftKeeper::forEditor(DatabaseService(), QStringLiteral("order")).stored());
            QVERIFY(page->bloc()->model().products.isEmpty());
            waiter.finish();
        }

        DemoProgram cashier;
        QVERIFY(cashier.startOn(server.url(), workstation(folder)));
        QVERIFY(cashier.signIn(QStringLiteral("cajero"), QStringLiteral("Cajero-2026")));
        NewOrderPage *page = openOrderPage(cashier);
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(questionButton(QStringLiteral("yes")), 10000);
        const QLabel *question = shown<QLabel>(QStringLiteral("questionTitle"));
        QVERIFY(question);
        QVERIFY2(
            question->text().startsWith(QStringLiteral("Restore the order you were typing at ")),
            qPrintable(question->text()));
        QTest::mouseClick(questionButton(QStringLiteral("yes")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(page->bloc()->model().products.size(), 3, 10000);
        QCOMPARE(page->bloc()->model().client.id, 1);
        QPushButton *save = page->mainView()->details()->buttons()->saveButton();
        QTRY_VERIFY(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(shown<ShowDocument>(), 10000);
        QCOMPARE(ordersOn(server), before + 1);
        QVERIFY(!DraftKeeper::forEditor(DatabaseService(), QStringLiteral("order")).stored());
        shown<ShowDocument>()->backButton()->click();
        cashier.finish();
    }
};

QTEST_MAIN(TstOutageDemo)
#include "tst_outage_demo.moc"
