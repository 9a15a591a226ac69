#pragma once

#include <QDate>

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CreatePaymentForm;
class MyApp;
class VaultStorage;
class NewInvoicePage;
class QWidget;
enum class PaymentMethod;

// Walks the signed-in program through its screens and saves a picture of the
// window at each stop, for one language and one theme at a time. Meant for a
// display of its own (Xvfb): the pictures are taken from the screen, so
// dialogs, menus and pickers above the window are in them.
class ScreenTour {
public:
    struct Settings {
        QString server; // the server the program talks to
        QString user;   // who signs in
        QString password;
        QString outFolder;  // where the pictures go
        QStringList only;   // stops to visit; empty: all
        QList<QSize> sizes; // window sizes, each stop at each size
    };

    // A place in the program: the location to show, then what to do there
    // (open a dialog, press a button) before the picture; "name" names the
    // picture. Adding a page to the tour is adding a line to stops().
    struct Stop {
        QString name;
        QString location;
        std::function<bool(ScreenTour &)> prepare{};
    };
    static QList<Stop> stops();

    explicit ScreenTour(Settings settings);

    // Starts the program in `language` and `theme` ("light" or "dark"), takes
    // the login page, signs in and visits every stop. False when something the
    // tour needs did not appear (the failure is printed).
    bool run(const QString &language, const QString &theme);

    // Steps for the stops.
    bool openCreatePanel();
    bool pressSaveInDialog();
    bool pressInDialog(const QString &buttonName);
    // Presses the first shown button of that name on the page (a row's
    // action) and waits for the dialog it opens.
    bool pressInPage(const QString &buttonName);
    // Shows the preview of the first template listed, once its document is read.
    bool previewFirstTemplate();
    bool openUserMenu();
    // Presses F1 where the focus is, as a user would, and waits for the
    // shortcut sheet.
    bool openShortcutSheet();
    // Presses a search button of the order editor's search bar and waits for
    // the pop-up; `restaurant` shows the product pop-up as the mosaic.
    bool openOrderPopup(const QString &buttonName, bool restaurant = false);

    // On a new invoice made from a sample order: presses "Pay" and shows
    // `method`'s view in the payment dialog. With `payAll`, on the invoice of
    // the location's product, pays the whole so that the history shows.
    bool openPayment(PaymentMethod method, bool payAll = false);
    // The refund dialog of invoice `invoiceNumber` (a sample invoice paid half
    // in cash, half by transfer, by default) made into a new credit note, the
    // same way.
    bool openRefund(PaymentMethod method, bool payAll = false,
                    const QString &invoiceNumber = QStringLiteral("001-002-000000103"));
    // On the invoice of the location's product: pays it all in cash, then
    // refunds that invoice in full in cash, so that the refunds' history
    // shows. An invoice credited in full takes no second credit note: each
    // visit refunds a sale of its own.
    bool refundNewSale();
    // On the invoice of the location's product: pays half of it in cash; the
    // dialog then shows what was paid and what is left.
    bool payPart();
    // Turns the customer display on and shows it, as the customer sees a new
    // invoice being paid in cash with change; the picture is of that window,
    // and the display is turned off again after it.
    bool showCustomerDisplay();

    // The record dialog of the first client, or seller, on the page, as a row's
    // press opens it.
    bool openClientInfo();
    bool openSellerInfo();
    // Taps the first row of the page's list: its information dialog.
    bool openFirstRow();
    // Runs `open` on the products page of a company that keeps its own
    // products (electronic billing); the stored company is put back after.
    bool ownProducts(const std::function<bool()> &open);
    // Runs `open` on `location` as a company in that mode sees it (ERP
    // integration, electronic billing); the stored company is put back after.
    bool inMode(bool integration, bool billing, const QString &location,
                const std::function<bool()> &open);
    // Scrolls the body of the record dialog on top to its end.
    bool scrollDialogToEnd();

    // Presses "Print" on a stored document's page and waits for the document
    // view with its document read.
    bool openDocument();
    // In the document view: saves the document (into a folder of the tour's
    // own) and shows the message that says where it went.
    bool downloadDocument();
    // In the document view, without a printer set: presses "Print" and waits
    // for the print dialog.
    bool openPrintDialog();
    // Leaves the document view "back" (its arrow), "esc" or "close" (its
    // window closed), and waits until nothing is left over the page.
    bool leaveDocument(const QString &way);

    // On the cash drawer: the day `day` of the user named `cashier`, chosen
    // and searched as the administrator does, once it is shown.
    bool showDrawerDay(QDate day, const QString &cashier);

    // Shows the company settings as a company in `mode` ("plain", "erp",
    // "billing") sees them: the stored company record is put in that mode and
    // the page opened again (it reads the record when it opens).
    bool showCompanyIn(const QString &mode, bool atImports = false);

    // The page header's connection sign through an outage: "Reconnecting"
    // after a first exchange without an answer, or "Server unreachable" after
    // three; the server is back after the picture.
    bool showOutage(bool unreachable);
    // The password question of a sign-in the server forgot, over the page;
    // with `refused`, after a wrong password. Closed after the picture, the
    // user still signed in.
    bool askPasswordAgain(bool refused);

    // Waits until the screen has settled (no fade, nothing moving or changing
    // any more) and keeps its picture for the next shot; false after the wait's
    // limit.
    bool settle();

private:
    bool visit(const Stop &stop, const QString &tag);
    // Presses "Pay" on `page` and shows `method`'s view in the dialog; with
    // `payAll`, pays the whole so that the history shows.
    bool payOn(QWidget *page, PaymentMethod method, bool payAll);
    // The new invoice of the location's product and client, once it has its line.
    NewInvoicePage *invoiceOfProduct();
    // Presses "Pay" on `page` and waits for the payment form with its cards.
    CreatePaymentForm *pressPay(QWidget *page);
    bool signIn();
    bool shootPasteLink(const QString &tag, QSize size);
    void shoot(const QString &name, const QString &tag, QSize size);
    QWidget *currentPage() const;
    bool fail(const QString &what);
    // The window as the screen shows it, dialogs and menus above it included.
    QPixmap look() const;

    Settings _settings;
    MyApp *_window = nullptr;
    // The window the next picture is of, when not the program's: the
    // customer display; `_afterShot` puts back what the stop changed.
    QPointer<QWidget> _subject;
    std::function<void()> _afterShot;
    std::shared_ptr<VaultStorage> _vault; // the run's own
    QPixmap _settled;                     // the settled screen the last settle() saw
};
