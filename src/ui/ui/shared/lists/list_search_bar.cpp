/*
 * Turns typing into navigation: an edit goes through the debouncer to searchTarget(), and the
 * result to the navigate callback. The page opened there can bring a new bar for the same route,
 * whose first showEvent() looks for the field still being typed in and carries on from it.
 */
#include "ui/shared/lists/list_search_bar.h"

#include "platform/localization/i18n.h"
#include "platform/time/debouncer.h"
#include "records/shared/metadata_utilities.h"
#include "ui/shared/navigation/router.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

namespace {
constexpr int fieldWidth = 200;
constexpr int createIconSize = 24;
} // namespace

ListSearchBar::ListSearchBar(QString route, const QString &hintKey,
                             const std::optional<QString> &query, QWidget *parent)
    : QWidget(parent)
    , _route(std::move(route))
    , _field(new QLineEdit(this))
    , _debouncer(new Debouncer(searchWait, this)) {
    // The default; ListPage::setSearchBar() replaces it with the list page's own navigation.
    _navigate = [self = QPointer<ListSearchBar>(this)](const QString &location) {
        if (self)
            Router::go(self, location);
    };
    _field->setObjectName(QStringLiteral("searchField"));
    _field->setFixedWidth(fieldWidth);
    _field->setPlaceholderText(i18n(hintKey));
    _field->setAccessibleName(i18n(hintKey));
    _field->setClearButtonEnabled(false);
    _field->setText(query.value_or(QString()));
    // Reacts to textEdited, which setText() does not emit, so filling the field from code starts
    // no search.
    connect(_field, &QLineEdit::textEdited, this, &ListSearchBar::_onSearchChanged);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addStretch(1);
    layout->addWidget(_field);
    layout->addStretch(1);
}

void ListSearchBar::setCreateAction(const IconAction &action, const RoutePermission &grants) {
    // A second call replaces the earlier button, and without the grant _create ends up null.
    delete _create;
    _create = IconActions::button(action, grants, createIconSize, this);
    if (!_create)
        return;
    auto *layout = static_cast<QHBoxLayout *>(this->layout());
    layout->insertWidget(layout->indexOf(_field) + 1, _create);
}

QToolButton *ListSearchBar::addAction(const IconAction &action, const RoutePermission &grants) {
    QToolButton *button = IconActions::button(action, grants, createIconSize, this);
    if (!button)
        return nullptr;
    auto *layout = static_cast<QHBoxLayout *>(this->layout());
    layout->insertWidget(layout->count() - 1, button); // before the closing stretch
    return button;
}

QString ListSearchBar::searchTarget(const QString &route, const QString &text) {
    // Starts from the initial record instead of the current one, which is what drops the sort and
    // the old page number.
    const PaginationMetadataModel start = PaginationMetadataModel::initial();
    const PaginationMetadataModel search =
        text.isEmpty() ? start : start.copyWith({.currentPage = 1, .query = text});
    return route + MetadataUtilities::createSearchParameters(1, search);
}

const ListSearchBar *ListSearchBar::typingPredecessor() const {
    // Works only while the old field still holds the focus, so showEvent() must ask before it
    // moves the focus to its own field.
    const auto *typing = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    const auto *bar = typing ? qobject_cast<ListSearchBar *>(typing->parentWidget()) : nullptr;
    if (!bar || bar == this || bar->_field != typing || bar->_route != _route)
        return nullptr;
    return bar;
}

void ListSearchBar::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Later shows leave the focus alone, so returning to the page does not take it from another
    // widget.
    if (_focused)
        return;
    _focused = true;
    if (const ListSearchBar *before = typingPredecessor()) {
        const QString typed = before->_field->text();
        const int cursor = before->_field->cursorPosition();
        _field->setFocus(Qt::OtherFocusReason);
        if (typed != _field->text()) {
            // Typed while the search went out: search that too.
            _field->setText(typed);
            // Called directly because setText() is silent. If the page opened for "ab" while the
            // user had already typed "abc", the field takes "abc" and a search for it follows.
            _onSearchChanged(typed);
        }
        // Restored last, since setText() moves the cursor to the end.
        _field->setCursorPosition(cursor);
        return;
    }
    if (!_field->text().isEmpty()) {
        _field->setFocus(Qt::OtherFocusReason);
        _field->end(false);
    }
}

void ListSearchBar::_onSearchChanged(const QString &text) {
    // The text is captured as it was at this edit, while _navigate is read only when the wait is
    // over.
    _debouncer->trigger([this, text] {
        if (_navigate)
            _navigate(searchTarget(_route, text));
    });
}
