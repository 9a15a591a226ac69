#pragma once

#include "domain/imports/import_failure.h"
#include "domain/imports/import_kind.h"
#include "records/catalog/migrate_family_request.h"
#include "records/catalog/migrate_prices_request.h"
#include "records/catalog/migrate_product_request.h"
#include "records/clients/migrate_client_request.h"
#include "records/parameters/migrate_parameter_request.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// The rows of one import file, in file order, as the receiving holder takes them.
using ImportedRows = std::variant<QList<MigrateClientRequest>, QList<MigrateProductRequest>,
                                  QList<MigrateFamilyRequest>, QList<MigrateParameterRequest>,
                                  QList<MigratePricesRequest>>;

// What reading a file gave: its rows, or why the whole file was refused.
struct ImportResult {
    ImportedRows rows;
    std::optional<ImportFailure> failure{};

    qsizetype rowCount() const;
};

// Turns the bytes of a comma- or semicolon-separated file, as a spreadsheet
// program saves it, into the rows of one import. The first line is the header.
//
// - Text: UTF-8 (with or without a byte-order mark) when the bytes are valid
//   UTF-8, else Latin-1, one character per byte.
// - The separator is chosen once, from the header: ";" when it holds one
//   (outside quotes), else ",". A header with neither gives no rows.
// - A field in double quotes may hold the separator and line breaks; a doubled
//   quote inside stands for one. Other fields are trimmed of blanks.
// - A line whose fields are all empty is skipped; extra fields after the
//   layout's last column are ignored.
// - Numbers are written with a point; in a ";" file a comma may stand for the
//   point ("2,50"), as spreadsheets write them where the comma is the decimal
//   mark. A field that should be a number and holds other text refuses the file.
// - Any line that cannot be read refuses the whole file, naming the line:
//   a partial import is never sent.
class ImportReader {
public:
    // Larger files are refused before they are read: the whole list travels in
    // one request.
    static constexpr qint64 maxFileBytes = 4 * 1024 * 1024;

    // The columns of the kind's layout.
    static int columns(ImportKind kind);

    static ImportResult read(ImportKind kind, const QByteArray &bytes);

    // The text of a file's bytes: UTF-8 when they are valid UTF-8 (a byte-order
    // mark dropped), else one character per byte, as Latin-1 exports are written.
    static QString decode(const QByteArray &bytes);

    // The separator the header line chooses; none when it holds neither.
    static std::optional<QChar> separator(const QString &text);

    // One line of fields, with the file line it starts on.
    struct Line {
        int number = 0;
        QStringList fields;
        bool operator==(const Line &) const = default;
    };
    // The data lines of `text` (the header dropped, lines with no filled field
    // skipped), or the failure of an unreadable quote.
    static std::variant<QList<Line>, ImportFailure> lines(const QString &text);
};
