#pragma once

// A record's JSON object as one table of fields, in the order the writer keeps:
// each key is named once, and reading and writing follow the same table, so the
// two cannot drift apart.
//
//   const JsonFields taxFields{JsonField::required("id", &TaxModel::id),
//                              JsonField::optional("value", &TaxModel::value),
//                              JsonField::withDefault("active", &TaxModel::active, false)};
//   TaxModel TaxModel::fromJson(const JsonReader &json) { return taxFields.read(json); }
//   void TaxModel::toJson(JsonWriter &json) const { taxFields.write(json, *this); }
//
// A record whose reader and writer differ (keys written but not read, values
// read in another form) keeps its own two functions.
//
// A field of a request may name the bounds its value must hold (JsonBounds):
// a value outside them fails the whole decoding, as a value of another JSON
// type does, so that the server that reads the request takes in nothing else.

#include "platform/json/json_record.h"

#include <limits>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

// What a value must hold beyond its JSON type: a number within a range, a
// text of at most so many characters (and more than blanks), a list of at
// most so many items. None by default.
struct JsonBounds {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    bool aboveLow = false; // `low` itself is refused
    qsizetype length = -1; // a text's characters, a list's items; -1 for any
    bool filled = false;   // a text holds more than blanks

    static constexpr JsonBounds range(double low, double high) { return {low, high}; }
    // Above 0 and at most `high`.
    static constexpr JsonBounds positive(double high) { return {0, high, true}; }
    static constexpr JsonBounds text(qsizetype length) { return {.length = length}; }
    static constexpr JsonBounds filledText(qsizetype length) {
        return {.length = length, .filled = true};
    }
    static constexpr JsonBounds items(qsizetype count) { return {.length = count}; }

    // Fails with a JsonError that names `key` when `value` is out of bounds.
    template <typename V> void check(std::string_view key, const V &value) const {
        if constexpr (std::is_same_v<V, QString>)
            checkText(key, value);
        else if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>)
            checkNumber(key, double(value));
    }
    template <typename V> void check(std::string_view key, const std::optional<V> &value) const {
        if (value)
            check(key, *value);
    }
    template <typename V> void check(std::string_view key, const QList<V> &value) const {
        checkItems(key, value.size());
    }

private:
    void checkNumber(std::string_view key, double value) const;
    void checkText(std::string_view key, const QString &value) const;
    void checkItems(std::string_view key, qsizetype items) const;
};

namespace JsonField {

template <typename V> struct Unwrapped { using Type = V; };
template <typename V> struct Unwrapped<std::optional<V>> { using Type = V; };

// A member under its key, with the bounds its value must hold; every kind
// writes it the same way.
template <typename R, typename V> struct Member {
    using Record = R;
    const char *key;
    V R::*member;
    JsonBounds bounds{};
    void write(JsonWriter &json, const R &record) const { json.write(key, record.*member); }
    void keep(R &record, V value) const {
        bounds.check(key, value);
        record.*member = std::move(value);
    }
};

// Missing, null or another JSON type: the whole decoding fails. An optional
// member read this way always holds a value.
template <typename R, typename V> struct Required : Member<R, V> {
    void read(const JsonReader &json, R &record) const {
        this->keep(record, json.required<typename Unwrapped<V>::Type>(this->key));
    }
};

// Missing or null: no value.
template <typename R, typename V> struct Optional : Member<R, std::optional<V>> {
    void read(const JsonReader &json, R &record) const {
        this->keep(record, json.optional<V>(this->key));
    }
};

// Read as Optional; written only when it holds a value, so that a request
// leaves out what it does not name.
template <typename R, typename V> struct WhenSet : Optional<R, V> {
    void write(JsonWriter &json, const R &record) const {
        if (const std::optional<V> &value = record.*this->member)
            json.write(this->key, *value);
    }
};

// Missing or null: the fallback.
template <typename R, typename V> struct Defaulted : Member<R, V> {
    V fallback;
    void read(const JsonReader &json, R &record) const {
        this->keep(record, json.withDefault(this->key, fallback));
    }
};

// A required number the server always writes as a real (JsonReader::requiredReal),
// or an amount it may send as text (JsonReader::requiredAmountFromText).
template <typename R> struct Real : Member<R, double> {
    bool fromText = false;
    void read(const JsonReader &json, R &record) const {
        record.*this->member =
            fromText ? json.requiredAmountFromText(this->key) : json.requiredReal(this->key);
    }
};

// A member read by a function of the record's own (a list with its own rules).
template <typename R, typename V> struct ReadWith : Member<R, V> {
    V (*reader)(const JsonReader &json);
    void read(const JsonReader &json, R &record) const { record.*this->member = reader(json); }
};

// A part whose keys stand beside the record's own: it reads itself with
// `V::read(json)` and writes itself with `write(json)`.
template <typename R, typename V> struct Inline {
    using Record = R;
    V R::*member;
    void read(const JsonReader &json, R &record) const { record.*member = V::read(json); }
    void write(JsonWriter &json, const R &record) const { (record.*member).write(json); }
};

template <typename R, typename V>
Required<R, V> required(const char *key, V R::*member, JsonBounds bounds = {}) {
    return {{key, member, bounds}};
}
template <typename R, typename V>
Optional<R, V> optional(const char *key, std::optional<V> R::*member, JsonBounds bounds = {}) {
    return {{key, member, bounds}};
}
template <typename R, typename V>
WhenSet<R, V> whenSet(const char *key, std::optional<V> R::*member, JsonBounds bounds = {}) {
    return {{{key, member, bounds}}};
}
template <typename R, typename V, typename F>
Defaulted<R, V> withDefault(const char *key, V R::*member, F &&fallback, JsonBounds bounds = {}) {
    return {{key, member, bounds}, V(std::forward<F>(fallback))};
}
template <typename R> Real<R> real(const char *key, double R::*member) {
    return {{key, member, {}}, false};
}
template <typename R> Real<R> amountFromText(const char *key, double R::*member) {
    return {{key, member, {}}, true};
}
template <typename R, typename V>
ReadWith<R, V> readWith(const char *key, V R::*member, V (*reader)(const JsonReader &)) {
    return {{key, member, {}}, reader};
}
template <typename R, typename V> Inline<R, V> inlined(V R::*member) {
    return {member};
}

} // namespace JsonField

template <typename First, typename... Rest> class JsonFields {
public:
    using Record = typename First::Record;

    explicit JsonFields(First first, Rest... rest)
        : _fields(std::move(first), std::move(rest)...) {}

    // Keys are read in the table's order, the order they are fastest found in.
    Record read(const JsonReader &json) const {
        Record record{};
        std::apply([&](const auto &...field) { (field.read(json, record), ...); }, _fields);
        return record;
    }

    void write(JsonWriter &json, const Record &record) const {
        std::apply([&](const auto &...field) { (field.write(json, record), ...); }, _fields);
    }

private:
    std::tuple<First, Rest...> _fields;
};
