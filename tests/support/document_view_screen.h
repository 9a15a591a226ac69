#pragma once

#include "sample_clients.h"
#include "sample_pdf.h"
#include "signed_in_screen.h"
#include "table_reading.h"

#include "ui/documents/document_buttons.h"
#include "ui/documents/document_table.h"
#include "ui/documents/document_view_page.h"
#include "ui/documents/show_document.h"
#include "ui/order_editor/amount_details.h"
#include "ui/shared/feedback/no_access.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// A stored document's view (order, invoice, credit note) as a signed-in user
// sees it: the server answers the seller labels and `stored` at the
// document's address, and the page of type Page opens at `location`. The
// checks at the end are what every such page does.
template <typename Page> class DocumentViewScreen : public SignedInScreen {
public:
    static inline const QString printPath = ServerSession::api("/PrintTemplates/Template");

    DocumentViewScreen(FakeServer &server, const QStringList &grants, QString documentPath,
                       const QByteArray &stored, QString location)
        : SignedInScreen(server, grants)
        , _grants(grants)
        , _documentPath(std::move(documentPath))
        , _location(std::move(location)) {
        _server.on("GET", ServerSession::api("/parameters/Sellers"),
                   FakeAnswer::json(200, SampleClients::sellerParameters(
                                             {{"seller_1", "Mesero"}, {"seller_2", "Cajero"}})));
        answer(stored);
        showWindow();
    }

    // A user who looks at a document before printing it: "autoPrint" off in
    // the vault and in every later fetch of the user.
    void lookBeforePrinting() { setUserFlags({{QStringLiteral("autoPrint"), false}}, _grants); }
    // The document the server keeps from now on.
    void answer(const QByteArray &stored) {
        _server.on("GET", _documentPath, FakeAnswer::json(200, stored));
    }
    Page *open(const QString &location = {}) {
        goTo(location.isEmpty() ? _location : location);
        return content<Page>();
    }
    // The page with its document on show; null when it never shows.
    Page *openShown() {
        Page *page = open();
        // A view made anew is shown on the next turn of the event loop.
        const auto shown = [page] { return page->mainView() && page->mainView()->isVisible(); };
        if (!page || !QTest::qWaitFor(shown, 5000))
            return nullptr;
        return page;
    }
    // The document view on show, above the loading dialog it opened over.
    static ShowDocument *shownDocument() {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *document = window->findChild<ShowDocument *>();
                document && window->isVisible())
                return document;
        }
        return nullptr;
    }

    // The sample line of two units stored at 0.35 less 10 %, shown as stored
    // while a price range of today asks 0.30: in the lines and the subtotal.
    static void checkStoredLine(document_view::DocumentMainView *main) {
        CustomDataTable *table = main->lines()->table();
        QCOMPARE(TableReading::column(table, 0), QStringList{"Pan de yuca"});
        QCOMPARE(TableReading::column(table, 2), QStringList{"$ 0.35"});
        QCOMPARE(TableReading::column(table, 3), QStringList{"% 10.00"});
        QCOMPARE(TableReading::column(table, 4), QStringList{"$ 0.07"});
        QCOMPARE(TableReading::column(table, 5), QStringList{"$ 0.63"});
        QCOMPARE(main->amounts()->subtotal()->text(), QStringLiteral("$ 0.63"));
    }

    // The not-found view of class NotFound, saying `text`, for a document
    // that `location` names and the server answers at `asked` with `status`;
    // no bar.
    template <typename NotFound>
    void checkNotFound(const QString &location, const QString &asked, int status,
                       const QString &text) {
        _server.on("GET", ServerSession::api(asked), FakeAnswer::json(status, "{}"));
        Page *page = open(location);
        QTRY_VERIFY(qobject_cast<NotFound *>(page->body()));
        QCOMPARE(page->body()->template findChild<QLabel *>("orderNotFoundText")->text(), text);
        QCOMPARE(_server.requestsTo("GET", ServerSession::api(asked)).size(), 1);
        QVERIFY(bars().isEmpty());
    }

    // "Print" waits for the document, which opens in the document view; the
    // request names the document by `idKey`.
    void checkPrintOpensTheDocument(const QByteArray &idKey) {
        _server.on("POST", printPath,
                   FakeAnswer::json(200, '"' + SamplePdf::document(1).toBase64() + '"'));
        Page *page = openShown();
        QVERIFY(page);
        QPushButton *print = page->mainView()->buttons()->printButton();
        QTest::mouseClick(print, Qt::LeftButton);
        QVERIFY(!print->isEnabled());
        QTRY_VERIFY(shownDocument());
        const QList<FakeRequest> sent = _server.requestsTo("POST", printPath);
        QCOMPARE(sent.size(), 1);
        QVERIFY2(sent.first().body.contains(idKey), sent.first().body.constData());
    }

    // A refused print says `error` and lets "Print" be pressed again.
    void checkFailedPrint(const QString &error) {
        _server.on("POST", printPath, FakeAnswer::json(500, "{}"));
        Page *page = openShown();
        QVERIFY(page);
        QPushButton *print = page->mainView()->buttons()->printButton();
        QTest::mouseClick(print, Qt::LeftButton);
        QTRY_VERIFY(bars().contains(error));
        QTRY_VERIFY(print->isEnabled());
    }

    // The ways up from a document to its list: the keys, the mouse's back
    // button and the header's Back.
    enum class WayUp { escape, altLeft, mouseBack, backButton };
    // A row for each way up, in the column "way".
    static void wayUpRows() {
        QTest::addColumn<int>("way");
        QTest::newRow("Esc") << int(WayUp::escape);
        QTest::newRow("Alt+Left") << int(WayUp::altLeft);
        QTest::newRow("the mouse's back button") << int(WayUp::mouseBack);
        QTest::newRow("Back in the header") << int(WayUp::backButton);
    }
    // Each way up from the document leads, asking nothing, to its list as it
    // was left (`list`, opened before the document).
    void checkWayUpToTheList(const QString &list, WayUp way) {
        goTo(list);
        Page *page = openShown();
        QVERIFY(page);
        QToolButton *back = page->template findChild<QToolButton *>("headerBackButton");
        QVERIFY(back && back->isVisible());
        QWidget *focused = page->mainView()->buttons()->printButton();
        focused->setFocus();
        switch (way) {
        case WayUp::escape:
            QTest::keyClick(focused, Qt::Key_Escape);
            break;
        case WayUp::altLeft:
            QTest::keyClick(focused, Qt::Key_Left, Qt::AltModifier);
            break;
        case WayUp::mouseBack:
            QTest::mouseClick(page->mainView(), Qt::BackButton);
            break;
        case WayUp::backButton:
            QTest::mouseClick(back, Qt::LeftButton);
            break;
        }
        QTRY_COMPARE(router()->location(), list);
        QVERIFY(!dialog());
    }

    // A role granted `listOnly` (the list but not the view) sees NoAccess, and
    // nothing is fetched.
    void checkNoAccess(const QStringList &listOnly) {
        session().vault().storeUser("Seller", listOnly);
        open();
        QTRY_VERIFY(content<NoAccess>());
        QVERIFY(!content<Page>());
        QVERIFY(_server.requestsTo("GET", _documentPath).isEmpty());
    }

private:
    QStringList _grants;
    QString _documentPath;
    QString _location;
};
