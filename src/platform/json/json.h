#pragma once

// The JSON layer: the only code that touches the JSON libraries. Records describe
// their fields with JsonReader and JsonWriter, which keep the key order of the
// writer, tell integers from reals and report any mismatch as one failure.
//
//   TaxModel TaxModel::fromJson(const JsonReader &json) {
//       return {json.required<int>("id"), json.required<QString>("name"),
//               json.optional<double>("value"), json.withDefault("active", false)};
//   }
//   void TaxModel::toJson(JsonWriter &json) const {
//       json.write("id", id).write("name", name).write("value", value).write("active", active);
//   }
//
// This header names no parser: reading walks the parsed text through the small
// out-of-line calls of JsonValue, writing appends to a JsonOutput (json.cpp).

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include "platform/json/boxed.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

// A decoding failure: a missing or null required key, a value of another JSON
// type, text that is not JSON or is nested too deeply. Caught by Json::decode;
// never reaches a view.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonReader;
class JsonWriter;
class JsonOutput;

// One value of a parsed JSON text; a view that is valid while its JsonNode lives.
class JsonValue {
public:
    JsonValue() = default;

    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    // The keys of an object or the elements of a list; 0 for any other value.
    std::size_t size() const;
    // "null", "boolean", "number", "string", "array" or "object", for messages.
    const char *typeName() const;

    // The elements of a list, in order: `for (JsonValue item = list.firstItem();
    // item.isItem(); item = item.nextItem())`.
    JsonValue firstItem() const;
    JsonValue nextItem() const;
    bool isItem() const;

protected:
    JsonValue(const void *document, std::size_t index)
        : _document(document)
        , _index(index) {}

private:
    friend struct JsonTape;

    const void *_document = nullptr; // the parsed text
    std::size_t _index = 0;          // where the value starts in it
};

// A whole parsed JSON text: its top value, which owns what its views read.
class JsonNode : public JsonValue {
public:
    JsonNode(JsonNode &&) noexcept;
    ~JsonNode();

    // The parser's own form of the text, known only to json.cpp.
    struct Document;
    explicit JsonNode(std::unique_ptr<Document> document);

private:
    std::unique_ptr<Document> _document;
};

// A record reads itself from an object and writes itself into one.
template <typename T>
concept JsonReadable = requires(const JsonReader &reader) {
    { T::fromJson(reader) } -> std::convertible_to<T>;
};
template <typename T>
concept JsonWritable = requires(const T &value, JsonWriter &writer) {
    value.toJson(writer);
};

// The JSON text being written: values are appended in the order they come.
class JsonOutput {
public:
    void null();
    void boolean(bool value);
    void integer(qint64 value);
    // The shortest text that reads back as the same double, with ".0" for whole
    // numbers; not a number and infinities are written as null.
    void real(double value);
    void text(const QString &value);
    void beginObject();
    void endObject();
    void beginList();
    void endList();
    // A comma before any element but the first of its list or object.
    void separate(bool first);
    // `"key":` of an object's member.
    void key(const char *key);

    QByteArray take() { return std::move(_text); }

private:
    void quoted(const char *utf8, qsizetype size);

    QByteArray _text;
};

// How one C++ type maps onto a JSON value.
template <typename T> struct JsonCodec;

template <> struct JsonCodec<int> {
    static int read(const JsonValue &node);
    static void write(JsonOutput &out, int value) { out.integer(value); }
};
template <> struct JsonCodec<qint64> {
    static qint64 read(const JsonValue &node);
    static void write(JsonOutput &out, qint64 value) { out.integer(value); }
};
template <> struct JsonCodec<double> {
    static double read(const JsonValue &node);
    static void write(JsonOutput &out, double value) { out.real(value); }
};
template <> struct JsonCodec<bool> {
    static bool read(const JsonValue &node);
    static void write(JsonOutput &out, bool value) { out.boolean(value); }
};
template <> struct JsonCodec<QString> {
    static QString read(const JsonValue &node);
    static void write(JsonOutput &out, const QString &value) { out.text(value); }
};
// ISO-8601 text; written with milliseconds, "Z" for UTC times.
template <> struct JsonCodec<QDateTime> {
    static QDateTime read(const JsonValue &node);
    static void write(JsonOutput &out, const QDateTime &value);
};
template <typename T> struct JsonCodec<QList<T>> {
    static QList<T> read(const JsonValue &node);
    static void write(JsonOutput &out, const QList<T> &values);
};
template <typename T> struct JsonCodec<std::optional<T>> {
    static std::optional<T> read(const JsonValue &node) {
        if (node.isNull())
            return std::nullopt;
        return JsonCodec<T>::read(node);
    }
    static void write(JsonOutput &out, const std::optional<T> &value) {
        if (value)
            JsonCodec<T>::write(out, *value);
        else
            out.null();
    }
};

// Null is an empty box.
template <typename T> struct JsonCodec<Boxed<T>> {
    static Boxed<T> read(const JsonValue &node) {
        if (node.isNull())
            return {};
        return JsonCodec<T>::read(node);
    }
    static void write(JsonOutput &out, const Boxed<T> &value) {
        if (value)
            JsonCodec<T>::write(out, *value);
        else
            out.null();
    }
};

// Reads the keys of one JSON object. Keys are found fastest in the order of the
// text; a key written twice reads its last value.
class JsonReader {
public:
    // Fails unless `node` is an object.
    explicit JsonReader(const JsonValue &node);

    // Missing, null or another JSON type: the whole decoding fails.
    template <typename T> T required(const char *key) const {
        return readAt<T>(key, requiredValue(key));
    }

    // Missing or null: no value. Another JSON type still fails.
    template <typename T> std::optional<T> optional(const char *key) const {
        JsonValue value;
        if (!findValue(key, value))
            return std::nullopt;
        return readAt<T>(key, value);
    }

    // Missing or null: the fallback. Another JSON type still fails.
    template <typename T> T withDefault(const char *key, T fallback) const {
        return optional<T>(key).value_or(std::move(fallback));
    }

    // Like required<double>, but the number must be written as a real: 5.0 reads,
    // 5 fails, for the few records whose server always writes reals.
    double requiredReal(const char *key) const;

    bool has(const char *key) const;
    // Present and not null.
    bool hasValue(const char *key) const {
        JsonValue value;
        return findValue(key, value);
    }

    // A real taken from the text form of the value, the way some answers send
    // amounts: a JSON number, or a text holding a decimal number ("150.5").
    // Missing, null, another type or another text fails.
    double requiredAmountFromText(const char *key) const;

private:
    // The value of `key`; false when it is missing or null.
    bool findValue(const char *key, JsonValue &value) const;
    // The value of `key`, or the failure of a missing or null required key.
    JsonValue requiredValue(const char *key) const;
    // Where the member's value starts, or 0 when the key is missing.
    std::size_t find(const char *key) const;

    template <typename T> static T readAt(const char *key, const JsonValue &value) {
        try {
            return JsonCodec<T>::read(value);
        } catch (const JsonError &error) {
            failAt(key, error);
        }
    }
    [[noreturn]] static void failAt(const char *key, const JsonError &error);

    JsonValue _object;
    mutable std::size_t _cursor = 0; // the member after the last one found
    bool _repeatedKeys = false;
};

// Writes the keys of one JSON object in the order they are written; empty
// optionals are written as null.
class JsonWriter {
public:
    explicit JsonWriter(JsonOutput &out)
        : _out(out) {}

    template <typename T> JsonWriter &write(const char *key, const T &value) {
        member(key);
        JsonCodec<T>::write(_out, value);
        return *this;
    }
    // Text literals are texts.
    JsonWriter &write(const char *key, const char *value) {
        return write(key, QString::fromUtf8(value));
    }

private:
    void member(const char *key) {
        _out.separate(_first);
        _first = false;
        _out.key(key);
    }

    JsonOutput &_out;
    bool _first = true;
};

// Records: any type with fromJson/toJson.
template <typename T>
requires JsonReadable<T> || JsonWritable<T>
struct JsonCodec<T> {
    static T read(const JsonValue &node) requires JsonReadable<T> {
        return T::fromJson(JsonReader(node));
    }
    static void write(JsonOutput &out, const T &value) requires JsonWritable<T> {
        out.beginObject();
        JsonWriter writer(out);
        value.toJson(writer);
        out.endObject();
    }
};

namespace JsonList {
// Fails unless `node` is a list.
void expectList(const JsonValue &node);
[[noreturn]] void failAt(qsizetype index, const JsonError &error);
} // namespace JsonList

template <typename T> QList<T> JsonCodec<QList<T>>::read(const JsonValue &node) {
    JsonList::expectList(node);
    QList<T> values;
    values.reserve(qsizetype(node.size()));
    for (JsonValue item = node.firstItem(); item.isItem(); item = item.nextItem()) {
        try {
            values.append(JsonCodec<T>::read(item));
        } catch (const JsonError &error) {
            JsonList::failAt(values.size(), error);
        }
    }
    return values;
}

template <typename T> void JsonCodec<QList<T>>::write(JsonOutput &out, const QList<T> &values) {
    out.beginList();
    bool first = true;
    for (const T &value : values) {
        out.separate(first);
        first = false;
        JsonCodec<T>::write(out, value);
    }
    out.endList();
}

namespace Json {

// Answers nested deeper than this (objects and lists) are refused: no record
// comes near it, and reading one level costs stack.
inline constexpr int maxDepth = 256;

// Parses text; fails with JsonError when it is not JSON or nests deeper than
// maxDepth.
JsonNode parse(const QByteArray &text);

// Decodes a whole value (a record, a list, a number, a text) from JSON text;
// nothing when the text or its shape is wrong. `error`, when given, says why.
template <typename T> std::optional<T> decode(const QByteArray &text, QString *error = nullptr) {
    try {
        return JsonCodec<T>::read(parse(text));
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

// The JSON text of a value, keys in the writers' order.
template <typename T> QByteArray encode(const T &value) {
    JsonOutput out;
    JsonCodec<T>::write(out, value);
    return out.take();
}

} // namespace Json
