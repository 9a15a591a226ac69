/*
 * Writes a JSON value as compact UTF-8 text, with no blanks between its parts. writeValue() walks
 * the value recursively and everything is appended to one byte array. The key a number stands
 * under decides its form: under the keys of isAmountKey() it keeps a decimal point or an exponent
 * even when whole, and elsewhere a whole number is written as an integer.
 */
#include "http/json_text.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <cmath>

namespace {
// Written straight into `out`: plain ASCII as it is, other characters in runs
// converted to UTF-8 (surrogate pairs stay together).
void writeText(QByteArray &out, const QString &text) {
    out += '"';
    const QChar *chars = text.constData();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        const char16_t c = chars[i].unicode();
        if (c >= 0x80) {
            // Both halves of a surrogate pair are above 0x80, so a run, which ends only at an
            // ASCII character or the end of the text, never splits one.
            qsizetype end = i + 1;
            while (end < size && chars[end].unicode() >= 0x80)
                ++end;
            out += QStringView(chars + i, end - i).toUtf8();
            i = end;
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20)
                out += QByteArrayLiteral("\\u") + QByteArray::number(c, 16).rightJustified(4, '0');
            else
                out += char(c);
        }
        ++i;
    }
    out += '"';
}

// The keys under which the client reads amounts.
bool isAmountKey(const QString &key) {
    // Built once, at the first call. The match is exact and case-sensitive, and adding a key
    // changes how its whole numbers are written, from 5 to 5.0.
    static const QSet<QString> keys{
        QStringLiteral("price"),
        QStringLiteral("stock"),
        QStringLiteral("discount"),
        QStringLiteral("size"),
        QStringLiteral("scaleValue"),
        QStringLiteral("value"),
        QStringLiteral("quantity"),
        QStringLiteral("total"),
        QStringLiteral("discountTotal"),
        QStringLiteral("taxTotal"),
        QStringLiteral("subtotal"),
        QStringLiteral("totalTax"),
        QStringLiteral("discountPercent"),
        QStringLiteral("initialRange"),
        QStringLiteral("finalRange"),
        QStringLiteral("minPrice"),
        QStringLiteral("maxPrice"),
        QStringLiteral("minStock"),
        QStringLiteral("maxStock"),
        QStringLiteral("valuePaid"),
        QStringLiteral("due"),
    };
    return keys.contains(key);
}

void writeNumber(QByteArray &out, const QJsonValue &value, bool amount) {
    const double real = value.toDouble();
    // Below 9.0e15 a double holds whole numbers exactly, so none is altered here. Larger ones go
    // on to the floating-point form below.
    if (!amount && std::isfinite(real) && real == std::floor(real) && std::fabs(real) < 9.0e15) {
        out += QByteArray::number(value.toInteger(qint64(real)));
        return;
    }
    // JSON has no way to write NaN or infinity.
    if (!std::isfinite(real)) {
        out += "null";
        return;
    }
    // The fewest digits that read back as the same double: 0.1 stays 0.1.
    QByteArray text = QByteArray::number(real, 'g', QLocale::FloatingPointShortest);
    // Under "price", 12 becomes 12.0 while 12.5 stays as it is. A form such as 1e+20 is left
    // alone, since ".0" after an exponent would not be valid JSON.
    if (!text.contains('.') && !text.contains('e'))
        text += ".0";
    out += text;
}

void writeValue(QByteArray &out, const QJsonValue &value, bool amount = false) {
    switch (value.type()) {
    case QJsonValue::Null:
    // Undefined is written as null too, so that the text stays valid.
    case QJsonValue::Undefined:
        out += "null";
        break;
    case QJsonValue::Bool:
        out += value.toBool() ? "true" : "false";
        break;
    case QJsonValue::Double:
        writeNumber(out, value, amount);
        break;
    case QJsonValue::String:
        writeText(out, value.toString());
        break;
    case QJsonValue::Array: {
        out += '[';
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (i)
                out += ',';
            // The amount flag is not passed on: numbers directly in an array are written plainly,
            // even under an amount key. Objects in it go by their own keys.
            writeValue(out, array.at(i));
        }
        out += ']';
        break;
    }
    case QJsonValue::Object: {
        out += '{';
        const QJsonObject object = value.toObject();
        bool first = true;
        // QJsonObject keeps its keys sorted, so the output's order does not depend on the order of
        // insertion.
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!first)
                out += ',';
            first = false;
            writeText(out, it.key());
            out += ':';
            writeValue(out, it.value(), isAmountKey(it.key()));
        }
        out += '}';
        break;
    }
    }
}
} // namespace

QByteArray JsonText::write(const QJsonValue &value) {
    QByteArray out;
    // Any kind of value may stand at the top; a bare number there has no key and is not an amount,
    // so 5 is written as 5.
    writeValue(out, value);
    return out;
}
