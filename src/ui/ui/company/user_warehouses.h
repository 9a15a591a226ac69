#pragma once

#include "records/company/company_state_model.h"
#include "records/company/user_new_warehouses.h"

#include <QList>
#include <QWidget>

class MultiSelectField;
class QBoxLayout;

// The company's users, each with the warehouses granted to that user: the
// user's name and a choice of the company's warehouses. Grants are kept by
// warehouse id, so two warehouses of one name stay apart. The panel starts
// from what the server holds and hands every change to `onChange`. Where a
// name and its choice do not fit side by side, the choice goes under the name.
class UserWarehouses : public QWidget {
    Q_OBJECT
public:
    UserWarehouses(const CompanyStateModel &model,
                   std::function<void(const UserNewWarehouses &)> onChange,
                   QWidget *parent = nullptr);

    // The grants as the server holds them: one entry per user with at least
    // one warehouse.
    static QList<UserNewWarehouses> initial(const CompanyStateModel &model);

    // The choice of the user with this id (null when there is none).
    MultiSelectField *choiceOf(const QString &userId) const;

    // As narrow as a row whose choice stands under its name.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Row {
        QBoxLayout *layout;
        QWidget *name;
        QWidget *choice;
    };
    QList<Row> _rows;
};
