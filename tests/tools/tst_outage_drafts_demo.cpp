#include "demo_program.h"
#include "demo_server_calls.h"
#include "lost_answer_relay.h"
#include "raw_exchange.h"
#include "shown_widget.h"
#include "test_vault.h"

#include "domain/drafts/draft_keeper.h"
#include "domain/order_editor/order_editor.h"
#include "server/vault/box_store.h"
#include "server/vault/database_service.h"
#include "server/vault/memory_credential_store.h"
#include "server/vault/vault_storage.h"
#include "ui/credit_notes/new_credit_note_page.h"
#include "ui/invoices/new_invoice_page.h"
#include "ui/order_editor/order_details.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/orders_buttons.h"
#include "ui/order_editor/search_bar.h"
#include "ui/payments/create_payment_form.h"
#include "ui/payments/create_payment_view.h"
#include "ui/payments/payment_method_view.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/navigation/router.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {
// The billed kinds: the draft's name, the page's route, the list that counts
// them on the server, and the document the test makes one from (an open
// order, a completed invoice of the sample shop).
struct Kind {
    QString draft;
    QString route;
    QString list;
    QString source;
    QString question;
};

Kind kindNamed(const QString &draft) {
    if (draft == QStringLiteral("invoice"))
        return {draft, NewInvoicePage::route, QStringLiteral("/invoices"),
                QStringLiteral("001-002-000000009"),
                QStringLiteral("Restore the invoice you were typing at ")};
    return {draft, NewCreditNotePage::route, QStringLiteral("/creditnotes"),
            QStringLiteral("001-002-000000103"),
            QStringLiteral("Restore the credit note you were typing at ")};
}

// The documents of the kind the server keeps, counted through a sign-in of its own.
int documentsOn(const QString &serverUrl, const Kind &kind) {
    return DemoServerCalls::listedCount(serverUrl, kind.list);
}

// A vault in `folder` as a workstation keeps it across runs (its protected
// entries in memory: each run signs in).
std::shared_ptr<VaultStorage> workstation(const QString &folder) {
    return std::make_shared<VaultStorage>(std::make_shared<BoxStore>(folder),
                                          std::make_shared<MemoryCredentialStore>());
}

std::optional<EditorDraft> storedDraft(const Kind &kind) {
    return DraftKeeper::forEditor(DatabaseService(), kind.draft).stored();
}

// The editor on show: its page's holder and main view.
struct Editing {
    OrderEditor *editor = nullptr;
    order_editor::OrderEditorMainView *main = nullptr;
};

Editing editingOn(const DemoProgram &program) {
    QWidget *current = program.router()->currentPage();
    if (!current)
        return {};
    if (auto *page = current->findChild<NewInvoicePage *>(); page && page->bloc())
        return {page->bloc(), page->mainView()};
    if (auto *page = current->findChild<NewCreditNotePage *>(); page && page->bloc())
        return {page->bloc(), page->mainView()};
    return {};
}

Editing openEditor(const DemoProgram &program, const Kind &kind) {
    program.router()->go(kind.route);
    (void)QTest::qWaitFor([&program] { return editingOn(program).editor != nullptr; }, 10000);
    return editingOn(program);
}

// Makes the document from the kind's source document, as typed in the search bar.
bool typeSource(const Editing &editing, const Kind &kind) {
    QLineEdit *field = editing.main->searchBar()->orderField()->edit();
    field->setFocus();
    QTest::keyClicks(field, kind.source);
    QTest::keyClick(field, Qt::Key_Return);
    return QTest::qWaitFor([&editing] { return !editing.editor->orderLines().isEmpty(); }, 10000);
}

// Presses "Pay" (or "Refund") and gives the payment form once it is open.
CreatePaymentForm *openPayment(const Editing &editing) {
    QPushButton *save = editing.main->details()->buttons()->saveButton();
    if (!QTest::qWaitFor([save] { return save->isEnabled(); }, 10000))
        return nullptr;
    QTest::mouseClick(save, Qt::LeftButton);
    CreatePaymentView *view = nullptr;
    (void)QTest::qWaitFor([&view] { return (view = shown<CreatePaymentView>()) != nullptr; },
                          10000);
    return view ? view->form() : nullptr;
}

// The kind's editor with the document made from its source, and its payment
// dialog open on cash.
struct Paying {
    Editing editing;
    CreatePaymentForm *form = nullptr;
};

Paying payInCash(const DemoProgram &program, const Kind &kind) {
    const Editing editing = openEditor(program, kind);
    if (!editing.editor || !typeSource(editing, kind))
        return {editing, nullptr};
    CreatePaymentForm *form = openPayment(editing);
    if (form)
        form->choose(PaymentMethod::Cash);
    return {editing, form && form->methodView() ? form : nullptr};
}

// Presses the method view's "Pay" once it may be pressed.
bool pressPay(CreatePaymentForm *form) {
    const auto ready = [form] {
        PaymentMethodView *view = form->methodView();
        return view && !view->showsLoading() && view->payButton()->isEnabled();
    };
    if (!QTest::qWaitFor(ready, 20000))
        return false;
    QTest::mouseClick(form->methodView()->payButton(), Qt::LeftButton);
    return true;
}

// What the lines hold, product and quantity each.
QList<std::pair<qint64, double>> linesOf(const LineList &lines) {
    QList<std::pair<qint64, double>> held;
    for (const OrderProductModel &line : lines)
        held.append({line.product.id, line.quantity});
    return held;
}

// The child run of killedWhilePayingAndStartedAgain: the workstation's folder,
// the server's address and the kind, one per line.
const char *const childVariable = "KELO_OUTAGE_DRAFTS_CHILD";
} // namespace

// Invoices and credit notes through an outage, on the demo server's sample
// shop: what was typed (the document it is made from, its lines, the payment
// being typed) outlives a killed program and comes back to the same user
// alone; a payment whose answer was lost is sent again and makes one document.
class TstOutageDraftsDemo : public QObject {
    Q_OBJECT
private:
    QTemporaryDir _folder;

    static void kinds() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("invoice") << QStringLiteral("invoice");
        QTest::newRow("credit note") << QStringLiteral("creditNote");
    }

private Q_SLOTS:
    // Run by killedWhilePayingAndStartedAgain in a process of its own, which
    // it kills once the document and its payment are typed.
    void typesADocumentUntilKilled() {
        const QStringList handed = qEnvironmentVariable(childVariable).split(QLatin1Char('\n'));
        if (handed.size() != 3)
            QSKIP("run by killedWhilePayingAndStartedAgain");
        const Kind kind = kindNamed(handed.at(2));
        DemoProgram program;
        QVERIFY(program.startOn(handed.at(1), workstation(handed.at(0))));
        QVERIFY(program.signIn(QStringLiteral("cajero"), QStringLiteral("Cajero-2026")));
        const Paying paying = payInCash(program, kind);
        QVERIFY(paying.form);
        QLineEdit *amount = paying.form->methodView()->amountField()->edit();
        if (!amount->isReadOnly()) {
            amount->setFocus();
            amount->selectAll();
            QTest::keyClicks(amount, QStringLiteral("5"));
        }
        const QString typed = amount->text();
        QTRY_VERIFY(storedDraft(kind) && storedDraft(kind)->payment &&
                    storedDraft(kind)->payment->amountText == typed);
        std::fputs(qPrintable(QStringLiteral("typed %1\n").arg(typed)), stdout);
        std::fflush(stdout);
        QTest::qWait(60000); // killed before this ends
    }

    // The program killed with a document and its payment typed, then started
    // again: another user is offered nothing; the cashier is offered the
    // document back, restores it with its payment and pays it: one document.
    void killedWhilePayingAndStartedAgain_data() { kinds(); }
    void killedWhilePayingAndStartedAgain() {
        QFETCH(QString, kind);
        const Kind made = kindNamed(kind);
        DemoServerProcess server;
        QVERIFY(server.start());
        const QString folder = _folder.filePath(kind);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(childVariable),
                           QStringList{folder, server.url(), kind}.join(QLatin1Char('\n')));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("typesADocumentUntilKilled")});
        // The test's own output comes first: the line after "typed " is the amount.
        QByteArray said;
        const auto typedLine = [&said] {
            const qsizetype at = said.indexOf("typed ");
            return at >= 0 && said.indexOf('\n', at) > at;
        };
        while (!typedLine() && child.waitForReadyRead(60000))
            said += child.readAllStandardOutput();
        QVERIFY2(typedLine(), said.constData());
        const qsizetype at = said.indexOf("typed ") + 6;
        const QString amount = QString::fromUtf8(said.mid(at, said.indexOf('\n', at) - at));
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        const int before = documentsOn(server.url(), made);

        {
            DemoProgram admin;
            QVERIFY(admin.startOn(server.url(), workstation(folder)));
            QVERIFY(admin.signIn(QStringLiteral("admin"), QStringLiteral("Admin-2026")));
            admin.router()->go(made.route);
            // The question would be asked on the page's next turn: none comes.
            QTRY_VERIFY_WITH_TIMEOUT(editingOn(admin).editor || shown<QLabel>(), 10000);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QVERIFY(!shown<QPushButton>(QStringLiteral("yes")));
            QVERIFY(!storedDraft(made));
            admin.finish();
        }

        DemoProgram cashier;
        QVERIFY(cashier.startOn(server.url(), workstation(folder)));
        QVERIFY(cashier.signIn(QStringLiteral("cajero"), QStringLiteral("Cajero-2026")));
        const std::optional<EditorDraft> left = storedDraft(made);
        QVERIFY(left);
        const Editing editing = openEditor(cashier, made);
        QVERIFY(editing.editor);
        QTRY_VERIFY_WITH_TIMEOUT(shown<QPushButton>(QStringLiteral("yes")), 10000);
        const QLabel *question = shown<QLabel>(QStringLiteral("questionTitle"));
        QVERIFY(question);
        QVERIFY2(question->text().startsWith(made.question), qPrintable(question->text()));
        QTest::mouseClick(shown<QPushButton>(QStringLiteral("yes")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(linesOf(editing.editor->orderLines()), linesOf(left->lines),
                                  10000);
        QCOMPARE(editing.editor->orderClient().id, left->client.id);
        QCOMPARE(editing.editor->draftSources(), left->sources);
        QVERIFY(left->sources.id.has_value());

        CreatePaymentForm *form = openPayment(editing);
        QVERIFY(form);
        QCOMPARE(form->selectedMethod(), PaymentMethod::Cash);
        QCOMPARE(form->methodView()->amountField()->edit()->text(), amount);
        QVERIFY(pressPay(form));
        QTRY_VERIFY_WITH_TIMEOUT(editing.editor->isOnServer(), 10000);
        QCOMPARE(documentsOn(server.url(), made), before + 1);
        QVERIFY(!storedDraft(made));
        cashier.finish();
    }

    // The server makes the document but its answer never comes back: the
    // payment fails, the draft stays, and the same press again gets the
    // document already made, not a second one.
    void aPaymentWhoseAnswerWasLostMakesOneDocument_data() { kinds(); }
    void aPaymentWhoseAnswerWasLostMakesOneDocument() {
        QFETCH(QString, kind);
        const Kind made = kindNamed(kind);
        DemoServerProcess server;
        QVERIFY(server.start());
        LostAnswerRelay relay(server.url());
        QVERIFY(relay.listen());
        DemoProgram program;
        QVERIFY(program.startOn(relay.url(),
                                workstation(_folder.filePath(kind + QStringLiteral("-lost")))));
        QVERIFY(program.signIn(QStringLiteral("cajero"), QStringLiteral("Cajero-2026")));
        const int before = documentsOn(server.url(), made);
        const auto [editing, form] = payInCash(program, made);
        QVERIFY(form);

        relay.loseNextAnswerTo(QByteArray("/api/v1") + made.list.toLatin1() + "/create");
        QVERIFY(pressPay(form));
        QTRY_COMPARE_WITH_TIMEOUT(relay.lost(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!form->methodView()->showsLoading(), 20000);
        QVERIFY(!editing.editor->isOnServer());
        QCOMPARE(documentsOn(server.url(), made), before + 1);
        QVERIFY(storedDraft(made) && !storedDraft(made)->saveKey.isEmpty());

        QVERIFY(pressPay(form));
        QTRY_VERIFY_WITH_TIMEOUT(editing.editor->isOnServer(), 20000);
        QCOMPARE(documentsOn(server.url(), made), before + 1);
        QVERIFY(!storedDraft(made));
        program.finish();
    }
};

QTEST_MAIN(TstOutageDraftsDemo)
#include "tst_outage_drafts_demo.moc"
