#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class Store;

// The printed order: a one-page A4 PDF drawn with Qt's PDF writer, labelled in
// the client's language with the labels its print request carries (English
// where the request has fewer). An invoice or a credit note prints the same
// way from its lines in the order's shape, under its own title.
class DocumentPdf {
public:
    enum class Title { order, invoice, creditNote };

    static QByteArray order(const Store &store, const QJsonObject &order, const QStringList &labels,
                            const QString &comment, Title title = Title::order);
};
