#pragma once

#include "signed_in_screen.h"

#include "platform/registry/locator.h"
#include "ui/shared/lists/delete_confirmation.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

// A list page of type Page as a signed-in user sees it, Holder the registry's
// list holder and the server's search at `searchPath`. A derived screen sets
// the server's first answer with answerPage() and then shows the window.
template <typename Page, typename Holder> class ListPageScreen : public SignedInScreen {
public:
    // What every list search carries besides the page, sort and text.
    static inline const QString flags =
        "&warehouseFilter=false&completeProductsList=false&isInvoice=false";

    // A question of a list's dialog: its title (not checked when empty), its
    // text and the label of its confirming button (not checked when empty).
    struct Question {
        QString title;
        QString text;
        QString confirmLabel{};
    };

    ListPageScreen(FakeServer &server, const QString &searchPath, const QStringList &grants)
        : SignedInScreen(server, grants)
        , _searchPath(ServerSession::api(searchPath)) {
        watch([] { return locator.get<Holder>()->runningHandlers(); });
    }

    // The page of rows the server answers every search with.
    void answerPage(const QByteArray &page) {
        _server.on("GET", _searchPath, FakeAnswer::json(200, page));
    }

    Page *open(const QString &location = Page::route) {
        goTo(location);
        return content<Page>();
    }

    // The queries of the searches since the last call.
    QStringList takeSearches() {
        const QStringList queries = queriesTo(_searchPath);
        _server.clearRequests();
        return queries;
    }

    // The body of the one POST to `path`; empty when there was none or more.
    QByteArray posted(const QString &path) const {
        const QList<FakeRequest> sent = _server.requestsTo("POST", ServerSession::api(path));
        return sent.size() == 1 ? sent.first().body : QByteArray();
    }

    // Presses `button`, which opens the dialog of View asking `question`, and
    // answers it: with its confirming button or with "Cancel", which sends
    // nothing. Returns once the dialog has closed and the list has settled.
    template <typename View>
    void answerQuestion(QAbstractButton *button, const Question &question, bool confirm) {
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(dialogView<View>());
        if (!question.title.isEmpty())
            QCOMPARE(dialog()->findChild<QLabel *>("dialogTitle")->text(), question.title);
        DeleteConfirmation *confirmation = nullptr;
        if constexpr (std::is_same_v<View, DeleteConfirmation>)
            confirmation = dialogView<View>();
        else
            confirmation = dialogView<View>()->confirmation();
        QCOMPARE(confirmation->message()->text(), question.text);
        if (!question.confirmLabel.isEmpty())
            QCOMPARE(confirmation->deleteButton()->text(), question.confirmLabel);
        QTest::mouseClick(confirm ? confirmation->deleteButton() : confirmation->cancelButton(),
                          Qt::LeftButton);
        QTRY_VERIFY(!dialog());
        settle();
        if (!confirm)
            QVERIFY(_server.requests().isEmpty());
    }

    // Presses `button`, whose POST to `path` the server accepts with `body`:
    // the list shows `message` and then page 1 of the search it showed (each
    // caller's page searched "ana"), which its search bar still shows.
    void checkWriteReloads(QAbstractButton *button, const QString &path, const QString &message,
                           const QByteArray &body = "") {
        _server.on("POST", ServerSession::api(path), FakeAnswer::json(200, body));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(bars().contains(message));
        settle();
        QCOMPARE(_server.requestsTo("POST", ServerSession::api(path)).size(), 1);
        QCOMPARE(takeSearches(), QStringList{"page=1&query=ana" + flags});
    }

private:
    QString _searchPath;
};
