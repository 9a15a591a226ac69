/*
 * Keeps lines and identities in two parallel lists, so each insertion or removal must touch both
 * at the same index.
 */
#include "records/orders/line_list.h"

#include "platform/json/json.h"

LineList::LineList(const QList<OrderProductModel> &lines) {
    _lines.reserve(lines.size());
    _ids.reserve(lines.size());
    for (const OrderProductModel &line : lines)
        append(line);
}

LineList::LineList(std::initializer_list<OrderProductModel> lines)
    : LineList(QList<OrderProductModel>(lines)) {
}

void LineList::insert(qsizetype i, OrderProductModel line) {
    _lines.insert(i, std::move(line));
    // With ids 1, 2, 3, removing the middle line and appending another gives 1, 3, 4.
    _ids.insert(i, _next++);
}

void LineList::removeAt(qsizetype i) {
    _lines.removeAt(i);
    _ids.removeAt(i);
}

// The id counter is not reset, so ids handed out earlier stay retired.
void LineList::clear() {
    _lines.clear();
    _ids.clear();
}

LineList JsonCodec<LineList>::read(const JsonValue &node) {
    return LineList(JsonCodec<QList<OrderProductModel>>::read(node));
}

void JsonCodec<LineList>::write(JsonOutput &out, const LineList &lines) {
    JsonList::write<OrderProductModel>(out, lines);
}
