/*
 * Picks the translation key for the reason of a refusal and fills it with the position, field or
 * counts that this reason sets.
 */
#include "domain/imports/import_failure.h"

#include "domain/imports/import_reader.h"
#include "platform/localization/i18n.h"

namespace {
QString number(qint64 value) {
    return QString::number(value);
}
} // namespace

QString ImportFailure::text() const {
    // Without a default branch, the compiler can warn when a new reason has no sentence.
    switch (reason) {
    case Reason::tooLarge:
        // Whole megabytes: the integer division drops any remainder.
        return i18n("file_too_large", {number(ImportReader::maxFileBytes / (1024 * 1024))});
    case Reason::shortLine:
        return i18n("import_short_line", {number(line), number(found), number(needed)});
    case Reason::notANumber:
        return i18n("import_not_a_number", {number(line), number(column), field});
    case Reason::missingNumber:
        return i18n("import_missing_number", {number(line), number(column)});
    case Reason::notADate:
        return i18n("import_not_a_date", {number(line), number(column), field});
    case Reason::openQuote:
        return i18n("import_open_quote", {number(line)});
    case Reason::textAfterQuote:
        return i18n("import_text_after_quote", {number(line), number(column)});
    }
    // Reached only by a value outside the enum.
    return QString();
}
