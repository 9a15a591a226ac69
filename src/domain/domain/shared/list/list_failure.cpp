/*
 * Each wording is a function that captures its key untranslated; i18n runs when a failure is
 * worded, not when the wording is chosen.
 */
#include "domain/shared/list/list_failure.h"

#include "platform/localization/i18n.h"

ListFailure::Text ListFailure::own() {
    return [](const QString &failureText) { return i18n(failureText); };
}

ListFailure::Text ListFailure::fixed(QString key) {
    return [key = std::move(key)](const QString &) { return i18n(key); };
}

ListFailure::Text ListFailure::prefixed(QString key) {
    return [key = std::move(key)](const QString &failureText) {
        return i18n(key) + i18n(failureText);
    };
}
