#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <utility>

class QLabel;
class QVBoxLayout;

namespace order_editor {

// The taxes of an amounts panel: the "Taxes" header, which opens and closes it,
// the tax total and, when open, one row per tax. Starts closed.
class TaxesPanel : public QWidget {
    Q_OBJECT
public:
    explicit TaxesPanel(QWidget *parent = nullptr);

    // The tax total, the label and value of each tax row, and after them the
    // bases of the zero rates, which are no part of the tax total and look it.
    void showTaxes(const QString &taxTotal, const QList<std::pair<QString, QString>> &rows,
                   const QList<std::pair<QString, QString>> &bases = {});

    bool isExpanded() const { return _expanded; }
    void setExpanded(bool expanded);
    QWidget *header() const { return _header; }
    QLabel *taxTotal() const { return _taxTotal; }
    // The rows on show (none while closed), as "label|value".
    QStringList shownRows() const;

    // A figure row in `column`: the label on the left, the value (named `name`)
    // on the right, both in `style`.
    static QLabel *figureRow(QVBoxLayout *column, const QString &label, const QString &name,
                             const QString &style = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The row's label and value at `index` of the rows made.
    std::pair<QLabel *, QLabel *> rowAt(int index) const;
    void makeRows(qsizetype taxes, qsizetype bases);

    QWidget *_header;
    QLabel *_arrow;
    QLabel *_taxTotal;
    QWidget *_rows;
    QVBoxLayout *_rowsLayout;
    qsizetype _bases = 0; // of the rows made, the last are bases
    bool _expanded = false;
};

} // namespace order_editor
