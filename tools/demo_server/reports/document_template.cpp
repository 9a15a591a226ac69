/*
 * Turns an HTML template with placeholders into a checked tree of nodes, then writes that tree out
 * with a document's values. DocumentTemplate::read decodes the bytes, finds the paper, bounds the
 * nesting of tables and hands the text to Reader; each step throws TemplateProblem at the first
 * thing it refuses. Names are checked against fieldNames, listFields and labelKeys while reading,
 * so that filling the tree checks nothing but the size of the output. sampleValues draws on the
 * same three lists.
 */
#include "reports/document_template.h"

#include "contract/print_labels.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <vector>

// One piece of a read template. Only rows and when nodes use `inside`, which makes the list of
// nodes a tree; their text is the name without its "#" or "?".
struct DocumentTemplate::Node {
    enum class Kind { text, field, label, rows, when };
    Kind kind = Kind::text;
    QString text = {};       // the HTML of a text node; the name of the others
    QList<Node> inside = {}; // a block's part
};

namespace {

const QString blockOpen = QStringLiteral("{{");
const QString blockClose = QStringLiteral("}}");
const QString labelPrefix = QStringLiteral("label:");

int lineOf(const QString &text, qsizetype offset) {
    return int(QStringView(text).left(offset).count(u'\n')) + 1;
}

// The whole file as UTF-8 text; a line holding bytes that are not is named.
QString utf8Text(const QByteArray &file) {
    // Stateless makes a character cut off by the end of the input an error too, rather than a
    // state kept for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(file);
    if (!decoder.hasError())
        return text;
    // Only a file that failed is gone through again, to find its first bad line. No byte of a
    // longer UTF-8 sequence equals a line break, so the split cuts no valid character.
    const QList<QByteArray> lines = file.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        // Each line gets a fresh decoder, so no error carries over. The call gives a lazy result:
        // turning it into a QString is what runs the decoder, and hasError tells nothing before
        // that.
        QStringDecoder oneLine(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        (void)QString(oneLine(lines.at(i)));
        if (oneLine.hasError())
            throw TemplateProblem(TemplateProblem::Kind::notUtf8, {}, i + 1);
    }
    throw TemplateProblem(TemplateProblem::Kind::notUtf8, {}, int(lines.size()));
}

TemplatePaper paperOf(const QString &text) {
    // Finds the whole tag, whatever the order of its attributes; `content` is then looked for
    // inside that tag alone. The first such tag decides.
    static const QRegularExpression meta(
        QStringLiteral(R"(<meta\b[^>]*\bname\s*=\s*["']page-size["'][^>]*>)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression content(QStringLiteral(R"(\bcontent\s*=\s*["']([^"']*)["'])"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = meta.match(text);
    if (!found.hasMatch())
        return {};
    // A tag without a content attribute gives an empty name, which is refused below like any other
    // unknown size. Only a template without the tag falls back to A4.
    const QString name = content.match(found.captured()).captured(1).trimmed();
    if (const auto paper = TemplatePaper::named(name))
        return *paper;
    throw TemplateProblem(TemplateProblem::Kind::unknownPageSize, name,
                          lineOf(text, found.capturedStart()));
}

// Reads the placeholders into nodes, checking each name where it stands. It
// keeps the open blocks on a list of its own rather than on the call stack,
// and refuses blocks nested past DocumentTemplate::deepestBlocks, so that no
// file can exhaust the stack, here or when the template is filled.
class Reader {
public:
    // Only a reference is kept, so the text must outlive the reader.
    explicit Reader(const QString &text)
        : _text(text) {}

    // Goes from one "{{" to the next. What lies before it becomes a text node; what is inside is a
    // block's end, a block's start, a label or, failing these, a field. "Sum {{total}}!" gives the
    // text "Sum ", the field "total" and the text "!".
    QList<DocumentTemplate::Node> read() {
        using Node = DocumentTemplate::Node;
        QList<Node> top;
        std::vector<Open> open;
        // Where new nodes go: the innermost open block, or the top. It is looked up at each use,
        // since opening or closing a block changes the answer and can move the blocks in memory.
        const auto current = [&]() -> QList<Node> & {
            return open.empty() ? top : open.back().block.inside;
        };
        while (_at < _text.size()) {
            const qsizetype start = _text.indexOf(blockOpen, _at);
            if (start < 0) {
                current().append({.kind = Node::Kind::text, .text = _text.mid(_at)});
                _at = _text.size();
                break;
            }
            if (start > _at)
                current().append({.kind = Node::Kind::text, .text = _text.mid(_at, start - _at)});
            const int line = lineAt(start);
            // The first "}}" ends the placeholder, even past another "{{": "{{a {{total}}" is read
            // as the one name "a {{total" and refused.
            const qsizetype end = _text.indexOf(blockClose, start + blockOpen.size());
            if (end < 0)
                throw TemplateProblem(TemplateProblem::Kind::unclosedPlaceholder, {}, line);
            const QString inner =
                _text.mid(start + blockOpen.size(), end - start - blockOpen.size()).trimmed();
            // Moved past the placeholder before it is handled, so that each branch below can
            // simply continue.
            _at = end + blockClose.size();

            if (inner.startsWith(u'/')) {
                const QString name = inner.mid(1).trimmed();
                // Blocks close in the reverse order of their opening:
                // "{{#lines}}{{?total}}{{/lines}}" is refused at its last tag, because "total" is
                // the innermost block there.
                if (open.empty() || open.back().block.text != name)
                    throw TemplateProblem(TemplateProblem::Kind::strayBlockEnd, name, line);
                // The block leaves the open list before it is appended, so that current() below is
                // its parent.
                Node closed = std::move(open.back().block);
                open.pop_back();
                if (closed.kind == Node::Kind::rows)
                    _lists.removeLast();
                current().append(std::move(closed));
                continue;
            }
            if (inner.startsWith(u'#') || inner.startsWith(u'?')) {
                const bool repeated = inner.startsWith(u'#');
                const QString name = inner.mid(1).trimmed();
                const bool isList = DocumentTemplate::listFields().contains(name);
                // Rows repeat a list's part (not inside another list's rows);
                // a condition names a field in reach or a list.
                const bool known = repeated ? isList && _lists.isEmpty() : isList || isField(name);
                if (!known)
                    throw TemplateProblem(TemplateProblem::Kind::unknownPlaceholder,
                                          inner.left(1) + name, line);
                // Counts the blocks already open: sixteen may be, and the seventeenth is refused.
                if (open.size() >= DocumentTemplate::deepestBlocks)
                    throw TemplateProblem(TemplateProblem::Kind::tooDeep, inner.left(1) + name,
                                          line);
                // Until this block ends, isField accepts the fields of the list's rows. A second
                // list cannot open meanwhile, so the end of a rows block removes the right name by
                // removing the last.
                if (repeated)
                    _lists.append(name);
                open.push_back(
                    {{.kind = repeated ? Node::Kind::rows : Node::Kind::when, .text = name}, line});
                continue;
            }
            if (inner.startsWith(labelPrefix)) {
                const QString key = inner.mid(labelPrefix.size()).trimmed();
                if (!DocumentTemplate::labelKeys().contains(key))
                    throw TemplateProblem(TemplateProblem::Kind::unknownPlaceholder, inner, line);
                current().append({.kind = Node::Kind::label, .text = key});
                continue;
            }
            if (!isField(inner))
                throw TemplateProblem(TemplateProblem::Kind::unknownPlaceholder, inner, line);
            current().append({.kind = Node::Kind::field, .text = inner});
        }
        // With several blocks left open, the innermost is named, with the line it was opened on.
        if (!open.empty())
            throw TemplateProblem(TemplateProblem::Kind::unclosedBlock, open.back().block.text,
                                  open.back().line);
        return top;
    }

private:
    // A block read up to its end.
    struct Open {
        DocumentTemplate::Node block;
        int line;
    };

    // The line (from 1) of `offset`; offsets are asked for in order, so the
    // file's lines are counted once.
    int lineAt(qsizetype offset) {
        // Counts only from the last offset on: after offset 100, a call for 250 looks at the 150
        // characters between. An earlier offset would give sliced a negative length, which it does
        // not allow.
        _line += int(QStringView(_text).sliced(_counted, offset - _counted).count(u'\n'));
        _counted = offset;
        return _line;
    }

    // A document field, or a field of the rows of an open list.
    bool isField(const QString &name) const {
        if (DocumentTemplate::fieldNames().contains(name))
            return true;
        // "unitPrice" is thus known inside {{#lines}}, and unknown outside it or inside
        // {{#taxes}}.
        for (const QString &list : _lists) {
            if (DocumentTemplate::listFields().value(list).contains(name))
                return true;
        }
        return false;
    }

    const QString &_text;
    qsizetype _at = 0;
    qsizetype _counted = 0;
    int _line = 1;
    QStringList _lists;
};

// Refuses tables nested past DocumentTemplate::deepestTables: each level
// doubles the time the text engine takes to lay them out.
void checkTables(const QString &text) {
    static const QRegularExpression tag(QStringLiteral(R"(<\s*(/?)\s*table\b)"),
                                        QRegularExpression::CaseInsensitiveOption);
    int depth = 0;
    qsizetype counted = 0;
    int line = 1;
    for (const QRegularExpressionMatch &found : tag.globalMatch(text)) {
        if (!found.captured(1).isEmpty()) {
            // A closing tag with no table open leaves the depth at 0, so that stray ones do not
            // make room for deeper nesting later.
            depth = std::max(0, depth - 1);
            continue;
        }
        // Six levels pass and the seventh is refused; the line is worked out only then.
        if (++depth <= DocumentTemplate::deepestTables)
            continue;
        line +=
            int(QStringView(text).sliced(counted, found.capturedStart() - counted).count(u'\n'));
        throw TemplateProblem(TemplateProblem::Kind::tooDeep, QStringLiteral("table"), line);
    }
}

// Text as HTML shows it, never as markup: quotes too, so a value inside an
// attribute stays inside it.
QString escaped(const QString &value) {
    // The single quote is replaced last, or the "&" of its own entity would be escaped again.
    // "it's <b>" becomes "it&#39;s &lt;b&gt;".
    return value.toHtmlEscaped().replace(u'\'', QLatin1String("&#39;"));
}

// Appends the nodes to `out` in order, calling itself for the part inside a block. `row` is the
// list row being written, null outside a list.
void fill(const QList<DocumentTemplate::Node> &nodes, const TemplateValues &values,
          const TemplateValues::Row *row, QString &out) {
    if (out.size() > DocumentTemplate::largestFilled)
        throw TemplateProblem(TemplateProblem::Kind::tooLarge, {}, 0);
    // The row's value comes first and the document's after it, so document fields stay usable
    // inside rows. A name without a value gives an empty text.
    const auto field = [&](const QString &name) {
        if (row && row->contains(name))
            return row->value(name);
        return values.fields.value(name);
    };
    for (const DocumentTemplate::Node &node : nodes) {
        switch (node.kind) {
        case DocumentTemplate::Node::Kind::text:
            // The template's own HTML goes out unchanged; the values and labels below are escaped.
            out += node.text;
            break;
        case DocumentTemplate::Node::Kind::field:
            out += escaped(field(node.text));
            break;
        case DocumentTemplate::Node::Kind::label:
            out += escaped(values.labels.value(node.text));
            break;
        case DocumentTemplate::Node::Kind::rows:
            for (const TemplateValues::Row &each : values.lists.value(node.text))
                fill(node.inside, values, &each, out);
            break;
        case DocumentTemplate::Node::Kind::when:
            // The part is written when either the list or the field of that name has something; a
            // value of blanks alone counts as empty. The row is passed on, so that a condition
            // inside a list still reaches that row's fields.
            if (!values.lists.value(node.text).isEmpty() || !field(node.text).trimmed().isEmpty())
                fill(node.inside, values, row, out);
            break;
        }
    }
}
} // namespace

std::optional<TemplatePaper> TemplatePaper::named(const QString &name) {
    if (name.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0)
        return TemplatePaper{};
    if (name.compare(QLatin1String("80mm"), Qt::CaseInsensitive) == 0)
        return TemplatePaper{Kind::roll, 80};
    if (name.compare(QLatin1String("58mm"), Qt::CaseInsensitive) == 0)
        return TemplatePaper{Kind::roll, 58};
    return std::nullopt;
}

QString TemplatePaper::name() const {
    // Gives a name that named() reads back as the same paper, for each paper it can return.
    return isRoll() ? QStringLiteral("%1mm").arg(widthMm) : QStringLiteral("A4");
}

// what() holds only this fixed text; the details are in the members, and message() puts them into
// words.
TemplateProblem::TemplateProblem(Kind kind, QString name, int line)
    : std::runtime_error("template problem")
    , kind(kind)
    , name(std::move(name))
    , line(line) {
}

QString TemplateProblem::kindName() const {
    switch (kind) {
    case Kind::notUtf8:
        return QStringLiteral("notUtf8");
    case Kind::unclosedPlaceholder:
        return QStringLiteral("unclosedPlaceholder");
    case Kind::unknownPlaceholder:
        return QStringLiteral("unknownPlaceholder");
    case Kind::unclosedBlock:
        return QStringLiteral("unclosedBlock");
    case Kind::strayBlockEnd:
        return QStringLiteral("strayBlockEnd");
    case Kind::unknownPageSize:
        return QStringLiteral("unknownPageSize");
    case Kind::tooLarge:
        return QStringLiteral("tooLarge");
    case Kind::tooDeep:
        return QStringLiteral("tooDeep");
    case Kind::tooSlow:
        return QStringLiteral("tooSlow");
    }
    // The switch covers every kind, so this is reached only by a value outside the enum. A new
    // kind needs a case here and in message().
    return {};
}

QString TemplateProblem::message() const {
    switch (kind) {
    case Kind::notUtf8:
        return QStringLiteral("The template is not UTF-8 text on line %1").arg(line);
    case Kind::unclosedPlaceholder:
        return QStringLiteral("A placeholder is not closed with \"}}\" on line %1").arg(line);
    case Kind::unknownPlaceholder:
        return QStringLiteral("Unknown placeholder \"%1\" on line %2").arg(name).arg(line);
    case Kind::unclosedBlock:
        return QStringLiteral("The block \"%1\" opened on line %2 is not closed")
            .arg(name)
            .arg(line);
    case Kind::strayBlockEnd:
        return QStringLiteral("The end of block \"%1\" on line %2 closes no open block")
            .arg(name)
            .arg(line);
    case Kind::unknownPageSize:
        return QStringLiteral("Unknown page size \"%1\" on line %2").arg(name).arg(line);
    case Kind::tooLarge:
        return QStringLiteral("The document this template makes is too large to print");
    case Kind::tooDeep:
        // The name tells the two cases apart: checkTables passes "table", while a block's name
        // comes with its "#" or "?" in front, as in "?total", and so never equals it.
        return name == QLatin1String("table")
                   ? QStringLiteral("Tables are nested more than %1 deep on line %2")
                         .arg(DocumentTemplate::deepestTables)
                         .arg(line)
                   : QStringLiteral("Blocks are nested more than %1 deep at \"%2\" on line %3")
                         .arg(DocumentTemplate::deepestBlocks)
                         .arg(name)
                         .arg(line);
    case Kind::tooSlow:
        return QStringLiteral("The template takes too long to lay out to print");
    }
    return {};
}

const QStringList &DocumentTemplate::fieldNames() {
    static const QStringList names{
        "companyName",    "companyRuc",    "companyAddress",  "companyPhone",    "documentTitle",
        "documentNumber", "documentDate",  "correctedNumber", "correctedDate",   "clientName",
        "clientRuc",      "clientAddress", "clientPhone",     "clientEmail",     "subtotal",
        "discount",       "total",         "userName",        "documentComment", "printComment",
    };
    return names;
}

const QHash<QString, QStringList> &DocumentTemplate::listFields() {
    // No list or row field shares its name with a document field. If one did, the row's value
    // would hide the document's inside that list.
    static const QHash<QString, QStringList> lists{
        {"lines", {"itemName", "quantity", "unitPrice", "discountPercent", "lineTotal"}},
        {"taxes", {"taxName", "taxAmount"}},
        {"bases", {"baseName", "baseAmount"}},
        {"payments", {"paymentType", "paymentAmount"}},
    };
    return lists;
}

const QStringList &DocumentTemplate::labelKeys() {
    // Made once, on the first call, from the keys in PrintLabels: a label is added there, not
    // here.
    static const QStringList keys = [] {
        QStringList made;
        for (const char *key : PrintLabels::documentKeys)
            made.append(QString::fromLatin1(key));
        return made;
    }();
    return keys;
}

TemplateValues DocumentTemplate::sampleValues() {
    TemplateValues values;
    // No value is left empty and each list gets its rows, so every {{?name}} part is written and
    // the sample goes through the whole template.
    for (const QString &name : fieldNames())
        values.fields.insert(name, QStringLiteral("Sample %1").arg(name));
    for (auto list = listFields().cbegin(); list != listFields().cend(); ++list) {
        TemplateValues::Row row;
        for (const QString &name : list.value())
            row.insert(name, QStringLiteral("Sample %1 12.345,67").arg(name));
        values.lists.insert(list.key(), QList<TemplateValues::Row>(sampleRows, row));
    }
    for (const QString &key : labelKeys())
        values.labels.insert(key, key);
    return values;
}

DocumentTemplate DocumentTemplate::read(const QByteArray &file) {
    const QString text = utf8Text(file);
    DocumentTemplate read;
    read._paper = paperOf(text);
    // Comes before the placeholders are read, so a template with both faults is refused for its
    // tables.
    checkTables(text);
    // The nodes are const and shared, so copies of a template use the same tree.
    read._nodes = std::make_shared<const QList<Node>>(Reader(text).read());
    return read;
}

QString DocumentTemplate::filled(const TemplateValues &values) const {
    // A template that was not made by read() has no nodes and gives an empty text.
    QString out;
    if (_nodes)
        fill(*_nodes, values, nullptr, out);
    return out;
}
