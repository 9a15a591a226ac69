#pragma once

#include "contract/templates/generate_template_request.h"
#include "domain/documents/document_view_states.h"
#include "domain/documents/stored_document.h"
#include "domain/order_editor/order_document.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/bloc/bloc.h"
#include "server/network/repository_error.h"

#include <QCoroTask>

#include <functional>
#include <optional>
#include <typeinfo>

// The state holder of a read-only view of one stored document (order,
// invoice, credit note) over the view's model `M` and its states
// (DocumentViewStates). A feature derives from it and declares in its
// constructor how the document is fetched and printed:
//
//     ViewOrderBloc::ViewOrderBloc(UIBloc &ui, CurrentUserData &user, ...)
//         : DocumentViewBloc(ViewOrderStateModel::empty(), printErrorText, ui, user, ...) {
//         fetches<FetchOrder>([...](FetchOrder event) -> QCoro::Task<ViewOrderStateModel> {
//             ...
//         });
//         prints<GenerateTemplateOrderEvent>(&PrintRequests::forOrder,
//                                            [](const ViewOrderStateModel &m) { ... });
//     }
//
// - The fetch emits the loading state, then the plain state with the document
//   as the server stored it: the lines keep the prices, discounts and totals
//   they were written with (today's price ranges would change what the client
//   was charged), and the vault's product copies, which belong to the editors,
//   are left alone. A 404 gives the not-found state, any other failure the
//   error state, both without a message (the page's not-found view says it).
// - A print runs under the loading overlay, one at a time. The document comes
//   in the one-shot state, followed at once by the plain state; the overlay
//   stays open beneath the document view, which closes it. A failure closes
//   the overlay and shows the (untranslated) print error.
template <typename M>
class DocumentViewBloc : public Bloc<DocumentViewState<M>>, public StoredDocument {
    using States = DocumentViewState<M>;
    using Family = DocumentViewStates<M>;

public:
    using Model = M;
    using StatePtr = typename Bloc<States>::StatePtr;
    using LoadingState = typename Family::Loading;
    using NotFoundState = typename Family::NotFound;
    using ErrorState = typename Family::Error;
    using ShowState = typename Family::Printed;

    const Model &model() const { return this->state()->model; }

    // StoredDocument
    Stage stage() const override {
        switch (this->state()->status) {
        case DocumentViewStatus::Loading:
            return Stage::Loading;
        case DocumentViewStatus::NotFound:
        case DocumentViewStatus::Error:
            return Stage::Missing;
        default:
            return Stage::Shown;
        }
    }
    qint64 documentId() const override { return model().id; }
    const QList<PaymentModel> &documentPayments() const override {
        if constexpr (requires(const Model &m) { m.payments; }) {
            return model().payments;
        } else {
            static const QList<PaymentModel> none;
            return none;
        }
    }
    QByteArray printedDocument() const override { return model().pdfFile.value_or(QByteArray()); }
    QString printedName() const override { return model().fileName.value_or(QString()); }
    bool isPrinting() const override { return _printing; }
    void print() override {
        if (_print)
            _print(model().id);
    }

    // OrderEditor: the shared panels read the document; as a view it takes no
    // seller and saves nothing.
    BlocBase &holder() override { return *this; }
    const ClientModel &orderClient() const override { return model().client; }
    const LineList &orderLines() const override { return model().products; }
    QList<SellerModel> orderSellers() const override {
        QList<SellerModel> sellers;
        for (const auto &seller : {model().seller, model().secondSeller}) {
            if (seller)
                sellers.append(*seller);
        }
        return sellers;
    }
    const std::optional<QList<ProductPricesListModel>> &orderPricesList() const override {
        return model().pricesList;
    }
    bool acceptsSeller() const override { return false; }
    bool canSave() const override { return false; }
    bool save() override { return false; }
    void onChange(QObject *context, std::function<void(Signal)> react) override {
        this->listen(context, [react = std::move(react)](const StatePtr &state) {
            switch (state->status) {
            case DocumentViewStatus::Shown:
                react(Signal::Plain);
                break;
            case DocumentViewStatus::Printed:
                react(Signal::ShowOrder);
                break;
            default:
                react(Signal::Other);
            }
        });
    }

protected:
    // `printErrorText` is what a failed print shows, as it is. `ui` shows the
    // overlay and the print error; a print reads `user` again.
    DocumentViewBloc(Model empty, QString printErrorText, UIBloc &ui, CurrentUserData &user,
                     DocumentRepositories documents)
        : Bloc<States>(States(std::move(empty)))
        , _printErrorText(std::move(printErrorText))
        , _ui(ui)
        , _user(user)
        , _documents(std::move(documents)) {}

    // `Event` (with its `request`) loads the document that `fetch` finds.
    template <typename Event> void fetches(std::function<QCoro::Task<Model>(Event)> fetch) {
        handle<Event>([this, fetch](const Event &event) { return fetchDocument(fetch, event); });
    }

    // `Event` (with its GenerateTemplateRequest `request`) prints; `request`
    // makes the request for the document on show. With `ownNumber` the
    // document is named after the number it gives for the model (a stored
    // document printed again), else after the user's next number of its kind.
    template <typename Event>
    void prints(std::function<GenerateTemplateRequest(qint64)> request,
                std::function<std::optional<QString>(const Model &)> ownNumber = {}) {
        _print = [this, request](qint64 id) { this->add(Event(request(id))); };
        handle<Event>([this, ownNumber](const Event &event) {
            return printDocument(event.request, ownNumber);
        });
    }

private:
    template <typename Event> void handle(std::function<QCoro::Task<>(const Event &)> handler) {
        this->registerHandler(std::type_index(typeid(Event)),
                              [handler](std::shared_ptr<const void> event) {
                                  return handler(*static_cast<const Event *>(event.get()));
                              });
    }

    template <typename Event>
    QCoro::Task<> fetchDocument(std::function<QCoro::Task<Model>(Event)> fetch, Event event) {
        const Model current = model();
        this->emitState(LoadingState(current));
        std::optional<Model> found;
        QString failure;
        try {
            found = co_await fetch(event);
        } catch (const std::exception &error) {
            failure = RepositoryError::textOf(error);
        }
        if (!found) {
            if (failure == QLatin1String("not_found_error"))
                this->emitState(NotFoundState(current));
            else
                this->emitState(ErrorState(current));
            co_return;
        }
        this->emitState(States(*found));
    }

    QCoro::Task<> printDocument(GenerateTemplateRequest request,
                                std::function<std::optional<QString>(const Model &)> ownNumber) {
        if (_printing)
            co_return;
        _printing = true;
        const std::optional<QString> number =
            ownNumber ? ownNumber(model()) : std::optional<QString>();
        _ui.add(LoadingEvent());
        std::optional<OrderDocument> document;
        try {
            document = co_await OrderDocument::fetch(_documents, _user, request, number);
        } catch (const std::exception &) {
        }
        _printing = false;
        if (this->isClosed())
            co_return;
        Model shown = model();
        if (!document) {
            _ui.add(HideLoadingEvent());
            _ui.add(ErrorEvent(_printErrorText));
            // Delivered although nothing changed: "Print" reads that the print ended.
            this->emitStateAlways(States(shown));
            co_return;
        }
        shown.pdfFile = document->pdf;
        shown.fileName = document->name;
        this->emitState(ShowState(shown));
        this->emitState(States(shown));
    }

    QString _printErrorText;
    UIBloc &_ui;
    CurrentUserData &_user;
    DocumentRepositories _documents;
    std::function<void(qint64)> _print;
    bool _printing = false;
};
