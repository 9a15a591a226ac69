#pragma once

#include "domain/shared/list/list_events.h"
#include "platform/localization/i18n.h"
#include "records/imports/import_watch.h"

#include <QList>
#include <QString>

#include <functional>

// The rows of an import file for a list's holder, sent as one list; `watch`
// follows their parts on the way.
template <typename Tag, typename Row>
class ImportRowsEvent : public ListWriteEvent<Tag, QList<Row>> {
public:
    using Rows = QList<Row>;

    explicit ImportRowsEvent(QList<Row> rows, ImportWatch watch = {})
        : ListWriteEvent<Tag, QList<Row>>(std::move(rows))
        , watch(std::move(watch)) {}
    ImportWatch watch;

    // The message of an import that succeeded: the translation of `key`, a
    // sentence that says how many rows came.
    static std::function<QString(const ImportRowsEvent &)> broughtText(QString key) {
        return [key](const ImportRowsEvent &event) {
            return i18n(key, {QString::number(event.request.size())});
        };
    }
};
