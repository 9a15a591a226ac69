#pragma once

// The JSON layer: the only code that touches the JSON library. Records describe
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

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include "platform/json/boxed.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>

using JsonNode = nlohmann::ordered_json;

// A decoding failure: a missing or null required key, a value of another JSON
// type, text that is not JSON. Caught by Json::decode; never reaches a view.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonReader;
class JsonWriter;

// A record reads itself from an object and writes itself into one.
template <typename T>
concept JsonReadable = requires(const JsonReader &reader) {
    { T::fromJson(reader) } -> std::convertible_to<T>;
};
template <typename T>
concept JsonWritable = requires(const T &value, JsonWriter &writer) { value.toJson(writer); };

// How one C++ type maps onto a JSON value.
template <typename T> struct JsonCodec;

template <> struct JsonCodec<int> {
    static int read(const JsonNode &node);
    static void write(JsonNode &node, int value) { node = value; }
};
template <> struct JsonCodec<qint64> {
    static qint64 read(const JsonNode &node);
    static void write(JsonNode &node, qint64 value) { node = value; }
};
template <> struct JsonCodec<double> {
    static double read(const JsonNode &node);
    static void write(JsonNode &node, double value) { node = value; }
};
template <> struct JsonCodec<bool> {
    static bool read(const JsonNode &node);
    static void write(JsonNode &node, bool value) { node = value; }
};
template <> struct JsonCodec<QString> {
    static QString read(const JsonNode &node);
    static void write(JsonNode &node, const QString &value);
};
// ISO-8601 text; written with milliseconds, "Z" for UTC times.
template <> struct JsonCodec<QDateTime> {
    static QDateTime read(const JsonNode &node);
    static void write(JsonNode &node, const QDateTime &value);
};
template <typename T> struct JsonCodec<QList<T>> {
    static QList<T> read(const JsonNode &node);
    static void write(JsonNode &node, const QList<T> &values);
};
template <typename T> struct JsonCodec<std::optional<T>> {
    static std::optional<T> read(const JsonNode &node) {
        if (node.is_null())
            return std::nullopt;
        return JsonCodec<T>::read(node);
    }
    static void write(JsonNode &node, const std::optional<T> &value) {
        if (value)
            JsonCodec<T>::write(node, *value);
        else
            node = nullptr;
    }
};

// Null is an empty box.
template <typename T> struct JsonCodec<Boxed<T>> {
    static Boxed<T> read(const JsonNode &node) {
        if (node.is_null())
            return {};
        return JsonCodec<T>::read(node);
    }
    static void write(JsonNode &node, const Boxed<T> &value) {
        if (value)
            JsonCodec<T>::write(node, *value);
        else
            node = nullptr;
    }
};

// Reads the keys of one JSON object.
class JsonReader {
public:
    // Fails unless `node` is an object.
    explicit JsonReader(const JsonNode &node);

    // Missing, null or another JSON type: the whole decoding fails.
    template <typename T> T required(const char *key) const {
        const JsonNode *value = find(key);
        if (!value || value->is_null())
            throw JsonError(std::string("missing required key \"") + key + '"');
        return readAt<T>(key, *value);
    }

    // Missing or null: no value. Another JSON type still fails.
    template <typename T> std::optional<T> optional(const char *key) const {
        const JsonNode *value = find(key);
        if (!value || value->is_null())
            return std::nullopt;
        return readAt<T>(key, *value);
    }

    // Missing or null: the fallback. Another JSON type still fails.
    template <typename T> T withDefault(const char *key, T fallback) const {
        return optional<T>(key).value_or(std::move(fallback));
    }

    // Like required<double>, but the number must be written as a real: 5.0 reads,
    // 5 fails, for the few records whose server always writes reals.
    double requiredReal(const char *key) const;

    bool has(const char *key) const { return find(key) != nullptr; }
    // Present and not null.
    bool hasValue(const char *key) const {
        const JsonNode *value = find(key);
        return value && !value->is_null();
    }

    // A real taken from the text form of the value, the way some answers send
    // amounts: a JSON number, or a text holding a decimal number ("150.5").
    // Missing, null, another type or another text fails.
    double requiredAmountFromText(const char *key) const;

private:
    const JsonNode *find(const char *key) const;
    template <typename T> static T readAt(const char *key, const JsonNode &value) {
        try {
            return JsonCodec<T>::read(value);
        } catch (const JsonError &error) {
            throw JsonError(std::string(key) + ": " + error.what());
        }
    }

    const JsonNode &_node;
};

// Writes the keys of one JSON object in the order they are written; empty
// optionals are written as null.
class JsonWriter {
public:
    JsonWriter() : _node(JsonNode::object()) {}

    template <typename T> JsonWriter &write(const char *key, const T &value) {
        JsonCodec<T>::write(_node[key], value);
        return *this;
    }
    // Text literals are texts.
    JsonWriter &write(const char *key, const char *value) {
        return write(key, QString::fromUtf8(value));
    }

    const JsonNode &node() const { return _node; }

private:
    JsonNode _node;
};

// Records: any type with fromJson/toJson.
template <typename T>
    requires JsonReadable<T> || JsonWritable<T>
struct JsonCodec<T> {
    static T read(const JsonNode &node)
        requires JsonReadable<T>
    {
        return T::fromJson(JsonReader(node));
    }
    static void write(JsonNode &node, const T &value)
        requires JsonWritable<T>
    {
        JsonWriter writer;
        value.toJson(writer);
        node = writer.node();
    }
};

template <typename T> QList<T> JsonCodec<QList<T>>::read(const JsonNode &node) {
    if (!node.is_array())
        throw JsonError("expected a list");
    QList<T> values;
    values.reserve(qsizetype(node.size()));
    int index = 0;
    for (const JsonNode &item : node) {
        try {
            values.append(JsonCodec<T>::read(item));
        } catch (const JsonError &error) {
            throw JsonError("[" + std::to_string(index) + "]: " + error.what());
        }
        ++index;
    }
    return values;
}

template <typename T> void JsonCodec<QList<T>>::write(JsonNode &node, const QList<T> &values) {
    node = JsonNode::array();
    for (const T &value : values) {
        JsonNode item;
        JsonCodec<T>::write(item, value);
        node.push_back(std::move(item));
    }
}

namespace Json {

// Parses text; fails with JsonError when it is not JSON.
JsonNode parse(const QByteArray &text);
QByteArray dump(const JsonNode &node);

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
    JsonNode node;
    JsonCodec<T>::write(node, value);
    return dump(node);
}

} // namespace Json
