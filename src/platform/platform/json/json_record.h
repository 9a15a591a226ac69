#pragma once

// What a record needs of the JSON layer: it describes its fields with JsonReader
// and JsonWriter, which keep the key order of the writer, tell integers from reals
// and report any mismatch as one failure.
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
// out-of-line calls of JsonValue, writing appends to a JsonOutput (json.cpp). It
// only declares the codecs of records and lists; json.h defines them, and each
// record's are compiled once, in domain/models/json_codecs.cpp
// (KELO_JSON_CODECS), so the files that read and write records never compile
// that machinery.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include "platform/json/boxed.h"
#include "platform/json/json_fwd.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// A decoding failure: a missing or null required key, a value of another JSON
// type, text that is not JSON or is nested too deeply. Caught by Json::decode;
// never reaches a view.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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

// How one C++ type maps onto a JSON value. The general form is that of a record
// (fromJson/toJson, defined in json.h); the plain types below have their own.
template <typename T> struct JsonCodec {
    static T read(const JsonValue &node) requires JsonReadable<T>;
    static void write(JsonOutput &out, const T &value) requires JsonWritable<T>;
};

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
// Types whose codec reads, or writes.
template <typename T>
concept JsonDecodable = requires(const JsonValue &node) {
    JsonCodec<T>::read(node);
};
template <typename T>
concept JsonEncodable = requires(JsonOutput &out, const T &value) {
    JsonCodec<T>::write(out, value);
};

// A list of any of these (defined in json.h).
template <typename T> struct JsonCodec<QList<T>> {
    static QList<T> read(const JsonValue &node) requires JsonDecodable<T>;
    static void write(JsonOutput &out, const QList<T> &values) requires JsonEncodable<T>;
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
    template <typename T> T required(std::string_view key) const {
        return readAt<T>(key, requiredValue(key));
    }

    // Missing or null: no value. Another JSON type still fails.
    template <typename T> std::optional<T> optional(std::string_view key) const {
        JsonValue value;
        if (!findValue(key, value))
            return std::nullopt;
        return readAt<T>(key, value);
    }

    // Missing or null: the fallback. Another JSON type still fails.
    template <typename T> T withDefault(std::string_view key, T fallback) const {
        return optional<T>(key).value_or(std::move(fallback));
    }

    // Like required<double>, but the number must be written as a real: 5.0 reads,
    // 5 fails, for the few records whose server always writes reals.
    double requiredReal(std::string_view key) const;

    bool has(std::string_view key) const;
    // Present and not null.
    bool hasValue(std::string_view key) const {
        JsonValue value;
        return findValue(key, value);
    }

    // A real taken from the text form of the value, the way some answers send
    // amounts: a JSON number, or a text holding a decimal number ("150.5").
    // Missing, null, another type or another text fails.
    double requiredAmountFromText(std::string_view key) const;

private:
    // The value of `key`; false when it is missing or null.
    bool findValue(std::string_view key, JsonValue &value) const;
    // The value of `key`, or the failure of a missing or null required key.
    JsonValue requiredValue(std::string_view key) const;
    // Where the member's value starts, or 0 when the key is missing.
    std::size_t find(std::string_view key) const;

    template <typename T> static T readAt(std::string_view key, const JsonValue &value) {
        try {
            return JsonCodec<T>::read(value);
        } catch (const JsonError &error) {
            failAt(key, error);
        }
    }
    [[noreturn]] static void failAt(std::string_view key, const JsonError &error);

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
