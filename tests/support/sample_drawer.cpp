/*
 * Builds one cash-drawer answer from the sample user and invoice, lets the caller replace parts of
 * it, and gives it as an object or as compact text. body() takes the same changes as drawer() and
 * only serializes the result.
 */
#include "sample_drawer.h"

#include "sample_documents.h"
#include "sample_records.h"

#include "contract/shared/pagination_metadata_model.h"
#include "platform/json/json.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace SampleDrawer {
QJsonObject drawer(const QJsonObject &changes) {
    // Encoding and parsing the initial paging record yields an object with the encoder's keys. The
    // two counts are then set to 1 to suit the single invoice.
    QJsonObject metadata =
        QJsonDocument::fromJson(Json::encode(PaginationMetadataModel::initial())).object();
    metadata["totalCount"] = 1;
    metadata["totalPages"] = 1;
    // The closing cash is the opening 150 plus the 80.5 paid in cash, which makes 230.5. Replacing
    // one of them through `changes` does not recompute the others.
    QJsonObject answer{{"user", SampleRecords::user()},
                       {"date", "2026-11-05T00:00:00"},
                       {"documents", QJsonArray{SampleDocuments::invoiceHeader()}},
                       {"metadata", metadata},
                       {"cashBalance", 150.0},
                       {"total", 480.75},
                       {"drawerBalancePayments",
                        QJsonArray{QJsonObject{
                            {"paymentCode", "Cash"}, {"description", "Cash"}, {"value", 80.5}}}},
                       {"paymentOrder", QJsonValue::Null},
                       {"selectedUser", "u-1"},
                       {"paymentType", QJsonValue::Null},
                       {"documentType", QJsonValue::Null},
                       {"cancelledInvoicesTotal", 10.5},
                       {"creditNotesTotal", 0.0},
                       {"previousCashBalance", 0.0},
                       {"isClosed", false},
                       {"missing", 0.0},
                       {"leftOver", 0.0},
                       {"totalOffset", 0.0},
                       {"totalCashClosing", 230.5}};
    // Replaces whole top-level values without merging: a new "metadata" drops the object built
    // above. A key that is not in the answer yet is added.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        answer[it.key()] = it.value();
    return answer;
}

QByteArray body(const QJsonObject &changes) {
    return QJsonDocument(drawer(changes)).toJson(QJsonDocument::Compact);
}
} // namespace SampleDrawer
