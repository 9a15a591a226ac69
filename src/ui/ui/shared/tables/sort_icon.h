#pragma once

#include <QString>
#include <QToolButton>

#include <functional>

// The sort control of a column header. It shows how the list is sorted by this
// column's key (descending, ascending or not at all) and runs the matching
// action when pressed; the list page turns the actions into the cycle
// unsorted → descending → ascending → unsorted.
class SortIcon : public QToolButton {
    Q_OBJECT
public:
    enum class Kind { Unsorted, Descending, Ascending };
    using Action = std::function<void()>;

    SortIcon(const QString &currentSortColumn, const QString &currentDirection,
             const QString &columnKey, Action onUnsorted, Action onAscending, Action onDescending,
             QWidget *parent = nullptr);

    Kind kind() const { return _kind; }
    // Names the control after the column whose rows it sorts, and says how
    // they are sorted now, for a screen reader.
    void nameAfter(const QString &columnTitle);

    // How a list sorted by `currentSortColumn` in `currentDirection` ("asc",
    // "desc", any case, or empty) shows the column `columnKey`.
    static Kind kindFor(const QString &currentSortColumn, const QString &currentDirection,
                        const QString &columnKey);

private:
    Kind _kind;
};
