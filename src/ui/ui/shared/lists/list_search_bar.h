#pragma once

#include "ui/shared/lists/list_navigation.h"
#include "ui/shared/pictures/icon_actions.h"

#include <QString>
#include <QWidget>

#include <chrono>
#include <optional>

class Debouncer;
class QLineEdit;
class QToolButton;

// The search row of a list page, centred: a text field 200 logical pixels wide
// and, for a user granted it, the list's create button. Typing searches once the
// text has been still for 700 ms: the bar navigates to the list's own route with
// page 1 and the typed text (an empty text searches everything), dropping any
// sort; the route then posts the search. Closing the page drops a pending search.
// A bar that starts with a search text has the focus, its cursor at the end, so
// typing goes on where it paused. A bar that replaces one of its own list while
// the user types there (the page its search led to, also after clearing the
// field) takes over the field as it stands: the focus, the cursor and whatever
// was typed meanwhile, so no keystroke is lost.
class ListSearchBar : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds searchWait{700};

    // `route` is the list's own path, `hintKey` the field's translated hint and
    // `query` the route's search text, shown in the field.
    ListSearchBar(QString route, const QString &hintKey, const std::optional<QString> &query,
                  QWidget *parent = nullptr);

    // Adds the create button after the field, when `grants` hold its key.
    void setCreateAction(const IconAction &action, const RoutePermission &grants);
    // Adds a further button at the end of the row, when `grants` hold its key;
    // the button, or null when it is not granted.
    QToolButton *addAction(const IconAction &action, const RoutePermission &grants);
    // Replaces how the bar navigates (by default through the router that shows it).
    void setNavigate(ListNavigation::Navigate navigate) { _navigate = std::move(navigate); }

    // The location that searches `text`.
    static QString searchTarget(const QString &route, const QString &text);

    QLineEdit *field() const { return _field; }
    QToolButton *createButton() const { return _create; } // null when not granted
    Debouncer *debouncer() const { return _debouncer; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void _onSearchChanged(const QString &text);
    // The bar of the same list whose field has the focus, on the page that
    // leaves; none when the user is not typing in one.
    const ListSearchBar *typingPredecessor() const;

    QString _route;
    ListNavigation::Navigate _navigate;
    QLineEdit *_field;
    QToolButton *_create = nullptr;
    Debouncer *_debouncer;
    bool _focused = false; // the focus is given once, when first shown
};
