#pragma once

#include "domain/users/user_list_bloc.h"
#include "ui/shared/layout/grid_list.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

// The page of the user lists (users' roles, activation, data): a column at
// most 600 logical pixels wide with a bold header row ("User" and the page's
// own column), a divider, and one row per user: the name as stored and the
// page's control for that user. While the holder loads, the loading indicator
// stands in the list's place. No paging, no search.
class UserListPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxWidth = 600;

    struct Row {
        QString name;
        QWidget *control; // taken as the page's own
    };

    // `columnKey` titles the controls' column.
    explicit UserListPage(const QString &columnKey, QWidget *parent = nullptr);

    // Shows `holder`'s states from now on, its rows made by `rows`.
    template <typename Holder>
    void follow(Holder &holder, std::function<QList<Row>(const typename Holder::Model &)> rows) {
        auto show = [this, rows](const typename Holder::StatePtr &state) {
            if (state->status == UserListStatus::loading)
                showLoading();
            else if (state->status == UserListStatus::plain)
                showRows(rows(state->model));
        };
        holder.listen(this, show);
        show(holder.state());
    }

    bool isLoading() const;
    // The users' names as the rows show them, top to bottom.
    QStringList names() const;
    // The control of the row at `index`.
    QWidget *control(int index) const;

private:
    void showLoading();
    void showRows(const QList<Row> &rows);

    QString _columnKey;
    GridList _grid;
    QList<QWidget *> _controls;
    QStringList _names;
};
