#pragma once

#include "platform/json/json_fwd.h"
#include "records/orders/order_product_model.h"

#include <QList>

#include <initializer_list>

// A line's identity among the lines of one document being edited.
using LineId = quint64;

// The lines of a document being edited, read like a QList of lines. Each line
// has an identity (idAt) that stays with it while it changes or moves and is
// never given to another line of the list: the editor's commands name a line
// by it, and whoever keeps something per line (the figures, the table's rows)
// finds the line by it rather than by its place.
class LineList {
public:
    using value_type = OrderProductModel;
    using const_iterator = QList<OrderProductModel>::const_iterator;
    using iterator = const_iterator;

    LineList() = default;
    // Lines read from the server, a draft or a test, numbered anew.
    LineList(const QList<OrderProductModel> &lines);
    LineList(std::initializer_list<OrderProductModel> lines);

    const QList<OrderProductModel> &toList() const { return _lines; }
    explicit operator QList<OrderProductModel>() const { return _lines; }

    qsizetype size() const { return _lines.size(); }
    qsizetype count() const { return _lines.size(); }
    bool isEmpty() const { return _lines.isEmpty(); }
    const OrderProductModel &at(qsizetype i) const { return _lines.at(i); }
    const OrderProductModel &operator[](qsizetype i) const { return _lines.at(i); }
    const OrderProductModel &first() const { return _lines.first(); }
    const OrderProductModel &last() const { return _lines.last(); }
    const OrderProductModel &constFirst() const { return first(); }
    const OrderProductModel &constLast() const { return last(); }
    const_iterator begin() const { return _lines.cbegin(); }
    const_iterator end() const { return _lines.cend(); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    LineId idAt(qsizetype i) const { return _ids.at(i); }
    // The place of the line `id`; -1 when there is none.
    qsizetype indexOf(LineId id) const { return _ids.indexOf(id); }
    // The same lines with the same identities in the same places.
    bool sameAs(const LineList &other) const {
        return _ids == other._ids && _lines == other._lines;
    }

    // A line to change; it keeps its identity.
    OrderProductModel &operator[](qsizetype i) { return _lines[i]; }
    OrderProductModel &first() { return _lines.first(); }
    OrderProductModel &last() { return _lines.last(); }
    void replace(qsizetype i, OrderProductModel line) { _lines.replace(i, std::move(line)); }
    // New lines, each with a new identity.
    void append(OrderProductModel line) { insert(size(), std::move(line)); }
    void insert(qsizetype i, OrderProductModel line);
    void removeAt(qsizetype i);
    void removeLast() { removeAt(size() - 1); }
    void clear();
    template <typename Predicate> qsizetype removeIf(Predicate matches) {
        qsizetype removed = 0;
        for (qsizetype i = size() - 1; i >= 0; --i) {
            if (matches(_lines.at(i))) {
                removeAt(i);
                ++removed;
            }
        }
        return removed;
    }
    // Calls `change` on each line in place.
    template <typename Change> void modify(Change change) {
        for (OrderProductModel &line : _lines)
            change(line);
    }

    // Equal lines in the same order, whatever their identities.
    friend bool operator==(const LineList &a, const LineList &b) { return a._lines == b._lines; }
    friend bool operator==(const LineList &a, const QList<OrderProductModel> &b) {
        return a._lines == b;
    }

private:
    QList<OrderProductModel> _lines;
    QList<LineId> _ids;
    LineId _next = 1;
};

// Read and written as a list of lines.
template <> struct JsonCodec<LineList> {
    static LineList read(const JsonValue &node);
    static void write(JsonOutput &out, const LineList &lines);
};
