#pragma once

#include "domain/shared/list/list_bloc.h"
#include "domain/shared/list/list_events.h"
#include "domain/shared/list/list_states.h"

#include <memory>

// The holder of a settings tab (families, taxes, warehouses, sellers,
// parameters) from the tab's description `Tab` (a SettingsTab): one page of the
// tab's rows, the information, create, edit and delete dialogs asked for as
// one-shot states, and the three writes; a successful write searches page 1
// again. Its states and events are the same for every tab, each a type of its
// own per tab; the tab's folder names them, e.g.
//
//     using SettingsWarehouseBloc = SettingsListBloc<WarehousesTab>;
//     using ShowWarehouseInfo = SettingsWarehouseBloc::ShowInfo;
//     using CreateWarehouseEvent = SettingsWarehouseBloc::CreateEvent;
//
// A tab that does more (families, parameters) derives from it.
template <typename Tab> using SettingsListStates = ListState<typename Tab::Model>;

template <typename Tab>
class SettingsListBloc
    : public ListBloc<SettingsListStates<Tab>, ListLoading<SettingsListStates<Tab>>,
                      ListMessage<SettingsListStates<Tab>>> {
public:
    using Row = typename Tab::Row;
    using Repository = typename Tab::Repository;
    using States = SettingsListStates<Tab>;
    using CreateRequest = typename Tab::CreateRequest;
    using DeleteRequest = typename Tab::DeleteRequest;

    // What tells the dialogs apart.
    struct Info;
    struct Create;
    struct Update;
    struct Delete;

    // One-shot states that open a dialog; each is followed at once by the plain state.
    using ShowInfo = ListDialogState<States, Row, Info>;
    using ShowCreate = ListDialog<States>;
    using ShowUpdate = ListDialogState<States, Row, Update>;
    using ShowDelete = ListDialogState<States, Row, Delete>;

    using SearchEvent = ListSearchEvent<Tab>;
    using ShowInfoEvent = ListRecordEvent<Info, Row>;
    using ShowCreateEvent = ListOpenEvent<Create>;
    using ShowUpdateEvent = ListRecordEvent<Update, Row>;
    using ShowDeleteEvent = ListRecordEvent<Delete, Row>;
    using CreateEvent = ListWriteEvent<Create, typename Tab::CreateRequest>;
    using UpdateEvent = ListWriteEvent<Update, typename Tab::UpdateRequest>;
    using DeleteEvent = ListWriteEvent<Delete, typename Tab::DeleteRequest>;

    SettingsListBloc(UIBloc &ui, std::shared_ptr<Repository> repository)
        : SettingsListBloc::ListBloc(Tab::Model::empty(), ui) {
        const std::shared_ptr<Repository> rows = std::move(repository);
        this->template searches<SearchEvent>(
            [rows](const PaginationMetadataModel &page) { return rows->list(page); });
        this->template opensDialog<ShowInfo>(&ShowInfoEvent::record);
        this->template opensDialog<ShowCreate, ShowCreateEvent>();
        this->template opensDialog<ShowUpdate>(&ShowUpdateEvent::record);
        this->template opensDialog<ShowDelete>(&ShowDeleteEvent::record);
        const typename Tab::Writes texts = Tab::writes();
        this->template writes<CreateEvent>(
            [rows](const CreateEvent &event) { return Tab::create(rows, event.request); },
            texts.created, texts.createFailure);
        this->template writes<UpdateEvent>(
            [rows](const UpdateEvent &event) { return Tab::update(rows, event.request); },
            texts.updated, texts.updateFailure);
        this->template writes<DeleteEvent>(
            [rows](const DeleteEvent &event) { return Tab::delete_(rows, event.request); },
            texts.deleted, texts.deleteFailure);
    }
};
