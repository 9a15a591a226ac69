#include "platform/time/debouncer.h"
#include "ui/shared/lists/list_search_bar.h"
#include "ui/shared/navigation/router.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {
// A list page reduced to its search bar, built from the route's query as the
// list routes build theirs.
class SearchPage : public QWidget {
public:
    explicit SearchPage(const std::optional<QString> &query)
        : bar(new ListSearchBar(QStringLiteral("/list"), QStringLiteral("Name"), query, this)) {
        auto *column = new QVBoxLayout(this);
        column->addWidget(bar);
        column->addStretch();
    }
    ListSearchBar *bar;
};
} // namespace

class TestListSearchBar : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QWidget> _window;
    Router *_router = nullptr;

    ListSearchBar *currentBar() const {
        auto *page = dynamic_cast<SearchPage *>(_router->currentPage());
        return page ? page->bar : nullptr;
    }

private Q_SLOTS:
    void init() {
        _window = std::make_unique<QWidget>();
        _window->resize(800, 600);
        std::vector<Route> routes{Route::page("/list", [](const RouterState &state) {
            return std::make_unique<SearchPage>(state.queryParameter("query"));
        })};
        _router = new Router(
            std::move(routes), [](const RouterState &, QWidget *) { return std::nullopt; },
            [](const RouterState &) { return std::make_unique<QLabel>("error"); }, _window.get());
        _router->resize(_window->size());
        _window->show();
        QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
        QApplication::setActiveWindow(_window.get());
    }
    void cleanup() { _window.reset(); }

    // The search that a typed or a cleared text starts leads to a new page; the
    // typing goes on in that page's field, without a lost key.
    void typingGoesOnThroughTheSearch_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("erased");
        QTest::newRow("a text typed on") << "/list?query=an" << 0;
        QTest::newRow("the field cleared") << "/list?query=an" << 2;
        QTest::newRow("from an empty field") << "/list" << 0;
    }
    void typingGoesOnThroughTheSearch() {
        QFETCH(QString, start);
        QFETCH(int, erased);
        _router->go(start);
        QPointer<ListSearchBar> first = currentBar();
        QVERIFY(first);
        first->field()->setFocus();
        QTRY_VERIFY(first->field()->hasFocus());
        QTest::keyClick(first->field(), Qt::Key_End);
        for (int i = 0; i < erased; ++i)
            QTest::keyClick(first->field(), Qt::Key_Backspace);
        if (erased == 0)
            QTest::keyClicks(first->field(), "a");
        first->debouncer()->flush();

        ListSearchBar *second = currentBar();
        QVERIFY(second && second != first);
        const QString searched = erased == 0 ? start.section(u'=', 1) + u'a' : QString();
        QCOMPARE(second->field()->text(), searched);
        QVERIFY(second->field()->hasFocus());
        // The next keys, while the first page still fades out, land in the new field.
        QTest::keyClicks(QApplication::focusWidget(), "b");
        QCOMPARE(second->field()->text(), searched + u'b');
        QCOMPARE(second->field()->cursorPosition(), int(second->field()->text().size()));
    }
};

QTEST_MAIN(TestListSearchBar)
#include "tst_list_search_bar.moc"
