#pragma once

#include "platform/json/json_record.h"
#include "records/orders/order_product_model.h"

#include <QList>

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>

// The lines of a document being edited. Read like a QList of lines, but each
// line is held by a shared pointer: a change of one line of a long order copies
// that line and the pointers, not every line (a line is close to a kilobyte),
// and the lines a change left alone are the same objects before and after it,
// so that whoever kept the earlier list tells them by identity.
class LineList {
public:
    using value_type = OrderProductModel;
    using Line = std::shared_ptr<OrderProductModel>; // never changed while shared

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = OrderProductModel;
        using difference_type = std::ptrdiff_t;
        using pointer = const OrderProductModel *;
        using reference = const OrderProductModel &;

        const_iterator() = default;
        explicit const_iterator(QList<Line>::const_iterator at)
            : _at(at) {}
        reference operator*() const { return **_at; }
        pointer operator->() const { return _at->get(); }
        reference operator[](difference_type n) const { return **(_at + n); }
        const_iterator &operator++() {
            ++_at;
            return *this;
        }
        const_iterator operator++(int) { return const_iterator(_at++); }
        const_iterator &operator--() {
            --_at;
            return *this;
        }
        const_iterator operator--(int) { return const_iterator(_at--); }
        const_iterator &operator+=(difference_type n) {
            _at += n;
            return *this;
        }
        const_iterator &operator-=(difference_type n) {
            _at -= n;
            return *this;
        }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator &a, const const_iterator &b) {
            return a._at - b._at;
        }
        friend bool operator==(const const_iterator &, const const_iterator &) = default;
        friend auto operator<=>(const const_iterator &a, const const_iterator &b) {
            return a._at <=> b._at;
        }

    private:
        QList<Line>::const_iterator _at;
    };
    using iterator = const_iterator;

    LineList() = default;
    // Lines read from the server, a draft or a test: each is held anew.
    LineList(const QList<OrderProductModel> &lines);
    LineList(std::initializer_list<OrderProductModel> lines);

    // The lines as values: a copy of each, for what reads a plain list (asked
    // for by name, so that no copy of every line is made unseen).
    QList<OrderProductModel> toList() const;
    explicit operator QList<OrderProductModel>() const { return toList(); }

    qsizetype size() const { return _lines.size(); }
    qsizetype count() const { return _lines.size(); }
    bool isEmpty() const { return _lines.isEmpty(); }
    const OrderProductModel &at(qsizetype i) const { return *_lines.at(i); }
    const OrderProductModel &operator[](qsizetype i) const { return *_lines.at(i); }
    const OrderProductModel &first() const { return *_lines.first(); }
    const OrderProductModel &last() const { return *_lines.last(); }
    const OrderProductModel &constFirst() const { return first(); }
    const OrderProductModel &constLast() const { return last(); }
    const_iterator begin() const { return const_iterator(_lines.cbegin()); }
    const_iterator end() const { return const_iterator(_lines.cend()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // The line at `i` to change: a line another list shares is copied first
    // (the other keeps it as it was).
    OrderProductModel &operator[](qsizetype i);
    OrderProductModel &first() { return (*this)[0]; }
    OrderProductModel &last() { return (*this)[size() - 1]; }

    // Whether both are one list (a copy that neither changed since).
    bool isSharedWith(const LineList &other) const { return _lines.isSharedWith(other._lines); }
    // Whether the line at `i` is the very line at `j` of `other`: a line a
    // change left alone. Lines that are not may still be equal.
    bool isSameLine(qsizetype i, const LineList &other, qsizetype j) const {
        return _lines.at(i) == other._lines.at(j);
    }

    void replace(qsizetype i, OrderProductModel line);
    void append(OrderProductModel line);
    void append(const LineList &lines) { _lines.append(lines._lines); }
    void removeAt(qsizetype i) { _lines.removeAt(i); }
    void removeLast() { _lines.removeLast(); }
    void clear() { _lines.clear(); }
    template <typename Predicate> qsizetype removeIf(Predicate matches) {
        return _lines.removeIf([&matches](const Line &line) { return matches(*line); });
    }
    // Calls `change` with a copy of each line; a line it changes is replaced,
    // the others stay the same objects.
    template <typename Change> void modify(Change change) {
        for (qsizetype i = 0; i < _lines.size(); ++i) {
            OrderProductModel line = *_lines.at(i);
            change(line);
            if (!(line == *_lines.at(i)))
                replace(i, std::move(line));
        }
    }

    friend LineList operator+(LineList a, const LineList &b) {
        a.append(b);
        return a;
    }
    // Equal lines in the same order; the same list, or the same line, at once.
    friend bool operator==(const LineList &a, const LineList &b);
    friend bool operator==(const LineList &a, const QList<OrderProductModel> &b);

private:
    QList<Line> _lines;
};

// Read and written as a list of lines.
template <> struct JsonCodec<LineList> {
    static LineList read(const JsonValue &node);
    static void write(JsonOutput &out, const LineList &lines);
};
