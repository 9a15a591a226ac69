#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QSizeF>
#include <QString>

// Small valid PDF documents for the document view and printing tests, made on
// the spot: each page is A6 and shows "Page <n>" above a red box.
class SamplePdf {
public:
    static QByteArray document(int pages = 2,
                               QPageLayout::Orientation orientation = QPageLayout::Portrait);

    // The number of pages of a PDF file, -1 when it cannot be read.
    static int pageCount(const QString &path);
    // The size in points of one page of a PDF file; empty when it cannot be read.
    static QSizeF pageSize(const QString &path, int page);
    // Whether a page of a PDF file shows the red box of the sample pages.
    static bool showsRedBox(const QString &path, int page);
};
