#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

namespace keys {

// What a shortcut does; its entry in the table says with which keys and where.
enum class ShortcutId {
    Sheet,         // the shortcut sheet
    ProductSearch, // the product code field
    Lines,         // the document's lines
    Client,        // the client field
    Seller,        // "Add seller"
    Pay,           // "Pay" of the invoice and credit note editors
    Save,          // "Save" of the order editors
    NewDocument,   // the list's create button
    MoreUnits,     // one unit more on the focused line
    FewerUnits,    // one unit fewer on the focused line
    RemoveLine,    // the focused line out of the document
    Back,          // the page's way back
    LeavePage,     // the way back from a list or settings page, asked first
    UpOneLevel,    // the way back from a page below a list, to the list
    CloseDialog,   // a dialog or pop-up closes (the toolkit's own key)
};

// The pages a shortcut acts on, in the order the sheet lists them.
enum class ShortcutPage {
    Everywhere,
    NewOrder,
    EditOrder,
    NewInvoice,
    NewCreditNote,
    Orders,
    Invoices,
    CreditNotes,
    ErrorPage,
    HeaderPages, // the list and settings pages, under the page header
    BelowAList,  // a stored document and the editors, below their list
    Dialogs,
};

struct Shortcut {
    ShortcutId id;
    // A stable name, for tests and screenshots.
    QString name;
    QList<QKeySequence> keys;
    // The translation key of what the shortcut does.
    QString descriptionKey;
    QList<ShortcutPage> pages;
};

// The one table of the program's keyboard shortcuts: a key changes here and
// nowhere else. The function keys avoid F1's "help" meaning for anything but
// the sheet, Alt+F4 (close the window), F10's menu bar (the program has none),
// F11's full screen and F12's developer tools of the desktops; +, − and Del
// act only on a focused line, never inside a text field.
class ShortcutTable {
public:
    static const QList<Shortcut> &all();
    static const Shortcut &of(ShortcutId id);
    // Every page, in the sheet's order.
    static const QList<ShortcutPage> &pages();
    // The translation key of the page's title in the sheet.
    static QString pageTitleKey(ShortcutPage page);
    // The shortcuts that act on `page`, in table order.
    static QList<Shortcut> on(ShortcutPage page);

    // The keys as a user reads them ("F10", "Ctrl+N", "Supr"), in the current
    // language, several joined by `separator`.
    static QString keysText(const Shortcut &shortcut,
                            const QString &separator = QStringLiteral(" / "));
    static QString keyText(const QKeySequence &keys);
    // A control's tooltip with its shortcut: "Save (F10)".
    static QString tooltip(const QString &text, ShortcutId id);
};

} // namespace keys
