#pragma once

#include "domain/shared/list/list_failure.h"

#include <QCoroTask>
#include <QString>

#include <memory>

// What a settings tab's description starts from (the tab's own struct derives
// from it and is handed to SettingsListBloc): the resource `Repo`, a
// SettingsListRepository, with the page, row and request types it names, and
// the three writes sent as the form built them. A tab words its writes in
// `static Writes writes()`, and hides `create` or `update` to do more first.
template <typename Repo> struct SettingsTab {
    using Repository = Repo;
    using Model = typename Repo::ListKind::ListPage;
    using Row = typename decltype(Model::rows)::value_type;
    using CreateRequest = typename Repo::ListKind::CreateRequest;
    using UpdateRequest = typename Repo::ListKind::UpdateRequest;
    using DeleteRequest = typename Repo::ListKind::DeleteRequest;

    // The key of each write's success message and how its failure reads.
    struct Writes {
        QString created;
        ListFailure::Text createFailure;
        QString updated;
        ListFailure::Text updateFailure;
        QString deleted;
        ListFailure::Text deleteFailure;
    };

    static QCoro::Task<> create(const std::shared_ptr<Repo> &repository,
                                const CreateRequest &request) {
        return repository->create(request);
    }
    static QCoro::Task<> update(const std::shared_ptr<Repo> &repository,
                                const UpdateRequest &request) {
        return repository->update(request);
    }
    static QCoro::Task<> delete_(const std::shared_ptr<Repo> &repository,
                                 const DeleteRequest &request) {
        return repository->delete_(request);
    }
};
