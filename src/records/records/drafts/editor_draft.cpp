/*
 * Stores and reads back the draft of a document being typed, and decides whether a draft is worth
 * keeping and whether two drafts hold the same document. Three tables of keys serve both
 * directions, so reading and writing cannot drift apart. The comparison also relies on them, since
 * it compares drafts by their written form.
 */
#include "records/drafts/editor_draft.h"

#include "platform/json/json_fields.h"

namespace {
// Lists and the state fall back to empty values, so sources written without one of these keys
// still read.
const JsonFields sourceFields{
    JsonField::optional("id", &DraftSources::id),
    JsonField::withDefault("numbers", &DraftSources::numbers, QStringList()),
    JsonField::withDefault("ids", &DraftSources::ids, QList<qint64>()),
    JsonField::optional("date", &DraftSources::date),
    JsonField::withDefault("state", &DraftSources::state, QString()),
    JsonField::optional("comment", &DraftSources::comment),
    JsonField::withDefault("storedLines", &DraftSources::storedLines, QList<qint64>()),
};

const JsonFields paymentFields{
    JsonField::required("method", &DraftPayment::method),
    JsonField::required("amountText", &DraftPayment::amountText),
};

// "sources" and "saveKey" have defaults, so a draft lacking them reads as one made from no
// document and with no save sent.
const JsonFields draftFields{
    JsonField::required("changedAt", &EditorDraft::changedAt),
    JsonField::required("client", &EditorDraft::client),
    JsonField::required("sellers", &EditorDraft::sellers),
    JsonField::required("lines", &EditorDraft::lines),
    JsonField::optional("pricesList", &EditorDraft::pricesList),
    JsonField::withDefault("sources", &EditorDraft::sources, DraftSources()),
    JsonField::optional("payment", &EditorDraft::payment),
    JsonField::withDefault("saveKey", &EditorDraft::saveKey, QString()),
};
} // namespace

bool EditorDraft::hasContent() const {
    // Price rows, a typed payment or a save key alone do not count as content. A source state or
    // comment alone does, since isEmpty compares every field of the sources.
    return client != ClientModel::blank() || !sellers.isEmpty() || !lines.isEmpty() ||
           !sources.isEmpty();
}

namespace {
// The content as the draft's file keeps it: a value the file writes in one form
// and reads in another (a client's missing seller reads as an empty one) is
// the same content either way.
QByteArray contentText(EditorDraft draft) {
    // The time, save key and payment are levelled on this by-value copy. Two drafts that differ
    // only in a typed amount of 20 or 25 therefore give the same text.
    draft.changedAt = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    draft.saveKey.clear();
    draft.payment.reset();
    const QByteArray written = Json::encode(draft);
    const std::optional<EditorDraft> read = Json::decode<EditorDraft>(written);
    // Encoding again after a read settles values that change form on the way through the file. If
    // the text cannot be read back, the first encoding is compared instead.
    return read ? Json::encode(*read) : written;
}
} // namespace

bool EditorDraft::sameContent(const EditorDraft &other) const {
    return contentText(*this) == contentText(other);
}

DraftSources DraftSources::fromJson(const JsonReader &json) {
    return sourceFields.read(json);
}

void DraftSources::toJson(JsonWriter &json) const {
    sourceFields.write(json, *this);
}

DraftPayment DraftPayment::fromJson(const JsonReader &json) {
    return paymentFields.read(json);
}

void DraftPayment::toJson(JsonWriter &json) const {
    paymentFields.write(json, *this);
}

EditorDraft EditorDraft::fromJson(const JsonReader &json) {
    return draftFields.read(json);
}

void EditorDraft::toJson(JsonWriter &json) const {
    draftFields.write(json, *this);
}
