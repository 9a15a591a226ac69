#include "demo_program.h"
#include "program_window.h"
#include "records/account/account_paths.h"
#include "records/clients/clients_permissions.h"
#include "records/credit_notes/credit_notes_permissions.h"
#include "records/invoices/invoices_permissions.h"
#include "records/orders/orders_permissions.h"
#include "records/shared/permissions/route_paths.h"

#include "app/app_router.h"
#include "app/my_app.h"
#include "platform/localization/localization.h"
#include "ui/credit_notes/new_credit_note_page.h"
#include "ui/order_editor/order_details.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/orders_buttons.h"
#include "ui/order_editor/search_bar.h"
#include "ui/payments/create_payment_form.h"
#include "ui/payments/create_payment_view.h"
#include "ui/shared/dialogs/loading_dialog.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/lists/list_page.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/themes/touch_targets.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>

#include <functional>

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

// The buttons a list page offers that open a record's dialog (or lead to
// another page): its create button and the first row's edit and delete, then
// the login page's server address.
const QStringList dialogButtons = {QStringLiteral("createButton"), QStringLiteral("editButton"),
                                   QStringLiteral("deleteButton"),
                                   QStringLiteral("settingsButton")};

// Parts of a composite widget that its own accessible object speaks for: the
// text field of a spin box or an editable drop-down, the scroll buttons of a
// tab bar, the viewport of a table.
bool speaksThroughItsOwner(const QWidget *widget) {
    const QWidget *owner = widget->parentWidget();
    if (const auto *area = qobject_cast<const QAbstractScrollArea *>(owner))
        return area->viewport() == widget;
    return owner && (qobject_cast<const QAbstractSpinBox *>(owner) ||
                     qobject_cast<const QComboBox *>(owner) || owner->inherits("QTabBar") ||
                     owner->inherits("QCalendarWidget"));
}

// A control: what the user reaches with Tab or clicks. Scroll areas are panes
// that hold controls, not controls (their content is read), unless they are a
// table or a text box.
bool isControl(const QWidget *widget) {
    if (!widget->isVisible() || widget->isWindow() || speaksThroughItsOwner(widget))
        return false;
    if (qobject_cast<const QAbstractButton *>(widget))
        return true;
    if (qobject_cast<const QScrollArea *>(widget))
        return false;
    const bool clickable = widget->testAttribute(Qt::WA_SetCursor) &&
                           widget->cursor().shape() == Qt::PointingHandCursor;
    return clickable || (widget->focusPolicy() & Qt::TabFocus);
}

QString accessibleText(QObject *object, QAccessible::Text kind) {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(kind).trimmed() : QString();
}

// The control's class, object name and tooltip, and the nearest part around
// it that has a name of its own.
QString described(const QWidget *widget) {
    const QWidget *part = widget->parentWidget();
    while (part && part->objectName().isEmpty())
        part = part->parentWidget();
    return QStringLiteral("%1 \"%2\" (tooltip \"%3\") in %4 \"%5\"")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
             widget->toolTip(),
             part ? QString::fromLatin1(part->metaObject()->className()) : QString(),
             part ? part->objectName() : QString());
}

// The texts of the translation table of one language that the other table
// never has: a name among them is in the wrong language.
QSet<QString> onlyIn(const QString &language, const QString &other) {
    const QString tables = QStringLiteral(":/assets/translations/%1.json");
    const QHash<QString, QString> own = Localization::loadTable(tables.arg(language));
    const QHash<QString, QString> theirs = Localization::loadTable(tables.arg(other));
    QSet<QString> texts;
    for (auto it = own.cbegin(); it != own.cend(); ++it) {
        if (theirs.value(it.key()) != it.value())
            texts.insert(it.value());
    }
    for (const QString &text : theirs)
        texts.remove(text);
    return texts;
}

// Checks what is on show, naming the place in each failure.
using Check = std::function<void(QWidget *shown, const QString &where)>;
} // namespace

// The whole program against the demo server's sample shop, in both themes:
// every page it offers, signed out and then as the administrator, painted while
// it fades in and once it has its data. Any Qt warning fails the walk.
class TestPageWalkDemo : public QObject {
    Q_OBJECT
private:
    // Shows each location in turn and paints the window on the way; `check`
    // looks at each page once it has its data.
    static void walk(DemoProgram &program, const QStringList &locations, const Check &check = {}) {
        for (const QString &location : locations) {
            show(program, location);
            if (QTest::currentTestFailed())
                return;
            if (check)
                check(program.window(), location);
        }
    }

    static void show(DemoProgram &program, const QString &location) {
        Router *router = program.router();
        router->go(location);
        program.window()->repaint(); // while the fade runs
        QVERIFY2(ProgramWindow::waitForFades(router), qPrintable(location));
        QVERIFY2(QTest::qWaitFor([router] { return !loading(router->currentPage()); }, 15000),
                 qPrintable(location + QStringLiteral(" kept loading")));
        program.window()->repaint();
    }

    // The dialogs on show (side panels are not modal), leaving out the loading
    // indicator.
    static QList<QDialog *> openDialogs() {
        QList<QDialog *> open;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(window);
            if (dialog && dialog->isVisible() && !qobject_cast<LoadingDialog *>(dialog))
                open << dialog;
        }
        return open;
    }
    // A dialog on show that was not among `before`.
    static QDialog *newDialog(const QList<QDialog *> &before) {
        for (QDialog *dialog : openDialogs()) {
            if (!before.contains(dialog))
                return dialog;
        }
        return nullptr;
    }

    // Checks the dialog on top once it has its data, then closes it.
    static void checkAndClose(QDialog *dialog, const QString &where, const Check &check) {
        QVERIFY2(QTest::qWaitFor([dialog] { return !loading(dialog); }, 15000),
                 qPrintable(where + QStringLiteral(" kept loading")));
        check(dialog, where);
        const QPointer<QDialog> closing(dialog);
        dialog->reject();
        QVERIFY2(QTest::qWaitFor([closing] { return !closing || !closing->isVisible(); }),
                 qPrintable(where + QStringLiteral(" did not close")));
    }

    // At each location, presses what opens a record's dialog (see dialogButtons)
    // and taps a list's first row, and checks each dialog that opens; a press
    // that leads to another page comes back. Gives the dialogs' places.
    static QStringList walkDialogs(DemoProgram &program, const QStringList &locations,
                                   const Check &check) {
        QStringList dialogs;
        Router *router = program.router();
        for (const QString &location : locations) {
            show(program, location);
            if (QTest::currentTestFailed())
                return dialogs;
            const QString here = router->location();
            QList<std::pair<QString, std::function<bool()>>> presses;
            for (const QString &name : dialogButtons) {
                presses.append({name, [router, name] {
                                    const auto found =
                                        router->currentPage()->findChildren<QAbstractButton *>(
                                            name);
                                    for (QAbstractButton *button : found) {
                                        if (button->isVisible() && button->isEnabled()) {
                                            button->click();
                                            return true;
                                        }
                                    }
                                    return false;
                                }});
            }
            presses.append({QStringLiteral("first row"), [router] {
                                auto *list = router->currentPage()->findChild<ListPage *>();
                                CustomDataTable *table = list ? list->table() : nullptr;
                                if (!table || !table->isVisible() ||
                                    table->model()->rowCount() == 0)
                                    return false;
                                Q_EMIT table->rowTapped(0);
                                return true;
                            }});
            for (const auto &[what, press] : presses) {
                const QList<QDialog *> before = openDialogs();
                if (!press())
                    continue;
                const QString where = location + QStringLiteral(", ") + what;
                // A tap may do nothing (a list without a record dialog).
                const bool answered = QTest::qWaitFor(
                    [router, &here, &before] {
                        return newDialog(before) || router->location() != here;
                    },
                    3000);
                Q_UNUSED(answered)
                if (QDialog *dialog = newDialog(before)) {
                    checkAndClose(dialog, where, check);
                    dialogs << where;
                } else if (router->location() != here)
                    show(program, location);
                if (QTest::currentTestFailed())
                    return dialogs;
            }
        }
        return dialogs;
    }

    // The payment dialog of a credit note made from an invoice of the sample
    // shop, on each method's view.
    static void walkPaymentDialog(DemoProgram &program, const Check &check) {
        show(program, RoutePaths::createCreditNote);
        if (QTest::currentTestFailed())
            return;
        auto *page = program.router()->currentPage()->findChild<NewCreditNotePage *>();
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->bloc(), 10000);
        QTest::keyClicks(page->mainView()->searchBar()->orderField()->edit(),
                         QStringLiteral("001-002-000000103"));
        QTest::keyClick(page->mainView()->searchBar()->orderField()->edit(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!page->bloc()->model().products.isEmpty(), 10000);
        check(program.window(), QStringLiteral("a new credit note with its lines"));
        QTest::mouseClick(page->mainView()->details()->buttons()->saveButton(), Qt::LeftButton);
        CreatePaymentView *view = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((view = page->findChild<CreatePaymentView *>()), 10000);
        CreatePaymentForm *form = view->form();
        QWidget *dialog = view->window();
        check(dialog, QStringLiteral("payment dialog"));
        for (const auto method : {PaymentMethod::Cash, PaymentMethod::CreditCard,
                                  PaymentMethod::Check, PaymentMethod::WireTransfer}) {
            form->choose(method);
            QTRY_VERIFY_WITH_TIMEOUT(form->methodView() && !form->methodView()->showsLoading(),
                                     10000);
            check(dialog, QStringLiteral("payment dialog, method %1").arg(int(method)));
        }
        dialog->close();
    }

    // Lists each failure on a line of its own (a test's message is cut short)
    // and fails when there is any.
    static void report(QStringList failures) {
        failures.removeDuplicates();
        for (const QString &failure : std::as_const(failures))
            qInfo().noquote() << failure;
        QVERIFY2(failures.isEmpty(),
                 qPrintable(QStringLiteral("%1 failures").arg(failures.size())));
    }

    static void signOut(DemoProgram &program) {
        show(program, RoutePaths::settings);
        auto *logout = program.window()->findChild<QPushButton *>(QStringLiteral("logoutButton"));
        QVERIFY(logout);
        logout->click();
        QTRY_COMPARE_WITH_TIMEOUT(program.router()->location(), RoutePaths::login, 10000);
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

    // What a screen reader announces: every control of every page and of the
    // main dialogs has a name, in the language the program shows. The Spanish
    // walk changes the language on the settings page, as a user does, so the
    // names must follow a change made while the program runs.
    void everyControlHasAName_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("english") << QStringLiteral("en");
        QTest::newRow("spanish") << QStringLiteral("es");
    }
    void everyControlHasAName() {
        QFETCH(QString, language);
        const QSet<QString> wrongLanguage =
            onlyIn(language == QStringLiteral("en") ? QStringLiteral("es") : QStringLiteral("en"),
                   language);
        QStringList failures;
        const auto nameOf = [&failures, &wrongLanguage](QObject *object, const QString &where,
                                                        const QString &what) {
            const QString name = accessibleText(object, QAccessible::Name);
            if (name.isEmpty())
                failures << where + QStringLiteral(": no name: ") + what;
            // A drop-down's name here is the entry it shows, which may be data.
            else if (!qobject_cast<QComboBox *>(object) &&
                     (wrongLanguage.contains(name) ||
                      wrongLanguage.contains(name.section(QStringLiteral(": "), 0, 0))))
                failures << where +
                                QStringLiteral(": name \"%1\" in the other language: ").arg(name) +
                                what;
        };
        const Check check = [&nameOf, &failures](QWidget *shown, const QString &where) {
            QList<QWidget *> widgets = shown->findChildren<QWidget *>();
            for (QWidget *widget : std::as_const(widgets)) {
                if (isControl(widget))
                    nameOf(widget, where, described(widget));
            }
            // The entries of the menus the page offers (the user menu).
            for (QMenu *menu : shown->findChildren<QMenu *>()) {
                QAccessibleInterface *face = QAccessible::queryAccessibleInterface(menu);
                for (int i = 0; face && i < face->childCount(); ++i) {
                    QAccessibleInterface *entry = face->child(i);
                    if (entry->role() == QAccessible::Separator)
                        continue;
                    if (entry->text(QAccessible::Name).trimmed().isEmpty())
                        failures << where + QStringLiteral(": no name: entry %1 of menu \"%2\"")
                                                .arg(i)
                                                .arg(menu->objectName());
                }
            }
        };

        DemoProgram program;
        QVERIFY(program.start());
        QVERIFY(program.signIn(QStringLiteral("admin"), QStringLiteral("Admin-2026")));
        if (language != Localization::instance().language()) {
            show(program, RoutePaths::settings);
            auto *languages =
                program.window()->findChild<QComboBox *>(QStringLiteral("languageSelector"));
            QVERIFY(languages);
            languages->setFocus();
            QTest::keyClick(languages, Qt::Key_Down);
            QCOMPARE(Localization::instance().language(), language);
        }
        walk(program, everyLocation(), check);
        QStringList dialogs = walkDialogs(program, everyLocation(), check);
        walkPaymentDialog(program, check);
        signOut(program);
        walk(program, everyLocation(), check);
        dialogs << walkDialogs(program, {RoutePaths::login}, check);
        // The walk reached the record dialogs it is meant to check.
        const QString clients = RoutePaths::clients + QStringLiteral(", ");
        for (const QString &dialog :
             {clients + QStringLiteral("createButton"), clients + QStringLiteral("editButton"),
              clients + QStringLiteral("deleteButton"), clients + QStringLiteral("first row"),
              RoutePaths::login + QStringLiteral(", settingsButton")})
            QVERIFY2(dialogs.contains(dialog), qPrintable(dialog + QStringLiteral(" not reached")));
        // The next program starts in English again.
        Localization::instance().setLanguage(QStringLiteral("en"));
        report(failures);
    }

    // On a phone-wide window every target a finger presses is at least
    // TouchTargets::minimum logical pixels high and wide.
    void touchTargetsOnANarrowWindow() {
        QStringList failures;
        int targets = 0;
        const Check check = [&failures, &targets](QWidget *shown, const QString &where) {
            for (QWidget *widget : shown->findChildren<QWidget *>()) {
                if (!TouchTargets::isTarget(widget) || !widget->isVisible())
                    continue;
                ++targets;
                if (widget->width() < TouchTargets::minimum ||
                    widget->height() < TouchTargets::minimum)
                    failures << where +
                                    QStringLiteral(": %1 × %2: ")
                                        .arg(widget->width())
                                        .arg(widget->height()) +
                                    described(widget);
            }
        };
        DemoProgram program;
        QVERIFY(program.start());
        program.window()->resize(400, 800);
        walk(program, everyLocation(), check);
        walkDialogs(program, {RoutePaths::login}, check);
        program.router()->go(RoutePaths::login);
        QVERIFY(program.signIn(QStringLiteral("admin"), QStringLiteral("Admin-2026")));
        walk(program, everyLocation(), check);
        walkDialogs(program, everyLocation(), check);
        walkPaymentDialog(program, check);
        qInfo("%d targets checked", targets);
        report(failures);
    }
};

QTEST_MAIN(TestPageWalkDemo)
#include "tst_page_walk_demo.moc"
