#pragma once

#include "ui/shared/lists/list_search_bar.h"

#include <functional>
#include <optional>

class RoutePermission;
class UIBloc;

// The search row of a billed document's list page (invoices, credit notes):
// the kind's search; its create button for a user granted the editor's path
// in `grants`, which opens the editor when `refusal` finds nothing against a
// new document now (the cash box, the stored number), otherwise the error bar
// of `ui` says why; and, where the page offers it, "Send all to SRI".
class BilledDocumentsSearchBar : public ListSearchBar {
    Q_OBJECT
public:
    // What differs between the kinds.
    struct Kind {
        QString listRoute;
        QString title; // the search's translation key
        QString createKey;
        QString createRoute;
    };

    BilledDocumentsSearchBar(const Kind &kind, const std::optional<QString> &query,
                             const RoutePermission &grants, UIBloc &ui,
                             std::function<std::optional<QString>()> refusal,
                             QWidget *parent = nullptr);

    // Adds "Send all to SRI", which calls `send`, when `grants` hold its key.
    void offerSendAll(std::function<void()> send, const RoutePermission &grants);
    QToolButton *sendAllButton() const { return _sendAll; } // null when not offered

    // The create button: the editor, or the error bar with the refusal.
    void createDocument();

private:
    UIBloc &_ui;
    QString _createRoute;
    // Why a new document cannot be made now, or nothing.
    std::function<std::optional<QString>()> _refusal;
    QToolButton *_sendAll = nullptr;
};
