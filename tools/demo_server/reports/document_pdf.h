#pragma once

#include "reports/document_template.h"
#include "store/document_figures.h"
#include "store/money.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class Store;

// The printed order, invoice or credit note: the shop's template filled with
// the document (DocumentTemplate) and laid out on its paper (TemplatePdf),
// labelled in the client's language with the labels its print request
// carries (English where the request has fewer). Its amounts are the
// document's stored figures, so that the paper reads as the screens do:
// Subtotal - Discount + the tax rows = Total.
class DocumentPdf {
public:
    enum class Title { order, invoice, creditNote };

    struct Line {
        QString name = {};
        double quantity = 0;
        double price = 0;
        double discountPercent = 0;
        Money total = {};
    };

    struct Document {
        Title title = Title::order;
        QString number = {};
        QString createdAt = {}; // ISO text
        std::optional<QJsonObject> client = {};
        QString userId = {};
        QString comment = {};
        DocumentFigures figures = {};
        QList<Line> lines = {};
        // A credit note: the invoice it corrects.
        QString correctedNumber = {};
        QString correctedDate = {};
        // An invoice's payments or a credit note's refunds: the payment type
        // as stored ("Cash", "CreditCard"...) and the amount.
        QList<std::pair<QString, Money>> payments = {};
    };

    // What the print request adds to the document.
    struct Printing {
        QStringList labels = {}; // the client's, in the request's order
        QString comment = {};    // printed below the document
        QString notice = {};     // printed above it: a sample's
    };

    // The template's fields, lists and labels for `document`.
    static TemplateValues values(const Store &store, const Document &document,
                                 const Printing &printing);
    // `document` filled into `layout`, to be laid out (TemplatePdf) outside
    // the request's transaction: its HTML and the PDF's title.
    struct Page {
        QString html;
        QString title;
    };
    static Page page(const Store &store, const Document &document, const Printing &printing,
                     const DocumentTemplate &layout);
    // `document` on `layout`, laid out on `paper`.
    static QByteArray print(const Store &store, const Document &document, const Printing &printing,
                            const DocumentTemplate &layout, const TemplatePaper &paper);
};
