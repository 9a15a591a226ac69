/*
 * Holds the shortcuts as one constant list and derives from it what the interface shows. Lookups
 * go through all(): of() finds an entry by id, on() filters by page, and tooltip() combines of()
 * with keysText(). The texts are put together from the key sequences on each call, so they follow
 * the current language and can't drift from the keys that are really bound. The list and the page
 * order are built on first use and never change afterwards, so references to them stay valid while
 * the program runs.
 */
#include "ui/shared/keys/shortcut_table.h"

#include "platform/localization/i18n.h"

#include <QStringList>

#include <algorithm>

namespace keys {

namespace {
using enum ShortcutPage;

// The table copies this list when all() first runs, so all() must not be called while another
// source file's globals are still being initialised: the list could still be empty then.
const QList<ShortcutPage> editors{NewOrder, EditOrder, NewInvoice, NewCreditNote};

// The names of keys and modifiers that differ between the languages' keyboards.
QString translatedName(const QString &portable) {
    // These must match Qt's portable key names exactly, because they are compared with them. "Del"
    // is looked up under the translation key "Key Del", while a name not listed here, such as
    // "F10" or "N", is returned as it stands.
    static const QStringList named{QStringLiteral("Del"),  QStringLiteral("Esc"),
                                   QStringLiteral("Ctrl"), QStringLiteral("Alt"),
                                   QStringLiteral("Left"), QStringLiteral("Backspace"),
                                   QStringLiteral("Back")};
    return named.contains(portable) ? i18n(QStringLiteral("Key ") + portable) : portable;
}
} // namespace

const QList<Shortcut> &ShortcutTable::all() {
    // The order of the entries is the order in which on() returns them, and so the order within a
    // page of the sheet. An id must occur only once, as of() stops at the first match. The same
    // key may stand in several entries when their pages differ: Escape is in Back, LeavePage,
    // UpOneLevel and CloseDialog.
    static const QList<Shortcut> table{
        {ShortcutId::Sheet,
         QStringLiteral("sheet"),
         {QKeySequence(Qt::Key_F1), QKeySequence(Qt::Key_Question)},
         QStringLiteral("shortcut_sheet"),
         {Everywhere}},
        {ShortcutId::ProductSearch,
         QStringLiteral("productSearch"),
         {QKeySequence(Qt::Key_F2)},
         QStringLiteral("shortcut_product_search"),
         {NewOrder, EditOrder, NewInvoice}},
        {ShortcutId::Lines,
         QStringLiteral("lines"),
         {QKeySequence(Qt::Key_F3)},
         QStringLiteral("shortcut_lines"),
         editors},
        {ShortcutId::Client,
         QStringLiteral("client"),
         {QKeySequence(Qt::Key_F4)},
         QStringLiteral("shortcut_client"),
         editors},
        {ShortcutId::Seller,
         QStringLiteral("seller"),
         {QKeySequence(Qt::Key_F6)},
         QStringLiteral("shortcut_seller"),
         editors},
        {ShortcutId::Pay,
         QStringLiteral("pay"),
         {QKeySequence(Qt::Key_F9)},
         QStringLiteral("shortcut_pay"),
         {NewInvoice, NewCreditNote}},
        {ShortcutId::Save,
         QStringLiteral("save"),
         {QKeySequence(Qt::Key_F10)},
         QStringLiteral("shortcut_save"),
         {NewOrder, EditOrder}},
        {ShortcutId::NewDocument,
         QStringLiteral("newDocument"),
         {QKeySequence(Qt::CTRL | Qt::Key_N)},
         QStringLiteral("shortcut_new_document"),
         {Orders, Invoices, CreditNotes}},
        {ShortcutId::MoreUnits,
         QStringLiteral("moreUnits"),
         {QKeySequence(Qt::Key_Plus)},
         QStringLiteral("shortcut_more_units"),
         editors},
        {ShortcutId::FewerUnits,
         QStringLiteral("fewerUnits"),
         {QKeySequence(Qt::Key_Minus)},
         QStringLiteral("shortcut_fewer_units"),
         editors},
        {ShortcutId::RemoveLine,
         QStringLiteral("removeLine"),
         {QKeySequence(Qt::Key_Delete)},
         QStringLiteral("shortcut_remove_line"),
         editors},
        {ShortcutId::Back,
         QStringLiteral("back"),
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left),
          QKeySequence(Qt::Key_Backspace)},
         QStringLiteral("shortcut_back"),
         {ErrorPage}},
        {ShortcutId::LeavePage,
         QStringLiteral("leavePage"),
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left),
          QKeySequence(Qt::Key_Back)},
         QStringLiteral("shortcut_leave_page"),
         {HeaderPages}},
        {ShortcutId::UpOneLevel,
         QStringLiteral("upOneLevel"),
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left),
          QKeySequence(Qt::Key_Back)},
         QStringLiteral("shortcut_up_one_level"),
         {BelowAList}},
        {ShortcutId::CloseDialog,
         QStringLiteral("closeDialog"),
         {QKeySequence(Qt::Key_Escape)},
         QStringLiteral("shortcut_close_dialog"),
         {Dialogs}},
    };
    return table;
}

const Shortcut &ShortcutTable::of(ShortcutId id) {
    const QList<Shortcut> &table = all();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [id](const Shortcut &shortcut) { return shortcut.id == id; });
    // Each ShortcutId needs an entry in the table. The assertion disappears in release builds,
    // where a missing id would dereference the end iterator on the next line.
    Q_ASSERT(found != table.end());
    return *found;
}

const QList<ShortcutPage> &ShortcutTable::pages() {
    // The sheet walks this list, so a page left out of it is not shown even if shortcuts name it.
    static const QList<ShortcutPage> order{Everywhere,    NewOrder,    EditOrder,  NewInvoice,
                                           NewCreditNote, Orders,      Invoices,   CreditNotes,
                                           ErrorPage,     HeaderPages, BelowAList, Dialogs};
    return order;
}

QString ShortcutTable::pageTitleKey(ShortcutPage page) {
    // There is no default case, which lets the compiler warn when a new page has no title here.
    switch (page) {
    case Everywhere:
        return QStringLiteral("shortcut_page_everywhere");
    case NewOrder:
        return QStringLiteral("Create Order");
    case EditOrder:
        return QStringLiteral("Edit Order");
    case NewInvoice:
        return QStringLiteral("Create Invoice");
    case NewCreditNote:
        return QStringLiteral("Create CreditNote");
    case Orders:
        return QStringLiteral("Orders");
    case Invoices:
        return QStringLiteral("Invoices");
    case CreditNotes:
        return QStringLiteral("Credit Notes");
    case ErrorPage:
        return QStringLiteral("shortcut_page_error");
    case HeaderPages:
        return QStringLiteral("shortcut_page_header");
    case BelowAList:
        return QStringLiteral("shortcut_page_below_list");
    case Dialogs:
        return QStringLiteral("shortcut_page_dialogs");
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

QList<Shortcut> ShortcutTable::on(ShortcutPage page) {
    QList<Shortcut> found;
    for (const Shortcut &shortcut : all()) {
        // A shortcut is returned for each page it names, so Save appears under both NewOrder and
        // EditOrder. The entries are copied into the result.
        if (shortcut.pages.contains(page))
            found.append(shortcut);
    }
    return found;
}

QString ShortcutTable::keyText(const QKeySequence &keys) {
    QStringList parts;
    // A sequence can hold several combinations pressed one after the other, which end up joined by
    // a comma. For Ctrl+N there is one: the modifier gives "Ctrl", the key gives "N", and the plus
    // sign joins them.
    for (int i = 0; i < keys.count(); ++i) {
        const QKeyCombination combination = keys[i];
        QStringList names;
        const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
        if (modifiers & Qt::ControlModifier)
            names.append(translatedName(QStringLiteral("Ctrl")));
        if (modifiers & Qt::AltModifier)
            names.append(translatedName(QStringLiteral("Alt")));
        if (modifiers & Qt::ShiftModifier)
            names.append(QStringLiteral("Shift"));
        // Only the key goes into this sequence, without its modifiers, which were named above and
        // would otherwise appear twice. The portable format gives the same name in any system
        // language, as translatedName() needs for its comparison.
        names.append(
            translatedName(QKeySequence(combination.key()).toString(QKeySequence::PortableText)));
        parts.append(names.join(QLatin1Char('+')));
    }
    return parts.join(QStringLiteral(", "));
}

// The keys keep their table order, and with the default separator the Sheet entry gives "F1 / ?".
// The shortcut sheet passes a line break instead.
QString ShortcutTable::keysText(const Shortcut &shortcut, const QString &separator) {
    QStringList texts;
    for (const QKeySequence &keys : shortcut.keys)
        texts.append(keyText(keys));
    return texts.join(separator);
}

QString ShortcutTable::tooltip(const QString &text, ShortcutId id) {
    // The caption is the first argument of the translated pattern and the keys are the second, so
    // translations have to keep to that numbering.
    return i18n(QStringLiteral("shortcut_tooltip"), {text, keysText(of(id))});
}

} // namespace keys
