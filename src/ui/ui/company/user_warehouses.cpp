/*
 * Turns the company's state into one row per user, a name beside a multi-select, and reports each
 * accepted selection through the callback. The select works with strings, so warehouse ids go in
 * through idsOf() and come back through numbers(). The panel stores no grants: _rows holds only
 * the widgets and layouts needed to measure and turn the rows. initial() works out the starting
 * grants from the same state without needing a panel.
 */
#include "ui/company/user_warehouses.h"

#include "platform/localization/i18n.h"
#include "ui/shared/forms/multi_select_field.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

namespace {
QStringList idsOf(const QList<WarehouseModel> &warehouses) {
    QStringList ids;
    for (const WarehouseModel &warehouse : warehouses)
        ids << QString::number(warehouse.id);
    return ids;
}

// "Select" while nothing is chosen, else how many are.
QString summary(const QStringList &chosen) {
    return chosen.isEmpty() ? i18n("Select")
                            : i18n("count_selected", {QString::number(chosen.size())});
}

// The reverse of idsOf(): "42" becomes 42. Text that is not a number would become 0, so only ids
// made by idsOf() belong here.
QList<int> numbers(const QStringList &ids) {
    QList<int> numbers;
    for (const QString &id : ids)
        numbers << id.toInt();
    return numbers;
}
} // namespace

UserWarehouses::UserWarehouses(const CompanyStateModel &model,
                               std::function<void(const UserNewWarehouses &)> onChange,
                               QWidget *parent)
    : QWidget(parent) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    for (const UsersSelectedWarehouses &entry : model.rows) {
        // Built in the same order as idsOf(entry.companyWarehouses), so that each name stands at
        // the index of its id.
        QStringList names;
        for (const WarehouseModel &warehouse : entry.companyWarehouses)
            names << warehouse.name;
        auto *row = new QWidget(this);
        auto *name = new QLabel(entry.user.name, row);
        // Plain text keeps a name containing markup characters from being rendered as rich text.
        name->setTextFormat(Qt::PlainText);
        name->setWordWrap(true);
        auto *choice = new MultiSelectField(QStringLiteral("Warehouses"), row);
        // choiceOf() finds the row by this name.
        choice->setObjectName(entry.user.id);
        choice->setItems(idsOf(entry.companyWarehouses), names);
        // Only the company's warehouses can be shown as chosen.
        QStringList chosen;
        // The grants' own order is kept: with company warehouses 1, 2, 3 and grants 9, 3, 1, the
        // chosen ids are "3", "1" and the button counts two.
        for (const QString &id : idsOf(entry.selectedWarehouses)) {
            if (idsOf(entry.companyWarehouses).contains(id))
                chosen << id;
        }
        choice->setChosen(chosen);
        choice->button()->setText(summary(chosen));
        choice->button()->setAccessibleName(entry.user.name);
        // The user id and callback are captured by copy because `model` and `entry` need not
        // outlive the constructor. The callback gets the user's whole new selection, not the
        // difference, and an empty list when nothing is left chosen. It is called unchecked, so it
        // must hold a function.
        choice->setOnAccept([choice, userId = entry.user.id, onChange](const QStringList &ids) {
            choice->button()->setText(summary(ids));
            onChange(UserNewWarehouses{userId, numbers(ids)});
        });
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(12);
        layout->addWidget(name, 2);
        layout->addWidget(choice, 3);
        column->addWidget(row);
        _rows.append({layout, name, choice});
    }
}

// While rows stand side by side, the base hint includes name, gap and choice together, which would
// stop the panel from shrinking far enough to stack them. Taking the wider part instead allows it:
// a name of 80 and a choice of 140 give 140, not 232. The height stays the base's.
QSize UserWarehouses::minimumSizeHint() const {
    QSize size = QWidget::minimumSizeHint();
    int width = 0;
    for (const Row &row : _rows)
        width = qMax(width, qMax(row.name->minimumSizeHint().width(),
                                 row.choice->minimumSizeHint().width()));
    size.setWidth(width);
    return size;
}

// Each row is judged by its own widths, so long names may stack while short ones stay in line.
// With 80 + 12 + 140 = 232, a panel 232 wide keeps the row and one 231 wide stacks it.
void UserWarehouses::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    for (const Row &row : std::as_const(_rows)) {
        const int sideBySide = row.name->minimumSizeHint().width() + row.layout->spacing() +
                               row.choice->minimumSizeHint().width();
        row.layout->setDirection(event->size().width() < sideBySide ? QBoxLayout::TopToBottom
                                                                    : QBoxLayout::LeftToRight);
    }
}

// Company warehouses 1, 2, 3 with grants 9, 3, 1 give 1, 3: the outer loop over the company's list
// sets the order and drops the unknown 9.
QList<UserNewWarehouses> UserWarehouses::initial(const CompanyStateModel &model) {
    QList<UserNewWarehouses> grants;
    for (const UsersSelectedWarehouses &entry : model.rows) {
        QList<int> ids;
        // In the company's order, each warehouse once.
        for (const WarehouseModel &warehouse : entry.companyWarehouses) {
            const bool granted = std::any_of(
                entry.selectedWarehouses.begin(), entry.selectedWarehouses.end(),
                [&warehouse](const WarehouseModel &chosen) { return chosen.id == warehouse.id; });
            if (granted && !ids.contains(warehouse.id))
                ids << warehouse.id;
        }
        // A user left without warehouses gets no entry, whereas the panel's callback does report
        // an emptied selection.
        if (!ids.isEmpty())
            grants << UserNewWarehouses{entry.user.id, ids};
    }
    return grants;
}

// If two rows carried the same user id, the first one found would be returned.
MultiSelectField *UserWarehouses::choiceOf(const QString &userId) const {
    for (auto *choice : findChildren<MultiSelectField *>()) {
        if (choice->objectName() == userId)
            return choice;
    }
    return nullptr;
}
