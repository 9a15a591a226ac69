#pragma once

#include <QColor>
#include <QString>

// The colour of a tax-authority (SRI) status mark (`sriStatusMark`), as the
// electronic-billing lists of invoices and credit notes draw it: green
// authorised, blue sent, red refused, grey pending, and fully transparent for
// a document without a mark.
class SriStatusColors {
public:
    static QColor of(const QString &mark);
};
