#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// How typed, picked and imported values go into the requests sent to the server.
class FormValues {
public:
    // The one way a day is written on screen, in every language: forms, lists,
    // the header's clock.
    static inline const QString dayPattern = QStringLiteral("dd/MM/yyyy");

    // A decimal number as typed: digits with a point or a comma for the
    // decimals ("12.5", "12,5", " 3 ", "-2", ".5"); none for anything else
    // (two separators, an exponent, letters).
    static std::optional<double> decimal(const QString &text);
    // A day written "dd/MM/yyyy", at local midnight; none when empty or not a day.
    static std::optional<QDateTime> dayMonthYear(const QString &text);
    // A day as "dd/MM/yyyy" in the form of the server's date (its own day, not
    // moved to the local zone); the empty text for none.
    static QString dayMonthYearText(const std::optional<QDateTime> &day);
    // A day in the short numeric form of a language, without leading zeros:
    // "d/M/yyyy" in Spanish, "M/d/yyyy" in English (and any other); the
    // empty text for none.
    static QString numericDateText(const std::optional<QDateTime> &day, const QString &language);
    // A number as plain decimal text: at most fifteen significant digits, no
    // exponent, no grouping and no needless ".0" ("10", "12.5", "0.0035",
    // "0.3" for 0.1 + 0.2); the empty text for none. Quantities, stocks and
    // rates are written so everywhere.
    static QString plainDecimal(const std::optional<double> &value);
    // The text, or none when it is empty.
    static std::optional<QString> textOrNull(const QString &text);
    // A file as the server takes it: its bytes in standard base64, one blank, and
    // the file name's text after its last ".".
    static QString fileUploadText(const QByteArray &bytes, const QString &fileName);
};
