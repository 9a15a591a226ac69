#pragma once

#include "ui/shared/lists/record_info.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/shared/tables/table_column.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// What a settings tab on a SettingsListBloc says of itself besides its holder
// and its action keys (ListTab::showRecords): the dialogs' titles, the columns,
// the information on a record, the form of the create and edit dialogs and
// the name a deletion asks about.
template <typename Row> struct SettingsTabParts {
    // The create button's tooltip and the create dialog's title.
    QString createTitle;
    QString infoTitle;
    QString editTitle;
    QString deleteTitle;
    std::function<QList<TableColumn<Row>>()> columns;
    // The information dialog: a record's fields with the edit and delete
    // buttons, or, where `content` is empty, the view `infoView` makes.
    std::function<RecordInfo::Content(const Row &)> content = {};
    std::function<QWidget *(const Row &)> infoView = {};
    // The form of a record, or of a new one (std::nullopt).
    std::function<QWidget *(const std::optional<Row> &)> form;
    std::function<QString(const Row &)> nameOf;
    // A row's further buttons, before "Edit".
    std::function<QList<IconAction>(const Row &)> more = {};
};

// The `form` of a tab whose form `Form` is made from its holder and the record.
template <typename Form, typename Holder> auto recordForm(Holder &holder) {
    return [&holder](const std::optional<typename Holder::Row> &row) -> QWidget * {
        return new Form(holder, row);
    };
}
