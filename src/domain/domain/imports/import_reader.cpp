/*
 * Turns the bytes of an import file into typed request rows, or into the first fault found. read()
 * checks the size, decodes the text, takes the separator from the header line, has Splitter cut
 * the text into lines and has build() make a row of each through Fields. Faults travel as thrown
 * ImportFailure values inside; lines() and read() catch them, so a caller gets a value with an
 * empty list, never part of the rows.
 */
#include "domain/imports/import_reader.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>

namespace {
const QChar quote = QLatin1Char('"');
const QChar lineFeed = QLatin1Char('\n');

// The line feed is left out so that skipping blanks cannot run into the next line. A carriage
// return does count as blank, which lets CRLF files end their lines like the others.
bool isBlank(QChar c) {
    return c != lineFeed && c.isSpace();
}

// Cuts the text into lines of fields, one line at a time. Quoted fields may
// hold the separator and line breaks, so a line of fields may span several
// lines of the file.
class Splitter {
public:
    Splitter(const QString &text, QChar separator)
        : _text(text)
        , _separator(separator) {}

    // Reads fields up to a line feed or the end of the text. With ";" as separator, `a;"b;c";`
    // gives three fields: a, b;c and an empty one, since a separator always opens another field.
    // An empty line gives one empty field.
    std::optional<ImportReader::Line> next() {
        if (_at >= _text.size())
            return std::nullopt;
        ImportReader::Line line{_line, {}};
        while (true) {
            skipBlanks();
            if (_at < _text.size() && _text.at(_at) == quote)
                line.fields.append(quoted(line.number, int(line.fields.size()) + 1));
            else
                line.fields.append(plain());
            if (_at < _text.size() && _text.at(_at) == _separator) {
                ++_at;
                continue;
            }
            // plain() and quoted() stop only at a separator, a line feed or the end, so nothing
            // else can be here.
            if (_at < _text.size()) { // the line feed
                ++_at;
                ++_line;
            }
            return line;
        }
    }

private:
    void skipBlanks() {
        // The separator is tested too because it may itself be white space, as a tab would be.
        while (_at < _text.size() && isBlank(_text.at(_at)) && _text.at(_at) != _separator)
            ++_at;
    }

    QString plain() {
        const qsizetype start = _at;
        while (_at < _text.size() && _text.at(_at) != _separator && _text.at(_at) != lineFeed)
            ++_at;
        // Trimming also removes the carriage return of a CRLF line. A quote that does not open the
        // field is kept as ordinary text.
        return _text.mid(start, _at - start).trimmed();
    }

    QString quoted(int lineNumber, int column) {
        ++_at;
        QString value;
        while (true) {
            if (_at >= _text.size())
                throw ImportFailure{.reason = ImportFailure::Reason::openQuote, .line = lineNumber};
            const QChar c = _text.at(_at);
            if (c == quote) {
                // A doubled quote stands for one: `"a""b"` is read as a"b.
                if (_at + 1 < _text.size() && _text.at(_at + 1) == quote) {
                    value.append(quote);
                    _at += 2;
                    continue;
                }
                ++_at;
                break;
            }
            // Counted inside the field as well, or later lines would be reported with numbers too
            // low.
            if (c == lineFeed)
                ++_line;
            // A line break inside a quoted field is kept as a line feed alone.
            if (!(c == QLatin1Char('\r') && _at + 1 < _text.size() &&
                  _text.at(_at + 1) == lineFeed))
                value.append(c);
            ++_at;
        }
        skipBlanks();
        if (_at < _text.size() && _text.at(_at) != _separator && _text.at(_at) != lineFeed)
            throw ImportFailure{.reason = ImportFailure::Reason::textAfterQuote,
                                .line = lineNumber,
                                .column = column};
        return value;
    }

    const QString &_text;
    const QChar _separator;
    qsizetype _at = 0;
    int _line = 1;
};

// The fields of one line, read by column (from 1) as the layouts say.
class Fields {
public:
    Fields(const ImportReader::Line &line, QChar separator)
        : _line(line)
        , _separator(separator) {}

    // The list must hold this column; build() checks the field count before any row is made.
    QString text(int column) const { return _line.fields.at(column - 1); }

    // A number that must be there.
    double number(int column) const {
        if (const auto value = optionalNumber(column))
            return *value;
        throw failure(ImportFailure::Reason::missingNumber, column);
    }
    // A number that may be left empty, then 0.
    double numberOrZero(int column) const { return optionalNumber(column).value_or(0); }
    // A number that may be left empty, then none.
    std::optional<double> optionalNumber(int column) const {
        // Splitter keeps blanks inside quotes, so they are trimmed here.
        QString field = text(column).trimmed();
        if (field.isEmpty())
            return std::nullopt;
        // Where ";" separates the fields, a comma may be the decimal mark.
        if (_separator == QLatin1Char(';') && field.count(QLatin1Char(',')) == 1 &&
            !field.contains(QLatin1Char('.')))
            field.replace(QLatin1Char(','), QLatin1Char('.'));
        static const QRegularExpression shape(
            QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
        bool ok = false;
        const double value = shape.match(field).hasMatch() ? field.toDouble(&ok) : 0;
        if (!ok || !std::isfinite(value))
            throw failure(ImportFailure::Reason::notANumber, column);
        return value;
    }
    // A day written day/month/four-digit year; none when empty.
    std::optional<QDateTime> day(int column) const {
        const QString field = text(column).trimmed();
        if (field.isEmpty())
            return std::nullopt;
        static const QRegularExpression shape(QStringLiteral("^[0-9]{1,2}/[0-9]{1,2}/[0-9]{4}$"));
        // The pattern insists on a four-digit year, and the calendar check then refuses days such
        // as 31/2/2024.
        const QDate date = shape.match(field).hasMatch()
                               ? QDate::fromString(field, QStringLiteral("d/M/yyyy"))
                               : QDate();
        if (!date.isValid())
            throw failure(ImportFailure::Reason::notADate, column);
        return QDateTime(date, QTime(0, 0));
    }

private:
    ImportFailure failure(ImportFailure::Reason reason, int column) const {
        return {.reason = reason, .line = _line.number, .column = column, .field = text(column)};
    }

    const ImportReader::Line &_line;
    QChar _separator;
};

// Values are passed by position, so the columns here must follow the order of the request's
// fields, and the highest column read must match columns().
MigrateClientRequest client(const Fields &f) {
    return {f.text(1), f.text(2), f.text(3), f.text(4), f.text(5),
            f.text(6), f.text(7), f.text(8), f.text(9), f.optionalNumber(10),
            f.day(11)};
}

MigrateProductRequest product(const Fields &f) {
    return {f.text(1),   f.text(2),         f.text(3), f.text(4),  f.text(5),         f.number(6),
            f.number(7), f.numberOrZero(8), f.text(9), f.text(10), f.numberOrZero(11)};
}

MigrateFamilyRequest family(const Fields &f) {
    return {f.text(1), f.text(2)};
}

MigrateParameterRequest brand(const Fields &f) {
    // Brands travel as a general parameter request, so the type is fixed here and not read from
    // the file.
    return {f.text(1), f.text(2), QStringLiteral("brand"), std::nullopt};
}

MigratePricesRequest price(const Fields &f) {
    return {f.text(1),         f.text(2),   f.number(3), f.numberOrZero(4),
            f.numberOrZero(5), f.number(6), f.number(7)};
}

template <typename Row>
ImportedRows build(const QList<ImportReader::Line> &lines, QChar separator, int columns,
                   Row (*make)(const Fields &)) {
    QList<Row> rows;
    rows.reserve(lines.size());
    for (const ImportReader::Line &line : lines) {
        // Extra fields are ignored: three fields pass for a two-column layout. A short line
        // throws, which discards the rows already built.
        if (line.fields.size() < columns)
            throw ImportFailure{.reason = ImportFailure::Reason::shortLine,
                                .line = line.number,
                                .found = int(line.fields.size()),
                                .needed = columns};
        rows.append(make(Fields(line, separator)));
    }
    return rows;
}

// Keeps the variant on the list type of this kind even when no row could be read.
ImportedRows emptyRows(ImportKind kind) {
    switch (kind) {
    case ImportKind::clients:
        return QList<MigrateClientRequest>();
    case ImportKind::products:
        return QList<MigrateProductRequest>();
    case ImportKind::families:
        return QList<MigrateFamilyRequest>();
    case ImportKind::brands:
        return QList<MigrateParameterRequest>();
    case ImportKind::prices:
        break;
    }
    return QList<MigratePricesRequest>();
}
} // namespace

qsizetype ImportResult::rowCount() const {
    return std::visit([](const auto &list) { return list.size(); }, rows);
}

int ImportReader::columns(ImportKind kind) {
    switch (kind) {
    case ImportKind::clients:
    case ImportKind::products:
        return 11;
    case ImportKind::families:
    case ImportKind::brands:
        return 2;
    case ImportKind::prices:
        break;
    }
    return 7;
}

QString ImportReader::decode(const QByteArray &bytes) {
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    const QByteArray body = bytes.startsWith(byteOrderMark) ? bytes.mid(3) : bytes;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    // Latin-1 gives every byte a character, so this fallback cannot fail. A single invalid
    // sequence switches the whole file to it.
    return QString::fromLatin1(bytes);
}

// Looks at the first line only. A semicolon outside quotes wins at once, even after a comma, so
// `a,b;c` gives ";", while `"a;b",c` gives ",". A doubled quote flips the flag twice and changes
// nothing.
std::optional<QChar> ImportReader::separator(const QString &text) {
    bool quoted = false;
    bool comma = false;
    for (const QChar c : text) {
        if (c == lineFeed)
            break;
        if (c == quote)
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char(';'))
            return c;
        else if (!quoted && c == QLatin1Char(','))
            comma = true;
    }
    if (comma)
        return QLatin1Char(',');
    return std::nullopt;
}

std::variant<QList<ImportReader::Line>, ImportFailure> ImportReader::lines(const QString &text) {
    const std::optional<QChar> chosen = separator(text);
    // A header with neither separator gives no lines and no failure.
    if (!chosen)
        return QList<Line>();
    Splitter splitter(text, *chosen);
    QList<Line> found;
    try {
        // Read through the splitter, so a quoted header that spans several lines is skipped whole
        // and a fault in it is still reported.
        splitter.next(); // the header
        while (std::optional<Line> line = splitter.next()) {
            // Lines whose fields are all empty, such as a blank line or ";;;", are dropped here,
            // before build() could refuse them as too short.
            const bool filled = std::any_of(line->fields.cbegin(), line->fields.cend(),
                                            [](const QString &field) { return !field.isEmpty(); });
            if (filled)
                found.append(std::move(*line));
        }
    } catch (const ImportFailure &failure) {
        return failure;
    }
    return found;
}

ImportResult ImportReader::read(ImportKind kind, const QByteArray &bytes) {
    // Checked first, so an oversized file is never decoded.
    if (bytes.size() > maxFileBytes)
        return {emptyRows(kind), ImportFailure{.reason = ImportFailure::Reason::tooLarge}};
    const QString text = decode(bytes);
    auto split = lines(text);
    if (const auto *failure = std::get_if<ImportFailure>(&split))
        return {emptyRows(kind), *failure};
    const auto &found = std::get<QList<Line>>(split);
    // The fallback applies only when lines() found no separator either; the list is then empty and
    // no field is read with it.
    const QChar chosen = separator(text).value_or(QLatin1Char(','));
    const int needed = columns(kind);
    try {
        switch (kind) {
        case ImportKind::clients:
            return {build(found, chosen, needed, &client)};
        case ImportKind::products:
            return {build(found, chosen, needed, &product)};
        case ImportKind::families:
            return {build(found, chosen, needed, &family)};
        case ImportKind::brands:
            return {build(found, chosen, needed, &brand)};
        case ImportKind::prices:
            return {build(found, chosen, needed, &price)};
        }
    } catch (const ImportFailure &failure) {
        return {emptyRows(kind), failure};
    }
    return {emptyRows(kind)};
}
