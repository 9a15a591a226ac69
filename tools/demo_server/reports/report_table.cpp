/*
 * Writes a cell by its kind: days with the day first, hours on the 24-hour clock.
 */
#include "reports/report_table.h"

QString ReportCell::shown() const {
    switch (kind) {
    case Kind::Money:
        return amount.text();
    case Kind::Day:
        return at.toString(QStringLiteral("dd/MM/yyyy"));
    case Kind::Hour:
        return at.toString(QStringLiteral("HH:mm"));
    case Kind::Text:
        break;
    }
    return text;
}
