/*
 * Runs one set of list tests over ten list holders, each behind an adapter that hides its record
 * type, events and server paths. A test takes a factory from its data row, builds the adapter,
 * begins it on the shared fake server, sets the server's answers and posts events, then compares
 * the recorded state words, UI messages, requests and names on show. States are compared as words
 * such as "List(3)" or "Delete:<name>", which each adapter's describe function makes. The catalog
 * and parameter tabs share one adapter template, filled in by a struct of aliases and static
 * functions. Answers have to be set before the event that needs them, and an adapter must end
 * before it is destroyed, which cleanup() sees to.
 */
#include "bloc_recorder.h"
#include "list_state_words.h"
#include "sample_clients.h"
#include "sample_credit_notes.h"
#include "sample_invoices.h"
#include "sample_orders.h"
#include "server_session.h"

#include "sample_answers.h"

#include "domain/catalog/settings_families_bloc.h"
#include "domain/catalog/settings_taxes_bloc.h"
#include "domain/catalog/settings_warehouse_bloc.h"
#include "domain/clients/clients_bloc.h"
#include "domain/credit_notes/credit_notes_bloc.h"
#include "domain/invoices/invoices_bloc.h"
#include "domain/orders/orders_bloc.h"
#include "domain/parameters/settings_parameters_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "domain/sellers/settings_sellers_bloc.h"
#include "domain/templates/settings_templates_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>
#include <memory>

// What every list holder does (search, one-shot dialog states, writes), run
// over each list feature. A feature's own texts and calls are tested in its own
// test; a new list holder adds a feature below and a row to addFeatures().

namespace {
// The tail of the search queries, the same for all the lists here. A test writes out the part it
// varies and adds this, so the whole query string is compared exactly and an extra or missing
// parameter fails.
const QString flags = "&warehouseFilter=false&completeProductsList=false&isInvoice=false";

// Needs a Row with a `name` field that goes into a QStringList. Orders, invoices, credit notes and
// templates have no such plain field and bring their own names(). The order of the rows is kept,
// so comparing names checks the order too.
template <typename Row> QStringList namesOf(const QList<Row> &rows) {
    QStringList names;
    for (const Row &row : rows)
        names << row.name;
    return names;
}

// One list feature as the shared tests drive it.
class ListFeature {
public:
    // The tests own a feature through a unique_ptr to this base, so its destructor has to be
    // virtual for the recorder in the derived class to be destroyed.
    virtual ~ListFeature() = default;

    // Comes before any event is posted; feature() calls it right after building the feature.
    virtual void begin(FakeServer &server) = 0;
    virtual void end() = 0;
    // Goes between posting events and reading the results: the answers arrive through the event
    // loop, so a comparison made sooner would catch the holder half way.
    virtual void settle() = 0;
    // Forgets the recorded states and UI messages but not the requests the server has seen; a test
    // that counts requests also calls clearRequests() on the server.
    virtual void clear() = 0;
    virtual QStringList states() const = 0;
    // The messages on the UI channel in order, such as "Loading", "Hide", "Error:<text>" or
    // "Message:<text>". They are apart from the "Loading" and "Message:" words that states() may
    // hold.
    virtual QStringList ui() const = 0;

    // The path without its query. It serves both to set the answer and to look up the requests,
    // and the query is compared on its own.
    virtual QString searchPath() const = 0;
    // The search's answer: page `page` holding the first `rows` sample records (up to 3).
    virtual QByteArray searchAnswer(int rows, int page) const = 0;
    // Only posts the event. The names and metadata change once the answer has been handled, so
    // call settle() before reading them.
    virtual void search(const PaginationMetadataModel &page) = 0;
    // The names of the records on show, and those of the first `rows` samples.
    virtual QStringList shownNames() const = 0;
    // Has to give the names in the order searchAnswer(rows, ...) puts the records, since the tests
    // compare it with shownNames() as a whole list.
    virtual QStringList sampleNames(int rows) const = 0;
    // Read from the holder's model, so it tells which page is on show and not which one was last
    // asked for.
    virtual PaginationMetadataModel shownMetadata() const = 0;

    // Asks for every dialog of the first sample record (the first one twice).
    virtual void askEveryDialog() = 0;
    // The text that follows "Info:", "Update:" or "Delete:" in the dialog words, so it must be
    // made the same way as in the feature's describe function.
    virtual QString firstName() const = 0;
    // The states that askEveryDialog() brings on a list of 3 records; by
    // default those of info twice, create, update and delete.
    virtual QStringList everyDialogStates() const {
        // Five requests make ten words, as each dialog state is followed by the plain list. The
        // order is that of the events in askEveryDialog(); a feature with other dialogs overrides
        // both together.
        const QString name = firstName();
        return {"Info:" + name, "List(3)",        "Info:" + name, "List(3)",        "Create",
                "List(3)",      "Update:" + name, "List(3)",      "Delete:" + name, "List(3)"};
    }

    // Posts one of the feature's writes (writeKinds()) of the first sample record.
    virtual void write(const QString &kind) = 0;
    // A kind is the server's own word for the write and mostly the last part of this path:
    // "delete" gives "/clients/delete". Kinds are therefore spelled as the server spells them,
    // capitals included.
    virtual QString writePath(const QString &kind) const = 0;
    // The body of the 200 answer to the write. It has to be one the holder accepts as a success,
    // or the message and the new search would not follow.
    virtual QByteArray writeAnswer(const QString &kind) const = 0;
    // The exact English text, compared with the one in the message state and, for imports, with
    // the one on the UI channel.
    virtual QString successMessage(const QString &kind) const = 0;
};

// The recording half that every feature shares.
template <typename Holder> class RecordedFeature : public ListFeature {
public:
    // The describe function is the one thing a feature must supply to the recorder; it is called
    // with a state and gives that state's word.
    explicit RecordedFeature(typename BlocRecorder<Holder>::Describe describe)
        : _recorder(std::move(describe)) {}

    void begin(FakeServer &server) override { _recorder.begin(server); }
    // The SellersBloc awaited here is the registry's and is distinct from the holder under test,
    // even in the sellers feature, which drives SettingsSellersBloc. The wait keeps the event loop
    // running until that holder has no handler left or the time is up.
    void end() override {
        // The registry's holders go with the session: let their calls end first.
        QTRY_COMPARE(locator.get<SellersBloc>()->runningHandlers(), 0);
        // Has to come after the wait, since the holder looked up above belongs to the session that
        // ends here.
        _recorder.end();
    }
    void settle() override { _recorder.settle(); }
    void clear() override { _recorder.clear(); }
    QStringList states() const override { return _recorder.states(); }
    QStringList ui() const override { return _recorder.ui(); }
    // Works for each feature because all these holders keep their paging in a model field called
    // `metadata`. A holder that names it otherwise needs an override.
    PaginationMetadataModel shownMetadata() const override { return bloc()->model().metadata; }

protected:
    // Const, yet it gives a pointer through which events can be posted, so readers such as
    // shownNames() and writers such as search() share it.
    Holder *bloc() const { return _recorder.bloc(); }

private:
    BlocRecorder<Holder> _recorder;
};

// The client states fit the shared listStateWord() helper, so this feature names its four dialog
// states and keeps the default everyDialogStates().
class ClientsFeature : public RecordedFeature<ClientsBloc> {
public:
    ClientsFeature()
        : RecordedFeature([](const ClientsBloc::StatePtr &state) {
            // The count passed last is the one in the plain word: with three clients on the page
            // it reads "List(3)".
            return listStateWord<ClientsBloc, ShowClientInfo, ShowCreateClient, ShowUpdateClient,
                                 ShowDeleteClient>(state, state->model.clients.size());
        }) {}

    // The slash at the end counts, as the route and the lookup of requests both use this text; the
    // orders and invoices paths have none.
    QString searchPath() const override { return ServerSession::api("/clients/"); }
    // The two numbers are independent: searchAnswer(2, 3) is page 3 holding the first two samples.
    // Tests use this to tell one answer from another by its length.
    QByteArray searchAnswer(int rows, int page) const override {
        return SampleClients::page(SampleClients::clients().mid(0, rows),
                                   SampleClients::metadata(page, 3));
    }
    void search(const PaginationMetadataModel &page) override {
        bloc()->add(SearchClientEvent(page));
    }
    QStringList shownNames() const override { return namesOf(bloc()->model().clients); }
    QStringList sampleNames(int rows) const override {
        return namesOf(SampleClients::clients().mid(0, rows));
    }

    // All five events are posted at once, with no settling between them, so the holder must also
    // keep them in order. The second info request carries the same record as the first.
    void askEveryDialog() override {
        const ClientModel first = SampleClients::clients().first();
        bloc()->add(ShowClientInfoEvent(first));
        bloc()->add(ShowClientInfoEvent(first));
        bloc()->add(ShowCreateClientEvent());
        bloc()->add(ShowUpdateClientEvent(first));
        bloc()->add(ShowDeleteClientEvent(first));
    }
    QString firstName() const override { return SampleClients::clients().first().name; }

    void write(const QString &kind) override {
        // One set of fields serves both creation and update; the update adds the id 31 around it.
        const CreateClientRequest request{
            .key = "1710034065", .ruc = "1710034065", .name = "Lucía Cevallos"};
        // The last branch takes whatever is not matched above. A mistyped kind would thus post the
        // deletion while the answer is set on the mistyped path, so keep these words equal to
        // those in addFeaturesAndWrites().
        if (kind == "create")
            bloc()->add(clients::CreateClientEvent(request));
        else if (kind == "update")
            bloc()->add(UpdateClientEvent(UpdateClientRequest{31, request}));
        else
            bloc()->add(DeleteClientEvent(DeleteClientRequest{31}));
    }
    QString writePath(const QString &kind) const override {
        return ServerSession::api("/clients/" + kind);
    }
    QByteArray writeAnswer(const QString &kind) const override {
        // A creation answers with the new client.
        return kind == "create" ? Json::encode(SampleClients::clients().first()) : QByteArray();
    }
    // These texts end with a full stop where the sellers' and orders' do not; the comparison is
    // exact, so the difference matters.
    QString successMessage(const QString &kind) const override {
        return kind == "create"   ? "Client created successfully."
               : kind == "update" ? "Client updated successfully."
                                  : "Client deleted successfully.";
    }
};

// Drives the holder of the settings tab, whose model keeps its records in `rows`. Its dialogs are
// the usual four, so the default everyDialogStates() holds here too.
class SellersFeature : public RecordedFeature<SettingsSellersBloc> {
public:
    SellersFeature()
        : RecordedFeature([](const SettingsSellersBloc::StatePtr &state) {
            return listStateWord<SettingsSellersBloc, ShowSellerInfo, ShowCreateSeller,
                                 ShowUpdateSeller, ShowDeleteSeller>(state,
                                                                     state->model.rows.size());
        }) {}

    // Two sellers shared with the client samples and one made here, to reach the three records
    // that the dialog and write tests load. The first one is the seller whose dialogs are asked
    // for.
    static QList<SellerModel> samples() {
        return {SampleClients::ana(),
                SampleClients::pedro(),
                {.id = 9, .name = "Rosa Vélez", .sellerKey = "RV"}};
    }

    QString searchPath() const override { return ServerSession::api("/sellers/search/"); }
    // The page is built by sellersPage(), but the metadata comes from the same helper as the
    // clients', so the paging checks read alike for both.
    QByteArray searchAnswer(int rows, int page) const override {
        return SampleClients::sellersPage(samples().mid(0, rows), SampleClients::metadata(page, 3));
    }
    void search(const PaginationMetadataModel &page) override {
        bloc()->add(SearchSellersEvent(page));
    }
    QStringList shownNames() const override { return namesOf(bloc()->model().rows); }
    QStringList sampleNames(int rows) const override { return namesOf(samples().mid(0, rows)); }

    void askEveryDialog() override {
        const SellerModel first = samples().first();
        bloc()->add(ShowSellerInfoEvent(first));
        bloc()->add(ShowSellerInfoEvent(first));
        bloc()->add(ShowCreateSellerEvent());
        bloc()->add(ShowUpdateSellerEvent(first));
        bloc()->add(ShowDeleteSellerEvent(first));
    }
    QString firstName() const override { return samples().first().name; }

    void write(const QString &kind) override {
        // The update nests the creation's two fields inside a request that carries the id 7.
        if (kind == "create")
            bloc()->add(CreateSellerEvent(CreateSellerRequest{"Ana", "AN"}));
        else if (kind == "update")
            bloc()->add(UpdateSellerEvent(UpdateSellerRequest{7, {"Ana", "AN"}}));
        else
            bloc()->add(DeleteSellerEvent(DeleteSellerRequest{7}));
    }
    QString writePath(const QString &kind) const override {
        return ServerSession::api("/sellers/" + kind);
    }
    // The same body for all three writes, unlike the clients', where a creation has to answer with
    // the new record.
    QByteArray writeAnswer(const QString &) const override { return "{}"; }
    QString successMessage(const QString &kind) const override {
        return kind == "create"   ? "Seller created successfully"
               : kind == "update" ? "Seller updated successfully"
                                  : "Seller deleted successfully";
    }
};

// Orders have no info, create or update dialog in this list, just the deletion and the ERP error.
// The feature therefore brings its own describe function and its own everyDialogStates().
class OrdersFeature : public RecordedFeature<OrdersBloc> {
public:
    OrdersFeature()
        : RecordedFeature([](const OrdersBloc::StatePtr &state) -> QString {
            // Each dynamic_cast gives null unless the state is of that type, so a state that
            // matches none of the tests falls through to the "List(n)" word at the end.
            if (const auto *shown = dynamic_cast<const ShowDeleteOrder *>(state.get()))
                return "Delete:" + shown->record.order.orderNumber;
            // Here `record` is the report's text itself and not an order.
            if (const auto *shown = dynamic_cast<const ShowErrorErpState *>(state.get()))
                return "Error:" + shown->record;
            if (const auto *message = dynamic_cast<const OrdersMessage *>(state.get()))
                return "Message:" + message->message;
            if (dynamic_cast<const orders::LoadingOrders *>(state.get()))
                return "Loading";
            // The count is read from the model the state carries, so a page with two orders reads
            // "List(2)".
            return QStringLiteral("List(%1)").arg(state->model.rows.size());
        }) {}

    // An order has no name, so its number stands in for one wherever the tests compare rows. The
    // number sits in the inner `order` of the model.
    static QStringList names(const QList<OrderModel> &orders) {
        QStringList numbers;
        for (const OrderModel &order : orders)
            numbers << order.order.orderNumber;
        return numbers;
    }

    QString searchPath() const override { return ServerSession::api("/orders"); }
    QByteArray searchAnswer(int rows, int page) const override {
        return SampleOrders::page(SampleOrders::rows().mid(0, rows),
                                  SampleClients::metadata(page, 3));
    }
    void search(const PaginationMetadataModel &page) override {
        bloc()->add(SearchOrderEvent(page));
    }
    QStringList shownNames() const override { return names(bloc()->model().rows); }
    QStringList sampleNames(int rows) const override {
        return names(SampleOrders::rows().mid(0, rows));
    }

    // Three requests, so everyDialogStates() lists six words. The deletion comes twice, to check
    // that the same dialog opens again.
    void askEveryDialog() override {
        const OrderModel first = SampleOrders::rows().first();
        bloc()->add(ShowDeleteOrderEvent(first));
        bloc()->add(ShowDeleteOrderEvent(first));
        // The report is a piece of JSON text and must come out as it went in: "Error:{"code": 7}",
        // with its space kept.
        bloc()->add(ShowErrorERPEvent("{\"code\": 7}"));
    }
    QString firstName() const override { return SampleOrders::rows().first().order.orderNumber; }
    QStringList everyDialogStates() const override {
        const QString name = firstName();
        return {"Delete:" + name,      "List(3)", "Delete:" + name, "List(3)",
                "Error:{\"code\": 7}", "List(3)"};
    }

    // The kinds are "delete", "send" and "sendAll", the last one taken by the final branch. The
    // first two act on order 21.
    void write(const QString &kind) override {
        if (kind == "delete")
            bloc()->add(DeleteOrderEvent(DeleteOrderRequest{21}));
        else if (kind == "send")
            bloc()->add(SendToERPEvent(21));
        else
            bloc()->add(SendAllToERPEvent());
    }
    // Only the single send carries the id in its path: "send" gives "/orders/send/21", while
    // "sendAll" gives "/orders/sendAll" and "delete" gives "/orders/delete".
    QString writePath(const QString &kind) const override {
        return ServerSession::api(kind == "send" ? "/orders/send/21" : "/orders/" + kind);
    }
    QByteArray writeAnswer(const QString &) const override { return "{}"; }
    // The single and the collective send differ by one letter, "Order" and "Orders", so a mix-up
    // of the two kinds shows in the comparison.
    QString successMessage(const QString &kind) const override {
        return kind == "delete" ? "Order cancelled successfully"
               : kind == "send" ? "Order sent successfully"
                                : "Orders sent successfully";
    }
};

// Close to the orders feature, with the invoice number as the name and four writes instead of
// three. The cancel dialog gets the word "Delete:" like the other lists' removal dialogs.
class InvoicesFeature : public RecordedFeature<InvoicesBloc> {
public:
    InvoicesFeature()
        : RecordedFeature([](const InvoicesBloc::StatePtr &state) -> QString {
            if (const auto *shown = dynamic_cast<const ShowCancelInvoice *>(state.get()))
                return "Delete:" + shown->record.header.invoiceNumber;
            // The namespace is needed: the plain ShowErrorErpState used in OrdersFeature is
            // another type. A cast to that one would give null here, and the dialog would read
            // "List(n)".
            if (const auto *shown = dynamic_cast<const invoices::ShowErrorErpState *>(state.get()))
                return "Error:" + shown->record;
            if (const auto *message = dynamic_cast<const InvoicesMessage *>(state.get()))
                return "Message:" + message->message;
            if (dynamic_cast<const LoadingInvoices *>(state.get()))
                return "Loading";
            return QStringLiteral("List(%1)").arg(state->model.rows.size());
        }) {}

    // Reads the number from the header, the same field the describe function uses for the cancel
    // dialog, so firstName() and the state words agree.
    static QStringList names(const QList<InvoiceModel> &invoices) {
        QStringList numbers;
        for (const InvoiceModel &invoice : invoices)
            numbers << invoice.header.invoiceNumber;
        return numbers;
    }

    QString searchPath() const override { return ServerSession::api("/invoices"); }
    // The invoices are cut to `rows` before the page is built, while the metadata is made from the
    // page number alone.
    QByteArray searchAnswer(int rows, int page) const override {
        return SampleInvoices::page(SampleInvoices::rows().mid(0, rows),
                                    SampleClients::metadata(page, 3));
    }
    void search(const PaginationMetadataModel &page) override {
        bloc()->add(SearchInvoiceEvent(page));
    }
    QStringList shownNames() const override { return names(bloc()->model().rows); }
    QStringList sampleNames(int rows) const override {
        return names(SampleInvoices::rows().mid(0, rows));
    }

    // The cancel dialog twice and the error dialog once, matching the six words of
    // everyDialogStates().
    void askEveryDialog() override {
        const InvoiceModel first = SampleInvoices::rows().first();
        bloc()->add(ShowCancelInvoiceEvent(first));
        bloc()->add(ShowCancelInvoiceEvent(first));
        // A row without a report opens the dialog with the empty text.
        bloc()->add(invoices::ShowErrorERPEvent(QString()));
    }
    QString firstName() const override {
        return SampleInvoices::rows().first().header.invoiceNumber;
    }
    QStringList everyDialogStates() const override {
        const QString name = firstName();
        // The empty report leaves nothing after the colon, so its word is just "Error:".
        return {"Delete:" + name, "List(3)", "Delete:" + name, "List(3)", "Error:", "List(3)"};
    }

    // The three writes on a single invoice use id 17. Any other kind, in the tests
    // "SendAllFacturacionSRI", posts the send-all.
    void write(const QString &kind) override {
        if (kind == "cancel")
            bloc()->add(CancelInvoiceEvent(CancelInvoiceRequest{17}));
        else if (kind == "SendSRI")
            bloc()->add(invoices::SendToSRIEvent(17));
        else if (kind == "send")
            bloc()->add(invoices::SendToERPEvent(17));
        else
            bloc()->add(SendAllToSRIEvent());
    }
    QString writePath(const QString &kind) const override {
        // The two single sends put the id in the path, so "SendSRI" gives "/invoices/SendSRI/17".
        // The cancel leaves it out, as its id goes in the body.
        if (kind == "SendSRI" || kind == "send")
            return ServerSession::api("/invoices/" + kind + "/17");
        return ServerSession::api("/invoices/" + kind);
    }
    QByteArray writeAnswer(const QString &) const override { return "{}"; }
    // Both single sends, to the SRI and to the ERP, share the text of the last branch.
    QString successMessage(const QString &kind) const override {
        return kind == "cancel"                  ? "Invoice invalidated successfully"
               : kind == "SendAllFacturacionSRI" ? "Invoices sent successfully"
                                                 : "Invoice sent successfully";
    }
};

// Follows the invoices feature; the difference lies in the sends, as the collective one posts an
// ERP event and not an SRI one.
class CreditNotesFeature : public RecordedFeature<CreditNotesBloc> {
public:
    CreditNotesFeature()
        : RecordedFeature([](const CreditNotesBloc::StatePtr &state) -> QString {
            if (const auto *shown = dynamic_cast<const ShowCancelCreditNote *>(state.get()))
                return "Delete:" + shown->record.header.invoiceNumber;
            // As with the invoices, the qualified name picks this list's own error state; the
            // other two of that name would never match a state of this holder.
            if (const auto *shown =
                    dynamic_cast<const credit_notes::ShowErrorErpState *>(state.get()))
                return "Error:" + shown->record;
            if (const auto *message = dynamic_cast<const CreditNotesMessage *>(state.get()))
                return "Message:" + message->message;
            if (dynamic_cast<const LoadingCreditNotes *>(state.get()))
                return "Loading";
            return QStringLiteral("List(%1)").arg(state->model.rows.size());
        }) {}

    // The number is in the header's invoiceNumber here too, although the record is a credit note.
    static QStringList names(const QList<CreditNoteModel> &creditNotes) {
        QStringList numbers;
        for (const CreditNoteModel &creditNote : creditNotes)
            numbers << creditNote.header.invoiceNumber;
        return numbers;
    }

    QString searchPath() const override { return ServerSession::api("/creditnotes"); }
    QByteArray searchAnswer(int rows, int page) const override {
        // The answer is made from described(), while sampleNames() and the dialogs use rows(). The
        // two must list the same numbers in the same order, or the names on show would not match
        // the expected ones.
        return SampleCreditNotes::page(SampleCreditNotes::described().mid(0, rows),
                                       SampleClients::metadata(page, 3));
    }
    void search(const PaginationMetadataModel &page) override {
        bloc()->add(SearchCreditNoteEvent(page));
    }
    QStringList shownNames() const override { return names(bloc()->model().rows); }
    QStringList sampleNames(int rows) const override {
        return names(SampleCreditNotes::rows().mid(0, rows));
    }

    void askEveryDialog() override {
        const CreditNoteModel first = SampleCreditNotes::rows().first();
        bloc()->add(ShowCancelCreditNoteEvent(first));
        bloc()->add(ShowCancelCreditNoteEvent(first));
        // A row without a report opens the dialog with the empty text.
        bloc()->add(credit_notes::ShowErrorERPEvent(QString()));
    }
    QString firstName() const override {
        return SampleCreditNotes::rows().first().header.invoiceNumber;
    }
    QStringList everyDialogStates() const override {
        const QString name = firstName();
        return {"Delete:" + name, "List(3)", "Delete:" + name, "List(3)", "Error:", "List(3)"};
    }

    // The writes on one credit note use id 31. The events are qualified because orders and
    // invoices have sends of the same names.
    void write(const QString &kind) override {
        if (kind == "cancel")
            bloc()->add(CancelCreditNoteEvent(CancelCreditNoteRequest{31}));
        else if (kind == "SendSRI")
            bloc()->add(credit_notes::SendToSRIEvent(31));
        else if (kind == "send")
            bloc()->add(credit_notes::SendToERPEvent(31));
        else
            bloc()->add(credit_notes::SendAllToERPEvent());
    }
    // "send" gives "/creditnotes/send/31" and "sendAll" gives "/creditnotes/sendAll"; the test is
    // for the whole word, so the collective send gets no id.
    QString writePath(const QString &kind) const override {
        if (kind == "SendSRI" || kind == "send")
            return ServerSession::api("/creditnotes/" + kind + "/31");
        return ServerSession::api("/creditnotes/" + kind);
    }
    QByteArray writeAnswer(const QString &) const override { return "{}"; }
    QString successMessage(const QString &kind) const override {
        // Every send, to the SRI or the ERP, reads the same in English.
        return kind == "cancel" ? "Credit note invalidated successfully"
                                : "Credit note sent successfully";
    }
};

// The settings tabs of the catalog and the parameters: one declaration each,
// the states and events told by their Tab description below.
template <typename Tab> class SettingsTabFeature : public RecordedFeature<typename Tab::Holder> {
public:
    using Holder = typename Tab::Holder;
    using Row = typename Tab::Row;

    SettingsTabFeature()
        : RecordedFeature<Holder>([](const typename Holder::StatePtr &state) -> QString {
            // One raw pointer for all the casts below; the shared state passed in keeps it valid
            // until the word is made.
            const typename Holder::State *s = state.get();
            // The message and loading types are taken from the holder and the dialog types from
            // Tab, so a new tab's struct has to name only its dialogs.
            if (const auto *message = dynamic_cast<const typename Holder::MessageState *>(s))
                return "Message:" + message->message;
            if (const auto *info = dynamic_cast<const typename Tab::Info *>(s))
                return "Info:" + Tab::name(info->record);
            if (const auto *update = dynamic_cast<const typename Tab::Update *>(s))
                return "Update:" + Tab::name(update->record);
            if (const auto *remove = dynamic_cast<const typename Tab::Delete *>(s))
                return "Delete:" + Tab::name(remove->record);
            if (dynamic_cast<const typename Tab::Create *>(s))
                return "Create";
            if (dynamic_cast<const typename Holder::LoadingState *>(s))
                return "Loading";
            // Counts through Tab::rows(), so this template does not depend on the type of the
            // holder's model.
            return QStringLiteral("List(%1)").arg(Tab::rows(state->model).size());
        }) {}

    // Goes through Tab::name(), because a tax is called by the name of its type and has no name
    // field of its own in use here.
    static QStringList names(const QList<Row> &rows) {
        QStringList names;
        for (const Row &row : rows)
            names << Tab::name(row);
        return names;
    }

    // For the taxes tab this gives "/taxes/search/", with the slash at the end.
    QString searchPath() const override {
        return ServerSession::api(QStringLiteral("/%1/search/").arg(Tab::resource));
    }
    QByteArray searchAnswer(int rows, int page) const override {
        QJsonArray list;
        // Each sample is encoded as the application writes it, then parsed back into an object,
        // since the array takes JSON values and not bytes. The holder thus decodes the very fields
        // the model encodes.
        for (const Row &row : Tab::samples().mid(0, rows))
            list.append(QJsonDocument::fromJson(Json::encode(row)).object());
        // The resource word goes into the page built here as well as into the paths, so a change
        // to it moves both.
        return SampleAnswers::page(Tab::resource, list, SampleClients::metadata(page, 3));
    }
    void search(const PaginationMetadataModel &page) override {
        // `this->` is required, here and below: the base class depends on Tab, and the compiler
        // would not look for a bare bloc() in it.
        this->bloc()->add(typename Tab::SearchEvent(page));
    }
    QStringList shownNames() const override { return names(Tab::rows(this->bloc()->model())); }
    QStringList sampleNames(int rows) const override { return names(Tab::samples().mid(0, rows)); }

    // Keeps to the order the default everyDialogStates() expects: info twice, create, update,
    // delete. Moving an event means overriding that list too.
    void askEveryDialog() override {
        const Row first = Tab::samples().first();
        this->bloc()->add(typename Tab::InfoEvent(first));
        this->bloc()->add(typename Tab::InfoEvent(first));
        this->bloc()->add(typename Tab::CreateEvent());
        this->bloc()->add(typename Tab::UpdateEvent(first));
        this->bloc()->add(typename Tab::DeleteEvent(first));
    }
    QString firstName() const override { return Tab::name(Tab::samples().first()); }

    // The tab posts its own events, since the kinds differ: the families have five and the taxes
    // three.
    void write(const QString &kind) override { Tab::write(*this->bloc(), kind); }
    // The resource and the kind fill the two places, so "updateProducts" on the families gives
    // "/families/updateProducts".
    QString writePath(const QString &kind) const override {
        return ServerSession::api(QStringLiteral("/%1/%2").arg(Tab::resource, kind));
    }
    QByteArray writeAnswer(const QString &) const override { return "{}"; }
    QString successMessage(const QString &kind) const override { return Tab::success(kind); }
};

// Never made into an object: it holds only aliases, a constant and static functions, which
// SettingsTabFeature reads at compile time. A tab that lacks one of the names it uses does not
// compile.
struct FamiliesCase {
    using Holder = SettingsFamiliesBloc;
    using Row = FamilyModel;
    using Info = ShowFamilyInfo;
    using Create = ShowCreateFamily;
    using Update = ShowUpdateFamily;
    using Delete = ShowDeleteFamily;
    using SearchEvent = SearchFamiliesEvent;
    using InfoEvent = ShowFamilyInfoEvent;
    using CreateEvent = ShowCreateFamilyEvent;
    using UpdateEvent = ShowUpdateFamilyEvent;
    using DeleteEvent = ShowDeleteFamilyEvent;
    // Used for the search path, the write paths and the page of the search answer.
    static constexpr const char *resource = "families";
    // Three records, as many as the tests ever ask for. The first is the one the dialogs show; the
    // update and the deletion in write() name id 3, the bakery family.
    static QList<Row> samples() {
        return {{.id = 1, .code = "BCAL", .name = "Bebidas calientes"},
                {.id = 2, .code = "BFRI", .name = "Bebidas frías"},
                {.id = 3, .code = "PAN", .name = "Panadería"}};
    }
    // Gives a reference into the model it is passed, so it may be used only while that model
    // lives. The callers read it within the same expression.
    static const QList<Row> &rows(const SettingsFamilyStateModel &model) { return model.rows; }
    static QString name(const Row &row) { return row.name; }
    // Besides the usual three writes, the families can update their products' taxes and import a
    // list. An unknown kind ends as the deletion of family 3.
    static void write(Holder &bloc, const QString &kind) {
        const CreateFamilyRequest request{.code = "PAN", .name = "Panadería"};
        if (kind == "create")
            bloc.add(CreateFamilyEvent(request));
        else if (kind == "update")
            bloc.add(UpdateFamilyEvent(UpdateFamilyRequest{3, request}));
        else if (kind == "updateProducts")
            bloc.add(UpdateFamilyTaxesEvent(UpdateFamilyProductsTaxesRequest{3}));
        else if (kind == "migrateFamilies")
            bloc.add(MigrateFamiliesEvent({{"PAN", "Panadería"}, {"BCAL", "Bebidas calientes"}}));
        else
            bloc.add(DeleteFamilyEvent(DeleteFamilyRequest{3}));
    }
    // The import's text counts the rows that write() sends, PAN and BCAL, hence 2. Adding a row
    // there means changing the number here.
    static QString success(const QString &kind) {
        return kind == "create"            ? "Family created successfully"
               : kind == "update"          ? "Family updated successfully"
               : kind == "updateProducts"  ? "Products updated successfully"
               : kind == "migrateFamilies" ? "Families imported: 2."
                                           : "Family deleted successfully";
    }
};

// The same set of names as the families' struct, with three writes and no import.
struct TaxesCase {
    using Holder = SettingsTaxesBloc;
    using Row = TaxModel;
    using Info = ShowTaxInfo;
    using Create = ShowCreateTax;
    using Update = ShowUpdateTax;
    using Delete = ShowDeleteTax;
    using SearchEvent = SearchTaxesEvent;
    using InfoEvent = ShowTaxInfoEvent;
    using CreateEvent = ShowCreateTaxEvent;
    using UpdateEvent = ShowUpdateTaxEvent;
    using DeleteEvent = ShowDeleteTaxEvent;
    static constexpr const char *resource = "taxes";
    static QList<Row> samples() {
        // Starts from the empty tax and fills in what varies. The type id is 3 for all three, so
        // it is the type's name that tells the rows apart in the comparisons.
        const auto tax = [](int id, const QString &type, double value) {
            TaxModel t = TaxModel::empty();
            t.id = id;
            t.type = {.id = 3, .name = type, .type = "tax"};
            t.value = value;
            t.taxCode = 2;
            return t;
        };
        // The three names differ, "IVA", "IVA 0" and "ICE", as two equal names would hide a wrong
        // order of rows.
        return {tax(1, "IVA", 15), tax(2, "IVA 0", 0), tax(3, "ICE", 0.125)};
    }
    static const QList<Row> &rows(const SettingsTaxesStateModel &model) { return model.rows; }
    static QString name(const Row &row) { return row.type.name; }
    static void write(Holder &bloc, const QString &kind) {
        // These are the values of the third sample, so the update of tax 3 sends what the row
        // already holds; the tests look at the call and its message, not at a changed value.
        const CreateTaxRequest request{.typeId = 3, .value = 0.125, .taxCode = 2};
        if (kind == "create")
            bloc.add(CreateTaxEvent(request));
        else if (kind == "update")
            bloc.add(UpdateTaxEvent(UpdateTaxRequest{3, request}));
        else
            bloc.add(DeleteTaxEvent(DeleteTaxRequest{3}));
    }
    static QString success(const QString &kind) {
        return kind == "create"   ? "Tax created successfully"
               : kind == "update" ? "Tax updated successfully"
                                  : "Tax deleted successfully";
    }
};

// The plainest of the tabs: three writes whose kinds are the path words, and rows that have a name
// of their own.
struct WarehousesCase {
    using Holder = SettingsWarehouseBloc;
    using Row = WarehouseModel;
    using Info = ShowWarehouseInfo;
    using Create = ShowCreateWarehouse;
    using Update = ShowUpdateWarehouse;
    using Delete = ShowDeleteWarehouse;
    using SearchEvent = SearchWarehousesEvent;
    using InfoEvent = ShowWarehouseInfoEvent;
    using CreateEvent = ShowCreateWarehouseEvent;
    using UpdateEvent = ShowUpdateWarehouseEvent;
    using DeleteEvent = ShowDeleteWarehouseEvent;
    static constexpr const char *resource = "warehouses";
    // Only the second warehouse sets `state`; the others keep the model's default. The shared
    // tests compare names, so this bears on what is encoded in the answer and not on the expected
    // words.
    static QList<Row> samples() {
        return {{.id = 1, .code = "BOD1", .name = "Bodega principal", .type = "Principal"},
                {.id = 2, .code = "COC", .name = "Cocina", .type = "Producción", .state = true},
                {.id = 3, .code = "BAR", .name = "Barra", .type = "Venta"}};
    }
    static const QList<Row> &rows(const SettingsWarehousesStateModel &model) { return model.rows; }
    static QString name(const Row &row) { return row.name; }
    static void write(Holder &bloc, const QString &kind) {
        // The same code, name and type as the third sample, used for a creation and, with id 3,
        // for an update.
        const CreateWarehouseRequest request{.code = "BAR", .name = "Barra", .type = "Venta"};
        if (kind == "create")
            bloc.add(CreateWarehouseEvent(request));
        else if (kind == "update")
            bloc.add(UpdateWarehouseEvent(UpdateWarehouseRequest{3, request}));
        else
            bloc.add(DeleteWarehouseEvent(DeleteWarehouseRequest{3}));
    }
    static QString success(const QString &kind) {
        return kind == "create"   ? "Warehouse created successfully"
               : kind == "update" ? "Warehouse updated successfully"
                                  : "Warehouse deleted successfully";
    }
};

// Adds one import to the usual writes. Unlike the other tabs of this kind, its update and deletion
// act on id 1, the first sample.
struct ParametersCase {
    using Holder = SettingsParametersBloc;
    using Row = ParameterModel;
    using Info = ShowParameterInfo;
    using Create = ShowCreateParameter;
    using Update = ShowUpdateParameter;
    using Delete = ShowDeleteParameter;
    using SearchEvent = SearchParametersEvent;
    using InfoEvent = ShowParameterInfoEvent;
    using CreateEvent = ShowCreateParameterEvent;
    using UpdateEvent = ShowUpdateParameterEvent;
    using DeleteEvent = ShowDeleteParameterEvent;
    static constexpr const char *resource = "parameters";
    // One record of each of three types, so the list is shown to hold parameters of mixed kinds
    // together.
    static QList<Row> samples() {
        return {{.id = 1, .code = "M1", .name = "Pronaca", .type = "brand"},
                {.id = 2, .code = "KG", .name = "Kilogramo", .type = "unit_measurement"},
                {.id = 3, .code = "V", .name = "Visa", .type = "credit_card"}};
    }
    static const QList<Row> &rows(const SettingsParametersStateModel &model) { return model.rows; }
    static QString name(const Row &row) { return row.name; }
    // A brand: the seller rule has nothing to check.
    static void write(Holder &bloc, const QString &kind) {
        // The code and name are those of the imported brand too, so the import test can expect M2
        // and Nestlé in the body.
        const CreateParameterRequest request{.code = "M2", .name = "Nestlé", .type = "brand"};
        if (kind == "create")
            bloc.add(CreateParameterEvent(request));
        else if (kind == "update")
            bloc.add(UpdateParameterEvent(UpdateParameterRequest{1, request}));
        else if (kind == "migrateParameters")
            bloc.add(MigrateParametersEvent({{"M2", "Nestlé", "brand", std::nullopt}}));
        else
            bloc.add(DeleteParameterEvent(DeleteParameterRequest{1}));
    }
    // The import has a text of its own, about brands and not parameters, and its count is 1
    // because write() passes a single row.
    static QString success(const QString &kind) {
        return kind == "create"              ? "Parameter created successfully"
               : kind == "update"            ? "Parameter updated successfully"
               : kind == "migrateParameters" ? "Brands imported: 1."
                                             : "Parameter deleted successfully";
    }
};

// The templates tab: creation and deletion dialogs only; its writes are the
// server's "Create", "Update" (the default switch) and "Delete".
class TemplatesFeature : public RecordedFeature<SettingsTemplatesBloc> {
public:
    TemplatesFeature()
        : RecordedFeature([](const SettingsTemplatesBloc::StatePtr &state) -> QString {
            // The description is optional, so a template without one would read "Delete:" with
            // nothing after it; names() uses the same fallback.
            if (const auto *shown = dynamic_cast<const ShowDeleteTemplate *>(state.get()))
                return "Delete:" + shown->record.description.value_or(QString());
            if (dynamic_cast<const ShowCreateTemplate *>(state.get()))
                return "Create";
            if (const auto *message = dynamic_cast<const TemplatesMessage *>(state.get()))
                return "Message:" + message->message;
            if (dynamic_cast<const LoadingTemplates *>(state.get()))
                return "Loading";
            return QStringLiteral("List(%1)").arg(state->model.templates.size());
        }) {}

    // Only the first template is the default one. The update in write() takes the second, so the
    // switch starts from a template that is not the default.
    static QList<TemplateModel> samples() {
        return {{.id = 1, .companyId = 1, .description = "Pedido", .type = "OR", .byDefault = true},
                {.id = 2, .companyId = 1, .description = "Factura", .type = "IN"},
                {.id = 3, .companyId = 1, .description = "Nota", .type = "CN"}};
    }
    static QStringList names(const QList<TemplateModel> &rows) {
        QStringList names;
        for (const TemplateModel &row : rows)
            names << row.description.value_or(QString());
        return names;
    }

    // The capitals are part of the path, and the write kinds follow them: "Create", "Update" and
    // "Delete" where the other lists use small letters.
    QString searchPath() const override { return ServerSession::api("/PrintTemplates/Search/"); }
    QByteArray searchAnswer(int rows, int page) const override {
        QJsonArray list;
        // Encoded and parsed back like the settings tabs' rows. The page is built under
        // "templates", which here differs from the word in the path.
        for (const TemplateModel &row : samples().mid(0, rows))
            list.append(QJsonDocument::fromJson(Json::encode(row)).object());
        return SampleAnswers::page("templates", list, SampleClients::metadata(page, 3));
    }
    void search(const PaginationMetadataModel &page) override {
        bloc()->add(SearchTemplatesEvent(page));
    }
    QStringList shownNames() const override { return names(bloc()->model().templates); }
    QStringList sampleNames(int rows) const override { return names(samples().mid(0, rows)); }

    // No info or update dialog, so three requests: the deletion twice, then the creation.
    // everyDialogStates() lists the same order.
    void askEveryDialog() override {
        const TemplateModel first = samples().first();
        bloc()->add(ShowDeleteTemplateEvent(first));
        bloc()->add(ShowDeleteTemplateEvent(first));
        bloc()->add(ShowCreateTemplateEvent());
    }
    QString firstName() const override { return names(samples()).first(); }
    QStringList everyDialogStates() const override {
        const QString name = firstName();
        return {"Delete:" + name, "List(3)", "Delete:" + name, "List(3)", "Create", "List(3)"};
    }

    // The update has no form behind it: the request comes from switchDefault() on template 2. The
    // deletion names template 3.
    void write(const QString &kind) override {
        if (kind == "Create")
            bloc()->add(
                CreateTemplateEvent(CreateTemplateRequest{"Pedido", "OR", false, "PGh0bWw+ html"}));
        else if (kind == "Update")
            bloc()->add(UpdateTemplateEvent(UpdateTemplateRequest::switchDefault(samples()[1])));
        else
            bloc()->add(DeleteTemplateEvent(DeleteTemplateRequest{3}));
    }
    // "Update" gives "/PrintTemplates/Update"; the kind is added as it stands.
    QString writePath(const QString &kind) const override {
        return ServerSession::api("/PrintTemplates/" + kind);
    }
    QByteArray writeAnswer(const QString &) const override { return "{}"; }
    QString successMessage(const QString &kind) const override {
        return kind == "Create"   ? "Template created successfully"
               : kind == "Update" ? "Template updated successfully"
                                  : "Template deleted successfully";
    }
};

using FeatureFactory = std::function<std::unique_ptr<ListFeature>()>;
} // namespace

// Lets a factory travel through a test data column and QFETCH. The macro has to stand outside any
// namespace, after the alias and before the first use of the type in a column.
Q_DECLARE_METATYPE(FeatureFactory)

class TestListBlocs : public QObject {
    Q_OBJECT
private:
    // Started once and shared by all the rows. It is declared before the feature and so destroyed
    // after it, which keeps it alive for as long as a feature could use it.
    FakeServer _server;
    // Empty between tests: feature() fills it and cleanup() ends and frees it.
    std::unique_ptr<ListFeature> _feature;

    // Starts the row's feature on a fresh signed-in session.
    ListFeature &feature() {
        // QFETCH reads the current data row, even from a helper, so a test that calls this needs a
        // "make" column in its data.
        QFETCH(FeatureFactory, make);
        // The row holds a factory and not a ready feature: the table is filled before any session
        // begins, and a unique_ptr could not be copied into it.
        _feature = make();
        _feature->begin(_server);
        return *_feature;
    }
    // Loads page 1 holding `rows` records, then forgets what that took.
    void load(ListFeature &feature, int rows) {
        // The answer goes in before the search is posted, or the request might find none.
        _server.on("GET", feature.searchPath(),
                   FakeAnswer::json(200, feature.searchAnswer(rows, 1)));
        feature.search(PaginationMetadataModel::initial());
        feature.settle();
        // Makes sure the records did arrive. Without it, a test that says the list is kept could
        // pass on a list that was never loaded.
        QCOMPARE(feature.shownNames(), feature.sampleNames(rows));
        feature.clear();
        // The search made here must not count in the tests, some of which require that no request
        // was sent at all.
        _server.clearRequests();
    }

    // A row here brings a list into the search and dialog tests only. Its writes are tested
    // through addFeaturesAndWrites(), where it needs a row for each kind.
    static void addFeatures() {
        QTest::addColumn<FeatureFactory>("make");
        QTest::newRow("clients") << FeatureFactory(
            [] { return std::make_unique<ClientsFeature>(); });
        QTest::newRow("sellers") << FeatureFactory(
            [] { return std::make_unique<SellersFeature>(); });
        QTest::newRow("orders") << FeatureFactory([] { return std::make_unique<OrdersFeature>(); });
        QTest::newRow("invoices") << FeatureFactory(
            [] { return std::make_unique<InvoicesFeature>(); });
        QTest::newRow("credit notes")
            << FeatureFactory([] { return std::make_unique<CreditNotesFeature>(); });
        QTest::newRow("families") << tab<FamiliesCase>();
        QTest::newRow("taxes") << tab<TaxesCase>();
        QTest::newRow("warehouses") << tab<WarehousesCase>();
        QTest::newRow("parameters") << tab<ParametersCase>();
        QTest::newRow("templates")
            << FeatureFactory([] { return std::make_unique<TemplatesFeature>(); });
    }
    // The lambda turns the tab's own unique_ptr type into the base pointer that FeatureFactory
    // returns, and keeps the rows above to one word per tab.
    template <typename Tab> static FeatureFactory tab() {
        return [] { return std::make_unique<SettingsTabFeature<Tab>>(); };
    }
    // Every feature with every write.
    static void addFeaturesAndWrites() {
        // Makes 35 rows: six for clients and sellers, nine for taxes, warehouses and parameters,
        // five for families, one brand import, three each for templates and orders, and four each
        // for invoices and credit notes.
        QTest::addColumn<FeatureFactory>("make");
        QTest::addColumn<QString>("kind");
        // The kind goes into the row's name and into its own column; the factory does not know it,
        // and the test passes it to write() and writePath().
        for (const QString kind : {"create", "update", "delete"}) {
            QTest::addRow("clients %s", qPrintable(kind))
                << FeatureFactory([] { return std::make_unique<ClientsFeature>(); }) << kind;
            QTest::addRow("sellers %s", qPrintable(kind))
                << FeatureFactory([] { return std::make_unique<SellersFeature>(); }) << kind;
        }
        for (const QString kind : {"create", "update", "delete"}) {
            QTest::addRow("taxes %s", qPrintable(kind)) << tab<TaxesCase>() << kind;
            QTest::addRow("warehouses %s", qPrintable(kind)) << tab<WarehousesCase>() << kind;
            QTest::addRow("parameters %s", qPrintable(kind)) << tab<ParametersCase>() << kind;
        }
        // The families' own two writes run through the same tests as the usual three, so each must
        // end in a message and a new search as well.
        for (const QString kind :
             {"create", "update", "delete", "updateProducts", "migrateFamilies"})
            QTest::addRow("families %s", qPrintable(kind)) << tab<FamiliesCase>() << kind;
        // The brand import is the parameters holder's.
        QTest::addRow("parameters migrateParameters")
            << tab<ParametersCase>() << "migrateParameters";
        // Capitalised on purpose: TemplatesFeature compares and appends these exact words.
        for (const QString kind : {"Create", "Update", "Delete"})
            QTest::addRow("templates %s", qPrintable(kind))
                << FeatureFactory([] { return std::make_unique<TemplatesFeature>(); }) << kind;
        // Cancelling an order is the server's delete.
        for (const QString kind : {"delete", "send", "sendAll"})
            QTest::addRow("orders %s", qPrintable(kind))
                << FeatureFactory([] { return std::make_unique<OrdersFeature>(); }) << kind;
        // Invalidating an invoice is the server's cancel.
        for (const QString kind : {"cancel", "SendSRI", "send", "SendAllFacturacionSRI"})
            QTest::addRow("invoices %s", qPrintable(kind))
                << FeatureFactory([] { return std::make_unique<InvoicesFeature>(); }) << kind;
        // The one send-all of credit notes goes to the ERP.
        for (const QString kind : {"cancel", "SendSRI", "send", "sendAll"})
            QTest::addRow("credit notes %s", qPrintable(kind))
                << FeatureFactory([] { return std::make_unique<CreditNotesFeature>(); }) << kind;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        // The expected messages are written out in English in the features, so the language is
        // fixed before the first test.
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    // Runs after each data row, a failed one included. The pointer is empty when the test never
    // got as far as feature(), hence the check.
    void cleanup() {
        if (_feature)
            _feature->end();
        // Comes after end(), which still needs the recorder, and leaves the pointer empty so that
        // the same feature is not ended twice.
        _feature.reset();
    }

    void searchAsksForThePageOfTheRecord_data() { addFeatures(); }
    void searchAsksForThePageOfTheRecord() {
        ListFeature &list = feature();
        // Two records on page 3: neither number is what an untouched list would show, so both can
        // come only from this answer.
        _server.on("GET", list.searchPath(), FakeAnswer::json(200, list.searchAnswer(2, 3)));
        // The query holds an accent, spaces and an ampersand, to show that it is encoded before it
        // joins the other parameters.
        const PaginationMetadataModel asked = PaginationMetadataModel::initial().copyWith(
            {.currentPage = 3, .orderBy = "Name", .orderType = "desc", .query = "José & Co"});
        list.search(asked);
        list.settle();
        // The search shows its progress as a state; nothing goes to the UI channel, as the last
        // check says.
        QCOMPARE(list.states(), (QStringList{"Loading", "List(2)"}));
        QCOMPARE(list.shownNames(), list.sampleNames(2));
        QCOMPARE(list.shownMetadata().currentPage, 3);
        const QList<FakeRequest> sent = _server.requestsTo("GET", list.searchPath());
        QCOMPARE(sent.size(), 1);
        // The é becomes its two UTF-8 bytes, %C3%A9, a space becomes %20, and the ampersand %26,
        // without which "Co" would read as a separate parameter.
        QCOMPARE(sent.first().query,
                 "page=3&orderBy=Name&orderType=desc&query=Jos%C3%A9%20%26%20Co" + flags);
        QVERIFY(list.ui().isEmpty());
    }

    void failedSearchKeepsThePageWithoutAWord_data() { addFeatures(); }
    void failedSearchKeepsThePageWithoutAWord() {
        ListFeature &list = feature();
        load(list, 2);
        // Takes the place of the good answer that load() set for the same path.
        _server.on("GET", list.searchPath(), FakeAnswer::json(500, "{}"));
        list.search(PaginationMetadataModel::initial());
        list.settle();
        // After the failure the word counts the two records loaded before: the list returns from
        // "Loading" to what it was.
        QCOMPARE(list.states(), (QStringList{"Loading", "List(2)"}));
        QCOMPARE(list.shownNames(), list.sampleNames(2));
        QVERIFY(list.ui().isEmpty());
    }

    // An earlier search that answers after a later one never replaces its list.
    void onlyTheLatestSearchIsShown_data() { addFeatures(); }
    void onlyTheLatestSearchIsShown() {
        ListFeature &list = feature();
        // One record to start with, so that the lengths 1, 2 and 3 tell the old list, the quick
        // answer and the slow one apart.
        load(list, 1);
        const QByteArray slow = list.searchAnswer(3, 1);
        const QByteArray quick = list.searchAnswer(2, 2);
        // The bodies are built beforehand and captured by value, because the handler runs later,
        // when a request arrives, and needs no feature by then.
        _server.on("GET", list.searchPath(), [slow, quick](const FakeRequest &request) {
            // Page 1 is the slow one: its answer waits 150 ms, long enough for page 2's to come
            // first. Only pages 1 and 2 are asked for, so the prefix is enough to tell them apart.
            if (request.query.startsWith("page=1"))
                return FakeAnswer{.status = 200, .body = slow, .delayMs = 150};
            return FakeAnswer::json(200, quick);
        });
        // Both searches are posted without settling between them; a settle() here would let the
        // first one finish and leave nothing to overlap.
        list.search(PaginationMetadataModel::initial());
        list.search(PaginationMetadataModel::initial().copyWith({.currentPage = 2}));
        list.settle();
        // Both requests did go out, so the check concerns an answer that is passed over and not a
        // search that was never sent.
        QCOMPARE(_server.requestsTo("GET", list.searchPath()).size(), 2);
        // One "Loading" stands for both searches, and there is no "List(3)", which the late answer
        // would have brought.
        QCOMPARE(list.states(), (QStringList{"Loading", "List(2)"}));
        QCOMPARE(list.shownNames(), list.sampleNames(2));
        QCOMPARE(list.shownMetadata().currentPage, 2);
    }

    // Each request is followed by the plain state, so the same dialog opens again.
    void dialogRequestsAreOneShot_data() { addFeatures(); }
    void dialogRequestsAreOneShot() {
        ListFeature &list = feature();
        // Three records, because the expected words all say "List(3)".
        load(list, 3);
        list.askEveryDialog();
        list.settle();
        QCOMPARE(list.states(), list.everyDialogStates());
        // The dialogs open on the record that came with the event; none of them asks the server
        // for anything.
        QVERIFY(_server.requests().isEmpty());
    }

    // The page showed page 3 of a search; the write brings back page 1 of the
    // same search, which the search bar and the headers still show.
    void successfulWriteShowsItsMessageThenPageOne_data() { addFeaturesAndWrites(); }
    void successfulWriteShowsItsMessageThenPageOne() {
        QFETCH(QString, kind);
        ListFeature &list = feature();
        // One record on page 3 now and three on page 1 later, so the final list cannot be mistaken
        // for the first.
        _server.on("GET", list.searchPath(), FakeAnswer::json(200, list.searchAnswer(1, 3)));
        list.search(PaginationMetadataModel::initial().copyWith(
            {.currentPage = 3, .orderBy = "Name", .query = "x"}));
        list.settle();
        list.clear();
        _server.clearRequests();
        // Both answers are set before the write, since the holder starts the new search by itself
        // as soon as the write succeeds.
        _server.on("POST", list.writePath(kind), FakeAnswer::json(200, list.writeAnswer(kind)));
        _server.on("GET", list.searchPath(), FakeAnswer::json(200, list.searchAnswer(3, 1)));
        list.write(kind);
        list.settle();
        // The message comes before the reload, and the list appears last.
        QCOMPARE(list.states(),
                 (QStringList{"Message:" + list.successMessage(kind), "Loading", "List(3)"}));
        // An import starts from the company settings, where no list shows its
        // message: the UI channel tells it.
        const QStringList told =
            kind.startsWith("migrate")
                ? QStringList{"Loading", "Hide", "Message:" + list.successMessage(kind)}
                : QStringList{"Loading", "Hide"};
        // Compared as a whole, so an ordinary write that also sent its message over this channel
        // would fail: that text belongs to the state alone.
        QCOMPARE(list.ui(), told);
        QCOMPARE(_server.requestsTo("POST", list.writePath(kind)).size(), 1);
        const QList<FakeRequest> searched = _server.requestsTo("GET", list.searchPath());
        QCOMPARE(searched.size(), 1);
        // Page 3 has become page 1, while the ordering and the query are kept. No orderType
        // appears, as the search did not set one.
        QCOMPARE(searched.first().query, "page=1&orderBy=Name&query=x" + flags);
        QCOMPARE(list.shownNames(), list.sampleNames(3));
        QCOMPARE(list.shownMetadata().currentPage, 1);
    }

    // An import sends its rows as one list, in file order.
    void importsSendTheRowsAsOneList_data() {
        QTest::addColumn<FeatureFactory>("make");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("body");
        // The family's name is sent as "description". PAN comes before BCAL, which shows that the
        // rows keep the order given and are not sorted by code.
        QTest::newRow("families") << tab<FamiliesCase>() << "migrateFamilies"
                                  << QByteArray(
                                         R"([{"code":"PAN","description":"Panadería"},)"
                                         R"({"code":"BCAL","description":"Bebidas calientes"}])");
        // The brand is given without a value, and the key is still sent, as null.
        QTest::newRow("brands")
            << tab<ParametersCase>() << "migrateParameters"
            << QByteArray(R"([{"code":"M2","name":"Nestlé","type":"brand","value":null}])");
    }
    void importsSendTheRowsAsOneList() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, body);
        ListFeature &list = feature();
        _server.on("POST", list.writePath(kind), FakeAnswer::json(200, "{}"));
        // The import is followed by a search like any other write, so that path needs an answer
        // although this test does not look at the list.
        _server.on("GET", list.searchPath(), FakeAnswer::json(200, list.searchAnswer(1, 1)));
        list.write(kind);
        list.settle();
        const QList<FakeRequest> sent = _server.requestsTo("POST", list.writePath(kind));
        QCOMPARE(sent.size(), 1);
        // Compared byte for byte, so the order of the keys counts, and accented letters go out as
        // plain UTF-8.
        QCOMPARE(sent.first().body, body);
    }

    // The error bar tells (each feature's texts are its own test's); the list stays.
    void failedWriteKeepsTheList_data() { addFeaturesAndWrites(); }
    void failedWriteKeepsTheList() {
        QFETCH(QString, kind);
        ListFeature &list = feature();
        // Two records are on show before the write, which gives the last checks something to
        // compare.
        load(list, 2);
        _server.on("POST", list.writePath(kind), FakeAnswer::json(500, "{}"));
        list.write(kind);
        list.settle();
        QCOMPARE(list.ui().mid(0, 2), (QStringList{"Loading", "Hide"}));
        QCOMPARE(list.ui().size(), 3);
        // The text after "Error:" differs from list to list, so only the prefix is checked; the
        // count before it rules out a second message.
        QVERIFY(list.ui().last().startsWith("Error:"));
        QVERIFY(list.states().isEmpty()); // the same list again: no new state
        QCOMPARE(list.shownNames(), list.sampleNames(2));
        // Only a successful write reloads: after a failure no search goes out, which is also why
        // the list on show is still the one loaded above.
        QVERIFY(_server.requestsTo("GET", list.searchPath()).isEmpty());
    }
};

// The include that follows is needed because a Q_OBJECT class defined in a .cpp file must have its
// generated code compiled along with it.
QTEST_MAIN(TestListBlocs)
#include "tst_list_blocs.moc"
