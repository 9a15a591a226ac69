#pragma once

#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/tables/table_column.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

namespace order_editor {

// The lines of a document (an order being edited, a stored order) as a table
// of tall rows, where a tap on a line whose product has a picture shows the
// picture. Each page declares its own columns over its own rows.
class LinesTable : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 70;
    // A product's name keeps room for this many letters a line, however narrow
    // the table (the other columns give way, or the table scrolls), and breaks
    // into lines: a name of 20 letters shows whole in two.
    static constexpr int nameLetters = 12;

    explicit LinesTable(QWidget *parent = nullptr);

    // A column of amounts, right-aligned and never cut: when the lines do not
    // fit, the item's name gives way first (ending in an ellipsis), down to
    // nameLetters.
    template <typename Row>
    static TableColumn<Row> amountColumn(const QString &header,
                                         std::function<QString(const Row &)> text,
                                         bool translateHeader = true) {
        return {.header = header,
                .text = std::move(text),
                .alignment = Qt::AlignRight | Qt::AlignVCenter,
                .maxWidth = 0,
                .translateHeader = translateHeader};
    }

    CustomDataTable *table() const { return _table; }

    // Shows `rows` in `columns`; `photo` tells the picture of a row's product.
    template <typename Row>
    void show(const QList<TableColumn<Row>> &columns, const QList<Row> &rows,
              const std::function<std::optional<QString>(const Row &)> &photo) {
        _photos.clear();
        for (const Row &row : rows)
            _photos << photo(row).value_or(QString());
        _table->setContent(columns, rows);
    }

    // Shows each change's row in place of the row at its index, in the columns
    // last shown.
    template <typename Row>
    void update(const QList<std::pair<int, Row>> &changes,
                const std::function<std::optional<QString>(const Row &)> &photo) {
        for (const auto &[index, row] : changes)
            _photos[index] = photo(row).value_or(QString());
        _table->updateRows(changes);
    }

private:
    void showPicture(int row);

    CustomDataTable *_table;
    QStringList _photos; // by row; empty where a product has none
};

} // namespace order_editor
