#pragma once

#include "domain/shared/list/list_events.h"
#include "server/network/import_upload.h"

#include <QList>

// The rows of an import file for a list's holder, sent as one list; `watch`
// follows their parts on the way.
template <typename Tag, typename Row>
class ImportRowsEvent : public ListWriteEvent<Tag, QList<Row>> {
public:
    explicit ImportRowsEvent(QList<Row> rows, ImportUpload::ImportWatch watch = {})
        : ListWriteEvent<Tag, QList<Row>>(std::move(rows))
        , watch(std::move(watch)) {}
    ImportUpload::ImportWatch watch;
};
