#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

// The paper a template is laid out for: an A4 sheet, or a receipt roll whose
// page is as long as its content.
struct TemplatePaper {
    enum class Kind { a4, roll };
    Kind kind = Kind::a4;
    int widthMm = 210; // a roll's width: 80 or 58

    bool isRoll() const { return kind == Kind::roll; }
    // "A4", "80mm", "58mm" (any case); nothing for another text.
    static std::optional<TemplatePaper> named(const QString &name);
    QString name() const;
    bool operator==(const TemplatePaper &) const = default;
};

// What is wrong with an uploaded template, with the line (from 1) where it is
// and the name it concerns: the server refuses the upload with it.
class TemplateProblem : public std::runtime_error {
public:
    enum class Kind {
        notUtf8,             // the file is not UTF-8 text
        unclosedPlaceholder, // "{{" without "}}"
        unknownPlaceholder,  // a field, block or label this document has not
        unclosedBlock,       // "{{#lines}}" without "{{/lines}}"
        strayBlockEnd,       // "{{/lines}}" closing no open block, or another one
        unknownPageSize,     // <meta name="page-size" content="..."> of another paper
        tooLarge,            // filled, more than DocumentTemplate::largestFilled characters
        tooDeep,             // blocks or tables nested past DocumentTemplate's bounds
        tooSlow,             // laid out, past DocumentTemplate::layoutBudget on the sample
    };

    TemplateProblem(Kind kind, QString name, int line);

    Kind kind;
    QString name;
    int line;

    // The kind as the server's answer names it ("unknownPlaceholder").
    QString kindName() const;
    // In English: "Unknown placeholder "totl" on line 12".
    QString message() const;
};

// The values a template is filled with: the document's fields by name, and its
// lists ("lines", "taxes"...), each row with the fields of its own.
struct TemplateValues {
    using Row = QHash<QString, QString>;
    Row fields;
    QHash<QString, QList<Row>> lists;
    // The client's words for the labels, by key ("Unit Price" -> "Precio unitario").
    QHash<QString, QString> labels;
};

// A shop's document template: an HTML file with placeholders, checked when it
// is read. The syntax (docs/TEMPLATES.md):
//
//   {{name}}              a field of the document, written as text (never as markup)
//   {{label:Key}}         the client's translation of one of the document labels
//   {{#list}}...{{/list}} the part between, once per row of the list ("lines",
//                         "taxes", "bases", "payments"), the row's fields usable inside
//   {{?name}}...{{/name}} the part between, once, when the field "name" is not
//                         empty or the list "name" has rows
//   <meta name="page-size" content="A4|80mm|58mm">   the paper (A4 when absent)
//
// Blanks inside the braces are ignored. A name the document does not have,
// or a row field outside its list, is refused when the template is read.
class DocumentTemplate {
public:
    // The document fields, the lists with their row fields, and the label keys
    // a template may name.
    static const QStringList &fieldNames();
    static const QHash<QString, QStringList> &listFields();
    static const QStringList &labelKeys();

    // Throws TemplateProblem.
    static DocumentTemplate read(const QByteArray &file);

    const TemplatePaper &paper() const { return _paper; }
    // The longest document a template may make: past it (a template that
    // repeats the lines over and over) the print is refused rather than laid out.
    static constexpr qsizetype largestFilled = 2 * 1024 * 1024;
    // How deep blocks and HTML tables may nest: far past what a document
    // needs, short of what would exhaust the stack or take the text engine
    // (whose time doubles with each level of tables) minutes.
    static constexpr int deepestBlocks = 16;
    static constexpr int deepestTables = 6;
    // How long a template may take to lay out the sample (sampleValues())
    // when it is uploaded; one that takes longer would hold a print thread
    // as long at every print.
    static constexpr std::chrono::seconds layoutBudget{5};
    // Values for every field and sampleRows rows of every list: what an
    // uploaded template is laid out with once.
    static constexpr int sampleRows = 50;
    static TemplateValues sampleValues();

    // The HTML with every placeholder replaced; values are escaped as text.
    // Throws TemplateProblem (tooLarge) past largestFilled.
    QString filled(const TemplateValues &values) const;

    struct Node;

private:
    TemplatePaper _paper;
    std::shared_ptr<const QList<Node>> _nodes;
};
