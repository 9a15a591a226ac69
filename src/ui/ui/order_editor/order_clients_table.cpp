/*
 * Lists the clients a search found and hands the user's choice to the editor's holder. The search
 * field posts new searches to that holder, and the ClientsPopup signal brings their answers back
 * into show, which replaces both the kept list and the table's rows. Choosing a client or asking
 * for a new one closes the dialog first and posts the event afterwards.
 */
#include "ui/order_editor/order_clients_table.h"

#include "domain/order_editor/order_editor.h"
#include "domain/order_editor/order_editor_events.h"
#include "platform/bloc/bloc.h"
#include "platform/localization/localization.h"
#include "platform/text/form_values.h"
#include "ui/order_editor/no_results.h"
#include "ui/order_editor/popup_search_field.h"
#include "ui/order_editor/search_bar.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedLayout>
#include <QToolButton>

namespace order_editor {

namespace {
// The row is made for the no-results view. Stretches on both sides keep the label and its button
// together in the middle.
QWidget *createNewClient(std::function<void()> onPressed, QWidget *parent) {
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(i18n("Create new client"), box);
    label->setTextFormat(Qt::PlainText);
    row->addStretch();
    row->addWidget(label);
    row->addWidget(IconActions::button({.tooltip = "Create new client",
                                        .iconPath = QStringLiteral(":/assets/icons/add.svg"),
                                        .color = ActionColors::green(),
                                        .onPressed = std::move(onPressed),
                                        .name = QStringLiteral("createNewClientButton")},
                                       24, box));
    row->addStretch();
    return box;
}
} // namespace

// Here nothing typed in the search is passed on to the client form, and birth dates follow the
// current language.
OrderClientsTable::Rules OrderClientsTable::invoiceRules() {
    return {.passIdentification = false, .languageDates = true};
}

OrderClientsTable::OrderClientsTable(OrderEditor *editor, const CurrentUserData &user,
                                     ClientsStateModel clients, std::optional<QString> typed,
                                     Rules rules, QWidget *parent)
    : QWidget(parent)
    , _editor(editor)
    , _user(user)
    , _rules(rules)
    , _search(new PopupSearchField(
          editor, OrderEditor::Signal::ClientLoading,
          [editor](const QString &text) {
              editor->holder().add(SearchOrderClientPopupEvent(text));
          },
          this))
    , _table(new CustomDataTable(this)) {
    setObjectName(QStringLiteral("orderClientsTable"));
    _search->field()->edit()->setText(typed.value_or(QString()));
    _table->setObjectName(QStringLiteral("orderClients"));

    // An editor that does not create clients gets a null action, which NoResults leaves out.
    QWidget *create =
        editor->createsClients() ? createNewClient([this] { createClient(); }, this) : nullptr;
    // The order matters: show picks page 0 for the no-results view and page 1 for the table.
    _stack = _search->layOut(this, new NoResults(create, this), _table);
    _search->steer(_table);

    connect(_table, &CustomDataTable::rowTapped, this, &OrderClientsTable::choose);
    // Only ClientsPopup refills the list; on other signals the clients already shown stay.
    _editor->onChange(this, [this](OrderEditor::Signal signal) {
        if (signal == OrderEditor::Signal::ClientsPopup)
            show(_editor->foundClients());
    });
    // This has to come after the stack is made, because show switches its page and the pointer is
    // null until then.
    show(std::move(clients));
}

void OrderClientsTable::show(ClientsStateModel clients) {
    // The list is kept because choose turns a tapped row into a client by its index here. The
    // table is filled from this same list, so row 2 is the client at index 2.
    _clients = std::move(clients);
    // On a phone-wide window each client reads as a few lines, the name first:
    // squeezed columns cut every value to a few letters.
    const QList<TableColumn<ClientModel>> columns{
        {.header = "Identification",
         .text = [](const ClientModel &c) { return c.ruc; },
         .narrowLine = 2},
        {.header = "Name & LastName",
         .text = [](const ClientModel &c) { return c.name; },
         .tooltip = [](const ClientModel &c) { return c.name; },
         .wraps = true,
         .narrowLine = 1},
        {.header = "Email", .text = [](const ClientModel &c) { return c.email; }, .narrowLine = 3},
        {.header = "Date of Birth",
         .text =
             [languageDates = _rules.languageDates](const ClientModel &c) {
                 // With the flag off, 7 March 1990 reads 07/03/1990 in any language. With it on,
                 // the language is looked up each time a cell's text is made, not when the columns
                 // are built.
                 return languageDates
                            ? FormValues::numericDateText(dateTimeOf(c.dateOfBirth),
                                                          Localization::instance().language())
                            : FormValues::dayMonthYearText(dateTimeOf(c.dateOfBirth));
             },
         .narrowLine = 2},
        {.header = "City", .text = [](const ClientModel &c) { return c.city; }, .narrowLine = 3},
        {.header = "Address", .text = [](const ClientModel &c) { return c.address; }},
        {.header = "Phone Number", .text = [](const ClientModel &c) { return c.phoneNumber; }},
    };
    _table->setContent(columns, _clients.clients);
    _stack->setCurrentIndex(_clients.clients.isEmpty() ? 0 : 1);
}

void OrderClientsTable::choose(int row) {
    if (row < 0 || row >= _clients.clients.size())
        return;
    // The client and the editor pointer are copied out before the dialog closes, so nothing after
    // the close touches this widget's members and the table may go away with its dialog.
    const ClientModel chosen = _clients.clients.at(row);
    OrderEditor *editor = _editor;
    RecordDialog::closeDialogOf(this);
    editor->holder().add(AddOrderClientEvent(chosen));
}

void OrderClientsTable::createClient() {
    // The search text is read before the dialog closes, while the field is surely still there.
    // When the rules forbid passing it on, the event carries no identification, whatever was
    // typed.
    const std::optional<QString> identification =
        _rules.passIdentification ? SearchBar::identificationIn(_search->text(), _user)
                                  : std::nullopt;
    OrderEditor *editor = _editor;
    RecordDialog::closeDialogOf(this);
    editor->holder().add(ShowAddClientEvent(identification));
}

} // namespace order_editor
