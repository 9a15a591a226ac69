/*
 * Offers users in a popup list with ticks and sums up the choice on the button. _chosen is the
 * truth: a click or Enter in the list goes to setChosen(), which updates it, then brings the
 * model's ticks, the summary and the listeners into line. The model belongs to the button and
 * outlives each popup, which is built anew on every opening. The full summary is kept apart from
 * the button's text, which may be cut to fit.
 */
#include "ui/statistics/users_multi_select.h"

#include "platform/localization/i18n.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"
#include "ui/shared/themes/focus_ring.h"

#include <QFrame>
#include <QGuiApplication>
#include <QListView>
#include <QPointer>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace statistics {

namespace {
// Keeps the user's id on each entry, because the visible text is not a reliable key: names can
// repeat.
constexpr int idRole = Qt::UserRole + 1;
} // namespace

UsersMultiSelect::UsersMultiSelect(QList<DashboardUserModel> users, QStringList chosenIds,
                                   QWidget *parent)
    : QPushButton(parent)
    , _users(std::move(users))
    , _model(new QStandardItemModel(this)) {
    setObjectName(QStringLiteral("usersSelect"));
    setProperty("role", QStringLiteral("neutral"));
    setCursor(Qt::PointingHandCursor);
    setIcon(SvgPictures::tintedIcon(QStringLiteral(":/assets/icons/arrow_drop_down.svg"),
                                    AppTheme::active().neutralButtonText, 20));
    // Only ids of users on offer count: the screen shows what a search sends.
    for (const DashboardUserModel &user : _users) {
        // The choice takes the order of the users, not of the ids given: users a, b, c with ids c,
        // x, a give a, c.
        if (chosenIds.contains(user.userId) && !_chosen.contains(user.userId))
            _chosen.append(user.userId);
    }
    for (const DashboardUserModel &user : _users) {
        auto *item = new QStandardItem(entryText(user));
        item->setData(user.userId, idRole);
        // The list ticks an entry itself (a click anywhere on it, Enter): a
        // box the view also ticked would undo the click.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(_chosen.contains(user.userId) ? Qt::Checked : Qt::Unchecked);
        _model->appendRow(item);
    }
    connect(this, &QPushButton::clicked, this, &UsersMultiSelect::openList);
    showSummary();
}

// The count includes the user itself, so more than 1 means that another shares the name: two
// called "Ana" become "Ana (ana1)" and "Ana (ana2)". Both values go into one arg() call, so a "%2"
// inside a name is not replaced.
QString UsersMultiSelect::entryText(const DashboardUserModel &user) const {
    const auto sameName = std::count_if(_users.cbegin(), _users.cend(),
                                        [&](const auto &u) { return u.name == user.name; });
    if (sameName > 1 && !user.userName.isEmpty())
        return QStringLiteral("%1 (%2)").arg(user.name, user.userName);
    return user.name;
}

// Does nothing, and emits nothing, when the user already has the state asked for. Otherwise the
// list is rebuilt in the order of the users: with a, b, c on offer and c chosen, adding a gives a,
// c. An id that no user on offer has does not get in.
void UsersMultiSelect::setChosen(const QString &userId, bool chosen) {
    if (chosen == _chosen.contains(userId))
        return;
    QStringList ids;
    for (const DashboardUserModel &user : _users) {
        const bool keep = user.userId == userId ? chosen : _chosen.contains(user.userId);
        if (keep && !ids.contains(user.userId))
            ids.append(user.userId);
    }
    _chosen = ids;
    for (int row = 0; row < _model->rowCount(); ++row) {
        QStandardItem *item = _model->item(row);
        const Qt::CheckState state =
            _chosen.contains(item->data(idRole).toString()) ? Qt::Checked : Qt::Unchecked;
        if (item->checkState() != state)
            item->setCheckState(state);
    }
    showSummary();
    // Emitted last, so that a listener reading chosenIds() or the summary finds the new choice in
    // place.
    Q_EMIT choiceChanged(_chosen);
}

void UsersMultiSelect::openList() {
    if (_popup && _popup->isVisible())
        return;
    auto *popup = new QFrame(this, Qt::Popup);
    _popup = popup;
    popup->setObjectName(QStringLiteral("usersList"));
    // Closing destroys the popup and its view; the ticks survive in the model.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::StyledPanel);
    auto *view = new QListView(popup);
    view->setModel(_model);
    view->setUniformItemSizes(true);
    view->setSpacing(3);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setTextElideMode(Qt::ElideRight);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The focus ring is drawn just inside the list's edge: the entries keep
    // clear of it.
    view->setContentsMargins(FocusRing::thickness + 2, FocusRing::thickness + 2,
                             FocusRing::thickness + 2, FocusRing::thickness + 2);
    const auto toggle = [this](const QModelIndex &index) {
        if (const QStandardItem *item = _model->itemFromIndex(index)) {
            // The new state is the opposite of _chosen, not of the tick, which only mirrors it.
            const QString id = item->data(idRole).toString();
            setChosen(id, !_chosen.contains(id));
        }
    };
    connect(view, &QListView::clicked, this, toggle);
    connect(view, &QListView::activated, this, [view, toggle](const QModelIndex &index) {
        // Enter; a click already ticked the entry.
        if (!(QGuiApplication::mouseButtons() & Qt::LeftButton) && view->hasFocus())
            toggle(index);
    });
    auto *column = new QVBoxLayout(popup);
    column->setContentsMargins(2, 2, 2, 2);
    column->addWidget(view);
    // An empty list still gets the height of one row, and more than eight users scroll.
    const int rows = std::clamp(_model->rowCount(), 1, 8);
    // The view has no size hint for a row of an empty model, so the font's height sets a floor. A
    // hint of 20 with a font 16 high gives max(20, 24) + 6 = 30 per row.
    const int rowHeight = std::max(view->sizeHintForRow(0), fontMetrics().height() + 8) + 6;
    const int entries = view->sizeHintForColumn(0) + 48;
    // As wide as the longest name, within the window.
    const int widest = window()->width() - mapTo(window(), QPoint(0, 0)).x() - 8;
    // Never narrower than the button. In a window 400 wide with the button at 100, widest is 292:
    // entries needing 350 get 292, and those needing 150 get the button's 200. The inner max keeps
    // the upper limit from falling below the lower, which std::clamp requires.
    popup->resize(std::clamp(entries, width(), std::max(width(), widest)),
                  rows * rowHeight + 12 + 2 * (FocusRing::thickness + 2));
    popup->move(mapToGlobal(QPoint(0, height())));
    popup->show();
    // Lets the arrow keys and Enter work in the list at once.
    view->setFocus();
}

QListView *UsersMultiSelect::list() const {
    return _popup && _popup->isVisible() ? _popup->findChild<QListView *>() : nullptr;
}

void UsersMultiSelect::showSummary() {
    QStringList names;
    for (const DashboardUserModel &user : _users) {
        if (_chosen.contains(user.userId))
            names << entryText(user);
    }
    // An empty choice reads as all users because a search without ids covers everyone.
    _summary = names.isEmpty()     ? i18n("All users")
               : names.size() == 1 ? names.first()
                                   : i18n("stats_users_chosen", {QString::number(names.size())});
    setToolTip(_summary);
    setAccessibleName(i18n("Users") + QStringLiteral(": ") + _summary);
    // The size hint is measured on the summary, so the layout must be told that it changed.
    updateGeometry();
    fitSummary();
}

void UsersMultiSelect::fitSummary() {
    // The text, cut where the button is too narrow for it (a phone-wide window).
    const int room = width() - iconSize().width() - 36;
    setText(room > 0 && fontMetrics().horizontalAdvance(_summary) > room
                ? fontMetrics().elidedText(_summary, Qt::ElideRight, room)
                : _summary);
}

// Measured on the full summary, not on the text shown: a cut text would shrink the hint and the
// button could not grow back. A summary of 100 and an icon of 16 give 156, where fitSummary()
// finds room for 104 and cuts nothing.
QSize UsersMultiSelect::sizeHint() const {
    return {fontMetrics().horizontalAdvance(_summary) + iconSize().width() + 40,
            QPushButton::sizeHint().height()};
}

// Independent of the summary, so a long name cannot force the window wide; at this width 44 pixels
// are left for the text.
QSize UsersMultiSelect::minimumSizeHint() const {
    return {iconSize().width() + 80, QPushButton::minimumSizeHint().height()};
}

void UsersMultiSelect::resizeEvent(QResizeEvent *event) {
    QPushButton::resizeEvent(event);
    // Fitted again from the full summary, so a button that widens regains the text it had lost.
    fitSummary();
}

} // namespace statistics
