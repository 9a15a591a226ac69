#pragma once

#include "platform/text/form_values.h"
#include "platform/text/format_currency.h"
#include "records/shared/server_value_text.h"
#include "ui/shared/tables/table_column.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The columns every list of stored documents shows (orders, invoices, credit
// notes), in order: the number under `numberHeader`, the client's name, the
// client's identification (only when `wide`), the date, the total and the
// state, each sorted by the row's key at its place in `Row::attributes()`.
// `header` gives a row's document header (its createdAt, total and state),
// `number` its number. On a phone-wide window the number stands alone on the
// first line (its last digits tell the records apart), then the client, the
// date and total, the state, each whole beside the actions.
template <typename Row, typename HeaderOf>
QList<TableColumn<Row>> documentColumns(bool wide, const QString &numberHeader,
                                        std::function<QString(const Row &)> number,
                                        HeaderOf header) {
    using Column = TableColumn<Row>;
    constexpr int nameWidth = 190;
    const QStringList &keys = Row::attributes();
    QList<Column> columns;
    columns << Column{
        .header = numberHeader, .text = std::move(number), .sortKey = keys.at(0), .narrowLine = 1};
    columns << Column{.header = QStringLiteral("Client Name"),
                      .text = [](const Row &r) { return r.clientName; },
                      .sortKey = keys.at(1),
                      .maxWidth = nameWidth,
                      .tooltip = [](const Row &r) { return r.clientName; },
                      .narrowLine = 2};
    if (wide)
        columns << Column{.header = QStringLiteral("Client ID"),
                          .text = [](const Row &r) { return r.clientRuc; },
                          .sortKey = keys.at(2)};
    columns << Column{
        .header = QStringLiteral("Date"),
        .text =
            [header](const Row &r) { return FormValues::dayMonthYearText(header(r).createdAt); },
        .sortKey = keys.at(3),
        .alignment = Qt::AlignCenter,
        .narrowLine = 3};
    // Rounded once, to cents, as every money column.
    columns << Column{
        .header = QStringLiteral("Total"),
        .text = [header](const Row &r) { return FormatCurrency::format(header(r).total); },
        .sortKey = keys.at(4),
        .alignment = Qt::AlignRight | Qt::AlignVCenter,
        .narrowLine = 3};
    columns << Column{
        .header = QStringLiteral("State"),
        .text = [header](const Row &r) { return ServerValueText::state(header(r).state); },
        .sortKey = keys.at(5),
        .narrowLine = 4};
    return columns;
}
