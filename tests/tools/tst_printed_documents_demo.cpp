#include "await_task.h"
#include "demo_server_process.h"
#include "demo_session.h"
#include "raw_exchange.h"
#include "test_printers.h"

#include "contract/templates/template_requests.h"
#include "domain/account/current_user_data.h"
#include "domain/order_editor/order_document.h"
#include "domain/order_editor/receipt_paper.h"
#include "platform/localization/localization.h"
#include "platform/localization/translations_helper.h"
#include "platform/text/format_currency.h"
#include "records/account/current_user_model.h"
#include "records/invoices/view_invoice_state_model.h"
#include "records/shared/calculations/document_figures.h"
#include "records/templates/print_requests.h"
#include "records/templates/template_problem_model.h"
#include "records/templates/templates_state_model.h"
#include "server/account/auth_repository.h"
#include "server/invoices/invoices_repository.h"
#include "server/network/repository_error.h"
#include "server/templates/templates_repository.h"
#include "ui/shared/plugins/document_tools.h"
#include "ui/shared/plugins/plugin_loader.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPdfDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr qreal pointsPerMm = 72 / 25.4;
constexpr qint64 invoiceId = 3; // the sample invoice paid in cash and by transfer

// A PDF as a reader finds it: its pages' size and their text, blanks made single.
struct Paper {
    int pages = 0;
    QSizeF firstPage;
    QString text;
};

Paper read(const QByteArray &pdf) {
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    Paper paper{document.pageCount(), document.pagePointSize(0), {}};
    for (int page = 0; page < document.pageCount(); ++page)
        paper.text += document.getAllText(page).text() + u' ';
    paper.text = paper.text.simplified();
    return paper;
}

Paper printed(const GenerateTemplateRequest &request) {
    return read(OrderDocument::bytesOf(awaitTask(TemplatesRepository().print(request))));
}

QString money(qint64 cents) {
    return FormatCurrency::format(DocumentFigures::inUnits(cents));
}

// Each figure of the invoice as it stands beside its label on paper.
QStringList figureTexts(const DocumentFigures &figures) {
    QStringList texts{QStringLiteral("Subtotal ") + money(figures.subtotal),
                      QStringLiteral("Discount ") + money(-figures.discount),
                      QStringLiteral("Total ") + money(figures.total)};
    for (const DocumentFigures::TaxRow &row : figures.taxes) {
        if (!row.isBase())
            texts << QStringLiteral("%1 %2% %3")
                         .arg(row.tax.type.name, QString::number(row.tax.value), money(row.amount));
    }
    return texts;
}

QString failureOf(const std::function<void()> &call) {
    try {
        call();
    } catch (const RepositoryError &error) {
        return error.text();
    }
    return QStringLiteral("(no failure)");
}

CreateTemplateRequest upload(const QString &description, const QString &type, bool byDefault,
                             const QByteArray &html) {
    return {description, type, byDefault, QString::fromLatin1(html.toBase64()) + " html"};
}
} // namespace

// The shop's templates shape the printed documents, through the program's
// repositories against the demo server: one invoice on the A4 template and on
// the 80 mm receipt, both with its stored figures; the receipt a till's
// printer gets; a changed template changing the paper; a broken one refused.
class TestPrintedDocumentsDemo : public QObject {
    Q_OBJECT
private:
    DemoSession _demo;
    DocumentFigures _stored; // invoice 3's figures, as its view shows them

private Q_SLOTS:
    void initTestCase() {
        Localization::instance().init(nullptr, QStringLiteral("en"));
        QVERIFY(_demo.start());
        QVERIFY(_demo.logIn(QStringLiteral("admin"), QStringLiteral("Admin-2026")));
        const ViewInvoiceStateModel invoice = awaitTask(InvoicesRepository().invoice({invoiceId}));
        _stored = DocumentFigures::of(invoice.products.toList(), invoice.client.discount);
        QVERIFY(_stored.total > 0);
    }
    void cleanupTestCase() {
        ReceiptPaper::usePrinters({});
        _demo.end();
    }

    // The same invoice on the A4 template and on the receipt: other pages,
    // other words around them, the same figures to the cent.
    void oneInvoiceOnTwoTemplates() {
        const Paper sheet = printed(PrintRequests::forInvoice(invoiceId));
        GenerateTemplateRequest asReceipt = PrintRequests::forInvoice(invoiceId);
        asReceipt.paper = QStringLiteral("80mm");
        const Paper receipt = printed(asReceipt);

        QCOMPARE(sheet.pages, 1);
        QVERIFY(qAbs(sheet.firstPage.width() - 210 * pointsPerMm) < 1);
        QVERIFY(qAbs(sheet.firstPage.height() - 297 * pointsPerMm) < 1);
        QCOMPARE(receipt.pages, 1);
        QVERIFY2(qAbs(receipt.firstPage.width() - 80 * pointsPerMm) < 1,
                 qPrintable(QString::number(receipt.firstPage.width())));
        // The roll is cut below the content, well short of a sheet.
        QVERIFY(receipt.firstPage.height() < 200 * pointsPerMm);

        for (const QString &figure : figureTexts(_stored)) {
            QVERIFY2(sheet.text.contains(figure), qPrintable(figure + " in " + sheet.text));
            QVERIFY2(receipt.text.contains(figure), qPrintable(figure + " in " + receipt.text));
        }
        // Labelled in the user's language: the A4 invoice's table, the receipt's cashier.
        QVERIFY(sheet.text.contains(i18n("Unit Price")));
        QVERIFY(!receipt.text.contains(i18n("Unit Price")));
        QVERIFY(receipt.text.contains(i18n("Cashier")));
        for (const Paper &paper : {sheet, receipt})
            QVERIFY(paper.text.contains(i18n("IN") + QStringLiteral(" 001-002-000000103")));

        // The receipt template named by the request prints the same receipt.
        const TemplatesStateModel list =
            awaitTask(TemplatesRepository().paginatedTemplates(PaginationMetadataModel::initial()));
        std::optional<qint64> receiptTemplate;
        for (const TemplateModel &row : list.templates) {
            if (!row.byDefault.value_or(false))
                receiptTemplate = row.id;
        }
        QVERIFY(receiptTemplate);
        GenerateTemplateRequest named = PrintRequests::forInvoice(invoiceId);
        named.templateId = receiptTemplate;
        QCOMPARE(printed(named).firstPage, receipt.firstPage);
    }

    // A till whose printer takes a roll asks for receipts: orders and invoices
    // come on the roll at its width and print without the dialog, on one
    // sheet; a credit note keeps its A4 template, and so does an office's
    // sheet printer.
    void theTillPrintsReceipts_data() {
        QTest::addColumn<QSizeF>("paper");
        QTest::addColumn<QString>("type");
        QTest::addColumn<qreal>("widthMm");
        QTest::newRow("invoice, 80 mm") << QSizeF(80, 297) << "IN" << 80.0;
        QTest::newRow("invoice, 58 mm") << QSizeF(58, 297) << "IN" << 58.0;
        QTest::newRow("order, 80 mm") << QSizeF(80, 297) << "OR" << 80.0;
        QTest::newRow("credit note, 80 mm") << QSizeF(80, 297) << "CN" << 210.0;
        QTest::newRow("invoice, A4 printer") << QSizeF(210, 297) << "IN" << 210.0;
    }
    void theTillPrintsReceipts() {
        QFETCH(QSizeF, paper);
        QFETCH(QString, type);
        QFETCH(qreal, widthMm);
        DocumentTools *tools = PluginLoader::documents();
        QVERIFY(tools);
        TestPrinters printers(QStringLiteral("Caja 1"));
        printers.paperMm = paper;
        ReceiptPaper::usePrinters(
            [&](const QString &name) { return tools->rollPaper(name, printers.printers()); });
        CurrentUserData user;
        CurrentUserModel cashier = CurrentUserModel::empty();
        cashier.user.printerName = QStringLiteral("Caja 1");
        user.set(cashier);

        const GenerateTemplateRequest request =
            type == QLatin1String("IN")   ? PrintRequests::forInvoice(invoiceId)
            : type == QLatin1String("OR") ? PrintRequests::forOrder(1)
                                          : PrintRequests::forCreditNote(2);
        const OrderDocument document = awaitTask(
            OrderDocument::fetch(DocumentRepositories{std::make_shared<TemplatesRepository>(),
                                                      std::make_shared<AuthRepository>()},
                                 user, request));
        const Paper fetched = read(document.pdf);
        QVERIFY2(qAbs(fetched.firstPage.width() - widthMm * pointsPerMm) < 1,
                 qPrintable(QString::number(fetched.firstPage.width())));

        // Printed as DirectPrint prints it: straight to the named printer.
        std::optional<PrintOutcome> outcome;
        tools->printLater(document.pdf, QStringLiteral("Caja 1"), printers.printers(), nullptr,
                          [&outcome](PrintOutcome done) { outcome = done; });
        QTRY_VERIFY(outcome.has_value());
        QCOMPARE(*outcome, PrintOutcome::printed);
        QCOMPARE(printers.dialogPrinters(), 0);
        const Paper sheet = read([&] {
            QFile file(printers.directFile(printers.directPrints()));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }());
        QCOMPARE(sheet.pages, fetched.pages);
        const qreal sheetWidth = qMin(widthMm, paper.width());
        QVERIFY2(qAbs(sheet.firstPage.width() - sheetWidth * pointsPerMm) < 1,
                 qPrintable(QString::number(sheet.firstPage.width())));
        // The page keeps its proportions.
        QVERIFY(qAbs(sheet.firstPage.height() / sheet.firstPage.width() -
                     fetched.firstPage.height() / fetched.firstPage.width()) < 0.01);
    }

    // A template that does not read is refused at upload with the line and
    // the name, and nothing is stored.
    void aBrokenTemplateIsRefused_data() {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a misspelt total")
            << QByteArray("<html>\n<body>\n<p>{{label:Total}} {{totl}}</p>\n</body></html>")
            << "Unknown placeholder \"totl\" on line 3";
        QTest::newRow("the lines left open")
            << QByteArray("<html><body>\n{{#lines}}<p>{{itemName}}</p>\n</body></html>")
            << "The block \"lines\" opened on line 2 is not closed.";
        QTest::newRow("an unknown paper")
            << QByteArray("<html><head><meta name=\"page-size\" content=\"A5\"></head></html>")
            << "Unknown page size \"A5\" on line 1: use A4, 80mm or 58mm.";
    }
    void aBrokenTemplateIsRefused() {
        QFETCH(QByteArray, html);
        QFETCH(QString, shown);
        const auto count = [] {
            return awaitTask(
                       TemplatesRepository().paginatedTemplates(PaginationMetadataModel::initial()))
                .metadata.totalCount;
        };
        const int before = count();
        const CreateTemplateRequest broken = upload(QStringLiteral("Rota"), "IN", true, html);
        const QString failure =
            failureOf([&broken] { awaitTask(TemplatesRepository().create(broken)); });
        QCOMPARE(TemplateProblemModel::shownTextOf(failure), std::optional<QString>(shown));
        QCOMPARE(count(), before);
    }

    // A shop without documents: a template's preview shows made-up figures
    // that add up, under a notice that says they are a sample.
    void aPreviewWithoutDocumentsShowsASample() {
        QTemporaryDir folder;
        const QString password = QStringLiteral("Tienda-Nueva-2026");
        DemoServerProcess shop({QStringLiteral("--data"), folder.filePath("new.db")},
                               DemoServerProcess::Shop::New);
        shop.setEnvironment(QStringLiteral("KELO_ADMIN_PASSWORD"), password);
        QVERIFY(shop.start());
        const QString token =
            rawExchange(
                "POST", shop.api("/authentication/login"),
                QJsonDocument(QJsonObject{{"username", "admin"}, {"password", password}}).toJson())
                .json()
                .value("token")
                .toString();
        QVERIFY(!token.isEmpty());
        const QByteArray html = "<html><body><p>{{documentTitle}} {{documentNumber}}</p>\n"
                                "{{#lines}}<p>{{itemName}} {{lineTotal}}</p>{{/lines}}\n"
                                "<p>{{label:Total}} {{total}}</p></body></html>";
        const CreateTemplateRequest created = upload("Nueva", "IN", true, html);
        QCOMPARE(
            rawExchange("POST", shop.api("/PrintTemplates/Create"), Json::encode(created), token)
                .status,
            200);
        const GenerateTemplateRequest preview = PrintRequests::preview(1, true, "IN");
        const RawAnswer answer =
            rawExchange("POST", shop.api("/PrintTemplates/Template"), Json::encode(preview), token);
        QCOMPARE(answer.status, 200);
        const QString base64 = QJsonDocument::fromJson("[" + answer.body + "]")[0].toString();
        const Paper sample = read(OrderDocument::bytesOf(base64));
        for (const QString &shown :
             {QStringLiteral("No document of this type yet"), i18n("IN") + " 001-001-000000001",
              QStringLiteral("Sample / Ejemplo 1 $ 3.00"),
              QStringLiteral("Sample / Ejemplo 2 $ 2.00"), i18n("Total") + " $ 5.00"})
            QVERIFY2(sample.text.contains(shown), qPrintable(shown + " in " + sample.text));
    }

    // A new default template of its type prints the next invoice its way;
    // another one changes it again, paper included.
    void uploadingAChangedTemplateChangesThePrint() {
        const QByteArray plain =
            "<html><head><meta name=\"page-size\" content=\"A4\"></head><body>\n"
            "<h1>Factura sencilla {{documentNumber}}</h1>\n"
            "<p>{{clientName}}</p><p>{{label:Total}} {{total}}</p>\n</body></html>";
        awaitTask(TemplatesRepository().create(upload("Sencilla", "IN", true, plain)));
        const Paper first = printed(PrintRequests::forInvoice(invoiceId));
        QVERIFY2(first.text.contains("Factura sencilla 001-002-000000103"), qPrintable(first.text));
        QVERIFY(first.text.contains(QStringLiteral("Total ") + money(_stored.total)));
        QVERIFY(!first.text.contains(i18n("Unit Price")));
        QVERIFY(qAbs(first.firstPage.width() - 210 * pointsPerMm) < 1);

        QByteArray narrow = plain;
        narrow.replace("content=\"A4\"", "content=\"58mm\"")
            .replace("sencilla", "angosta")
            .replace("h1>", "p>");
        awaitTask(TemplatesRepository().create(upload("Angosta", "IN", true, narrow)));
        const Paper second = printed(PrintRequests::forInvoice(invoiceId));
        QVERIFY2(second.text.contains("Factura angosta 001-002-000000103"),
                 qPrintable(second.text));
        QVERIFY(!second.text.contains("Factura sencilla"));
        QVERIFY(second.text.contains(QStringLiteral("Total ") + money(_stored.total)));
        QVERIFY(qAbs(second.firstPage.width() - 58 * pointsPerMm) < 1);
    }
};

QTEST_MAIN(TestPrintedDocumentsDemo)
#include "tst_printed_documents_demo.moc"
