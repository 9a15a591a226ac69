#pragma once

#include <QCoroTask>

class PaginationMetadataModel;

// What every settings list asks of its resource alike: every row for the
// pickers of the forms (All), one page of the list (Page), and its three
// writes. Every operation fails by throwing RepositoryError with one text.
template <typename All, typename Page, typename Create, typename Update, typename Delete>
class SettingsListRepository {
public:
    struct ListKind {
        using AllRows = All;
        using ListPage = Page;
        using CreateRequest = Create;
        using UpdateRequest = Update;
        using DeleteRequest = Delete;
    };

    virtual ~SettingsListRepository() = default;

    // Every row, for the pickers of the forms.
    virtual QCoro::Task<All> all() = 0;
    // One page of the settings list.
    virtual QCoro::Task<Page> list(const PaginationMetadataModel &metadata) = 0;
    virtual QCoro::Task<> create(const Create &request) = 0;
    virtual QCoro::Task<> update(const Update &request) = 0;
    virtual QCoro::Task<> delete_(const Delete &request) = 0;
};
