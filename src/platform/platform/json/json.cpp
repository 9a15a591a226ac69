#include "platform/json/json.h"
#include "platform/json/json_fields.h"
#include "platform/json/precise_date_time.h"

#include "platform/time/clock.h"

#include <QAbstractEventDispatcher>
#include <QStringDecoder>
#include <QTimer>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>
#include <unordered_set>

// Reading walks simdjson's parsed form of the text (its "tape"): one 64-bit word
// per value with the type in the top byte; numbers keep their value in the next
// word, texts an offset into the text buffer (a 32-bit length, then the bytes),
// an object or a list the position after its end in the low 32 bits and the
// number of its members in the 24 bits above (at most 0xFFFFFF).
struct JsonTape {
    using Document = simdjson::dom::document;

    static const Document &document(const JsonValue &value) {
        return *static_cast<const Document *>(value._document);
    }
    static std::uint64_t word(const Document &document, std::size_t index) {
        return document.tape[index];
    }
    static std::uint64_t word(const JsonValue &value) {
        return word(document(value), value._index);
    }
    static char type(std::uint64_t word) { return char(word >> 56); }
    static char type(const JsonValue &value) { return type(word(value)); }
    static std::size_t index(const JsonValue &value) { return value._index; }
    static JsonValue at(const JsonValue &within, std::size_t index) {
        return JsonValue(within._document, index);
    }
    static JsonValue root(const Document &document) { return JsonValue(&document, 1); }

    // Where the value that starts at `index` ends.
    static std::size_t after(const Document &document, std::size_t index) {
        const std::uint64_t value = word(document, index);
        switch (type(value)) {
        case '{':
        case '[':
            return std::uint32_t(value);
        case 'l':
        case 'u':
        case 'd':
            return index + 2;
        default:
            return index + 1;
        }
    }

    static std::string_view text(const Document &document, std::size_t index) {
        const std::uint8_t *at = document.string_buf.get() +
                                 (word(document, index) & simdjson::internal::JSON_VALUE_MASK);
        std::uint32_t length;
        std::memcpy(&length, at, sizeof length);
        return {reinterpret_cast<const char *>(at + sizeof length), length};
    }
    static std::string_view text(const JsonValue &value) {
        return text(document(value), value._index);
    }

    template <typename T> static T number(const JsonValue &value) {
        T number;
        std::memcpy(&number, &document(value).tape[value._index + 1], sizeof number);
        return number;
    }
};

struct JsonNode::Document {
    simdjson::dom::document parsed;
};

namespace {

// The parser, one parsed form and a padded copy of the text kept per thread for
// the next text: allocating them afresh (about fourteen bytes per byte of text)
// cost more than parsing. Buffers are sized by class rather than by the text:
// the smallest class (a power of two, or one and a half times one) that holds
// the text with an eighth to spare, so texts of about the same length reuse the
// same buffers in whatever order they come. A text read while another one's
// records are being read gets a form of its own. Buffers of a class above
// keptCapacity are not kept; those above idleCapacity are let go once the
// thread's event loop has had no such text for idleDelay (a page of thousands
// of records read again and again keeps them meanwhile).
class ParserBuffers {
public:
    static constexpr std::size_t keptCapacity = std::size_t(8) << 20;
    static constexpr std::size_t idleCapacity = std::size_t(1) << 20;
    static constexpr std::size_t smallestCapacity = std::size_t(64) << 10;
    static constexpr std::chrono::milliseconds idleDelay{2000};

    // The buffers' size for a text of `length` bytes.
    static std::size_t capacityFor(std::size_t length) {
        const std::size_t wanted = std::max(length + length / 8, smallestCapacity);
        const std::size_t power = std::bit_floor(wanted);
        if (power == wanted)
            return power;
        return power + power / 2 >= wanted ? power + power / 2 : 2 * power;
    }

    // The parser, able to take `length` bytes with the depth limit.
    static simdjson::error_code prepareParser(std::size_t length) {
        std::unique_ptr<simdjson::dom::parser> &kept = keptParser();
        if (!kept)
            kept = std::make_unique<simdjson::dom::parser>();
        if (kept->capacity() >= length && kept->max_depth() == std::size_t(Json::maxDepth))
            return simdjson::SUCCESS;
        return kept->allocate(capacityFor(length), std::size_t(Json::maxDepth));
    }
    static simdjson::dom::parser &parser() { return *keptParser(); }

    static simdjson::error_code prepareDocument(JsonNode::Document &document, std::size_t length) {
        if (document.parsed.capacity() >= length)
            return simdjson::SUCCESS;
        return document.parsed.allocate(capacityFor(length));
    }

    // `text` followed by the padding the parser reads past its end.
    static const char *padded(std::string_view text) {
        Input &input = keptInput();
        // An empty first text still needs the padding.
        if (!input.bytes || input.capacity < text.size()) {
            input.capacity = capacityFor(text.size());
            input.bytes.reset(new char[input.capacity + simdjson::SIMDJSON_PADDING]);
        }
        if (!text.empty())
            std::memcpy(input.bytes.get(), text.data(), text.size());
        std::memset(input.bytes.get() + text.size(), 0, simdjson::SIMDJSON_PADDING);
        return input.bytes.get();
    }

    static std::unique_ptr<JsonNode::Document> take() {
        std::unique_ptr<JsonNode::Document> &kept = spare();
        if (kept)
            return std::move(kept);
        return std::make_unique<JsonNode::Document>();
    }

    static void giveBack(std::unique_ptr<JsonNode::Document> document) {
        std::unique_ptr<JsonNode::Document> &kept = spare();
        if (!kept && document->parsed.capacity() <= keptCapacity) {
            kept = std::move(document);
            if (kept->parsed.capacity() > idleCapacity)
                releaseWhenIdle();
        }
    }

    // After a text: the parser's and the copy's buffers of a class above
    // keptCapacity are let go, those above idleCapacity later when idle.
    static void trim() {
        std::unique_ptr<simdjson::dom::parser> &kept = keptParser();
        Input &input = keptInput();
        if (kept && kept->capacity() > keptCapacity)
            kept.reset();
        if (input.capacity > keptCapacity)
            input = {};
        if ((kept && kept->capacity() > idleCapacity) || input.capacity > idleCapacity)
            releaseWhenIdle();
    }

    static std::size_t capacity() {
        const std::unique_ptr<simdjson::dom::parser> &kept = keptParser();
        const std::unique_ptr<JsonNode::Document> &document = spare();
        return std::max({kept ? kept->capacity() : std::size_t(0),
                         document ? document->parsed.capacity() : std::size_t(0),
                         keptInput().capacity});
    }

private:
    struct Input {
        std::unique_ptr<char[]> bytes;
        std::size_t capacity = 0;
    };

    static std::unique_ptr<simdjson::dom::parser> &keptParser() {
        thread_local std::unique_ptr<simdjson::dom::parser> parser;
        return parser;
    }
    static std::unique_ptr<JsonNode::Document> &spare() {
        thread_local std::unique_ptr<JsonNode::Document> document;
        return document;
    }
    static Input &keptInput() {
        thread_local Input input;
        return input;
    }
    static std::chrono::steady_clock::time_point &lastLargeText() {
        thread_local std::chrono::steady_clock::time_point last;
        return last;
    }
    static bool &releaseScheduled() {
        thread_local bool scheduled = false;
        return scheduled;
    }

    // A thread without an event loop keeps its buffers, as before.
    static void releaseWhenIdle() {
        lastLargeText() = std::chrono::steady_clock::now();
        if (releaseScheduled() || !QAbstractEventDispatcher::instance())
            return;
        releaseScheduled() = true;
        QTimer::singleShot(Clock::scaled(idleDelay), &releaseIfIdle);
    }
    static void releaseIfIdle() {
        releaseScheduled() = false;
        const auto idle = std::chrono::steady_clock::now() - lastLargeText();
        if (idle < Clock::scaled(idleDelay)) {
            releaseScheduled() = true;
            QTimer::singleShot(
                std::chrono::ceil<std::chrono::milliseconds>(Clock::scaled(idleDelay) - idle),
                &releaseIfIdle);
            return;
        }
        std::unique_ptr<simdjson::dom::parser> &kept = keptParser();
        if (kept && kept->capacity() > idleCapacity)
            kept.reset();
        std::unique_ptr<JsonNode::Document> &document = spare();
        if (document && document->parsed.capacity() > idleCapacity)
            document.reset();
        if (keptInput().capacity > idleCapacity)
            keptInput() = {};
    }
};

} // namespace

namespace {

[[noreturn]] void mismatch(const char *expected, const JsonValue &node) {
    throw JsonError(std::string("expected ") + expected + ", found " + node.typeName());
}

[[noreturn]] void missing(std::string_view key) {
    throw JsonError(std::string("missing required key \"").append(key) + '"');
}

bool isInteger(const JsonValue &node) {
    const char type = JsonTape::type(node);
    return type == 'l' || type == 'u';
}

bool isNumber(const JsonValue &node) {
    const char type = JsonTape::type(node);
    return type == 'l' || type == 'u' || type == 'd';
}

double realOf(const JsonValue &node) {
    switch (JsonTape::type(node)) {
    case 'l':
        return double(JsonTape::number<std::int64_t>(node));
    case 'u':
        return double(JsonTape::number<std::uint64_t>(node));
    default:
        return JsonTape::number<double>(node);
    }
}

QString textOf(const JsonValue &node) {
    const std::string_view text = JsonTape::text(node);
    // QString::fromUtf8 drops a leading byte-order mark: a text that begins with
    // one keeps it, as it was sent.
    if (text.starts_with("\xEF\xBB\xBF")) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return decoder(QByteArrayView(text.data(), qsizetype(text.size())));
    }
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Objects of up to this many keys look for repeated keys without a hash set.
constexpr std::size_t smallObject = 64;

// A cheap mark of a key for spotting keys written twice: one of 64 bits.
std::uint64_t keyMark(std::string_view key) {
    const unsigned first = key.empty() ? 0 : std::uint8_t(key.front());
    const unsigned last = key.empty() ? 0 : std::uint8_t(key.back());
    return std::uint64_t(1) << ((key.size() * 7 + first * 3 + last) & 63);
}

} // namespace

// --- values -----------------------------------------------------------------

bool JsonValue::isNull() const {
    return JsonTape::type(*this) == 'n';
}
bool JsonValue::isObject() const {
    return JsonTape::type(*this) == '{';
}
bool JsonValue::isArray() const {
    return JsonTape::type(*this) == '[';
}

std::size_t JsonValue::size() const {
    const std::uint64_t word = JsonTape::word(*this);
    const char type = JsonTape::type(word);
    if (type != '{' && type != '[')
        return 0;
    const std::size_t count = (word >> 32) & simdjson::internal::JSON_COUNT_MASK;
    if (count < simdjson::internal::JSON_COUNT_MASK)
        return count;
    std::size_t counted = 0; // the stored count stops at its largest value
    for (JsonValue item = firstItem(); item.isItem(); item = item.nextItem())
        ++counted;
    return type == '{' ? counted / 2 : counted;
}

const char *JsonValue::typeName() const {
    switch (JsonTape::type(*this)) {
    case 'n':
        return "null";
    case 't':
    case 'f':
        return "boolean";
    case 'l':
    case 'u':
    case 'd':
        return "number";
    case '"':
        return "string";
    case '[':
        return "array";
    case '{':
        return "object";
    default:
        return "discarded";
    }
}

JsonValue JsonValue::firstItem() const {
    return JsonTape::at(*this, _index + 1);
}

JsonValue JsonValue::nextItem() const {
    return JsonTape::at(*this, JsonTape::after(JsonTape::document(*this), _index));
}

bool JsonValue::isItem() const {
    const char type = JsonTape::type(*this);
    return type != ']' && type != '}';
}

JsonNode::JsonNode(std::unique_ptr<Document> document)
    : JsonValue(&document->parsed, 1)
    , _document(std::move(document)) {
}
JsonNode::JsonNode(JsonNode &&) noexcept = default;
JsonNode::~JsonNode() {
    if (_document)
        ParserBuffers::giveBack(std::move(_document));
}

// --- codecs -----------------------------------------------------------------

int JsonCodec<int>::read(const JsonValue &node) {
    if (!isInteger(node))
        mismatch("an integer", node);
    if (JsonTape::type(node) == 'u')
        throw JsonError("integer out of range");
    const std::int64_t value = JsonTape::number<std::int64_t>(node);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw JsonError("integer out of range");
    return int(value);
}

qint64 JsonCodec<qint64>::read(const JsonValue &node) {
    if (!isInteger(node))
        mismatch("an integer", node);
    // The parser keeps a number as unsigned only above the largest signed one.
    if (JsonTape::type(node) == 'u')
        throw JsonError("integer out of range");
    return JsonTape::number<std::int64_t>(node);
}

double JsonCodec<double>::read(const JsonValue &node) {
    if (!isNumber(node))
        mismatch("a number", node);
    return realOf(node);
}

bool JsonCodec<bool>::read(const JsonValue &node) {
    const char type = JsonTape::type(node);
    if (type != 't' && type != 'f')
        mismatch("a flag", node);
    return type == 't';
}

QString JsonCodec<QString>::read(const JsonValue &node) {
    if (JsonTape::type(node) != '"')
        mismatch("a text", node);
    return textOf(node);
}

namespace {
// An ISO-8601 date text, with the microseconds it gives beyond the milliseconds.
PreciseDateTime isoDateTime(const JsonValue &node) {
    if (JsonTape::type(node) != '"')
        mismatch("a date text", node);
    QString text = textOf(node).trimmed();
    // ISO-8601 allows a blank for "T" and any number of second fractions; Qt
    // wants "T" and at most milliseconds.
    if (text.size() > 10 && text.at(10) == QLatin1Char(' '))
        text[10] = QLatin1Char('T');
    int microseconds = 0;
    const qsizetype dot = text.indexOf(QLatin1Char('.'), 19);
    if (dot == 19) {
        qsizetype end = dot + 1;
        while (end < text.size() && text.at(end).isDigit())
            ++end;
        if (end - dot - 1 > 3) {
            const QString beyond = text.mid(dot + 4, std::min<qsizetype>(end - dot - 4, 3));
            microseconds = beyond.leftJustified(3, QLatin1Char('0')).toInt();
            text.remove(dot + 4, end - dot - 4);
        }
    }
    const QDateTime value = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!value.isValid())
        throw JsonError("not an ISO-8601 date: " + text.toStdString());
    return {value, microseconds};
}
} // namespace

QDateTime JsonCodec<QDateTime>::read(const JsonValue &node) {
    return isoDateTime(node).dateTime();
}

void JsonCodec<QDateTime>::write(JsonOutput &out, const QDateTime &value) {
    out.text(value.toString(Qt::ISODateWithMs));
}

PreciseDateTime JsonCodec<PreciseDateTime>::read(const JsonValue &node) {
    return isoDateTime(node);
}

void JsonCodec<PreciseDateTime>::write(JsonOutput &out, const PreciseDateTime &value) {
    QString text = value.dateTime().toString(Qt::ISODateWithMs);
    // The milliseconds end the time, before any zone ("Z", "+05:00").
    const qsizetype milliseconds = text.indexOf(QLatin1Char('.'), 19);
    if (value.microseconds() != 0 && milliseconds == 19)
        text.insert(milliseconds + 4,
                    QStringLiteral("%1").arg(value.microseconds(), 3, 10, QLatin1Char('0')));
    out.text(text);
}

// Lists of the plain types, compiled once for every record that holds one.
template struct JsonCodec<QList<int>>;
template struct JsonCodec<QList<qint64>>;
template struct JsonCodec<QList<double>>;
template struct JsonCodec<QList<bool>>;
template struct JsonCodec<QList<QString>>;
template struct JsonCodec<QList<QDateTime>>;

void JsonList::expectList(const JsonValue &node) {
    if (!node.isArray())
        throw JsonError("expected a list");
}

void JsonList::failAt(qsizetype index, const JsonError &error) {
    throw JsonError("[" + std::to_string(index) + "]: " + error.what());
}

// --- reader -----------------------------------------------------------------

JsonReader::JsonReader(const JsonValue &node)
    : _object(node) {
    if (!node.isObject())
        mismatch("an object", node);
    const JsonTape::Document &document = JsonTape::document(node);
    const std::size_t start = JsonTape::index(node) + 1;
    const std::size_t end = std::uint32_t(JsonTape::word(node)) - 1;
    _cursor = start;
    // A key written twice is rare; only then must a search go to the end. A small
    // object compares a key with the earlier ones when their marks meet; a larger
    // one, whose marks soon all meet, remembers its keys in a hash set, so that an
    // answer with a great many keys is still read in linear time.
    if (const std::size_t keys = node.size(); keys > smallObject) {
        std::unordered_set<std::string_view> seen;
        seen.reserve(keys);
        for (std::size_t at = start; at < end; at = JsonTape::after(document, at + 1)) {
            if (!seen.insert(JsonTape::text(document, at)).second) {
                _repeatedKeys = true;
                break;
            }
        }
        return;
    }
    std::uint64_t marks = 0;
    for (std::size_t at = start; at < end && !_repeatedKeys;
         at = JsonTape::after(document, at + 1)) {
        const std::string_view key = JsonTape::text(document, at);
        const std::uint64_t mark = keyMark(key);
        if (marks & mark) {
            for (std::size_t earlier = start; earlier < at;
                 earlier = JsonTape::after(document, earlier + 1)) {
                if (JsonTape::text(document, earlier) == key) {
                    _repeatedKeys = true;
                    break;
                }
            }
        }
        marks |= mark;
    }
}

std::size_t JsonReader::find(std::string_view key) const {
    const JsonTape::Document &document = JsonTape::document(_object);
    const std::string_view wanted(key);
    const std::size_t start = JsonTape::index(_object) + 1;
    const std::size_t end = std::uint32_t(JsonTape::word(_object)) - 1;
    if (_repeatedKeys) {
        // The last one wins, as it did when the text was read into a map.
        std::size_t found = 0;
        for (std::size_t at = start; at < end; at = JsonTape::after(document, at + 1)) {
            if (JsonTape::text(document, at) == wanted)
                found = at + 1;
        }
        return found;
    }
    // Records read their keys mostly in the order of the text: start after the
    // last key found and go round once.
    for (std::size_t at = _cursor; at < end; at = JsonTape::after(document, at + 1)) {
        if (JsonTape::text(document, at) == wanted) {
            _cursor = JsonTape::after(document, at + 1);
            return at + 1;
        }
    }
    for (std::size_t at = start; at < _cursor; at = JsonTape::after(document, at + 1)) {
        if (JsonTape::text(document, at) == wanted) {
            _cursor = JsonTape::after(document, at + 1);
            return at + 1;
        }
    }
    return 0;
}

bool JsonReader::findValue(std::string_view key, JsonValue &value) const {
    const std::size_t at = find(key);
    if (at == 0)
        return false;
    value = JsonTape::at(_object, at);
    return !value.isNull();
}

JsonValue JsonReader::requiredValue(std::string_view key) const {
    JsonValue value;
    if (!findValue(key, value))
        missing(key);
    return value;
}

bool JsonReader::has(std::string_view key) const {
    return find(key) != 0;
}

void JsonReader::failAt(std::string_view key, const JsonError &error) {
    throw JsonError(std::string(key) + ": " + error.what());
}

double JsonReader::requiredAmountFromText(std::string_view key) const {
    const JsonValue value = requiredValue(key);
    if (isNumber(value))
        return realOf(value);
    if (JsonTape::type(value) == '"') {
        bool ok = false;
        const double amount = textOf(value).trimmed().toDouble(&ok);
        if (ok && std::isfinite(amount))
            return amount;
        throw JsonError(std::string(key) + ": not a decimal number");
    }
    throw JsonError(std::string(key) + ": expected an amount, found " + value.typeName());
}

double JsonReader::requiredReal(std::string_view key) const {
    JsonValue value;
    if (findValue(key, value) && isInteger(value))
        throw JsonError(std::string(key) + ": expected a real number, found an integer");
    return required<double>(key);
}

// --- writer -----------------------------------------------------------------

void JsonOutput::null() {
    _text += "null";
}

void JsonOutput::boolean(bool value) {
    _text += value ? "true" : "false";
}

void JsonOutput::integer(qint64 value) {
    std::array<char, 24> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    _text.append(digits.data(), end - digits.data());
}

void JsonOutput::real(double value) {
    if (!std::isfinite(value)) {
        null();
        return;
    }
    // The same digits the former writer gave: the shortest that read back
    // exactly, decimal between 1e-5 and 1e15, ".0" for whole numbers.
    std::array<char, 64> digits;
    const char *end =
        nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    _text.append(digits.data(), end - digits.data());
}

void JsonOutput::text(const QString &value) {
    const QByteArray utf8 = value.toUtf8();
    quoted(utf8.constData(), utf8.size());
}

// Escaped as before: quote, backslash and control characters only.
void JsonOutput::quoted(const char *utf8, qsizetype size) {
    static constexpr char hex[] = "0123456789abcdef";
    _text.reserve(_text.size() + size + 2);
    _text += '"';
    for (const char c : std::string_view(utf8, std::size_t(size))) {
        switch (c) {
        case '"':
            _text += "\\\"";
            break;
        case '\\':
            _text += "\\\\";
            break;
        case '\b':
            _text += "\\b";
            break;
        case '\f':
            _text += "\\f";
            break;
        case '\n':
            _text += "\\n";
            break;
        case '\r':
            _text += "\\r";
            break;
        case '\t':
            _text += "\\t";
            break;
        default:
            if (std::uint8_t(c) < 0x20) {
                const char escape[] = {'\\', 'u', '0', '0', hex[(c >> 4) & 0xF], hex[c & 0xF]};
                _text.append(escape, sizeof escape);
            } else {
                _text += c;
            }
        }
    }
    _text += '"';
}

void JsonOutput::beginObject() {
    _text += '{';
}
void JsonOutput::endObject() {
    _text += '}';
}
void JsonOutput::beginList() {
    _text += '[';
}
void JsonOutput::endList() {
    _text += ']';
}

void JsonOutput::separate(bool first) {
    if (!first)
        _text += ',';
}

void JsonOutput::key(const char *key) {
    quoted(key, qsizetype(std::strlen(key)));
    _text += ':';
}

// --- parsing ----------------------------------------------------------------

namespace {

// simdjson refuses integers beyond 64 bits, which the former parser read as
// reals: give such integers a fraction so that they read as the same reals.
std::string widenHugeIntegers(std::string_view text) {
    std::string widened;
    widened.reserve(text.size() + 16);
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t start = i++;
            while (i < text.size() && text[i] != '"')
                i += text[i] == '\\' ? 2 : 1;
            i = std::min(i + 1, text.size());
            widened.append(text.substr(start, i - start));
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            widened += c;
            ++i;
            continue;
        }
        const std::size_t start = i++;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        const std::string_view number = text.substr(start, i - start);
        widened.append(number);
        const auto inNumber = [&](char d) {
            return (d >= '0' && d <= '9') || d == '.' || d == 'e' || d == 'E' || d == '+' ||
                   d == '-';
        };
        if (i < text.size() && inNumber(text[i])) { // a fraction or an exponent: a real
            const std::size_t tail = i;
            while (i < text.size() && inNumber(text[i]))
                ++i;
            widened.append(text.substr(tail, i - tail));
            continue;
        }
        const char *first = number.data();
        const char *last = number.data() + number.size();
        const bool negative = number.front() == '-';
        std::from_chars_result result;
        if (negative) {
            std::int64_t value;
            result = std::from_chars(first, last, value);
        } else {
            std::uint64_t value;
            result = std::from_chars(first, last, value);
        }
        if (result.ec == std::errc::result_out_of_range)
            widened += ".0";
    }
    return widened;
}

simdjson::error_code parseInto(JsonNode::Document &document, std::string_view text) {
    // Every buffer is sized before the parse, by the text's class (the parser's
    // with the depth limit: deeper texts fail with DEPTH_ERROR), so the parse
    // itself allocates nothing.
    if (const auto error = ParserBuffers::prepareParser(text.size()))
        return error;
    if (const auto error = ParserBuffers::prepareDocument(document, text.size()))
        return error;
    const simdjson::error_code error =
        ParserBuffers::parser()
            .parse_into_document(document.parsed, ParserBuffers::padded(text), text.size(), false)
            .error();
    ParserBuffers::trim();
    return error;
}

} // namespace

namespace Json {

std::size_t keptCapacity() {
    return ParserBuffers::capacity();
}

JsonNode parse(const QByteArray &text) {
    std::string_view input(text.constData(), std::size_t(text.size()));
    // A byte order mark before the text is allowed, as it was.
    if (input.starts_with("\xEF\xBB\xBF"))
        input.remove_prefix(3);
    std::unique_ptr<JsonNode::Document> document = ParserBuffers::take();
    simdjson::error_code error = parseInto(*document, input);
    if (error == simdjson::NUMBER_ERROR) {
        const std::string widened = widenHugeIntegers(input);
        if (widened.size() != input.size())
            error = parseInto(*document, widened);
    }
    if (error) {
        ParserBuffers::giveBack(std::move(document));
        throw JsonError(std::string("not JSON: ") + simdjson::error_message(error));
    }
    return JsonNode(std::move(document));
}

} // namespace Json

namespace {
QString shown(double bound) {
    return QString::number(bound, 'g', 12);
}

[[noreturn]] void outOfBounds(std::string_view key, const QString &what) {
    throw JsonError(std::string(key) + ": " + what.toStdString());
}
} // namespace

void JsonBounds::checkNumber(std::string_view key, double value) const {
    const bool tooLow = aboveLow ? value <= low : value < low;
    if (!tooLow && value <= high)
        return;
    if (aboveLow)
        outOfBounds(key, QStringLiteral("must be a number above %1 and at most %2")
                             .arg(shown(low), shown(high)));
    outOfBounds(key, QStringLiteral("must be a number from %1 to %2").arg(shown(low), shown(high)));
}

void JsonBounds::checkText(std::string_view key, const QString &value) const {
    if (length >= 0 && value.size() > length)
        outOfBounds(key, QStringLiteral("has more than %1 characters").arg(length));
    if (filled && value.trimmed().isEmpty())
        outOfBounds(key, QStringLiteral("must not be empty"));
}

void JsonBounds::checkItems(std::string_view key, qsizetype items) const {
    if (length >= 0 && items > length)
        outOfBounds(key, QStringLiteral("may hold at most %1 items").arg(length));
}
