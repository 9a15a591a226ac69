#include "demo_program.h"
#include "demo_server_calls.h"
#include "raw_exchange.h"
#include "shown_page.h"
#include "shown_widget.h"

#include "domain/drafts/draft_keeper.h"
#include "domain/orders/new_order_bloc.h"
#include "records/account/current_user_model.h"
#include "server/account/auth_repository.h"
#include "server/vault/database_service.h"
#include "ui/account/login/login_page.h"
#include "ui/account/sign_in_again/sign_in_again_dialog.h"
#include "ui/documents/show_document.h"
#include "ui/order_editor/order_details.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/orders_buttons.h"
#include "ui/order_editor/search_bar.h"
#include "ui/orders/new_order_page.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/layout/wrapping_label.h"
#include "ui/shared/navigation/router.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
// The orders the server keeps, counted through a sign-in of its own.
int ordersOn(const DemoServerProcess &server) {
    return DemoServerCalls::listedCount(server.url(), QStringLiteral("/orders"),
                                        QStringLiteral("admin"), QStringLiteral("Admin-2026"));
}

// The server's sign-ins forgotten, as a server that kept them in memory
// forgets them when it restarts: every token the program holds is refused.
bool forgetSignIns(const QString &data) {
    bool done = false;
    {
        QSqlDatabase database =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("forget"));
        database.setDatabaseName(data);
        done = database.open() && QSqlQuery(database).exec("DELETE FROM sign_in_tokens");
    }
    QSqlDatabase::removeDatabase(QStringLiteral("forget"));
    return done;
}

// The password questions on show (a dialog is a window of its own and a
// child of the program's window: each is counted once).
qsizetype dialogsShown() {
    QSet<SignInAgainDialog *> shownDialogs;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (SignInAgainDialog *dialog : window->findChildren<SignInAgainDialog *>()) {
            if (dialog->isVisible())
                shownDialogs.insert(dialog);
        }
    }
    return shownDialogs.size();
}

} // namespace

// The demo server restarts and has forgotten every sign-in, in the middle of
// a sale: the cashier is asked for the password once, over the order being
// typed, and the save goes on after it; giving up signs out as before.
class TstSignInAgainDemo : public QObject {
    Q_OBJECT
private:
    QTemporaryDir _folder;

    static NewOrderPage *orderPage(const DemoProgram &program) {
        return shownPage<NewOrderPage>(program);
    }

    // Signs the cashier in, types a client and one line on a new order, and
    // restarts the server without its sign-ins.
    NewOrderPage *saleThroughARestart(DemoProgram &program, const QString &data) {
        if (!program.start() ||
            !program.signIn(QStringLiteral("cajero"), QStringLiteral("Cajero-2026")))
            return nullptr;
        program.router()->go(NewOrderPage::route);
        if (!QTest::qWaitFor([&program] { return orderPage(program) != nullptr; }, 10000))
            return nullptr;
        NewOrderPage *page = orderPage(program);
        order_editor::SearchBar *bar = page->mainView()->searchBar();
        QTest::keyClicks(bar->clientField()->edit(), QStringLiteral("1739879730"));
        if (!QTest::qWaitFor([page] { return page->bloc()->model().client.id == 1; }, 10000))
            return nullptr;
        enterCode(bar->productField()->edit(), QStringLiteral("PN-003"));
        if (!QTest::qWaitFor([page] { return page->bloc()->model().products.size() == 1; }, 10000))
            return nullptr;
        program.server().kill();
        if (!forgetSignIns(data) || !program.server().restart())
            return nullptr;
        return page;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(_folder.isValid()); }

    // Two calls meet the refused sign-in at once; one question is asked, a
    // wrong password is said in it, the right one lets both go on, and the
    // order typed is saved once, on the same page.
    void thePasswordOnceAndTheSaleGoesOn() {
        const QString data = _folder.filePath(QStringLiteral("password.db"));
        DemoProgram program({QStringLiteral("--data"), data});
        QPointer<NewOrderPage> page = saleThroughARestart(program, data);
        QVERIFY(page);
        const QString location = program.router()->location();
        const int before = ordersOn(program.server());

        // The order is saved and the current user read at once: both are refused.
        QPushButton *save = page->mainView()->details()->buttons()->saveButton();
        QTRY_VERIFY_WITH_TIMEOUT(save->isEnabled(), 20000);
        QTest::mouseClick(save, Qt::LeftButton);
        QCoro::Task<CurrentUserModel> reading = AuthRepository().currentUser();
        QTRY_COMPARE_WITH_TIMEOUT(dialogsShown(), qsizetype(1), 20000);
        auto *dialog = shown<SignInAgainDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->username()->edit()->text(), QStringLiteral("cajero"));
        QVERIFY(dialog->username()->edit()->isReadOnly());
        QVERIFY(page);
        QCOMPARE(program.router()->location(), location);
        QVERIFY(DraftKeeper::forEditor(DatabaseService(), QStringLiteral("order")).stored());

        QTest::keyClicks(dialog->password()->edit(), QStringLiteral("not-the-password"));
        QTest::mouseClick(dialog->signInButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->refusal()->isVisible(), 10000);
        QVERIFY(!dialog->refusal()->text().isEmpty());
        QCOMPARE(dialogsShown(), qsizetype(1));

        dialog->password()->edit()->clear();
        QTest::keyClicks(dialog->password()->edit(), QStringLiteral("Cajero-2026"));
        QTest::keyClick(dialog->password()->edit(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(shown<ShowDocument>(), 20000);
        QCOMPARE(dialogsShown(), qsizetype(0));
        QVERIFY(page);
        QCOMPARE(page->bloc()->model().products.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(reading.isReady(), 10000);
        QCOMPARE(QCoro::waitFor(reading).user.userName, QStringLiteral("cajero"));
        QCOMPARE(ordersOn(program.server()), before + 1);
        QVERIFY(!DraftKeeper::forEditor(DatabaseService(), QStringLiteral("order")).stored());
        shown<ShowDocument>()->backButton()->click();
        program.finish();
    }

    // "Sign out" in the question signs out as a refused renewal always did;
    // the order typed stays as a draft for the next sign-in.
    void givingUpSignsOut() {
        const QString data = _folder.filePath(QStringLiteral("gives-up.db"));
        DemoProgram program({QStringLiteral("--data"), data});
        QVERIFY(saleThroughARestart(program, data));
        QPushButton *save = orderPage(program)->mainView()->details()->buttons()->saveButton();
        QTRY_VERIFY_WITH_TIMEOUT(save->isEnabled(), 20000);
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(dialogsShown(), qsizetype(1), 20000);
        const DraftKeeper drafts =
            DraftKeeper::forEditor(DatabaseService(), QStringLiteral("order"));
        QVERIFY(drafts.stored());
        QTest::mouseClick(shown<SignInAgainDialog>()->signOutButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<LoginPage *>(program.router()->currentPage()) ||
                                     program.router()->currentPage()->findChild<LoginPage *>(),
                                 10000);
        QCOMPARE(dialogsShown(), qsizetype(0));
        QVERIFY(drafts.stored());
        program.finish();
    }
};

QTEST_MAIN(TstSignInAgainDemo)
#include "tst_sign_in_again_demo.moc"
