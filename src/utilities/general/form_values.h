#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// How typed, picked and imported values go into the requests sent to the server.
class FormValues {
public:
    // A decimal number written with a point ("12.5", " 3 "); none for anything else.
    static std::optional<double> decimal(const QString &text);
    // A day written "dd/MM/yyyy", at local midnight; none when empty or not a day.
    static std::optional<QDateTime> dayMonthYear(const QString &text);
    // The text, or none when it is empty.
    static std::optional<QString> textOrNull(const QString &text);
    // A file as the server takes it: its bytes in standard base64, one blank, and
    // the file name's text after its last ".".
    static QString fileUploadText(const QByteArray &bytes, const QString &fileName);
};
