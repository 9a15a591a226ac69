/*
 * Turns parsed JSON nodes into C++ and Qt values and back, and converts between nodes and raw
 * text. Each codec checks the node's type before it extracts anything, so a wrong shape ends in a
 * JsonError. JsonReader's methods look a key up through find and then apply their own rules to the
 * value.
 */
#include "platform/json/json.h"

#include <cmath>
#include <limits>

namespace {
[[noreturn]] void mismatch(const char *expected, const JsonNode &node) {
    throw JsonError(std::string("expected ") + expected + ", found " + node.type_name());
}
} // namespace

int JsonCodec<int>::read(const JsonNode &node) {
    if (!node.is_number_integer())
        mismatch("an integer", node);
    // An unsigned value above INT64_MAX is clamped first, since converting it would wrap:
    // 18446744073709551615 would become -1 and pass the range check below.
    const qint64 value = node.is_number_unsigned() && node.get<quint64>() > quint64(INT64_MAX)
                             ? std::numeric_limits<qint64>::max()
                             : node.get<qint64>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw JsonError("integer out of range");
    return int(value);
}

qint64 JsonCodec<qint64>::read(const JsonNode &node) {
    if (!node.is_number_integer())
        mismatch("an integer", node);
    if (node.is_number_unsigned() && node.get<quint64>() > quint64(INT64_MAX))
        throw JsonError("integer out of range");
    return node.get<qint64>();
}

double JsonCodec<double>::read(const JsonNode &node) {
    // Integers pass too, so 5 reads as 5.0; requiredReal is the stricter way in.
    if (!node.is_number())
        mismatch("a number", node);
    return node.get<double>();
}

bool JsonCodec<bool>::read(const JsonNode &node) {
    if (!node.is_boolean())
        mismatch("a flag", node);
    return node.get<bool>();
}

QString JsonCodec<QString>::read(const JsonNode &node) {
    if (!node.is_string())
        mismatch("a text", node);
    return QString::fromStdString(node.get_ref<const std::string &>());
}

void JsonCodec<QString>::write(JsonNode &node, const QString &value) {
    node = value.toStdString();
}

QDateTime JsonCodec<QDateTime>::read(const JsonNode &node) {
    if (!node.is_string())
        mismatch("a date text", node);
    QString text = QString::fromStdString(node.get_ref<const std::string &>()).trimmed();
    // ISO-8601 allows a blank for "T" and any number of second fractions; Qt
    // wants "T" and at most milliseconds.
    if (text.size() > 10 && text.at(10) == QLatin1Char(' '))
        text[10] = QLatin1Char('T');
    // "yyyy-MM-ddTHH:mm:ss" takes 19 characters, so a fraction's dot can only stand at index 19.
    const qsizetype dot = text.indexOf(QLatin1Char('.'), 19);
    if (dot == 19) {
        qsizetype end = dot + 1;
        while (end < text.size() && text.at(end).isDigit())
            ++end;
        // Digits after the third are cut, not rounded, and a zone suffix stays: in
        // "2024-05-01T10:20:30.1234567Z" dot is 19 and end is 27, so four characters go from index
        // 23, leaving ".123Z".
        if (end - dot - 1 > 3)
            text.remove(dot + 4, end - dot - 4);
    }
    const QDateTime value = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!value.isValid())
        throw JsonError("not an ISO-8601 date: " + text.toStdString());
    return value;
}

void JsonCodec<QDateTime>::write(JsonNode &node, const QDateTime &value) {
    node = value.toString(Qt::ISODateWithMs).toStdString();
}

JsonReader::JsonReader(const JsonNode &node) : _node(node) {
    if (!node.is_object())
        mismatch("an object", node);
}

double JsonReader::requiredAmountFromText(const char *key) const {
    const JsonNode *value = find(key);
    if (!value || value->is_null())
        throw JsonError(std::string("missing required key \"") + key + '"');
    if (value->is_number())
        return value->get<double>();
    if (value->is_string()) {
        bool ok = false;
        const double amount =
            QString::fromStdString(value->get_ref<const std::string &>()).trimmed().toDouble(&ok);
        if (ok && std::isfinite(amount))
            return amount;
        throw JsonError(std::string(key) + ": not a decimal number");
    }
    throw JsonError(std::string(key) + ": expected an amount, found " + value->type_name());
}

double JsonReader::requiredReal(const char *key) const {
    const JsonNode *value = find(key);
    // Tested before required<double>, whose codec would accept an integer; a missing or null key
    // falls through and fails there.
    if (value && value->is_number_integer())
        throw JsonError(std::string(key) + ": expected a real number, found an integer");
    return required<double>(key);
}

// Null means the key is missing; a key holding JSON null still gives a pointer, so callers test
// for both.
const JsonNode *JsonReader::find(const char *key) const {
    const auto it = _node.find(key);
    return it == _node.end() ? nullptr : &*it;
}

namespace Json {

JsonNode parse(const QByteArray &text) {
    try {
        return JsonNode::parse(text.constData(), text.constData() + text.size());
    } catch (const nlohmann::json::exception &e) {
        // The parser's own exceptions become JsonError, so callers handle one failure type; empty
        // text ends here too.
        throw JsonError(e.what());
    }
}

QByteArray dump(const JsonNode &node) {
    // Invalid UTF-8 in a text is replaced rather than thrown on.
    const std::string text = node.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace Json
