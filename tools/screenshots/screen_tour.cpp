/*
 * Drives the real application window through a list of stops and saves a picture of each at the
 * wanted window sizes. `run` starts the application on throwaway preferences and an in-memory
 * vault, shoots the login page, signs in and hands the stops to `visit`. `visit` goes to a
 * location, lets the stop prepare the screen, waits until it is still, shoots it and clears up.
 * Three members link the steps: `_settled` holds the last still picture, `_subject` a window to
 * shoot instead of the main one, `_afterShot` what to undo. The stops share one window and
 * sign-in, so what one leaves behind reaches the next.
 */
#include "screen_tour.h"

#include "app/app_startup.h"
#include "app/my_app.h"
#include "domain/account/auth_bloc.h"
#include "domain/clients/clients_bloc.h"
#include "domain/invoices/invoices_bloc.h"
#include "domain/sellers/settings_sellers_bloc.h"
#include "domain/till/cash_drawer.h"
#include "platform/preferences/preferences.h"
#include "platform/registry/locator.h"
#include "records/payments/payment_request.h"
#include "server/vault/box.h"
#include "server/vault/database_service.h"
#include "server/vault/vault_storage.h"
#include "ui/account/login/login_form.h"
#include "ui/account/login/login_page.h"
#include "ui/account/login/login_view.h"
#include "ui/account/paste_link/paste_link_button.h"
#include "ui/company/company_settings_form.h"
#include "ui/company/electronic_signature_fields.h"
#include "ui/credit_notes/new_credit_note_page.h"
#include "ui/documents/document_dialog.h"
#include "ui/documents/show_document.h"
#include "ui/drawer/drawer_balance_main_view.h"
#include "ui/drawer/drawer_period.h"
#include "ui/drawer/drawer_user.h"
#include "ui/imports/import_rows.h"
#include "ui/invoices/new_invoice_page.h"
#include "ui/payments/create_payment_form.h"
#include "ui/payments/create_payment_view.h"
#include "ui/payments/payment_history.h"
#include "ui/payments/payment_method_view.h"
#include "ui/shared/dialogs/dialog_frame.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/feedback/notification_bar.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/header/user_pop_up.h"
#include "ui/shared/lists/list_search_bar.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/statistics/users_multi_select.h"
#include "ui/till/customer_display_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPdfDocument>
#include <QPdfView>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QToolButton>
#include <QTreeWidget>

#include <QCoroTask>

namespace {
// The limit of a single wait, not of a whole stop: a step that waits for a page, then its data,
// then a dialog may take several times as long before it fails.
constexpr int waitLimitMs = 15000;
// A screen is settled once it has stayed the same over this many looks, this
// far apart: fades, entrances, answers and the pictures they bring are over.
constexpr int settledLooks = 3;
// With three looks the quickest settling takes 3 x 80 = 240 ms. A pause in an animation that
// leaves the picture unchanged over three looks in a row counts as its end, so shortening the gap
// risks shooting it halfway.
constexpr int lookGapMs = 80;
// The sample shop's open drawer: the cashier's, on a day with a sale, moved
// with the sample documents from the month the sample data was written in to
// this one (a day still to come is today).
QDate sampleDrawerDay() {
    const QDate written(2026, 12, 10);
    const QDate today = QDate::currentDate();
    // In the February after the written December, this gives 12 + 2 - 12 = 2 months, so the day
    // becomes the 10th of February. On the 5th of that February the 10th is still to come, and the
    // smaller of the two dates, today, is taken.
    const int months = (today.year() - written.year()) * 12 + today.month() - written.month();
    return std::min(written.addMonths(months), today);
}
// Compared with the start of the entries in the user picker, so an entry may go on after this
// text.
const QString sampleCashier = QStringLiteral("José Luis");
// Carries no product, so the invoice opens without the line a payment needs: `openPayment` types
// an order number into it first. `saleOfWater` is the location to use when the invoice is to be
// paid in full.
const QString payableInvoice = QStringLiteral("/home/invoices/create");
// A bottle of water for a sample client: a new invoice at every visit.
const QString saleOfWater =
    QStringLiteral("/home/invoices/create?clientId=0957536451&productId=BF-004");
const QString newCreditNotePage = QStringLiteral("/home/creditnotes/create");

// Built at the first call and kept for the rest of the program, so the messages go through one
// stream and one buffer.
QTextStream &err() {
    static QTextStream stream(stderr);
    return stream;
}

// The loading indicators still on screen.
bool loading(const QWidget *page) {
    // A missing page counts as loading, so a wait on `!loading(currentPage())` goes on until the
    // router has a page to show instead of ending too early.
    if (!page)
        return true;
    for (const LoadingWidget *indicator : page->findChildren<LoadingWidget *>()) {
        // A page may keep a hidden indicator among its children for later use; what counts is
        // whether it can be seen now.
        if (indicator->isVisible())
            return true;
    }
    return false;
}

// Finds a visible dialog frame among the application's top-level windows, in the order Qt lists
// them, which is not a stacking order. Waits use it as the sign that a dialog has come;
// `closeDialogs` asks for the active modal widget first.
DialogFrame *topDialog() {
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<DialogFrame *>(top); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Closes every dialog, the topmost first: a loading overlay beneath a dialog
// goes only once that dialog is left. False when one stays.
bool closeDialogs() {
    // The condition does the work: each try closes at most one dialog, and the events handled
    // between tries let it go and bring up the next. With two open, the first try closes the upper
    // one and a later try the lower. With none open the wait succeeds at once.
    return QTest::qWaitFor(
        [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
            else if (DialogFrame *dialog = topDialog())
                dialog->close();
            // Both are asked because neither covers the other: the system's print dialog is modal
            // but no `DialogFrame`, and a frame may be visible without being the active modal
            // widget.
            return !QApplication::activeModalWidget() && !topDialog();
        },
        waitLimitMs);
}

// The document view on screen, or null.
ShowDocument *documentView() {
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<DocumentDialog *>(top);
        // The dialog may be up before its document is. The cast gives null while the content is
        // something else, so callers that poll this function keep waiting for the view itself.
        if (dialog && dialog->isVisible())
            return qobject_cast<ShowDocument *>(dialog->content());
    }
    return nullptr;
}

// The first of the records a list's holder shows, or nothing when it shows none.
template <typename Holder> auto firstRecord(const Holder &holder, auto field) {
    // `field` is a pointer to a member of the holder's state model, such as
    // `&ClientsStateModel::clients`, so one function serves lists that are named differently.
    const auto &records = holder.model().*field;
    using Record = std::decay_t<decltype(records.first())>;
    // The record goes out as a copy, so it stays valid when the holder loads its list again.
    return records.isEmpty() ? std::optional<Record>() : std::optional<Record>(records.first());
}

} // namespace

// An entry is a picture name, a router location and an optional step that runs once the page has
// loaded. The name is also what the `only` setting selects and the start of the file name, so two
// entries of the same name would write over each other's pictures. A step that returns false costs
// the stop its picture at that size.
QList<ScreenTour::Stop> ScreenTour::stops() {
    return {
        {"welcome", "/"},
        {"dashboard", "/home/dashboard"},
        // The administrator narrows the figures to the cashier: the list of
        // users open, one ticked, its name in the strip.
        {"dashboard-users", "/home/dashboard",
         [](ScreenTour &tour) {
             QWidget *page = tour.currentPage();
             auto *users = page ? page->findChild<statistics::UsersMultiSelect *>() : nullptr;
             // The step ticks the user at index 1, so a list of one is as useless to it as an
             // empty one.
             if (!users || users->users().size() < 2)
                 return tour.fail(QStringLiteral("no users to choose on the dashboard"));
             users->setChosen(users->users().at(1).userId, true);
             users->openList();
             // The result is dropped on purpose in steps like this: `visit` settles once more
             // after the step and reports a screen that keeps changing.
             tour.settle();
             return true;
         }},
        {"clients", "/home/clients"},
        {"clients-create", "/home/clients", &ScreenTour::openCreatePanel},
        {"clients-refused", "/home/clients",
         [](ScreenTour &tour) { return tour.openCreatePanel() && tour.pressSaveInDialog(); }},
        {"clients-date-picker", "/home/clients",
         [](ScreenTour &tour) {
             return tour.openCreatePanel() && tour.pressInDialog("calendarButton");
         }},
        {"clients-info", "/home/clients", &ScreenTour::openClientInfo},
        {"clients-edit", "/home/clients",
         [](ScreenTour &tour) { return tour.pressInPage("editButton"); }},
        {"clients-delete", "/home/clients",
         [](ScreenTour &tour) { return tour.pressInPage("deleteButton"); }},
        {"sellers", "/settings/sellers"},
        {"sellers-create", "/settings/sellers", &ScreenTour::openCreatePanel},
        {"sellers-info", "/settings/sellers", &ScreenTour::openSellerInfo},
        {"sellers-edit", "/settings/sellers",
         [](ScreenTour &tour) { return tour.pressInPage("editButton"); }},
        {"sellers-delete", "/settings/sellers",
         [](ScreenTour &tour) { return tour.pressInPage("deleteButton"); }},
        {"products", "/home/products?page=1"},
        {"products-family", "/home/products?page=1&category=Panader%C3%ADa"},
        {"products-filter", "/home/products?page=1&brand=Casa%20Ejido&minPrice=1",
         [](ScreenTour &tour) { return tour.pressInPage("filterButton"); }},
        {"products-delete", "/home/products?page=1",
         [](ScreenTour &tour) { return tour.pressInPage("deleteButton"); }},
        // The sample shop takes its products from the ERP: the create and edit
        // dialogs are those of a company that keeps its own (electronic billing).
        {"products-create", "/home/products?page=1",
         [](ScreenTour &tour) {
             return tour.ownProducts([&tour] { return tour.openCreatePanel(); });
         }},
        {"products-refused", "/home/products?page=1",
         [](ScreenTour &tour) {
             // Save is pressed after `ownProducts` has put the company record back. The dialog is
             // already open by then, and was opened under the changed flags.
             return tour.ownProducts([&tour] { return tour.openCreatePanel(); }) &&
                    tour.pressSaveInDialog();
         }},
        {"products-edit", "/home/products?page=1",
         [](ScreenTour &tour) {
             return tour.ownProducts([&tour] { return tour.pressInPage("editButton"); });
         }},
        {"products-edit-erp", "/home/products?page=1",
         [](ScreenTour &tour) { return tour.pressInPage("editButton"); }},
        {"products-info", "/home/products?page=1", &ScreenTour::openFirstRow},
        // The ends of the forms: the switch, the taxes and the buttons.
        {"products-edit-end", "/home/products?page=1",
         [](ScreenTour &tour) {
             return tour.ownProducts([&tour] { return tour.pressInPage("editButton"); }) &&
                    tour.scrollDialogToEnd();
         }},
        {"products-info-end", "/home/products?page=1",
         [](ScreenTour &tour) { return tour.openFirstRow() && tour.scrollDialogToEnd(); }},
        {"roles", "/settings/rolespermissions"},
        {"roles-create", "/settings/rolespermissions",
         [](ScreenTour &tour) { return tour.pressInPage("createRole"); }},
        {"roles-modules", "/settings/rolespermissions",
         [](ScreenTour &tour) { return tour.pressInPage("openChoice"); }},
        {"users-roles", "/settings/usersroles"},
        {"users-activation", "/settings/usersactivation"},
        {"users-update", "/settings/usersupdate"},
        {"users-update-edit", "/settings/usersupdate",
         [](ScreenTour &tour) { return tour.pressInPage("editUser"); }},
        {"company-plain", "/settings/company",
         [](ScreenTour &tour) { return tour.showCompanyIn(QStringLiteral("plain")); }},
        {"company-erp", "/settings/company",
         [](ScreenTour &tour) { return tour.showCompanyIn(QStringLiteral("erp")); }},
        {"company-billing", "/settings/company",
         [](ScreenTour &tour) { return tour.showCompanyIn(QStringLiteral("billing")); }},
        {"company-imports", "/settings/company",
         [](ScreenTour &tour) { return tour.showCompanyIn(QStringLiteral("plain"), true); }},
        {"company-clear-data", "/settings/company",
         [](ScreenTour &tour) {
             // The text is the button's object name, by which `pressInPage` searches, and not a
             // translated label; it stays the same in other languages.
             return tour.showCompanyIn(QStringLiteral("erp")) &&
                    tour.pressInPage(QStringLiteral("Clear Data"));
         }},
        {"profile", "/settings/user"},
        {"profile-source", "/settings/user",
         [](ScreenTour &tour) { return tour.pressInPage("userPicture"); }},
        {"settings-till", "/settings/till"},
        {"settings-general", "/settings"},
        {"settings-terms", "/settings",
         [](ScreenTour &tour) { return tour.pressInPage("termsLink"); }},
        {"settings-policy", "/settings",
         [](ScreenTour &tour) { return tour.pressInPage("policyLink"); }},
        {"settings-about", "/settings",
         [](ScreenTour &tour) { return tour.pressInPage("aboutLink"); }},
        {"families", "/settings/families"},
        {"families-create", "/settings/families", &ScreenTour::openCreatePanel},
        {"families-info", "/settings/families", &ScreenTour::openFirstRow},
        {"families-edit", "/settings/families",
         [](ScreenTour &tour) { return tour.pressInPage("editButton"); }},
        {"families-add-tax", "/settings/families",
         [](ScreenTour &tour) {
             return tour.pressInPage("editButton") && tour.pressInDialog("addTaxButton");
         }},
        {"families-delete", "/settings/families",
         [](ScreenTour &tour) { return tour.pressInPage("deleteButton"); }},
        {"taxes", "/settings/taxes"},
        {"taxes-create", "/settings/taxes", &ScreenTour::openCreatePanel},
        {"taxes-refused", "/settings/taxes",
         [](ScreenTour &tour) { return tour.openCreatePanel() && tour.pressSaveInDialog(); }},
        {"taxes-info", "/settings/taxes", &ScreenTour::openFirstRow},
        {"taxes-edit", "/settings/taxes",
         [](ScreenTour &tour) { return tour.pressInPage("editButton"); }},
        {"warehouses", "/settings/warehouses"},
        {"warehouses-create", "/settings/warehouses", &ScreenTour::openCreatePanel},
        {"warehouses-info", "/settings/warehouses", &ScreenTour::openFirstRow},
        {"warehouses-delete", "/settings/warehouses",
         [](ScreenTour &tour) { return tour.pressInPage("deleteButton"); }},
        {"parameters", "/settings/parameters"},
        {"parameters-create", "/settings/parameters", &ScreenTour::openCreatePanel},
        {"parameters-info", "/settings/parameters", &ScreenTour::openFirstRow},
        {"parameters-edit", "/settings/parameters",
         [](ScreenTour &tour) { return tour.pressInPage("editButton"); }},
        {"templates", "/settings/templates"},
        {"templates-create", "/settings/templates", &ScreenTour::openCreatePanel},
        {"templates-refused", "/settings/templates",
         [](ScreenTour &tour) { return tour.openCreatePanel() && tour.pressSaveInDialog(); }},
        {"templates-delete", "/settings/templates",
         [](ScreenTour &tour) { return tour.pressInPage("deleteButton"); }},
        {"templates-preview", "/settings/templates", &ScreenTour::previewFirstTemplate},
        // The 80 mm receipt: the demo shop's newest invoice on a roll.
        {"templates-preview-receipt", "/settings/templates?page=1&query=Recibo",
         &ScreenTour::previewFirstTemplate},
        {"prices-range", "/home/pricesrange"},
        {"prices-range-delete-all", "/home/pricesrange",
         [](ScreenTour &tour) { return tour.pressInPage("deleteAllButton"); }},
        // A location the program does not have: the error page in the home frame.
        {"unknown-page", "/nowhere"},
        {"user-menu", "/home/clients", &ScreenTour::openUserMenu},
        // The way back from a first page signs out: it asks first.
        {"sign-out-question", "/home/clients",
         [](ScreenTour &tour) {
             UserPopUp *avatar =
                 tour.currentPage() ? tour.currentPage()->findChild<UserPopUp *>() : nullptr;
             if (!avatar)
                 return tour.fail(QStringLiteral("no user menu on the page"));
             avatar->askBeforeGoingBack();
             if (!QTest::qWaitFor([] { return topDialog() != nullptr; }, waitLimitMs))
                 return tour.fail(QStringLiteral("no question before signing out"));
             tour.settle();
             return true;
         }},
        {"new-order", "/home/orders/create"},
        // An outage as the page header shows it: the first try failed, then the third.
        {"outage-reconnecting", "/home/orders/create",
         [](ScreenTour &tour) { return tour.showOutage(false); }},
        {"outage-unreachable", "/home/orders/create",
         [](ScreenTour &tour) { return tour.showOutage(true); }},
        // The server forgot the sign-in: the password is asked over the page.
        {"sign-in-again", "/home/orders/create",
         [](ScreenTour &tour) { return tour.askPasswordAgain(false); }},
        {"sign-in-again-refused", "/home/orders/create",
         [](ScreenTour &tour) { return tour.askPasswordAgain(true); }},
        {"shortcut-sheet", "/home/orders/create", &ScreenTour::openShortcutSheet},
        {"order-clients", "/home/orders/create",
         [](ScreenTour &tour) { return tour.openOrderPopup("clientSearchButton"); }},
        {"order-products", "/home/orders/create",
         [](ScreenTour &tour) { return tour.openOrderPopup("productSearchButton"); }},
        {"order-mosaic", "/home/orders/create",
         [](ScreenTour &tour) { return tour.openOrderPopup("productSearchButton", true); }},
        {"new-invoice", "/home/invoices/create"},
        // An open order of the sample shop typed into the order field becomes
        // the invoice: its client, sellers, lines and order number.
        {"new-invoice-from-order", "/home/invoices/create",
         [](ScreenTour &tour) {
             QWidget *page = tour.currentPage();
             auto *field = page ? page->findChild<QLineEdit *>("orderField") : nullptr;
             if (!field)
                 return tour.fail(QStringLiteral("no order field on the page"));
             // Sent as key events rather than set as text, so the field goes through the same
             // steps as when a user types.
             QTest::keyClicks(field, QStringLiteral("001-002-000000008"));
             QTest::keyClick(field, Qt::Key_Return); // the field searches on Enter
             // The order's lines arrive after the search.
             if (!QTest::qWaitFor(
                     [&tour] {
                         // The page is looked up again at each try, so a page that is replaced
                         // during the search is not reached through an old pointer.
                         QWidget *now = tour.currentPage();
                         auto *invoice = now ? now->findChild<NewInvoicePage *>() : nullptr;
                         // The page can exist before its bloc does, so the bloc is checked before
                         // its model is read. The first line in the model is the sign that the
                         // import has ended.
                         return invoice && invoice->bloc() &&
                                !invoice->bloc()->model().products.isEmpty();
                     },
                     waitLimitMs))
                 return tour.fail(QStringLiteral("the order was not imported"));
             // No settling is needed here, since `visit` does it before the shot.
             return true;
         }},
        {"invoice-clients", "/home/invoices/create",
         [](ScreenTour &tour) { return tour.openOrderPopup("clientSearchButton"); }},
        {"invoice-products", "/home/invoices/create",
         [](ScreenTour &tour) { return tour.openOrderPopup("productSearchButton"); }},
        // Part of an order number that several open orders share.
        {"invoice-orders", "/home/invoices/create",
         [](ScreenTour &tour) {
             QWidget *page = tour.currentPage();
             auto *field = page ? page->findChild<QLineEdit *>("orderField") : nullptr;
             if (!field)
                 return tour.fail(QStringLiteral("no order field on the page"));
             QTest::keyClicks(field, QStringLiteral("001-002"));
             QTest::keyClick(field, Qt::Key_Return); // the field searches on Enter
             // Part of a number cannot name one order, so the expected outcome is a dialog to
             // choose from, not a filled invoice.
             if (!QTest::qWaitFor([] { return topDialog() != nullptr; }, waitLimitMs))
                 return tour.fail(QStringLiteral("no order pop-up"));
             tour.settle();
             return true;
         }},
        // A sample invoice typed into the invoice field becomes the credit
        // note: its client, sellers and lines as billed; one line is lowered.
        {"new-credit-note", newCreditNotePage,
         [](ScreenTour &tour) {
             QWidget *page = tour.currentPage();
             auto *field = page ? page->findChild<QLineEdit *>("orderField") : nullptr;
             if (!field)
                 return tour.fail(QStringLiteral("no invoice field on the page"));
             QTest::keyClicks(field, QStringLiteral("001-002-000000103"));
             QTest::keyClick(field, Qt::Key_Return); // the field searches on Enter
             if (!QTest::qWaitFor(
                     [&tour] {
                         // The button to lower a line stands for the line itself: while there is
                         // none, nothing has been imported.
                         QWidget *now = tour.currentPage();
                         return now && now->findChild<QToolButton *>("subtractButton");
                     },
                     waitLimitMs))
                 return tour.fail(QStringLiteral("the invoice was not imported"));
             tour.settle();
             for (QToolButton *subtract :
                  tour.currentPage()->findChildren<QToolButton *>("subtractButton")) {
                 // Hidden buttons are passed over, and the loop ends after one click, so a single
                 // line is lowered by one step and the others stay as billed.
                 if (subtract->isVisible()) {
                     subtract->click();
                     break;
                 }
             }
             tour.settle();
             return true;
         }},
        {"credit-note-clients", newCreditNotePage,
         [](ScreenTour &tour) { return tour.openOrderPopup("clientSearchButton"); }},
        // Part of an invoice number that several completed invoices share.
        {"credit-note-invoices", newCreditNotePage,
         [](ScreenTour &tour) {
             QWidget *page = tour.currentPage();
             auto *field = page ? page->findChild<QLineEdit *>("orderField") : nullptr;
             if (!field)
                 return tour.fail(QStringLiteral("no invoice field on the page"));
             QTest::keyClicks(field, QStringLiteral("001-002"));
             QTest::keyClick(field, Qt::Key_Return); // the field searches on Enter
             if (!QTest::qWaitFor([] { return topDialog() != nullptr; }, waitLimitMs))
                 return tour.fail(QStringLiteral("no invoice dialog"));
             tour.settle();
             return true;
         }},
        {"orders", "/home/orders"},
        {"orders-cancel", "/home/orders",
         [](ScreenTour &tour) { return tour.pressInPage("cancelButton"); }},
        // The sample order whose ERP report is JSON, shown as a tree with its branches open.
        {"orders-erp-error", "/home/orders?page=1&query=000000008",
         [](ScreenTour &tour) {
             if (!tour.pressInPage("errorButton"))
                 return false;
             // A report that is not shown as a tree has nothing to expand; the stop is then shot
             // as it stands rather than failed.
             if (QTreeWidget *tree =
                     topDialog() ? topDialog()->findChild<QTreeWidget *>() : nullptr)
                 tree->expandAll();
             tour.settle();
             return true;
         }},
        // The same report to a company that no longer works with the ERP: one
        // sentence in the user's language.
        {"orders-erp-error-plain", "/home/orders?page=1&query=000000008",
         [](ScreenTour &tour) {
             // `inMode` builds the page again from the location it is given, so the query is
             // repeated here: without it the order with the report might not be in the list.
             return tour.inMode(false, false, QStringLiteral("/home/orders?page=1&query=000000008"),
                                [&tour] { return tour.pressInPage("errorButton"); });
         }},
        {"order-view", "/home/orders/view?orderId=8"},
        // The order's document, and each way out of it, which ends on the list.
        {"order-document", "/home/orders/view?orderId=8", &ScreenTour::openDocument},
        {"order-document-download", "/home/orders/view?orderId=8",
         [](ScreenTour &tour) { return tour.openDocument() && tour.downloadDocument(); }},
        {"order-document-print", "/home/orders/view?orderId=8",
         [](ScreenTour &tour) { return tour.openDocument() && tour.openPrintDialog(); }},
        {"order-document-back", "/home/orders/view?orderId=8",
         [](ScreenTour &tour) { return tour.openDocument() && tour.leaveDocument("back"); }},
        {"order-document-esc", "/home/orders/view?orderId=8",
         [](ScreenTour &tour) { return tour.openDocument() && tour.leaveDocument("esc"); }},
        {"order-document-close", "/home/orders/view?orderId=8",
         [](ScreenTour &tour) { return tour.openDocument() && tour.leaveDocument("close"); }},
        // An open order of the sample shop, with two sellers and three lines.
        {"edit-order", "/home/orders/edit?orderId=8"},
        {"invoices", "/home/invoices"},
        {"invoices-invalidate", "/home/invoices",
         [](ScreenTour &tour) { return tour.pressInPage("invalidateButton"); }},
        // The ERP's report on a sample invoice, which the sample company (no ERP
        // address) lists in the plain table: asked for as its Error action does.
        {"invoices-erp-error", "/home/invoices",
         [](ScreenTour &tour) {
             // The two raw literals join into one JSON text. Its nested `details` object gives the
             // tree a branch to open.
             locator.get<InvoicesBloc>()->add(invoices::ShowErrorERPEvent(QStringLiteral(
                 R"({"code": "ERP-409", "message": "El cliente no existe en el ERP",)"
                 R"( "details": {"field": "clientCode", "retries": 3}})")));
             if (!QTest::qWaitFor([] { return topDialog() != nullptr; }, waitLimitMs))
                 return false;
             if (QTreeWidget *tree = topDialog()->findChild<QTreeWidget *>())
                 tree->expandAll();
             tour.settle();
             return true;
         }},
        // Paid in two parts, one a transfer with its picture; its bread was
        // sold before today's price range.
        {"invoice-view", "/home/invoices/view?invoiceId=3"},
        {"credit-notes", "/home/creditnotes"},
        {"credit-notes-invalidate", "/home/creditnotes",
         [](ScreenTour &tour) { return tour.pressInPage("invalidateButton"); }},
        // A sample credit note with its cash refund, made from a paid invoice.
        {"credit-note-view", "/home/creditnotes/view?creditNoteId=2"},
        {"kitchen", "/home/chefview"},
        {"drawer", "/home/drawerbalance"},
        // A sample day of the cashier: opened with 60, a sale by check.
        {"drawer-day", "/home/drawerbalance",
         [](ScreenTour &tour) { return tour.showDrawerDay(sampleDrawerDay(), sampleCashier); }},
        // The same day scrolled to its documents.
        {"drawer-documents", "/home/drawerbalance",
         [](ScreenTour &tour) {
             if (!tour.showDrawerDay(sampleDrawerDay(), sampleCashier))
                 return false;
             auto *view = tour.currentPage()->findChild<DrawerBalanceMainView *>();
             // `showDrawerDay` has settled by now, so the panels have stopped growing and the
             // maximum is the real end of the page.
             view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
             tour.settle();
             return true;
         }},
        {"drawer-filter", "/home/drawerbalance",
         [](ScreenTour &tour) {
             return tour.showDrawerDay(sampleDrawerDay(), sampleCashier) &&
                    tour.pressInPage(QStringLiteral("filterData"));
         }},
        {"drawer-report", "/home/drawerbalance",
         [](ScreenTour &tour) {
             if (!tour.showDrawerDay(sampleDrawerDay(), sampleCashier) ||
                 !tour.pressInPage(QStringLiteral("reportPdf")))
                 return false;
             // `pressInPage` is content with the first dialog of whatever kind, a loading overlay
             // included. The report has come once `documentView` finds a document dialog that
             // holds its view.
             if (!QTest::qWaitFor([] { return documentView() != nullptr; }, waitLimitMs))
                 return tour.fail(QStringLiteral("no drawer report"));
             tour.settle();
             return true;
         }},
        // The day after the cashier's last closing, not opened yet: the
        // previous balance is offered.
        {"drawer-previous", "/home/drawerbalance",
         [](ScreenTour &tour) {
             // With the sample day on the 10th this asks for the 6th. Early in the month the
             // sample day is today, so on the 5th it asks for the 1st.
             if (!tour.showDrawerDay(sampleDrawerDay().addDays(-4), sampleCashier))
                 return false;
             if (!QTest::qWaitFor([] { return topDialog() != nullptr; }, waitLimitMs))
                 return tour.fail(QStringLiteral("no previous balance"));
             tour.settle();
             return true;
         }},
        // A sample order made into a new invoice, in the payment dialog.
        {"payment-cash", payableInvoice,
         [](ScreenTour &tour) { return tour.openPayment(PaymentMethod::Cash); }},
        {"customer-display", payableInvoice, &ScreenTour::showCustomerDisplay},
        {"payment-transfer", payableInvoice,
         [](ScreenTour &tour) { return tour.openPayment(PaymentMethod::WireTransfer); }},
        {"payment-check", payableInvoice,
         [](ScreenTour &tour) { return tour.openPayment(PaymentMethod::Check); }},
        {"payment-card", payableInvoice,
         [](ScreenTour &tour) { return tour.openPayment(PaymentMethod::CreditCard); }},
        // A bottle of water sold to a sample client, paid in cash, and the payment history.
        {"payment-history", saleOfWater,
         [](ScreenTour &tour) { return tour.openPayment(PaymentMethod::Cash, true); }},
        // The same, half paid in cash: the dialog stays, with what was paid and what is left.
        {"payment-after-part", saleOfWater, &ScreenTour::payPart},
        // A sample invoice paid half in cash, half by transfer, made into a
        // credit note in the refund dialog.
        {"refund-cash", newCreditNotePage,
         [](ScreenTour &tour) { return tour.openRefund(PaymentMethod::Cash); }},
        {"refund-transfer", newCreditNotePage,
         [](ScreenTour &tour) { return tour.openRefund(PaymentMethod::WireTransfer); }},
        {"refund-card", newCreditNotePage,
         [](ScreenTour &tour) { return tour.openRefund(PaymentMethod::CreditCard); }},
        // A sale made just before, refunded in full in cash: the history.
        {"refund-history", saleOfWater, &ScreenTour::refundNewSale},
    };
}

ScreenTour::ScreenTour(Settings settings)
    : _settings(std::move(settings)) {
}

// Reports a failure and returns false, so a step can end with `return fail(...)`. It stops nothing
// by itself. `visit` adds a line with the stop and size, so one failure may give two lines: the
// cause, then the place.
bool ScreenTour::fail(const QString &what) {
    err() << "screenshots: " << what << Qt::endl;
    return false;
}

// Reads the pixels off the screen instead of drawing the widget, so dialogs, menus and pop-ups
// above the window are in the picture. For the same reason the window has to lie within the
// screen, and whatever covers it is shot too.
QPixmap ScreenTour::look() const {
    // A step may name another window to shoot; without one it is the main window. The cast gives
    // both branches the same pointer type.
    const QWidget *shown = _subject ? static_cast<QWidget *>(_subject) : _window;
    const QRect area(shown->mapToGlobal(QPoint(0, 0)), shown->size());
    return shown->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}

// Waits until the screen stays the same and keeps that picture in `_settled` for `shoot`. Steps
// often ignore the result, because `visit` calls it again before the shot and does check it. After
// `waitLimitMs` of changes it reports and returns false.
bool ScreenTour::settle() {
    QImage last;
    int same = 0;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < waitLimitMs) {
        QTest::qWait(lookGapMs);
        // A slow fade can look the same in two neighbouring looks, so while one runs the count
        // starts over and the last picture is dropped.
        if (_window->router()->fading()) {
            same = 0;
            last = QImage();
            continue;
        }
        const QPixmap now = look();
        const QImage image = now.toImage();
        // Counts neighbours that are equal, which is one less than the looks: three equal looks
        // give 0, 1, 2, and 2 + 1 reaches `settledLooks`. A different picture sets it back to 0,
        // so A, B, B, B needs four looks.
        same = image == last ? same + 1 : 0;
        last = image;
        if (same + 1 >= settledLooks) {
            // The very picture that was found still is kept. Grabbing again later could catch a
            // blinking cursor or a message that has just come.
            _settled = now;
            return true;
        }
    }
    return fail(QStringLiteral("the screen kept changing"));
}

QWidget *ScreenTour::currentPage() const {
    return _window && _window->router() ? _window->router()->currentPage() : nullptr;
}

// Writes one picture, named for the stop, the language and theme, and the size: stop `clients`
// with tag `es_light` at 1280 by 800 becomes `clients_es_light_1280x800.png`. Taking `_settled`
// also empties it, so a later shot cannot save this picture under its own name.
void ScreenTour::shoot(const QString &name, const QString &tag, QSize size) {
    const QString file = QDir(_settings.outFolder)
                             .filePath(QStringLiteral("%1_%2_%3x%4.png")
                                           .arg(name, tag)
                                           .arg(size.width())
                                           .arg(size.height()));
    // The picture of the settled screen, else the screen as it is.
    const QPixmap shot = std::exchange(_settled, QPixmap());
    // Paths of written pictures go to standard output and failures to standard error, so a script
    // can read the list of files by itself.
    if (!(shot.isNull() ? look() : shot).save(file))
        fail(QStringLiteral("could not write %1").arg(file));
    else
        QTextStream(stdout) << file << Qt::endl;
}

// Makes the pictures for one language and theme, from start to shutdown of the application. The
// result is false when one of the checked steps failed, but the tour goes on after most failures,
// so one bad stop does not cost the pictures of the others.
bool ScreenTour::run(const QString &language, const QString &theme) {
    // Declared before the preferences on purpose: locals are destroyed in reverse order, so the
    // settings file is finished with before its folder is deleted.
    QTemporaryDir home;
    Preferences preferences(std::make_unique<QSettings>(
        home.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
    preferences.setLanguage(language);
    // The stored theme carries a suffix, `light_theme` for `light`, while the file names use the
    // short form.
    preferences.setTheme(theme + QStringLiteral("_theme"));
    // A vault of its own, in memory: the tour never touches the user's vault or
    // the system's password store.
    std::shared_ptr<VaultStorage> vault = VaultStorage::inMemory();
    // The server's address has to be in the vault before the application starts on it, so that the
    // tour talks to the server it was given.
    vault->box().put(DatabaseService::customApiUrlKey, _settings.server);
    _vault = vault;

    // Start-up is a coroutine; `waitFor` runs the event loop here until it has finished and handed
    // over the window.
    std::unique_ptr<MyApp> window =
        QCoro::waitFor(AppStartup::start(&preferences, vault, language));
    _window = window.get();
    // From the screen's corner the larger sizes have the most room, and `look` can read nothing
    // beyond the screen's edge.
    _window->move(0, 0);
    const QString tag = language + u'_' + theme;
    bool ok = true;

    for (const QSize size : std::as_const(_settings.sizes)) {
        _window->resize(size);
        settle();
        if (_settings.only.isEmpty() || _settings.only.contains(QStringLiteral("login")))
            shoot(QStringLiteral("login"), tag, size);
        // The call stands before `&& ok`, so it runs even after an earlier failure; the other way
        // round the first failure would skip what follows. The loop over the stops does the same.
        if (_settings.only.isEmpty() || _settings.only.contains(QStringLiteral("login-link")))
            ok = shootPasteLink(tag, size) && ok;
    }
    // Comes after the login pictures, because the login page is gone once this succeeds. Without a
    // sign-in the stops are left out altogether.
    if (!signIn()) {
        ok = false;
    } else {
        for (const Stop &stop : stops()) {
            if (_settings.only.isEmpty() || _settings.only.contains(stop.name))
                ok = visit(stop, tag) && ok;
        }
    }
    // The members point into things that go away below, so they are cleared before the window is
    // handed to `finish`.
    _window = nullptr;
    _vault.reset();
    // Gives sign-in handlers that still run up to five seconds to end before the application is
    // taken down around them. One that stays busy is reported but does not change the result.
    if (!QTest::qWaitFor([] { return locator.get<AuthBloc>()->runningHandlers() == 0; }, 5000))
        fail(QStringLiteral("the sign-in holder was still busy at the end"));
    AppStartup::finish(std::move(window));
    return ok;
}

// The login page's "I have a link" dialog, a link pasted into it.
bool ScreenTour::shootPasteLink(const QString &tag, QSize size) {
    auto *button = currentPage() ? currentPage()->findChild<PasteLinkButton *>() : nullptr;
    if (!button)
        return fail(QStringLiteral("no link button on the login page"));
    button->click();
    if (!QTest::qWaitFor([button] { return button->field() != nullptr; }, waitLimitMs))
        return fail(QStringLiteral("the link dialog did not open"));
    button->field()->edit()->setText(
        QStringLiteral("kelo://resetPassword?email=ana%40tienda.ec&token=3f9c2a7e51d84b06"));
    settle();
    shoot(QStringLiteral("login-link"), tag, size);
    // This dialog is opened outside `visit`, which would otherwise close it. It has to be gone
    // before the next size is shot and before `signIn` uses the login page.
    return closeDialogs() || fail(QStringLiteral("the link dialog would not close"));
}

// Fills in the login form and presses its button, as a user would. It needs the login page on
// screen, with no dialog over it. The window takes the first wanted size, or 1280 by 800 when no
// size was given.
bool ScreenTour::signIn() {
    _window->resize(_settings.sizes.value(0, QSize(1280, 800)));
    auto *login = qobject_cast<LoginPage *>(currentPage());
    if (!login)
        return fail(QStringLiteral("the login page did not show"));
    login->form()->username()->edit()->setText(_settings.user);
    login->form()->password()->edit()->setText(_settings.password);
    login->view()->logInButton()->click();
    // Success is seen by the location changing, so a refused password shows up as this wait
    // running out. The page that follows may still be loading; `visit` waits for that.
    if (!QTest::qWaitFor([this] { return _window->router()->location() != "/login"; }, waitLimitMs))
        return fail(
            QStringLiteral("signing in as %1 did not leave the login page").arg(_settings.user));
    return true;
}

// Shoots one stop at the wanted sizes. The location is visited afresh for each size, because the
// stop's step changes the screen and has to start from a plain page. The checks form one chain:
// the first that fails reports and skips the rest, and the picture is taken when none did. The
// clearing up below runs either way.
bool ScreenTour::visit(const Stop &stop, const QString &tag) {
    bool ok = true;
    for (const QSize size : std::as_const(_settings.sizes)) {
        const QString at =
            QStringLiteral("%1 at %2x%3").arg(stop.name).arg(size.width()).arg(size.height());
        _window->resize(size);
        _window->router()->go(stop.location);
        // Stillness alone does not prove the page is ready: a still screen may show a waiting
        // indicator, or have no page yet. Both are asked before the step starts to look for
        // buttons.
        if (!settle() || !QTest::qWaitFor([this] { return !loading(currentPage()); }, waitLimitMs))
            ok = fail(QStringLiteral("%1: %2 kept loading").arg(at, stop.location));
        else if (stop.prepare && !stop.prepare(*this))
            ok = fail(QStringLiteral("%1: its dialog or menu did not open").arg(at));
        else if (!settle())
            ok = fail(QStringLiteral("%1 did not settle").arg(at));
        else
            shoot(stop.name, tag, size);
        // Cleared after the shot whether or not it was made, otherwise the next stop would be shot
        // from this stop's window.
        _subject = nullptr;
        // The member is emptied before the function runs, so it runs once. It comes ahead of the
        // closing of dialogs: an outage gets its normal probe back here, and an open password
        // question is given up.
        if (_afterShot)
            std::exchange(_afterShot, {})();
        // Close what the stop opened before the next one, the topmost first:
        // a loading overlay beneath a dialog goes only when that dialog is left.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        // A dialog that stays would cover the other sizes as well, so this stop ends here, while
        // other failures go on with the next size.
        if (!closeDialogs())
            return fail(QStringLiteral("%1: a dialog would not close").arg(at));
        // Errors and messages about data wait for the user: none stays over the next stop.
        for (NotificationBar *bar : NotificationBar::barsOf(_window))
            delete bar;
    }
    return ok;
}

// Runs `open` on the products page with both flags of the company record set, the mode in which
// products can be created and edited in full. The page is built again first, so buttons found
// before this call must not be used in `open`.
bool ScreenTour::ownProducts(const std::function<bool()> &open) {
    return inMode(true, true, QStringLiteral("/home/products?page=1&query="), open);
}

// Changes two flags of the stored company record, builds the page again under them, runs `open`
// and puts the record back. `open` should return once its dialog is up, since what is built after
// that sees the stored flags again.
bool ScreenTour::inMode(bool integration, bool billing, const QString &location,
                        const std::function<bool()> &open) {
    Box &box = _vault->box();
    const QVariant stored = box.get(DatabaseService::companyKey);
    // The page header's read of the user may store the server's record again
    // meanwhile: the flags are set again just before `open`.
    const auto keepMode = [&box, integration, billing] {
        // Starts from the record as it is now, not from `stored`, so that a newer one from the
        // server keeps its other fields and just the two flags are replaced.
        QVariantMap company = box.get(DatabaseService::companyKey).toMap();
        company.insert(QStringLiteral("integration"), integration);
        company.insert(QStringLiteral("facturacionElectronicaEcuador"), billing);
        box.put(DatabaseService::companyKey, company);
    };
    keepMode();
    // What a page offers is chosen when it is built: build it again.
    _window->router()->go(location);
    settle();
    if (!QTest::qWaitFor([this] { return !loading(currentPage()); }, waitLimitMs))
        return fail(QStringLiteral("%1 kept loading").arg(location));
    keepMode();
    // The outcome is kept until the record is back, so a failed `open` does not leave the changed
    // flags to the next stop.
    const bool opened = open();
    box.put(DatabaseService::companyKey, stored);
    return opened;
}

// Works on a dialog that an earlier step has opened and settled: its scroll range is final by
// then, and the maximum is the true end of the form.
bool ScreenTour::scrollDialogToEnd() {
    DialogFrame *dialog = topDialog();
    auto *record = dialog ? dialog->findChild<RecordDialog *>() : nullptr;
    if (!record)
        return fail(QStringLiteral("no record dialog to scroll"));
    QScrollBar *bar = record->bodyScroll()->verticalScrollBar();
    bar->setValue(bar->maximum());
    settle();
    return true;
}

// Presses the create button of a list page and waits for its dialog. The search bar can be there
// without the button, so the two are checked apart from the dialog that fails to come.
bool ScreenTour::openCreatePanel() {
    ListSearchBar *bar = currentPage() ? currentPage()->findChild<ListSearchBar *>() : nullptr;
    if (!bar || !bar->createButton())
        return fail(QStringLiteral("no create button (is the user granted it?)"));
    bar->createButton()->click();
    if (!QTest::qWaitFor([] { return topDialog() != nullptr; }, waitLimitMs))
        return false;
    settle();
    return true;
}

bool ScreenTour::pressSaveInDialog() {
    return pressInDialog(QStringLiteral("saveButton"));
}

// Presses a button of the open dialog by its object name. It does not wait for a dialog as
// `pressInPage` does: one is already up, so that wait would end at once. What the press brings,
// such as the errors of a refused form, is caught by settling.
bool ScreenTour::pressInDialog(const QString &buttonName) {
    DialogFrame *dialog = topDialog();
    auto *button = dialog ? dialog->findChild<QAbstractButton *>(buttonName) : nullptr;
    if (!button)
        return fail(QStringLiteral("no %1 in the dialog").arg(buttonName));
    button->click();
    settle();
    return true;
}

// Opens a search pop-up of a new order, invoice or credit note from the button with the given
// object name. `restaurant` picks between the plain list and the mosaic by changing the signed-in
// user in memory for the time it takes to open.
bool ScreenTour::openOrderPopup(const QString &buttonName, bool restaurant) {
    auto *button = currentPage() ? currentPage()->findChild<QToolButton *>(buttonName) : nullptr;
    if (!button)
        return fail(QStringLiteral("no %1 on the page").arg(buttonName));
    // The pop-up chooses the mosaic by the signed-in user's restaurant mode.
    CurrentUserData &user = locator.get<AuthBloc>()->userData();
    CurrentUserModel shown = user.get();
    const bool before = shown.user.restaurantMode;
    // Set before the click, since the pop-up reads the mode when it is made; changing it
    // afterwards would come too late.
    shown.user.restaurantMode = restaurant;
    user.set(shown);
    button->click();
    const bool opened = QTest::qWaitFor([] { return topDialog() != nullptr; }, waitLimitMs);
    // Put back as soon as the wait is over and before its result is looked at, so the mode does
    // not leak into later stops when the pop-up fails to open.
    shown.user.restaurantMode = before;
    user.set(shown);
    if (!opened)
        return false;
    settle(); // the entrance, and the pictures of the mosaic
    return true;
}

// Shows one cashier's drawer on one day. The order matters: the user is chosen first, because that
// rebuilds the panels and would throw away a day picked earlier; then the day is picked and
// searched for.
bool ScreenTour::showDrawerDay(QDate day, const QString &cashier) {
    auto *view = currentPage() ? currentPage()->findChild<DrawerBalanceMainView *>() : nullptr;
    // The page may bring its view some time after it has loaded, so it is looked up until it is
    // there.
    if (!QTest::qWaitFor(
            [this, &view] {
                view =
                    currentPage() ? currentPage()->findChild<DrawerBalanceMainView *>() : nullptr;
                return view != nullptr;
            },
            waitLimitMs))
        return fail(QStringLiteral("no cash drawer on the page"));
    auto *users = qobject_cast<DrawerUserAdmin *>(view->userPanel());
    if (!users)
        return fail(QStringLiteral("no user choice on the cash drawer"));
    // Matching the start lets an entry carry more than the given text. The result is -1 when no
    // entry fits, which must not reach `setCurrentIndex`, where it would clear the choice.
    const int index = users->picker()->findText(cashier, Qt::MatchStartsWith);
    if (index < 0)
        return fail(QStringLiteral("no %1 among the users").arg(cashier));
    users->picker()->setCurrentIndex(index);
    // Setting the index from code does not make a combo box emit `activated`, which Qt keeps for a
    // user's choice. It is emitted by hand so that whatever listens to it loads this user's
    // drawer.
    Q_EMIT users->picker()->activated(index);
    // The choice rebuilds the panels.
    settle();
    // The view found earlier may be gone after the rebuild, so it is fetched again before its
    // period is used.
    view = currentPage()->findChild<DrawerBalanceMainView *>();
    if (!view || !view->period())
        return fail(QStringLiteral("no period on the cash drawer"));
    view->period()->pick(day);
    view->period()->searchButton()->click();
    // Has to be written just as the date field writes it, day, month, year with slashes: the wait
    // below compares the two texts, and another format would let it run out.
    const QString shown = day.toString(QStringLiteral("dd/MM/yyyy"));
    if (!QTest::qWaitFor(
            [this, &shown] {
                auto *now =
                    currentPage() ? currentPage()->findChild<DrawerBalanceMainView *>() : nullptr;
                return now && now->period() && now->period()->dateField()->text() == shown;
            },
            waitLimitMs))
        return fail(QStringLiteral("the cash drawer of %1 did not come").arg(shown));
    settle();
    return true;
}

// Opens the first visible preview on the page and waits until its document can be drawn. Which
// template that is depends on the location, so the receipt's stop narrows the list by a query.
bool ScreenTour::previewFirstTemplate() {
    if (!pressInPage(QStringLiteral("showButton")))
        return false;
    ShowDocument *view = nullptr;
    if (!QTest::qWaitFor([&view] { return (view = documentView()) != nullptr; }, waitLimitMs))
        return fail(QStringLiteral("no template preview"));
    // A view without a PDF has nothing to wait for. With one, the view appears before the file is
    // read, and a shot taken then would show an empty page. A file that cannot be read does not
    // become ready and ends as a failure.
    if (view->pdfDocument() &&
        !QTest::qWaitFor(
            [view] { return view->pdfDocument()->status() == QPdfDocument::Status::Ready; },
            waitLimitMs))
        return fail(QStringLiteral("the preview was not read"));
    settle();
    return true;
}

// Presses the first visible button with the given object name and waits for a dialog. It suits
// buttons that open one: after another kind of button the wait would run out and the step fail,
// even if the press worked.
bool ScreenTour::pressInPage(const QString &buttonName) {
    QWidget *page = currentPage();
    QAbstractButton *button = nullptr;
    // A list has a button of the same name in several rows, and some may be hidden. The first that
    // can be seen is used, and without a page the loop has nothing to go through.
    for (QAbstractButton *found :
         page ? page->findChildren<QAbstractButton *>(buttonName) : QList<QAbstractButton *>()) {
        if (found->isVisible()) {
            button = found;
            break;
        }
    }
    if (!button)
        return fail(QStringLiteral("no %1 on the page").arg(buttonName));
    button->click();
    if (!QTest::qWaitFor([] { return topDialog() != nullptr; }, waitLimitMs))
        return false;
    settle();
    return true;
}

// Shows the company settings as one of three kinds of company by rewriting the stored record and
// building the page again. With `atImports` it scrolls to the import rows, whatever the mode.
bool ScreenTour::showCompanyIn(const QString &mode, bool atImports) {
    // The header's fetch of the user rewrites the record: let it land first.
    settle();
    UserModel user = locator.get<AuthBloc>()->userData().get().user;
    Company &company = user.company;
    // `plain` turns both flags off, `erp` turns on the integration alone, and `billing` turns on
    // both.
    company.integration = mode != QLatin1String("plain");
    company.facturacionElectronicaEcuador = mode == QLatin1String("billing");
    // The sample address stands in when the record has none; an address that is already there is
    // kept.
    if (mode == QLatin1String("erp") && company.wsip.isEmpty())
        company.wsip = QStringLiteral("https://erp.cafeteria-el-ejido.example/ws");
    if (mode == QLatin1String("billing")) {
        company.electronicSignatureName = QStringLiteral("firma-cafeteria-el-ejido.p12");
        company.electronicSignaturePassword = QStringLiteral("set");
        company.electronicSignatureExpDate = QDateTime(QDate(2027, 10, 1), QTime(0, 0), Qt::UTC);
    }
    DatabaseService().setCompanyInformation(user);
    // The settings page on screen was built from the old record. Going to another page and back
    // makes a new one that reads the changed record.
    _window->router()->go(QStringLiteral("/"));
    settle();
    _window->router()->go(QStringLiteral("/settings/company"));
    settle();
    if (!QTest::qWaitFor([this] { return !loading(currentPage()); }, waitLimitMs))
        return fail(QStringLiteral("the company settings kept loading"));
    // The section that differs by mode, in view.
    auto *form = currentPage() ? currentPage()->findChild<CompanySettingsForm *>() : nullptr;
    QScrollArea *scroll = nullptr; // the one around the form, not the tabs'
    // Climbs from the form through its parents to the nearest scroll area. A search downwards from
    // the page could find one of the tabs instead. Without a form the loop does not start, and the
    // check below reports it.
    for (QWidget *up = form; up && !scroll; up = up->parentWidget())
        scroll = qobject_cast<QScrollArea *>(up);
    if (!form || !scroll)
        return fail(QStringLiteral("no company settings form"));
    // The first that applies wins: the imports if asked for, then the signature fields, then the
    // ERP section, and the warehouses when the form has neither. The casts are there because the
    // branches need one common type.
    QWidget *section = atImports           ? form->findChild<ImportRows *>()
                       : form->signature() ? static_cast<QWidget *>(form->signature())
                       : form->erp()       ? static_cast<QWidget *>(form->erp())
                                           : form->warehouses();
    if (!section)
        return fail(QStringLiteral("no such section in the company settings"));
    // Scrolls no further than needed and leaves 40 pixels above or below the section, so it does
    // not touch the edge of the view.
    scroll->ensureWidgetVisible(section, 0, 40);
    settle();
    return true;
}

// Opens the first record by clicking the middle of its first cell. An empty table is reported at
// once instead of waiting for a dialog that cannot come.
bool ScreenTour::openFirstRow() {
    auto *table = currentPage() ? currentPage()->findChild<CustomDataTable *>() : nullptr;
    if (!table || table->model()->rowCount() == 0)
        return fail(QStringLiteral("no row listed"));
    // The click goes to the viewport and not to the table: a Qt item view takes its mouse events
    // there, and `visualRect` gives positions in the same coordinates.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(0, 0)).center());
    if (!QTest::qWaitFor([] { return topDialog() != nullptr; }, waitLimitMs))
        return false;
    settle();
    return true;
}

bool ScreenTour::openUserMenu() {
    UserPopUp *avatar = currentPage() ? currentPage()->findChild<UserPopUp *>() : nullptr;
    if (!avatar)
        return fail(QStringLiteral("no user menu on the page"));
    avatar->openMenu();
    // A menu is no dialog frame, so its own visibility is what is waited for. `visit` later closes
    // it as the active popup.
    if (!QTest::qWaitFor([avatar] { return avatar->menu()->isVisible(); }, waitLimitMs))
        return false;
    settle();
    return true;
}

// Opens the sheet with a real F1 key press instead of a call, so the picture also proves that the
// shortcut works from the page.
bool ScreenTour::openShortcutSheet() {
    QWidget *page = currentPage();
    if (!page)
        return fail(QStringLiteral("no page for the shortcut sheet"));
    // The keys reach the active window only; without a window manager the
    // tour's window is made active by hand.
    page->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(page->window()))
        return fail(QStringLiteral("the window did not become active"));
    // A key goes to the widget that has the focus, as it would from a keyboard. When none has it,
    // the window receives it.
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : page->window(), Qt::Key_F1);
    if (!QTest::qWaitFor([] { return topDialog() != nullptr; }, waitLimitMs))
        return fail(QStringLiteral("F1 opened no shortcut sheet"));
    settle();
    return true;
}

// Gets a new invoice ready and opens its payment dialog with the given method. Without `payAll` it
// types a sample order, which stays open because nothing is paid. With `payAll` the stop's
// location must already name a client and a product, as `saleOfWater` does, and the sale is really
// recorded.
bool ScreenTour::openPayment(PaymentMethod method, bool payAll) {
    NewInvoicePage *page = nullptr;
    QLineEdit *field = nullptr;
    // The page shows its editor once it knows the user may invoice.
    if (!QTest::qWaitFor(
            [this, &page, &field] {
                page = currentPage() ? currentPage()->findChild<NewInvoicePage *>() : nullptr;
                field = page ? page->findChild<QLineEdit *>(QStringLiteral("orderField")) : nullptr;
                return field != nullptr;
            },
            waitLimitMs))
        return fail(QStringLiteral("no order field on the new invoice"));
    // Paying in full invoices the order for good, so the history's invoice is
    // made from the product of its location instead.
    if (!payAll) {
        QTest::keyClicks(field, QStringLiteral("001-002-000000008"));
        QTest::keyClick(field, Qt::Key_Return); // the field searches on Enter
    }
    if (!QTest::qWaitFor(
            [page, payAll] {
                const NewInvoiceBloc *bloc = page->bloc();
                // The client and the product of the location may arrive one after the other. An id
                // of 0 means the client is not there yet, so a line alone is not enough to go on
                // and pay.
                return bloc && !bloc->model().products.isEmpty() &&
                       (!payAll || bloc->model().client.id != 0);
            },
            waitLimitMs))
        return fail(QStringLiteral("the new invoice got no line"));
    return payOn(page, method, payAll);
}

// Imports an invoice into a new credit note and opens the refund dialog. The new credit note page
// has to be the current one. Its invoice field bears the same object name as the order field of an
// invoice, `orderField`. With `payAll` the refund is really made.
bool ScreenTour::openRefund(PaymentMethod method, bool payAll, const QString &invoiceNumber) {
    NewCreditNotePage *page = nullptr;
    QLineEdit *field = nullptr;
    if (!QTest::qWaitFor(
            [this, &page, &field] {
                page = currentPage() ? currentPage()->findChild<NewCreditNotePage *>() : nullptr;
                field = page ? page->findChild<QLineEdit *>(QStringLiteral("orderField")) : nullptr;
                return field != nullptr;
            },
            waitLimitMs))
        return fail(QStringLiteral("no invoice field on the new credit note"));
    QTest::keyClicks(field, invoiceNumber);
    QTest::keyClick(field, Qt::Key_Return); // the field searches on Enter
    if (!QTest::qWaitFor(
            [page] { return page->bloc() && !page->bloc()->model().products.isEmpty(); },
            waitLimitMs))
        return fail(QStringLiteral("the new credit note got no line"));
    settle();
    return payOn(page, method, payAll);
}

// Sells first and refunds that sale, so each visit has a fresh invoice to refund in full and does
// not depend on sample invoices that an earlier visit has used up.
bool ScreenTour::refundNewSale() {
    if (!openPayment(PaymentMethod::Cash, true))
        return false;
    auto *history = topDialog() ? topDialog()->findChild<PaymentHistory *>() : nullptr;
    if (!history || history->payments().isEmpty())
        return fail(QStringLiteral("the sale's payment is not listed"));
    // Copied out while the dialog is still open, since the history goes with it and the number is
    // needed on the next page.
    const QString number = history->payments().first().invoiceNumber;
    if (!closeDialogs())
        return fail(QStringLiteral("the sale's payment dialog would not close"));
    // The page is changed in the middle of a step, so the step has to do the settling and the wait
    // for loading that `visit` does at its start.
    _window->router()->go(newCreditNotePage);
    settle();
    if (!QTest::qWaitFor([this] { return !loading(currentPage()); }, waitLimitMs))
        return fail(QStringLiteral("the new credit note kept loading"));
    return openRefund(PaymentMethod::Cash, true, number);
}

// Presses the page's pay button and returns the payment form once it can be used, or null if that
// did not happen. Invoices and credit notes share it, because both name the button `saveButton`.
// The form belongs to its dialog and is not to be kept after that closes.
CreatePaymentForm *ScreenTour::pressPay(QWidget *page) {
    auto *pay = page->findChild<QPushButton *>(QStringLiteral("saveButton"));
    if (!pay) {
        fail(QStringLiteral("no Pay on the page"));
        return nullptr;
    }
    pay->click();
    CreatePaymentView *view = nullptr;
    if (!QTest::qWaitFor(
            [&view] {
                // The dialog on top may at first be another one, such as a loading overlay, so the
                // wait is for the payment view within it.
                view = topDialog() ? topDialog()->findChild<CreatePaymentView *>() : nullptr;
                return view != nullptr;
            },
            waitLimitMs))
        return nullptr;
    CreatePaymentForm *form = view->form();
    // The cards arrive after the form is shown. Choosing the card method earlier would show it
    // without them.
    if (!QTest::qWaitFor([form] { return form->cardsLoaded(); }, waitLimitMs)) {
        fail(QStringLiteral("the configured cards did not arrive"));
        return nullptr;
    }
    return form;
}

// The common end of `openPayment` and `openRefund`. Without `payAll` it stops at the chosen
// method, ready to be shot; with it the payment is sent and the history is what gets shot.
bool ScreenTour::payOn(QWidget *page, PaymentMethod method, bool payAll) {
    CreatePaymentForm *form = pressPay(page);
    if (!form)
        return false;
    form->choose(method);
    if (payAll) {
        if (!form->methodView())
            return fail(QStringLiteral("no payment view to pay with"));
        // The method's view is asked for after `choose`, because it belongs to the chosen method.
        // No amount is typed, unlike in `payPart`. The history appearing is the sign that the
        // payment went through.
        form->methodView()->payButton()->click();
        if (!QTest::qWaitFor([form] { return form->history() != nullptr; }, waitLimitMs))
            return fail(QStringLiteral("the payment history did not show"));
    }
    settle();
    return true;
}

// Turns the customer display on, opens a cash payment and makes the display the window to shoot.
// The setting has to be saved before the payment opens, so that the display is there to follow it.
bool ScreenTour::showCustomerDisplay() {
    CashDrawer &till = *locator.get<CashDrawer>();
    const TillSettings before = till.settings();
    TillSettings shown = before;
    shown.customerDisplay = true;
    till.save(shown);
    // Registered before the first thing that can fail: `visit` runs it after a failed step as
    // well, so the till gets its old settings back either way.
    _afterShot = [&till, before] { till.save(before); };
    if (!openPayment(PaymentMethod::Cash))
        return false;
    CreatePaymentForm *form = topDialog() ? topDialog()->findChild<CreatePaymentForm *>() : nullptr;
    PaymentMethodView *cash = form ? form->methodView() : nullptr;
    if (!cash)
        return fail(QStringLiteral("no cash payment view"));
    // The customer hands over more than is due: the change shows.
    QLineEdit *amount = cash->amountField()->edit();
    amount->setFocus();
    amount->selectAll();
    // Cutting off the cents and adding 10 gives a whole amount that is more than 9 above what is
    // due. For 12.75 it types 22, which leaves 9.25 in change.
    QTest::keyClicks(amount, QString::number(int(form->due()) + 10));
    // The display is a window of its own and no child of the main one, so it is looked for among
    // the top-level windows.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *display = qobject_cast<CustomerDisplayWindow *>(top);
            display && display->isVisible())
            _subject = display;
    }
    if (!_subject)
        return fail(QStringLiteral("no customer display"));
    // Brought to the front because `look` copies what the screen shows at that place, and the
    // payment dialog may lie over it. `visit` then settles on this window.
    _subject->raise();
    return true;
}

// Waits for the invoice that a location with a client and a product makes by itself. Both must be
// in the model, since paying needs the line and the client. Returns null, already reported, when
// they do not come.
NewInvoicePage *ScreenTour::invoiceOfProduct() {
    NewInvoicePage *page = nullptr;
    if (!QTest::qWaitFor(
            [this, &page] {
                page = currentPage() ? currentPage()->findChild<NewInvoicePage *>() : nullptr;
                const NewInvoiceBloc *bloc = page ? page->bloc() : nullptr;
                return bloc && !bloc->model().products.isEmpty() && bloc->model().client.id != 0;
            },
            waitLimitMs)) {
        fail(QStringLiteral("the new invoice got no line"));
        return nullptr;
    }
    return page;
}

// Pays half of a new sale in cash and stays in the dialog. The stop's location has to be
// `saleOfWater` or another one that fills the invoice by itself.
bool ScreenTour::payPart() {
    NewInvoicePage *page = invoiceOfProduct();
    CreatePaymentForm *form = page ? pressPay(page) : nullptr;
    if (!form)
        return false;
    form->choose(PaymentMethod::Cash);
    PaymentMethodView *method = form->methodView();
    if (!method)
        return fail(QStringLiteral("no payment view to pay with"));
    // Read before paying, as the measure for the wait below: the payment counts as recorded once
    // the form asks for less than this.
    const double due = form->due();
    // Typed as a cashier would, so the dialog reads it as typed.
    QLineEdit *amount = method->amountField()->edit();
    amount->selectAll();
    // Selecting the old amount first makes the typing replace it. Half of 2.50 is typed as `1.25`;
    // the two decimals and the point do not depend on the language of the tour.
    QTest::keyClicks(amount, QString::number(due / 2, 'f', 2));
    method->payButton()->click();
    // Recorded: the dialog now asks for less. It stays open (the invoice exists,
    // so finishing the payment is the only way out), as the cashier sees it.
    const QPointer<CreatePaymentForm> paying(form);
    // The form could be destroyed while its payment is handled. The guarded pointer turns null
    // then, and the wait ends in a failure instead of reading a dead form.
    if (!QTest::qWaitFor([paying, due] { return paying && paying->due() < due; }, waitLimitMs))
        return fail(QStringLiteral("the part payment was not recorded"));
    settle();
    return true;
}

// Asks the bloc for the dialog directly instead of clicking a row. It takes the client from the
// bloc's state, so the list must have arrived, which `visit` has waited for.
bool ScreenTour::openClientInfo() {
    const auto client = firstRecord(*locator.get<ClientsBloc>(), &ClientsStateModel::clients);
    if (!client)
        return fail(QStringLiteral("no client listed"));
    locator.get<ClientsBloc>()->add(ShowClientInfoEvent(*client));
    if (!QTest::qWaitFor([] { return topDialog() != nullptr; }, waitLimitMs))
        return false;
    settle();
    return true;
}

// Works as `openClientInfo` does, on the sellers' bloc, whose list is the field `rows`.
bool ScreenTour::openSellerInfo() {
    SettingsSellersBloc &sellers = *locator.get<SettingsSellersBloc>();
    const auto seller = firstRecord(sellers, &SettingsSellerStateModel::rows);
    if (!seller)
        return fail(QStringLiteral("no seller listed"));
    sellers.add(ShowSellerInfoEvent(*seller));
    if (!QTest::qWaitFor([] { return topDialog() != nullptr; }, waitLimitMs))
        return false;
    settle();
    return true;
}

// Presses Print on the page and waits for the document view with its PDF read. The steps that
// download, print or leave the document build on this and must run after it.
bool ScreenTour::openDocument() {
    QWidget *page = currentPage();
    QAbstractButton *print = nullptr;
    for (QAbstractButton *found :
         page ? page->findChildren<QAbstractButton *>("printButton") : QList<QAbstractButton *>()) {
        // A page may hold hidden Print buttons too. The loop has no early end, so with several
        // visible ones the last is pressed.
        if (found->isVisible())
            print = found;
    }
    if (!print)
        return fail(QStringLiteral("no Print on the page"));
    print->click();
    ShowDocument *view = nullptr;
    if (!QTest::qWaitFor([&view] { return (view = documentView()) != nullptr; }, waitLimitMs))
        return fail(QStringLiteral("the document view did not open"));
    if (view->pdfDocument() &&
        !QTest::qWaitFor(
            [view] { return view->pdfDocument()->status() == QPdfDocument::Status::Ready; },
            waitLimitMs))
        return fail(QStringLiteral("the document was not read"));
    settle();
    return true;
}

// Presses Download with the user's folder settings swapped for temporary ones. On Linux Qt looks
// up the downloads folder in `user-dirs.dirs` below `XDG_CONFIG_HOME`, so pointing that variable
// at a temporary folder redirects the file. The folder and the download vanish when the function
// returns.
bool ScreenTour::downloadDocument() {
    ShowDocument *view = documentView();
    if (!view || !view->downloadButton())
        return fail(QStringLiteral("no Download in the document view"));
    // The downloads folder is read from the user's folder settings: here a
    // folder of the tour's own, never the user's.
    QTemporaryDir config;
    QDir(config.path()).mkpath(QStringLiteral("Descargas"));
    QFile dirs(config.filePath(QStringLiteral("user-dirs.dirs")));
    if (!dirs.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("no folder for the download"));
    dirs.write("XDG_DOWNLOAD_DIR=\"" + config.filePath(QStringLiteral("Descargas")).toUtf8() +
               "\"\n");
    // Closing writes out what is still buffered; the file has to be complete on disk before the
    // click has it read.
    dirs.close();
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // Slots connected directly run before `click` returns, so the variable needs to stay changed
    // no longer than this line.
    view->downloadButton()->click();
    // An unset and an empty variable both read as empty here. Removing it suits both, as an empty
    // `XDG_CONFIG_HOME` means the default folder just as a missing one does.
    if (before.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", before);
    settle(); // the message slides in
    return true;
}

// Opens the print dialog from the document view. This relies on the click returning while the
// dialog is open; a dialog that ran its own loop inside the click would hold up the tour until
// someone closed it.
bool ScreenTour::openPrintDialog() {
    ShowDocument *view = documentView();
    if (!view || !view->printButton())
        return fail(QStringLiteral("no Print in the document view"));
    view->printButton()->click();
    // A `QPrintDialog` is no dialog frame, so `topDialog` would not see it. It is recognised as
    // the active modal widget, which is also how `closeDialogs` finds it afterwards.
    if (!QTest::qWaitFor(
            [] { return qobject_cast<QPrintDialog *>(QApplication::activeModalWidget()); },
            waitLimitMs))
        return fail(QStringLiteral("the print dialog did not open"));
    settle();
    return true;
}

// Leaves the document by its back button for `back`, by the Escape key for `esc` and by closing
// the window for other values. The picture that follows is of the page beneath.
bool ScreenTour::leaveDocument(const QString &way) {
    ShowDocument *view = documentView();
    if (!view)
        return fail(QStringLiteral("no document view"));
    if (way == QLatin1String("back"))
        view->backButton()->click();
    else if (way == QLatin1String("esc"))
        QTest::keyClick(DocumentDialog::around(view), Qt::Key_Escape);
    else
        DocumentDialog::around(view)->close();
    // Nothing may stay over the page: neither the view nor its loading overlay.
    if (!QTest::qWaitFor([] { return !documentView() && !topDialog(); }, waitLimitMs))
        return fail(QStringLiteral("something stayed over the page after leaving by %1").arg(way));
    settle();
    return true;
}
