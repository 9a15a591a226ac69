#include "records/orders/line_list.h"

#include "platform/json/json.h"

#include <algorithm>

LineList::LineList(const QList<OrderProductModel> &lines) {
    _lines.reserve(lines.size());
    for (const OrderProductModel &line : lines)
        _lines.append(std::make_shared<OrderProductModel>(line));
}

LineList::LineList(std::initializer_list<OrderProductModel> lines) {
    _lines.reserve(qsizetype(lines.size()));
    for (const OrderProductModel &line : lines)
        _lines.append(std::make_shared<OrderProductModel>(line));
}

QList<OrderProductModel> LineList::toList() const {
    QList<OrderProductModel> lines;
    lines.reserve(_lines.size());
    for (const Line &line : _lines)
        lines.append(*line);
    return lines;
}

void LineList::replace(qsizetype i, OrderProductModel line) {
    _lines[i] = std::make_shared<OrderProductModel>(std::move(line));
}

OrderProductModel &LineList::operator[](qsizetype i) {
    Line &line = _lines[i];
    if (line.use_count() > 1)
        line = std::make_shared<OrderProductModel>(*line);
    return *line;
}

void LineList::append(OrderProductModel line) {
    _lines.append(std::make_shared<OrderProductModel>(std::move(line)));
}

bool operator==(const LineList &a, const LineList &b) {
    if (a.size() != b.size())
        return false;
    if (a.isSharedWith(b))
        return true;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!a.isSameLine(i, b, i) && !(a.at(i) == b.at(i)))
            return false;
    }
    return true;
}

bool operator==(const LineList &a, const QList<OrderProductModel> &b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

LineList JsonCodec<LineList>::read(const JsonValue &node) {
    return LineList(JsonCodec<QList<OrderProductModel>>::read(node));
}

void JsonCodec<LineList>::write(JsonOutput &out, const LineList &lines) {
    JsonList::write<OrderProductModel>(out, lines);
}
