/*
 * Builds an .xlsx workbook in memory, as a set of XML parts packed into a zip archive.
 * Spreadsheet::workbook writes the parts that hold the package together, sheet turns the rows into
 * cells, and Spreadsheet::zip stores the lot uncompressed, with a checksum for each file. Cells
 * refer to their style by position and parts refer to each other by path, so a change to one of
 * these strings has to be matched in the others.
 */
#include "reports/spreadsheet.h"

#include <QDataStream>
#include <QIODevice>

#include <array>

namespace {
// The CRC-32 of zip archives (polynomial 0xEDB88320).
quint32 crc32(const QByteArray &bytes) {
    // Entry n is what eight single-bit steps make of the byte n. It is worked out once, so that
    // the loop below needs one lookup for each byte.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Starts with all bits set and is inverted at the end, as the zip checksum requires; no bytes
    // at all give 0.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QString escaped(const QString &text) {
    // The entities this writes, for "<", ">", "&" and the double quote, are ones XML knows too, so
    // the result fits both an element's text and an attribute in double quotes.
    QString out = text.toHtmlEscaped();
    // Characters XML 1.0 does not allow are left out.
    out.removeIf([](QChar c) {
        // Drops what lies below 0x20 except tab, line feed and carriage return. A single such
        // character, pasted into a name, would make the whole part invalid XML.
        return c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
               c != QLatin1Char('\r');
    });
    return out;
}

// The column letters of a zero-based index: A..Z, AA...
QString columnName(int index) {
    QString name;
    // The letters have no zero, hence the 1 added first and taken off at each step. Index 27
    // becomes 28: 27 % 26 is 1, "B", and 27 / 26 leaves 1, which gives "A", so the name is "AB".
    // Index 25 gives "Z" and 26 gives "AA".
    for (++index; index > 0; index = (index - 1) / 26)
        name.prepend(QChar(u'A' + (index - 1) % 26));
    return name;
}

// A sheet's name: at most 31 characters, none of those a sheet name refuses.
QString sheetTitle(QString name) {
    // Refused characters become blanks before the trim, so a name made of nothing else ends up
    // empty and falls back to "Sheet1". "Sales 3/4" becomes "Sales 3 4".
    for (const QChar c : {u'[', u']', u':', u'*', u'?', u'/', u'\\'})
        name.replace(c, u' ');
    name = name.trimmed().left(31);
    return name.isEmpty() ? QStringLiteral("Sheet1") : name;
}

// The styles of the cells: 0 plain, 1 money, 2 a day, 3 an hour.
const QByteArray styles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<numFmts count=\"3\">"
    "<numFmt numFmtId=\"164\" formatCode=\"&quot;$ &quot;#,##0.00;\\-&quot;$ &quot;#,##0.00\"/>"
    "<numFmt numFmtId=\"165\" formatCode=\"dd/mm/yyyy\"/>"
    "<numFmt numFmtId=\"166\" formatCode=\"hh:mm\"/>"
    "</numFmts>"
    "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
    "</cellStyleXfs>"
    "<cellXfs count=\"4\">"
    "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
    "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
    "applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"165\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
    "applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"166\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
    "applyNumberFormat=\"1\"/>"
    "</cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
    "</cellStyles>"
    "</styleSheet>";

// A date and time as a spreadsheet counts it: days since 30 December 1899,
// the time of day as the fraction.
QString serial(const QDateTime &at) {
    // 1 January 2000 at 06:00 is 36526 days and a quarter, written "36526.25"; midnight gives a
    // whole number.
    const qint64 days = QDate(1899, 12, 30).daysTo(at.date());
    const double fraction = at.time().msecsSinceStartOfDay() / 86400000.0;
    return QString::number(double(days) + fraction, 'g', 15);
}

QByteArray sheet(const QList<ReportRow> &rows) {
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<sheetData>");
    for (int r = 0; r < rows.size(); ++r) {
        xml += QStringLiteral("<row r=\"%1\">").arg(r + 1);
        const ReportRow &row = rows.at(r);
        for (int c = 0; c < row.size(); ++c) {
            // Rows count from 1 in the file and from 0 here: the second cell of the first row is
            // "B1".
            const QString at = columnName(c) + QString::number(r + 1);
            const ReportCell &cell = row.at(c);
            using Kind = ReportCell::Kind;
            switch (cell.kind) {
            case Kind::Money:
                // Written as a plain number with a point and two decimals, whatever the locale;
                // the currency sign comes from style 1.
                xml += QStringLiteral("<c r=\"%1\" s=\"1\"><v>%2</v></c>")
                           .arg(at, QString::number(cell.amount.toWire(), 'f', 2));
                break;
            case Kind::Day:
            case Kind::Hour:
                // Both kinds hold the full date and time; the style alone decides whether the day
                // or the hour is shown.
                xml += QStringLiteral("<c r=\"%1\" s=\"%2\"><v>%3</v></c>")
                           .arg(at)
                           .arg(cell.kind == Kind::Day ? 2 : 3)
                           .arg(serial(cell.at));
                break;
            case Kind::Text:
                // The text stands in the cell itself, so the workbook needs no part for shared
                // strings, and xml:space keeps blanks at its ends. Passing both values to one
                // arg() call matters: with chained calls, a "%1" typed in the text could be taken
                // for a place to fill.
                xml += QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">"
                                      "%2</t></is></c>")
                           .arg(at, escaped(cell.text));
            }
        }
        xml += QStringLiteral("</row>");
    }
    xml += QStringLiteral("</sheetData></worksheet>");
    return xml.toUtf8();
}
} // namespace

QByteArray Spreadsheet::workbook(const QString &sheetName, const QList<ReportRow> &rows) {
    const QByteArray header = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    // Gives the type of each part. A further part in the archive that is not plain XML by its type
    // needs an Override here.
    const QByteArray types =
        header + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                 "<Default Extension=\"rels\" "
                 "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                 "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                 "<Override PartName=\"/xl/workbook.xml\" "
                 "ContentType=\"application/"
                 "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                 "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
                 "ContentType=\"application/"
                 "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
                 "<Override PartName=\"/xl/styles.xml\" "
                 "ContentType=\"application/"
                 "vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
                 "</Types>";
    const QByteArray rootRels =
        header +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "officeDocument\" "
        "Target=\"xl/workbook.xml\"/></Relationships>";
    // The title is shortened before it is escaped, so that the 31 characters are counted on the
    // name itself and no entity is cut in half. The sheet's r:id is looked up in bookRels below.
    const QByteArray book =
        header +
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheets><sheet name=\"" +
        escaped(sheetTitle(sheetName)).toUtf8() +
        "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    // These targets are relative to the folder xl, where the workbook part lies.
    const QByteArray bookRels =
        header +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
        "Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
        "Target=\"styles.xml\"/></Relationships>";
    // The paths must match the part names in `types` and the targets in the relationships, or a
    // reader will not find the parts.
    return zip({{QStringLiteral("[Content_Types].xml"), types},
                {QStringLiteral("_rels/.rels"), rootRels},
                {QStringLiteral("xl/workbook.xml"), book},
                {QStringLiteral("xl/_rels/workbook.xml.rels"), bookRels},
                {QStringLiteral("xl/styles.xml"), styles},
                {QStringLiteral("xl/worksheets/sheet1.xml"), sheet(rows)}});
}

// Writes each file as a header, its path and its bytes, while the matching directory entries
// gather in a buffer of their own, to be appended after the last file. Sizes and offsets are
// 32-bit fields, and path lengths and the number of files 16-bit ones, so the input has to fit
// them.
QByteArray Spreadsheet::zip(const QList<QPair<QString, QByteArray>> &files) {
    QByteArray archive;
    QByteArray directory;
    QDataStream out(&archive, QIODevice::WriteOnly);
    // Zip fields are little-endian, while QDataStream writes big-endian unless told otherwise.
    out.setByteOrder(QDataStream::LittleEndian);
    QDataStream dir(&directory, QIODevice::WriteOnly);
    dir.setByteOrder(QDataStream::LittleEndian);
    // 1 January 2000, 00:00 in MS-DOS form: the files carry no time of their own.
    const quint16 dosTime = 0;
    // The year counts from 1980 in the top bits, then month and day: 20 << 9, 1 << 5 and 1 make
    // 0x2821. With a fixed date, the same files give the same archive.
    const quint16 dosDate = quint16(((2000 - 1980) << 9) | (1 << 5) | 1);
    for (const auto &[name, bytes] : files) {
        const QByteArray path = name.toUtf8();
        const quint32 crc = crc32(bytes);
        // Taken before the header is written, because the directory entry must point at the
        // header's first byte.
        const quint32 offset = quint32(archive.size());
        const quint32 size = quint32(bytes.size());
        // The flag 0x0800 marks the path as UTF-8. The method after it is 0, stored, which is why
        // the same size stands for both the packed and the unpacked length.
        out << quint32(0x04034b50) << quint16(20) << quint16(0x0800) << quint16(0) << dosTime
            << dosDate << crc << size << size << quint16(path.size()) << quint16(0);
        // Raw writes, since streaming a QByteArray with << would put its length in front.
        out.writeRawData(path.constData(), int(path.size()));
        out.writeRawData(bytes.constData(), int(bytes.size()));
        dir << quint32(0x02014b50) << quint16(20) << quint16(20) << quint16(0x0800) << quint16(0)
            << dosTime << dosDate << crc << size << size << quint16(path.size()) << quint16(0)
            << quint16(0) << quint16(0) << quint16(0) << quint32(0) << offset;
        dir.writeRawData(path.constData(), int(path.size()));
    }
    // Where the directory starts, noted before it is appended; the closing record gives this
    // offset to readers, which look for the directory from the end of the archive.
    const quint32 directoryAt = quint32(archive.size());
    out.writeRawData(directory.constData(), int(directory.size()));
    // The number of files appears twice, for this disk and for the whole archive, which are the
    // same here. The last 0 is the length of an absent comment.
    out << quint32(0x06054b50) << quint16(0) << quint16(0) << quint16(files.size())
        << quint16(files.size()) << quint32(directory.size()) << directoryAt << quint16(0);
    return archive;
}
