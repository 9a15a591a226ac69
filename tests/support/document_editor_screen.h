#pragma once

#include "signed_in_screen.h"

#include <QString>
#include <QTest>
#include <QVariantMap>

// A page that draws up a new document (invoice, credit note) as a signed-in
// user granted its `route` and the clients sees it: the server reports the
// user's cash box as `cashbox` says ("open", "closed", "unknown"), whether the
// company lets the user bill without one, and `userFields` laid over the
// sample user. A derived screen adds its answers and then shows the window.
class DocumentEditorScreen : public SignedInScreen {
protected:
    DocumentEditorScreen(FakeServer &server, const QString &route, const QString &cashbox,
                         bool withoutCashbox, const QVariantMap &userFields);

    // Puts `fields` into the user's information that the vault keeps.
    void storeUserInfo(const QVariantMap &fields);

    // Goes to `location` and waits until the page's gate has decided.
    template <typename Page> Page *openGated(const QString &location) {
        goTo(location);
        Page *page = content<Page>();
        if (page && !QTest::qWaitFor([page] { return !page->isBusy(); }))
            qWarning("the page's gate did not decide");
        return page;
    }
};
