#include "reports/document_template.h"

#include "contract/print_labels.h"

#include <QRegularExpression>
#include <QStringDecoder>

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

int lineAt(const QString &text, qsizetype offset) {
    return int(QStringView(text).left(offset).count(u'\n')) + 1;
}

// The whole file as UTF-8 text; a line holding bytes that are not is named.
QString utf8Text(const QByteArray &file) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(file);
    if (!decoder.hasError())
        return text;
    const QList<QByteArray> lines = file.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QStringDecoder oneLine(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        (void)QString(oneLine(lines.at(i)));
        if (oneLine.hasError())
            throw TemplateProblem(TemplateProblem::Kind::notUtf8, {}, i + 1);
    }
    throw TemplateProblem(TemplateProblem::Kind::notUtf8, {}, int(lines.size()));
}

TemplatePaper paperOf(const QString &text) {
    static const QRegularExpression meta(
        QStringLiteral(R"(<meta\b[^>]*\bname\s*=\s*["']page-size["'][^>]*>)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression content(QStringLiteral(R"(\bcontent\s*=\s*["']([^"']*)["'])"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = meta.match(text);
    if (!found.hasMatch())
        return {};
    const QString name = content.match(found.captured()).captured(1).trimmed();
    if (const auto paper = TemplatePaper::named(name))
        return *paper;
    throw TemplateProblem(TemplateProblem::Kind::unknownPageSize, name,
                          lineAt(text, found.capturedStart()));
}

// Reads the placeholders into nodes, checking each name where it stands.
class Reader {
public:
    explicit Reader(const QString &text)
        : _text(text) {}

    QList<DocumentTemplate::Node> read() {
        QList<DocumentTemplate::Node> nodes = readUntil({});
        return nodes;
    }

private:
    struct Open {
        QString name;
        int line;
    };

    // Nodes up to the end of the block `closing` (or of the file).
    QList<DocumentTemplate::Node> readUntil(const std::optional<Open> &closing) {
        QList<DocumentTemplate::Node> nodes;
        while (_at < _text.size()) {
            const qsizetype start = _text.indexOf(blockOpen, _at);
            if (start < 0) {
                nodes.append({.kind = DocumentTemplate::Node::Kind::text, .text = _text.mid(_at)});
                _at = _text.size();
                break;
            }
            if (start > _at)
                nodes.append({.kind = DocumentTemplate::Node::Kind::text,
                              .text = _text.mid(_at, start - _at)});
            const int line = lineAt(_text, start);
            const qsizetype end = _text.indexOf(blockClose, start + blockOpen.size());
            if (end < 0)
                throw TemplateProblem(TemplateProblem::Kind::unclosedPlaceholder, {}, line);
            const QString inner =
                _text.mid(start + blockOpen.size(), end - start - blockOpen.size()).trimmed();
            _at = end + blockClose.size();

            if (inner.startsWith(u'/')) {
                const QString name = inner.mid(1).trimmed();
                if (!closing || closing->name != name)
                    throw TemplateProblem(TemplateProblem::Kind::strayBlockEnd, name, line);
                return nodes;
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
                if (repeated)
                    _lists.append(name);
                DocumentTemplate::Node block{.kind = repeated ? DocumentTemplate::Node::Kind::rows
                                                              : DocumentTemplate::Node::Kind::when,
                                             .text = name};
                block.inside = readUntil(Open{name, line});
                if (repeated)
                    _lists.removeLast();
                nodes.append(std::move(block));
                continue;
            }
            if (inner.startsWith(labelPrefix)) {
                const QString key = inner.mid(labelPrefix.size()).trimmed();
                if (!DocumentTemplate::labelKeys().contains(key))
                    throw TemplateProblem(TemplateProblem::Kind::unknownPlaceholder, inner, line);
                nodes.append({.kind = DocumentTemplate::Node::Kind::label, .text = key});
                continue;
            }
            if (!isField(inner))
                throw TemplateProblem(TemplateProblem::Kind::unknownPlaceholder, inner, line);
            nodes.append({.kind = DocumentTemplate::Node::Kind::field, .text = inner});
        }
        if (closing)
            throw TemplateProblem(TemplateProblem::Kind::unclosedBlock, closing->name,
                                  closing->line);
        return nodes;
    }

    // A document field, or a field of the rows of an open list.
    bool isField(const QString &name) const {
        if (DocumentTemplate::fieldNames().contains(name))
            return true;
        for (const QString &list : _lists) {
            if (DocumentTemplate::listFields().value(list).contains(name))
                return true;
        }
        return false;
    }

    const QString &_text;
    qsizetype _at = 0;
    QStringList _lists;
};

// Text as HTML shows it, never as markup: quotes too, so a value inside an
// attribute stays inside it.
QString escaped(const QString &value) {
    return value.toHtmlEscaped().replace(u'\'', QLatin1String("&#39;"));
}

void fill(const QList<DocumentTemplate::Node> &nodes, const TemplateValues &values,
          const TemplateValues::Row *row, QString &out) {
    if (out.size() > DocumentTemplate::largestFilled)
        throw TemplateProblem(TemplateProblem::Kind::tooLarge, {}, 0);
    const auto field = [&](const QString &name) {
        if (row && row->contains(name))
            return row->value(name);
        return values.fields.value(name);
    };
    for (const DocumentTemplate::Node &node : nodes) {
        switch (node.kind) {
        case DocumentTemplate::Node::Kind::text:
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
    return isRoll() ? QStringLiteral("%1mm").arg(widthMm) : QStringLiteral("A4");
}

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
    }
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
    static const QHash<QString, QStringList> lists{
        {"lines", {"itemName", "quantity", "unitPrice", "discountPercent", "lineTotal"}},
        {"taxes", {"taxName", "taxAmount"}},
        {"bases", {"baseName", "baseAmount"}},
        {"payments", {"paymentType", "paymentAmount"}},
    };
    return lists;
}

const QStringList &DocumentTemplate::labelKeys() {
    static const QStringList keys = [] {
        QStringList made;
        for (const char *key : PrintLabels::documentKeys)
            made.append(QString::fromLatin1(key));
        return made;
    }();
    return keys;
}

DocumentTemplate DocumentTemplate::read(const QByteArray &file) {
    const QString text = utf8Text(file);
    DocumentTemplate read;
    read._paper = paperOf(text);
    read._nodes = std::make_shared<const QList<Node>>(Reader(text).read());
    return read;
}

QString DocumentTemplate::filled(const TemplateValues &values) const {
    QString out;
    if (_nodes)
        fill(*_nodes, values, nullptr, out);
    return out;
}
