// The shop's document templates as the server reads, fills and lays them out:
// the placeholders checked at upload, values written as text, the paper.
#include "reports/document_template.h"
#include "reports/template_pdf.h"
#include "resources/templates/template_choice.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {
// PDF pages are measured in points, 72 to the inch of 25.4 mm, so the 210 mm of an A4 sheet come
// to about 595.3 points.
constexpr qreal pointsPerMm = 72 / 25.4;

// The document goes on reading from its buffer after load, so the buffer must outlive it: members
// are destroyed in reverse order, the pdf first. Both sit on the heap, so moving a Read leaves the
// address that the document holds as it was.
struct Read {
    std::unique_ptr<QBuffer> buffer = std::make_unique<QBuffer>();
    std::unique_ptr<QPdfDocument> pdf = std::make_unique<QPdfDocument>();
};

// The buffer shares ownership of the bytes, so a temporary may be passed in. The result of load is
// not returned: bytes that are no PDF show up as a page count of 0.
Read opened(const QByteArray &bytes) {
    Read read;
    read.buffer->setData(bytes);
    read.buffer->open(QIODevice::ReadOnly);
    read.pdf->load(read.buffer.get());
    return read;
}

// Line breaks and runs of spaces shrink to one space, so a test can look for words that span
// paragraphs or table cells. The space added after a page keeps its last word apart from the next
// page's first; the one at the very end is trimmed off again.
QString allText(QPdfDocument &pdf) {
    QString text;
    for (int page = 0; page < pdf.pageCount(); ++page)
        text += pdf.getAllText(page).text() + u' ';
    return text.simplified();
}

// The client's name carries the characters that HTML gives a meaning to: angle brackets, an
// ampersand and both kinds of quote. There is no "discount" among the fields, so a block
// conditional on it must be left out.
TemplateValues someValues() {
    TemplateValues values;
    values.fields = {{"documentTitle", "Factura"},
                     {"documentNumber", "001-002-000000107"},
                     {"clientName", "Ana <b>Lopez</b> & \"hijos\" 'sa'"},
                     {"subtotal", "$ 6.00"},
                     {"total", "$ 6.90"}};
    values.lists["lines"] = {{{"itemName", "Pan"}, {"lineTotal", "$ 1.50"}},
                             {{"itemName", "Cafe"}, {"lineTotal", "$ 4.50"}}};
    values.labels = {{"Total", "Total"}, {"Client", "Cliente"}};
    return values;
}

QByteArray page(const QString &body, const QString &paper = {}) {
    const QString meta =
        paper.isEmpty() ? QString()
                        : QStringLiteral("<meta name=\"page-size\" content=\"%1\">\n").arg(paper);
    return QStringLiteral("<html><head>\n%1</head><body>\n%2\n</body></html>")
        .arg(meta, body)
        .toUtf8();
}

// White paper has full red too, so green and blue must be low for a pixel to count; Qt::red itself
// is 255, 0, 0.
int redPixels(const QImage &image) {
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            red += colour.red() > 200 && colour.green() < 60 && colour.blue() < 60 ? 1 : 0;
        }
    }
    return red;
}

// The buffer writes straight into `png`, which therefore holds the whole picture once save
// returns.
QByteArray redSquarePng() {
    QImage square(40, 40, QImage::Format_RGB32);
    square.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    square.save(&buffer, "PNG");
    return png;
}
} // namespace

// Qt Test runs a slot once for each row of its partner ending in _data, and the slots share no
// state, so they can run alone or in another order.
class TestDocumentTemplates : public QObject {
    Q_OBJECT
private slots:
    // What an upload is refused for: the kind, the name and the line.
    void templatesAreCheckedWhenRead_data() {
        // The values of a row must follow the order and types of these columns. For a template
        // that reads, name and line are fillers: they are compared only after a refusal.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("problem"); // empty: it reads
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("line");

        QTest::newRow("fields, labels, rows and conditions")
            << page("{{ documentTitle }} {{label:Unit Price}}\n{{#lines}}{{itemName}} "
                    "{{?discountPercent}}{{discountPercent}}{{/discountPercent}}{{/lines}}\n"
                    "{{?payments}}{{#payments}}{{paymentAmount}}{{/payments}}{{/payments}}")
            << QString() << QString() << 0;
        QTest::newRow("plain HTML without placeholders")
            << page("<p>Hola</p>") << QString() << QString() << 0;
        QTest::newRow("a misspelt field")
            << page("<p>x</p>\n<p>x</p>\n<td>{{totl}}</td>") << "unknownPlaceholder"
            << "totl" << 5;
        QTest::newRow("a row field outside its list")
            << page("{{itemName}}") << "unknownPlaceholder"
            << "itemName" << 3;
        QTest::newRow("a row field in another list's rows")
            << page("{{#taxes}}\n{{itemName}}{{/taxes}}") << "unknownPlaceholder"
            << "itemName" << 4;
        // "taxes" is a list that may be opened at the top, as the row above shows, yet not within
        // the rows of another. The name reported keeps the # mark, which tells an opening block
        // from a plain field.
        QTest::newRow("a list in a list's rows")
            << page("{{#lines}}{{#taxes}}{{/taxes}}{{/lines}}") << "unknownPlaceholder"
            << "#taxes" << 3;
        QTest::newRow("rows of a field") << page("{{#total}}x{{/total}}") << "unknownPlaceholder"
                                         << "#total" << 3;
        QTest::newRow("a list as a field") << page("{{lines}}") << "unknownPlaceholder"
                                           << "lines" << 3;
        QTest::newRow("an unknown label") << page("{{label:Totl}}") << "unknownPlaceholder"
                                          << "label:Totl" << 3;
        QTest::newRow("an empty placeholder") << page("{{ }}") << "unknownPlaceholder"
                                              << "" << 3;
        // The single brace on the next line does not close the placeholder, and the line reported
        // is the one where it was opened, 3, not where the search gave up.
        QTest::newRow("a placeholder left open")
            << page("<p>{{total</p>\n<p>}</p>") << "unclosedPlaceholder"
            << "" << 3;
        QTest::newRow("a block left open") << page("\n{{#lines}}{{itemName}}") << "unclosedBlock"
                                           << "lines" << 4;
        QTest::newRow("a block closed twice")
            << page("{{#lines}}{{/lines}}\n{{/lines}}") << "strayBlockEnd"
            << "lines" << 4;
        // An end must match the innermost open block. {{/lines}} comes while clientName is still
        // open, so it is the one refused, although a lines block is open further out.
        QTest::newRow("blocks crossed")
            << page("{{#lines}}{{?clientName}}{{/lines}}{{/clientName}}") << "strayBlockEnd"
            << "lines" << 3;
        QTest::newRow("an unknown paper") << page("x", "A5") << "unknownPageSize"
                                          << "A5" << 2;
        QTest::newRow("bytes that are not UTF-8")
            << QByteArray("<html>\n<body>\nPrecio \xff\xfe</body></html>") << "notUtf8"
            << "" << 3;
        // Ten thousand nested blocks once exhausted the reader's stack.
        QTest::newRow("blocks nested ten thousand deep")
            << page("\n" + QString("{{?total}}").repeated(10000) +
                    QString("{{/total}}").repeated(10000))
            << "tooDeep"
            << "?total" << 4;
        // The bound is inclusive: exactly deepestBlocks levels still read, so raising or lowering
        // the constant needs no change here.
        QTest::newRow("blocks nested as deep as may be")
            << page(QString("{{?total}}").repeated(DocumentTemplate::deepestBlocks) +
                    QString("{{/total}}").repeated(DocumentTemplate::deepestBlocks))
            << ""
            << "" << 0;
        // Each level of tables doubles the time the layout takes.
        QTest::newRow("tables nested past the bound")
            << page("\n" + QString("<table><tr><td>").repeated(18) + "x" +
                    QString("</td></tr></table>").repeated(18))
            << "tooDeep"
            << "table" << 4;
        // Depth counts and not number: thirty closed tables add nothing to the nested ones that
        // follow. Tags in capitals or with a space before the bracket are there so that the
        // reader's count copes with such spellings.
        QTest::newRow("tables side by side and nested as deep as may be")
            << page(QString("<TABLE><tr><td>x</td></tr></TABLE>").repeated(30) +
                    QString("<table ><tr><td>").repeated(DocumentTemplate::deepestTables) +
                    QString("</td></tr></ table>").repeated(DocumentTemplate::deepestTables))
            << ""
            << "" << 0;
    }
    // Both outcomes are checked. A template that reads although a problem was expected fails at
    // the first comparison, and one refused although it should read fails on the kind, as the
    // expected problem is then empty. A refusal thrown while filling lands in the same catch.
    void templatesAreCheckedWhenRead() {
        QFETCH(QByteArray, file);
        QFETCH(QString, problem);
        QFETCH(QString, name);
        QFETCH(int, line);
        try {
            const DocumentTemplate read = DocumentTemplate::read(file);
            QCOMPARE(QString(), problem);
            // What reads is filled without end too.
            (void)read.filled(DocumentTemplate::sampleValues());
        } catch (const TemplateProblem &refused) {
            QCOMPARE(refused.kindName(), problem);
            QCOMPARE(refused.name, name);
            QCOMPARE(refused.line, line);
        }
    }

    void theMessageNamesTheLineAndThePlaceholder() {
        try {
            DocumentTemplate::read(page("\n\n\n\n\n\n\n\n\n<td>{{totl}}</td>"));
            QFAIL("read");
        } catch (const TemplateProblem &refused) {
            QCOMPARE(refused.message(), QStringLiteral("Unknown placeholder \"totl\" on line 12"));
        }
    }

    void thePaperIsDeclaredInTheTemplate_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("paper");
        // A template without the meta tag is laid out on A4.
        QTest::newRow("none") << page("x") << "A4";
        QTest::newRow("A4") << page("x", "A4") << "A4";
        QTest::newRow("80 mm") << page("x", "80mm") << "80mm";
        // Paper names are matched without regard to case, and name() gives back the server's own
        // spelling, not the one in the file.
        QTest::newRow("58 mm, in capitals") << page("x", "58MM") << "58mm";
        QTest::newRow("content before name")
            << QByteArray("<html><head><meta content='80mm' name='page-size'></head></html>")
            << "80mm";
    }
    void thePaperIsDeclaredInTheTemplate() {
        QFETCH(QByteArray, file);
        QFETCH(QString, paper);
        QCOMPARE(DocumentTemplate::read(file).paper().name(), paper);
    }

    // Values are text: markup in a client's name is printed, not obeyed, and
    // a quote cannot leave an attribute.
    void valuesAreWrittenAsText() {
        // The name is placed in a double-quoted attribute, a single-quoted one and running text,
        // since a value that is harmless in one of these places could break out of another.
        const DocumentTemplate layout = DocumentTemplate::read(
            page("<p title=\"{{clientName}}\" title2='{{clientName}}'>{{label:Client}}: "
                 "{{clientName}}</p>{{#lines}}<p>{{itemName}} {{lineTotal}}</p>{{/lines}}"
                 "{{?discount}}<p>NO DISCOUNT</p>{{/discount}}{{label:Total}} {{total}}"));
        const QString html = layout.filled(someValues());
        QVERIFY2(!html.contains(QStringLiteral("<b>Lopez")), qPrintable(html));
        QVERIFY2(!html.contains(QStringLiteral("\"hijos\"")), qPrintable(html));
        QVERIFY2(!html.contains(QStringLiteral("'sa'")), qPrintable(html));
        // The filled HTML may not hold the raw characters, but the printed page must show them
        // again: together the two halves prove that the values were escaped once and not twice.
        Read read = opened(TemplatePdf::render(html, layout.paper(), QStringLiteral("x")));
        QCOMPARE(read.pdf->pageCount(), 1);
        const QString text = allText(*read.pdf);
        QVERIFY2(text.contains(QStringLiteral("Cliente: Ana <b>Lopez</b> & \"hijos\" 'sa'")),
                 qPrintable(text));
        // Both rows appear, in the order of the list. They are separate paragraphs on the page,
        // joined by the single spaces of allText.
        QVERIFY2(text.contains(QStringLiteral("Pan $ 1.50 Cafe $ 4.50")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("NO DISCOUNT")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Total $ 6.90")), qPrintable(text));
    }

    // A template that repeats the lines over and over is stopped, not laid out.
    void aTemplateMakingTooMuchIsStopped() {
        QByteArray many = "{{#lines}}";
        for (int i = 0; i < 2000; ++i)
            many += "<tr><td>{{itemName}}</td><td>{{lineTotal}}</td></tr>";
        many += "{{/lines}}";
        // Reading accepts the template because its size in the file is modest; how much it makes
        // is known only once there are rows. Here 2,000 table rows for each of 200 lines give
        // 400,000 rows of 44 characters, some 17.6 million.
        const DocumentTemplate layout = DocumentTemplate::read(page(many));
        TemplateValues values;
        for (int i = 0; i < 200; ++i)
            values.lists["lines"].append({{"itemName", "Pan de yuca"}, {"lineTotal", "$ 0.35"}});
        try {
            layout.filled(values);
            QFAIL("filled");
        } catch (const TemplateProblem &refused) {
            QCOMPARE(refused.kindName(), QStringLiteral("tooLarge"));
        }
    }

    // A4 is a sheet; a roll is as wide as its paper and as long as its content.
    void thePageHasThePapersSize_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("lines");
        QTest::addColumn<qreal>("widthMm");
        QTest::newRow("A4") << "A4" << 3 << 210.0;
        QTest::newRow("80 mm, 3 lines") << "80mm" << 3 << 80.0;
        QTest::newRow("80 mm, 30 lines") << "80mm" << 30 << 80.0;
        QTest::newRow("58 mm") << "58mm" << 3 << 58.0;
    }
    // The paper name must be a known one, as the result of named() is dereferenced unchecked.
    // Sizes may differ by less than one point, about 0.35 mm, which leaves room for rounding.
    void thePageHasThePapersSize() {
        QFETCH(QString, paper);
        QFETCH(int, lines);
        QFETCH(qreal, widthMm);
        QString body;
        for (int i = 1; i <= lines; ++i)
            body += QStringLiteral("<p>Line %1</p>").arg(i);
        Read read = opened(TemplatePdf::render(body, *TemplatePaper::named(paper), "x"));
        QCOMPARE(read.pdf->pageCount(), 1);
        const QSizeF size = read.pdf->pagePointSize(0);
        QVERIFY2(qAbs(size.width() - widthMm * pointsPerMm) < 1,
                 qPrintable(QString::number(size.width())));
        if (paper == QLatin1String("A4")) {
            QVERIFY(qAbs(size.height() - 297 * pointsPerMm) < 1);
        } else {
            // Each line is some 5 mm: the roll is cut below the last one.
            QVERIFY2(size.height() > lines * 3 * pointsPerMm,
                     qPrintable(QString::number(size.height())));
            // With 3 lines the roll must be between 9 and 34 mm long, with 30 lines between 90 and
            // 250 mm. The ranges do not overlap, so a roll of fixed length could not pass both
            // rows.
            QVERIFY2(size.height() < (lines * 8 + 10) * pointsPerMm,
                     qPrintable(QString::number(size.height())));
        }
        // The last line has to be on the page, or a roll cut too short would go unnoticed.
        QVERIFY(allText(*read.pdf).contains(QStringLiteral("Line %1").arg(lines)));
    }

    // Past the longest page a roll goes on over further pages; A4 over sheets.
    void longDocumentsGoOnOverPages_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("lines");
        QTest::newRow("A4") << "A4" << 150;
        QTest::newRow("80 mm") << "80mm" << 900;
    }
    void longDocumentsGoOnOverPages() {
        QFETCH(QString, paper);
        QFETCH(int, lines);
        QString body;
        for (int i = 1; i <= lines; ++i)
            body += QStringLiteral("<p>Line %1</p>").arg(i);
        Read read = opened(TemplatePdf::render(body, *TemplatePaper::named(paper), "x"));
        QVERIFY2(read.pdf->pageCount() > 1, qPrintable(QString::number(read.pdf->pageCount())));
        const QString text = allText(*read.pdf) + u' ';
        for (const int line : {1, lines / 2, lines})
            QVERIFY2(text.contains(QStringLiteral("Line %1 ").arg(line)),
                     qPrintable(QString::number(line)));
        // The count equals the number of lines written, so none was lost or printed twice where
        // one page ends and the next begins.
        QCOMPARE(text.count(QStringLiteral("Line ")), lines);
    }

    // A picture written into the template shows; one it names on the
    // server's disk is not read.
    void onlyPicturesInsideTheTemplateShow() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("red.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(redSquarePng());
        // Closing writes the picture out to disk. Otherwise the zeros below could come from an
        // unfinished file and not from the refusal to read it.
        file.close();
        const auto redOn = [](const QString &source) {
            const QString html =
                QStringLiteral("<p><img src=\"%1\" width=\"150\" height=\"150\"></p>").arg(source);
            Read read = opened(TemplatePdf::render(html, TemplatePaper{}, "x"));
            // The 300 by 424 pixels keep the shape of A4: 300 * 297 / 210 is about 424.3.
            return redPixels(read.pdf->render(0, QSize(300, 424)));
        };
        // This check gives the two zeros after it their meaning: it shows that a red picture, when
        // drawn, is indeed counted.
        QVERIFY(redOn(QStringLiteral("data:image/png;base64,") +
                      QString::fromLatin1(redSquarePng().toBase64())) > 100);
        // The file is named both as a bare path and as a file URL, since the two could be resolved
        // in different ways.
        QCOMPARE(redOn(path), 0);
        QCOMPARE(redOn(QUrl::fromLocalFile(path).toString()), 0);
    }

    // The server's own templates read, and each is laid out on its paper.
    void theSamplesRead_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("paper");
        QTest::newRow("order") << "order_a4"
                               << "A4";
        QTest::newRow("invoice") << "invoice_a4"
                                 << "A4";
        QTest::newRow("credit note") << "credit_note_a4"
                                     << "A4";
        QTest::newRow("receipt") << "receipt_80mm"
                                 << "80mm";
    }
    void theSamplesRead() {
        QFETCH(QString, name);
        QFETCH(QString, paper);
        try {
            const DocumentTemplate sample =
                DocumentTemplate::read(TemplateChoice::sampleFile(name));
            QCOMPARE(sample.paper().name(), paper);
            // Laid out on the sample an upload is checked with, it makes pages.
            QVERIFY(!TemplatePdf::render(sample.filled(DocumentTemplate::sampleValues()),
                                         sample.paper(), "x")
                         .isEmpty());
        } catch (const TemplateProblem &problem) {
            QFAIL(qPrintable(problem.message()));
        }
    }

    // The demo shop's four templates are the server's samples, the receipt
    // among them as an invoice template that is not the default.
    void theDemoShopHoldsTheSamples() {
        QFile seed(QStringLiteral(KELO_DEMO_SEED));
        QVERIFY(seed.open(QIODevice::ReadOnly));
        const QJsonArray templates =
            QJsonDocument::fromJson(seed.readAll()).object().value("templates").toArray();
        // The default template of a type is looked up by the type's code; a row that is not the
        // default is taken to be the receipt, whatever its type.
        QHash<QString, QString> fileOf{
            {"OR", "order_a4"}, {"IN", "invoice_a4"}, {"CN", "credit_note_a4"}};
        QStringList held;
        for (const QJsonValue &value : templates) {
            const QJsonObject row = value.toObject();
            const QByteArray html = QByteArray::fromBase64(row.value("html").toString().toLatin1());
            const QString type = row.value("type").toString();
            const bool isDefault = row.value("byDefault").toBool();
            const QString name = isDefault ? fileOf.value(type) : QStringLiteral("receipt_80mm");
            // The decoded HTML must equal the sample byte for byte, so a change to a sample file
            // has to be carried into the seed as well.
            QCOMPARE(html, TemplateChoice::sampleFile(name));
            held << name;
        }
        // Sorting makes the order in the seed irrelevant, while a missing or doubled template
        // still changes the list.
        held.sort();
        QCOMPARE(held, (QStringList{"credit_note_a4", "invoice_a4", "order_a4", "receipt_80mm"}));
    }
};

// QTEST_MAIN sets up an application with GUI support, which laying out text with fonts needs. The
// moc file is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestDocumentTemplates)
#include "tst_document_templates.moc"
