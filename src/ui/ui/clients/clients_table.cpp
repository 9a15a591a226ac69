/*
 * Turns one page of clients into columns, cells and row actions. Showing a page chooses the column
 * set from the width of the list's window and hands it over with the rows, the metadata and an
 * optional row handler. Edit and delete post events to the bloc, while the order and invoice
 * actions carry a link with the client's identification. The table keeps the page and the bloc
 * without owning them, so both must outlive it.
 */
#include "ui/clients/clients_table.h"

#include "domain/clients/clients_bloc.h"
#include "platform/text/form_values.h"
#include "records/clients/clients_permissions.h"
#include "records/invoices/invoices_permissions.h"
#include "records/orders/orders_permissions.h"
#include "ui/shared/lists/list_page.h"
#include "ui/shared/lists/record_actions.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/shared/screen/screen_utilities.h"

#include <QPointer>
#include <QUrl>

namespace {
constexpr int actionIconSize = 22;
constexpr int nameWidth = 190;
} // namespace

ClientsTable::ClientsTable(QWidget *page, ClientsBloc &bloc, const RoutePermission &grants)
    : _page(page)
    , _bloc(bloc)
    , _grants(grants) {
}

bool ClientsTable::isWide(const QWidget *context) {
    // The limit itself counts as narrow: a width of 1024 gives false, 1025 gives true.
    return ScreenUtilities::width(context) > wideWindow;
}

QString ClientsTable::documentLink(const QString &path, const ClientModel &client) {
    // An identification of "12&page=2" ends up as "?clientId=12%26page%3D2", one parameter instead
    // of two. Percent-encoded text is plain ASCII, so reading it as Latin-1 loses nothing.
    return path + QStringLiteral("?clientId=") +
           QString::fromLatin1(QUrl::toPercentEncoding(client.ruc));
}

// The columns are appended in display order: five when narrow, seven when wide. The date of birth
// goes between the name and the city, and the phone between the address and the actions, so moving
// either block changes the order on wide windows.
QList<TableColumn<ClientModel>> ClientsTable::columns(bool wide) const {
    using Column = TableColumn<ClientModel>;
    QList<Column> columns;
    columns << Column{.header = QStringLiteral("Identification"),
                      .text = [](const ClientModel &c) { return c.ruc; },
                      .sortKey = QStringLiteral("RUC"),
                      .narrowLine = 2};
    // The name is the one column with both a width cap and a tooltip, so a name too long for the
    // cap can still be read in full.
    columns << Column{.header = QStringLiteral("Client Name"),
                      .text = [](const ClientModel &c) { return c.name; },
                      .sortKey = QStringLiteral("Name"),
                      .maxWidth = nameWidth,
                      .tooltip = [](const ClientModel &c) { return c.name; },
                      .narrowLine = 1};
    if (wide)
        columns << Column{.header = QStringLiteral("Date of Birth"),
                          .text =
                              [](const ClientModel &c) {
                                  return FormValues::dayMonthYearText(dateTimeOf(c.dateOfBirth));
                              },
                          .sortKey = QStringLiteral("DateOfBirth")};
    columns << Column{.header = QStringLiteral("City"),
                      .text = [](const ClientModel &c) { return c.city; },
                      .sortKey = QStringLiteral("City"),
                      .narrowLine = 2};
    columns << Column{.header = QStringLiteral("Address"),
                      .text = [](const ClientModel &c) { return c.address; },
                      .sortKey = QStringLiteral("Address")};
    if (wide)
        columns << Column{.header = QStringLiteral("Phone Number"),
                          .text = [](const ClientModel &c) { return c.phoneNumber; },
                          .sortKey = QStringLiteral("PhoneNumber")};
    // This column supplies a widget instead of text and has no sort key. Its lambda captures
    // `this`, so the columns must not be used after the table is gone.
    columns << Column{
        .header = QStringLiteral("Actions"),
        .alignment = Qt::AlignCenter,
        .maxWidth = 0,
        .widget = [this](const ClientModel &c, QWidget *parent) { return actions(c, parent); }};
    return columns;
}

QWidget *ClientsTable::actions(const ClientModel &client, QWidget *parent) const {
    // A local pointer lets the callbacks below capture the bloc's address instead of `this`. They
    // also copy the client, because they run on a later click, when the record behind the
    // reference may have been replaced.
    ClientsBloc *bloc = &_bloc;
    return IconActions::row(RecordActions::startingDocuments<ActionKeys::Clients>(
                                _page, [bloc, client] { bloc->add(ShowUpdateClientEvent(client)); },
                                documentLink(RoutePaths::createOrder, client),
                                documentLink(RoutePaths::createInvoice, client),
                                [bloc, client] { bloc->add(ShowDeleteClientEvent(client)); }),
                            _grants, actionIconSize, 4, parent);
}

void ClientsTable::show(ListPage *list, const ClientsStateModel &model) const {
    // Stays empty without the view grant, and the list then receives no handler to open a row
    // with.
    std::function<void(const ClientModel &)> open;
    if (_grants.checkActionPermission(ActionKeys::Clients::view))
        open = [bloc = &_bloc](const ClientModel &client) {
            bloc->add(ShowClientInfoEvent(client));
        };
    list->showPage(columns(isWide(list)), model.clients, model.metadata, open);
}
