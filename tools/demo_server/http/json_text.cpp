#include "http/json_text.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <cmath>

namespace {
void writeText(QByteArray &out, const QString &text) {
    QString escaped;
    escaped.reserve(text.size() + 2);
    escaped += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            escaped += QStringLiteral("\\\"");
            break;
        case '\\':
            escaped += QStringLiteral("\\\\");
            break;
        case '\n':
            escaped += QStringLiteral("\\n");
            break;
        case '\r':
            escaped += QStringLiteral("\\r");
            break;
        case '\t':
            escaped += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
            else
                escaped += c; // surrogate pairs stay together for the UTF-8 conversion
        }
    }
    escaped += u'"';
    out += escaped.toUtf8();
}

// The keys under which the client reads amounts.
bool isAmountKey(const QString &key) {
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
    if (!amount && std::isfinite(real) && real == std::floor(real) && std::fabs(real) < 9.0e15) {
        out += QByteArray::number(value.toInteger(qint64(real)));
        return;
    }
    if (!std::isfinite(real)) {
        out += "null";
        return;
    }
    QByteArray text = QByteArray::number(real, 'g', QLocale::FloatingPointShortest);
    if (!text.contains('.') && !text.contains('e'))
        text += ".0";
    out += text;
}

void writeValue(QByteArray &out, const QJsonValue &value, bool amount = false) {
    switch (value.type()) {
    case QJsonValue::Null:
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
            writeValue(out, array.at(i));
        }
        out += ']';
        break;
    }
    case QJsonValue::Object: {
        out += '{';
        const QJsonObject object = value.toObject();
        bool first = true;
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
    writeValue(out, value);
    return out;
}
