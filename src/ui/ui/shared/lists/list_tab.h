#pragma once

#include "domain/shared/list/list_states.h"
#include "server/vault/route_permission.h"
#include "ui/shared/lists/list_binding.h"
#include "ui/shared/lists/record_actions.h"
#include "ui/shared/lists/record_info.h"
#include "ui/shared/lists/record_view_actions.h"
#include "ui/shared/lists/settings_tab_parts.h"

#include <QWidget>

#include <functional>
#include <type_traits>

class ListSearchBar;
struct ListQuery;

// What a list tab does to one of its records, each press posting the event
// that asks its holder for the dialog: a tapped row opens the information, a
// row's buttons (and those of the information) edit and delete it. An
// operation without its press is not offered.
template <typename Row> struct RecordOperations {
    using Press = std::function<void(const Row &)>;

    Press info = {};
    QString editKey = {};
    Press edit = {};
    QString deleteKey = {};
    Press remove = {};
    // A row's further buttons, before "Edit".
    std::function<QList<IconAction>(const Row &)> more = {};

    // The usual three, each posting its event with the row to `holder`: the
    // information on a tap, and "Edit" and "Delete" for `editKey` and `deleteKey`.
    template <typename InfoEvent, typename EditEvent, typename DeleteEvent, typename Holder>
    static RecordOperations posting(Holder &holder, const QString &editKey,
                                    const QString &deleteKey) {
        return {.info = [&holder](const Row &row) { holder.add(InfoEvent(row)); },
                .editKey = editKey,
                .edit = [&holder](const Row &row) { holder.add(EditEvent(row)); },
                .deleteKey = deleteKey,
                .remove = [&holder](const Row &row) { holder.add(DeleteEvent(row)); }};
    }
};

// A settings tab (a list page without a header) built from its declaration:
// the search bar with the create button, one page of the holder's rows in its
// columns with each row's buttons last, the page bar, and the dialogs the
// holder's one-shot states ask for. A feature's tab derives from it and
// declares itself in its constructor; one on a SettingsListBloc with its parts:
//
//     showRecords<ActionKeys::Warehouses>(bloc, ui, {
//         .createTitle = QStringLiteral("Create Warehouse"), ...,
//         .columns = columns, .content = content, .form = makeForm, ...}).start();
//
// any other with offerCreate(), bindRows() and the dialogs its states open.
class ListTab : public QWidget {
    Q_OBJECT
public:
    ListPage *list() const { return _list; }
    ListSearchBar *searchBar() const { return _searchBar; }

protected:
    // `route` is the tab's own path, `query` the list values read from it;
    // `grants` decide which buttons a user sees.
    ListTab(const QString &route, const RoutePermission &grants, const ListQuery &query,
            QWidget *parent);

    const RoutePermission &grants() const { return _grants; }

    // The search bar's create button, for a user granted `actionKey`.
    void offerCreate(const QString &tooltipKey, const QString &actionKey,
                     std::function<void()> onPressed);

    // The tab of a SettingsListBloc `holder`: its create, information, edit
    // and delete dialogs as `parts` describe them, the buttons for the keys of
    // `Keys`. The binding returned may open further dialogs before it is started.
    template <typename Keys, typename Holder>
    ListBinding<Holder> &showRecords(Holder &holder, UIBloc &ui,
                                     SettingsTabParts<typename Holder::Row> parts) {
        using Row = typename Holder::Row;
        offerCreate(parts.createTitle, Keys::create,
                    [&holder] { holder.add(typename Holder::ShowCreateEvent()); });
        auto operations = RecordOperations<Row>::template posting<typename Holder::ShowInfoEvent,
                                                                  typename Holder::ShowUpdateEvent,
                                                                  typename Holder::ShowDeleteEvent>(
            holder, Keys::edit, Keys::delete_);
        operations.more = parts.more;
        ListBinding<Holder> &binding =
            bindRows<Holder, Row>(holder, ui, &Holder::Model::rows, parts.columns, operations);
        if (parts.content)
            binding.template opens<typename Holder::ShowInfo>(
                info<Row>(parts.infoTitle, parts.content, operations));
        else
            binding.template opens<typename Holder::ShowInfo>(
                form(parts.infoTitle, parts.infoView));
        return binding
            .template opens<typename Holder::ShowCreate>(form(parts.createTitle, parts.form))
            .template opens<typename Holder::ShowUpdate>(form(parts.editTitle, parts.form))
            .template opens<typename Holder::ShowDelete>(
                confirmDelete<Row>(parts.deleteTitle, parts.nameOf, [&holder](const Row &row) {
                    holder.add(
                        typename Holder::DeleteEvent(typename Holder::DeleteRequest{row.id}));
                }));
    }

    // Shows the rows `rows` of the holder's states in `columns()` followed by
    // the buttons of `operations`; the binding returned opens the dialogs and
    // is started once they are declared.
    template <typename Holder, typename Row>
    ListBinding<Holder> &bindRows(Holder &holder, UIBloc &ui, QList<Row> Holder::Model::*rows,
                                  std::function<QList<TableColumn<Row>>()> columns,
                                  RecordOperations<Row> operations) {
        return *new ListBinding<Holder>(
            this, _list, holder, ui,
            [this, rows, columns = std::move(columns),
             operations = std::move(operations)](const typename Holder::Model &model) {
                QList<TableColumn<Row>> shown = columns();
                shown.append(actionsColumn(operations));
                _list->showPage<Row>(shown, model.*rows, model.metadata, operations.info);
            });
    }

    // Opens the information dialog titled `titleKey` of a state's record:
    // `content` of it, with the edit and delete buttons of `operations`.
    template <typename Row>
    auto info(const QString &titleKey, std::function<RecordInfo::Content(const Row &)> content,
              const RecordOperations<Row> &operations) {
        return [this, titleKey, content = std::move(content), operations](const auto &state) {
            const Row &row = state.record;
            openInfo(
                titleKey, content(row), {operations.editKey, operations.deleteKey},
                [edit = operations.edit, row] { edit(row); },
                operations.remove
                    ? std::function<void()>([remove = operations.remove, row] { remove(row); })
                    : std::function<void()>());
        };
    }

    // Opens the form `make` makes in the side panel titled `titleKey`: from a
    // state's record, or empty (std::nullopt) for a state without one; a
    // `make` that takes nothing makes a form for a new record only.
    template <typename Make> auto form(const QString &titleKey, Make make) {
        return [this, titleKey, make = std::move(make)](const auto &state) {
            if constexpr (std::is_invocable_v<Make>)
                openForm(titleKey, make());
            else if constexpr (requires { state.record; })
                openForm(titleKey, make(state.record));
            else
                openForm(titleKey, make(noRecord<decltype(state)>));
        };
    }
    // std::nullopt, named through the state's type so that a `make` that
    // cannot take it is never checked where every state has a record.
    template <typename State> static constexpr std::nullopt_t noRecord = std::nullopt;

    // Asks in the confirmation titled `titleKey` before deleting a state's
    // record, named by `nameOf`; `remove` posts the deletion.
    template <typename Row>
    auto confirmDelete(const QString &titleKey, std::function<QString(const Row &)> nameOf,
                       std::function<void(const Row &)> remove) {
        return [this, titleKey, nameOf = std::move(nameOf),
                remove = std::move(remove)](const auto &state) {
            confirm(titleKey, nameOf(state.record), [remove, row = state.record] { remove(row); });
        };
    }

private:
    template <typename Row>
    TableColumn<Row> actionsColumn(const RecordOperations<Row> &operations) {
        return {
            .header = QStringLiteral("Actions"),
            .alignment = Qt::AlignCenter,
            .maxWidth = 0,
            .widget = [this, operations](const Row &row, QWidget *parent) {
                QList<IconAction> actions =
                    operations.more ? operations.more(row) : QList<IconAction>();
                if (operations.edit)
                    actions.append(RecordActions::edit(
                        operations.editKey, [edit = operations.edit, row] { edit(row); }));
                if (operations.remove)
                    actions.append(RecordActions::remove(
                        operations.deleteKey, [remove = operations.remove, row] { remove(row); }));
                return RecordActions::row(actions, _grants, parent);
            }};
    }

    void openInfo(const QString &titleKey, const RecordInfo::Content &content,
                  const RecordViewActions::Keys &keys, std::function<void()> onEdit,
                  std::function<void()> onDelete);
    void openForm(const QString &titleKey, QWidget *form);
    void confirm(const QString &titleKey, const QString &recordName,
                 std::function<void()> onDelete);

    RoutePermission _grants;
    ListPage *_list;
    ListSearchBar *_searchBar;
};
