#pragma once

#include "platform/bloc/bloc.h"
#include "platform/bloc/latest_request.h"

#include <exception>
#include <memory>

// Every row of one settings list, for the pickers of the forms. `Fetch` asks
// the repository for all() of them again; two fetches may overlap (a page
// entered twice) and the later one is shown. A failed fetch leaves the list
// empty, with no loading state and no word to the user: the pickers simply
// offer nothing. `States` is a ModelState over the list's state model.
template <typename States, typename FetchEvent, typename Repository>
class ChoicesBloc : public Bloc<States> {
    using Model = typename States::Model;

public:
    using Fetch = FetchEvent;

    explicit ChoicesBloc(std::shared_ptr<Repository> repository)
        : Bloc<States>(States(Model::empty()))
        , _repository(std::move(repository)) {
        this->on(&ChoicesBloc::_fetch);
    }

private:
    QCoro::Task<> _fetch(const FetchEvent &) {
        const quint64 ticket = _fetches.start();
        Model fetched = Model::empty();
        try {
            fetched = co_await _repository->all();
        } catch (const std::exception &) {
        }
        if (!_fetches.isLatest(ticket))
            co_return;
        this->emitState(States(std::move(fetched)));
    }

    std::shared_ptr<Repository> _repository;
    LatestRequest _fetches;
};
