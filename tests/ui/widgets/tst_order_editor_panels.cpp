/*
 * Drives the panels of the order editor against a real order state holder, with a fake server
 * behind it and a fixed clock. A test posts an event, waits until its handlers have ended, and
 * then reads what the panel shows; clicks go the other way and are checked on the order's model or
 * on the server's requests. Messages meant for the user are caught from the UI channel as words.
 * The server lives as long as the class, while session, state holder and caught words are new for
 * each test, and the session must outlive the state holder.
 */
#include "fake_server.h"
#include "page_holders.h"
#include "sample_clients.h"
#include "server_session.h"
#include "ui_channel_words.h"

#include "domain/orders/new_order_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "platform/time/clock.h"
#include "ui/order_editor/client_info.h"
#include "ui/order_editor/order_not_found.h"
#include "ui/order_editor/order_seller_dialog.h"
#include "ui/order_editor/order_sellers.h"
#include "ui/order_editor/orders_buttons.h"
#include "ui/order_editor/search_bar.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/layout/wrapping_label.h"
#include "ui/shared/themes/app_theme.h"
#include "ui/shared/themes/light_theme.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace order_editor;

namespace {
// The key follows from the id, so seller 7 has key S7. Two calls with the same arguments give
// equal models, which the comparisons of the order's sellers rely on.
SellerModel seller(int id, const QString &name) {
    return {.id = id, .name = name, .sellerKey = QStringLiteral("S%1").arg(id)};
}
// Without an argument the client has no date of birth, and so no birthday mark.
ClientModel client(std::optional<QDateTime> born = std::nullopt) {
    return {.id = 31,
            .ruc = "1710034065",
            .name = "Lucía Cevallos",
            .address = "Av. Amazonas",
            .city = "Quito",
            .phoneNumber = "0991234567",
            .email = "lucia@correo.ec",
            .dateOfBirth = born};
}
} // namespace

// The panels of the order editor on a new-order state holder: the client panel,
// the seller chips and picker, and Clear and Save.
class TestOrderEditorPanels : public QObject {
    Q_OBJECT
private:
    FakeServer _server;
    std::unique_ptr<ServerSession> _session;
    BlocOwner<NewOrderBloc> _bloc;
    QObject _context;
    QStringList _ui;

    // Waits until no handler of the state holder is running. Events are handled asynchronously, so
    // reading the model or a panel before this could see the old state.
    void settle() { QTRY_COMPARE(_bloc->runningHandlers(), 0); }
    // The bar asks for the seller labels when it is made.
    void waitForLabels(const SearchBar &bar) {
        QTRY_COMPARE(bar.labels().first, QStringLiteral("seller_1"));
    }
    // Takes an event of any type and returns after its handling, so a caller may check the result
    // on its next line.
    void post(const auto &event) {
        _bloc->add(event);
        settle();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
        // Today is 7 March 2026 for this class; the birthday rows count on the month being March.
        Clock::setSource([] { return QDateTime(QDate(2026, 3, 7), QTime(10, 0)); });
        _server.on(
            "GET", ServerSession::api("/sellers"),
            FakeAnswer::json(200, SampleClients::sellers(
                                      {seller(7, "Ana"), seller(8, "Pedro"), seller(9, "Rosa")})));
        // Answers the search bar's request for its seller labels, which waitForLabels waits on.
        _server.on("GET", ServerSession::api("/parameters/Sellers"),
                   FakeAnswer::json(200, SampleClients::sellerParameters({})));
    }
    // Takes the fixed time away again, as the clock's source is global.
    void cleanupTestCase() { Clock::setSource({}); }
    void init() {
        // The session and its tokens come first, since the state holder is made on the registry
        // and the UI channel is looked up there.
        _session = std::make_unique<ServerSession>(_server);
        _session->storePair("access-1", "refresh-1");
        _bloc.reset(madeOnRegistry<NewOrderBloc>());
        _ui.clear();
        locator.get<UIBloc>()->listen(&_context, [this](const auto &state) {
            // States that have no word are skipped, so tests can compare the whole list with the
            // one message they expect.
            if (const QString word = uiChannelWord(state); !word.isEmpty())
                _ui << word;
        });
    }
    // The order matters: the state holder goes first, then running seller handlers are waited for,
    // and the session goes last, so that no handler is still at work when the session is taken
    // down.
    void cleanup() {
        _bloc.reset();
        QTRY_COMPARE(locator.get<SellersBloc>()->runningHandlers(), 0);
        _session.reset();
    }

    void clientInfoShowsNothingWithoutAClient() {
        ClientInfo info(_bloc.get());
        QCOMPARE(info.shownLines(), QStringList{});
        post(AddOrderClientEvent(client()));
        // The expected lines pass through i18n themselves, so a changed translation would change
        // them too. The literal text in the last check pins the wording of the first line.
        const auto line = [](const char *label, const QString &value) {
            return i18n(QString::fromLatin1(label)) + QStringLiteral(": ") + value;
        };
        QCOMPARE(info.shownLines(),
                 (QStringList{line("ruc", "1710034065"), line("Client Name", "Lucía Cevallos"),
                              line("Phone Number", "0991234567"), line("Email", "lucia@correo.ec"),
                              line("Address", "Av. Amazonas"), line("City", "Quito")}));
        // A cédula is named as the printed documents name it, not "Other ID".
        QCOMPARE(info.shownLines().first(), QStringLiteral("RUC/ID: 1710034065"));
    }

    // A client's long texts in the theme's font, which applies after the
    // panel is made: every row is as tall as the lines it shows, none reaches
    // into the next or past the panel's edge, and a row that is cut shows its
    // whole text in its tooltip.
    void longTextsKeepToTheirRows_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("emailCut");
        QTest::newRow("desktop") << 600 << false;
        QTest::newRow("tablet") << 320 << false;
        QTest::newRow("phone") << 150 << true;
    }
    void longTextsKeepToTheirRows() {
        QFETCH(int, width);
        QFETCH(bool, emailCut);
        ClientModel longer = client();
        longer.email = "maria.fernanda.guaman.chimbo@correo-empresarial.ec";
        longer.address = "Av. 9 de Octubre 1215 y Av. Quito, edificio Torre Azul, piso 12";
        QWidget window;
        auto *info = new ClientInfo(_bloc.get(), {}, &window);
        // The client is posted before the style sheet is set, so the rows already hold their texts
        // when the font changes and have to measure themselves again.
        post(AddOrderClientEvent(longer));
        qApp->setStyleSheet(LightTheme().theme.styleSheet);
        auto *column = new QVBoxLayout(&window);
        // With no margins the panel is as wide as the window, so a row's right edge can be
        // compared with the window's width directly.
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(info);
        // The stretch takes the spare height. Without it the panel could grow to the window's 600
        // pixels, and rows too short for their text might go unnoticed.
        column->addStretch(1);
        window.resize(width, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The rows are found as direct children in the order they were added, one for each of the
        // six lines of a client without a birthday mark.
        const QList<WrappingLabel *> rows =
            info->findChildren<WrappingLabel *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(rows.size(), 6);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            WrappingLabel *row = rows.at(i);
            const int lineHeight = QFontMetrics(row->font()).lineSpacing();
            QCOMPARE(row->font().pixelSize(), AppTheme::textPixelSize);
            // A row showing two lines must be at least two line spacings high, or its text would
            // be clipped.
            QVERIFY2(row->height() >= int(row->shownLines().size()) * lineHeight,
                     qPrintable(row->text()));
            QVERIFY(row->geometry().right() < width);
            // QRect's bottom is the last pixel inside the rectangle, so rows that touch still
            // pass: a row at 0 with height 20 ends at 19, and the next may start at 20.
            if (i + 1 < rows.size())
                QVERIFY(row->geometry().bottom() < rows.at(i + 1)->geometry().top());
            QCOMPARE(row->toolTip(), row->isCut() ? row->text() : QString());
        }
        // Index 3 is the email, after the identity number, the name and the phone. Its text starts
        // with the label, hence the check on the end.
        WrappingLabel *email = rows.at(3);
        QVERIFY(email->text().endsWith(longer.email));
        QCOMPARE(email->isCut(), emailCut);
        QVERIFY(email->shownLines().size() <= 2);
        // The style sheet belongs to the whole application and would otherwise stay on for the
        // tests that follow.
        qApp->setStyleSheet(QString());
    }

    void birthdayMarkInTheMonthOfBirth_data() {
        QTest::addColumn<std::optional<QDateTime>>("born");
        QTest::addColumn<bool>("marked");
        // The month alone decides: 28 March is marked on 7 March, while 7 April is not, although
        // the day is the same. The year of birth plays no part.
        QTest::newRow("this month")
            << std::optional(QDateTime(QDate(1990, 3, 28), QTime())) << true;
        QTest::newRow("another month")
            << std::optional(QDateTime(QDate(1990, 4, 7), QTime())) << false;
        QTest::newRow("no date") << std::optional<QDateTime>() << false;
    }
    void birthdayMarkInTheMonthOfBirth() {
        QFETCH(std::optional<QDateTime>, born);
        QFETCH(bool, marked);
        ClientInfo info(_bloc.get());
        post(AddOrderClientEvent(client(born)));
        QCOMPARE(info.shownLines().contains("Birthday Month"), marked);
        // The order-editing panel never marks it.
        ClientInfo edit(_bloc.get(), {.nameLabel = "Name & LastName", .birthdayMark = false});
        // The same client is posted again so that the second panel, made after the first post,
        // also sees an event.
        post(AddOrderClientEvent(client(born)));
        QVERIFY(!edit.shownLines().contains("Birthday Month"));
    }

    void chipsRemoveTheirSeller() {
        OrderSellers chips(_bloc.get());
        // The order holds two sellers at most, so 7 and 8 fill it and 9 is dropped. Seller 8 takes
        // up a place although it has no chip, so the number of chips is not the number of sellers.
        post(AddOrderSellerEvent(seller(7, "Ana")));
        post(AddOrderSellerEvent(seller(8, "")));
        post(AddOrderSellerEvent(seller(9, "Rosa")));
        // A seller without a name gets no chip; a third seller is ignored.
        QCOMPARE(chips.names(), QStringList{"Ana"});
        QCOMPARE(chips.removeButton(0)->accessibleName(), QStringLiteral("Delete: Ana"));
        chips.removeButton(0)->click();
        settle();
        // After Ana goes, the nameless seller is all that is left; Rosa did not wait for the free
        // place.
        QCOMPARE(_bloc->model().sellers, QList<SellerModel>{seller(8, "")});
        QCOMPARE(chips.names(), QStringList{});
    }

    // Chips that do not fit the width stand on a second line instead of
    // pushing the panel past the window's side.
    void chipsWrapOnANarrowWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("oneLine");
        QTest::newRow("wide") << 700 << true;
        QTest::newRow("narrow") << 200 << false;
    }
    void chipsWrapOnANarrowWidth() {
        QFETCH(int, width);
        QFETCH(bool, oneLine);
        QWidget window;
        auto *chips = new OrderSellers(_bloc.get(), &window);
        post(AddOrderSellerEvent(seller(7, "Carlos Andrade Mejía")));
        post(AddOrderSellerEvent(seller(8, "María José Villacís")));
        window.resize(width, 200);
        // No layout manages the panel here, so the test gives it the height it asks for at this
        // width, as a layout would. Too small a height would cut off the second line of chips.
        chips->setGeometry(0, 0, width, chips->heightForWidth(width));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QList<QWidget *> shown;
        for (QWidget *chip : chips->findChildren<QWidget *>(QStringLiteral("sellerChip")))
            shown << chip;
        QCOMPARE(shown.size(), 2);
        for (const QWidget *chip : shown) {
            QVERIFY(chip->isVisible());
            QVERIFY2(chip->geometry().right() < width, qPrintable(QString::number(width)));
            QVERIFY(chips->rect().contains(chip->geometry()));
        }
        // Chips on the same line share their y. The two names fit side by side in 700 pixels but
        // not in 200.
        QCOMPARE(shown.at(0)->y() == shown.at(1)->y(), oneLine);
        // A chip never needs more than a narrow window's width.
        QVERIFY(chips->minimumSizeHint().width() <= 150);
    }

    // The chips take their colours from the row they sit in, rebuilt or not.
    void aChipWearsThePrimaryColours() {
        QWidget window;
        auto *chips = new OrderSellers(_bloc.get(), &window);
        post(AddOrderSellerEvent(seller(7, "Carlos Andrade")));
        post(AddOrderSellerEvent(seller(8, "María Villacís")));
        window.resize(600, 200);
        chips->setGeometry(0, 0, 600, chips->heightForWidth(600));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<QWidget *> shown = chips->findChildren<QWidget *>(QStringLiteral("sellerChip"));
        QCOMPARE(shown.size(), 2);
        for (QWidget *chip : shown) {
            // The background is read from the drawn chip, in the middle of its width and two
            // pixels below its top. The text colour comes from the label's palette instead, since
            // antialiasing blends the colours of drawn letters.
            const QImage picture = chip->grab().toImage();
            QCOMPARE(picture.pixelColor(picture.width() / 2, 2).rgb(), AppTheme::primary.rgb());
            QCOMPARE(chip->findChild<QLabel *>()->palette().color(QPalette::WindowText).rgb(),
                     AppTheme::onPrimary.rgb());
        }
    }

    // A name longer than a narrow window ends in an ellipsis inside its chip,
    // whole in the tooltip; on a wide one it shows whole.
    void longNameEndsInAnEllipsis_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("cut");
        QTest::newRow("wide") << 900 << false;
        QTest::newRow("narrow") << 150 << true;
    }
    void longNameEndsInAnEllipsis() {
        QFETCH(int, width);
        QFETCH(bool, cut);
        const QString name = QStringLiteral("Carlos Alberto Andrade Mejía de los Monteros");
        QWidget window;
        auto *chips = new OrderSellers(_bloc.get(), &window);
        post(AddOrderSellerEvent(seller(7, name)));
        window.resize(width, 200);
        chips->setGeometry(0, 0, width, chips->heightForWidth(width));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *chip = chips->findChild<QWidget *>(QStringLiteral("sellerChip"));
        QVERIFY(chip);
        QVERIFY(chips->rect().contains(chip->geometry()));
        auto *label = chip->findChild<WrappingLabel *>();
        QVERIFY(label);
        QVERIFY(chip->rect().contains(label->geometry()));
        // The cut is polled, as it may settle only after the window's layout events. The checks
        // after it rely on its final value.
        QTRY_COMPARE(label->isCut(), cut);
        QCOMPARE(label->shownLines().size(), 1);
        // U+2026 is the single ellipsis character, not three dots. It is expected exactly when the
        // name is cut, while names() still gives the whole name.
        QCOMPARE(label->shownLines().constFirst().endsWith(QChar(0x2026)), cut);
        QCOMPARE(label->toolTip(), cut ? name : QString());
        QCOMPARE(chips->names(), QStringList{name});
    }

    void pickerListsTheOtherSellers() {
        // The sellers are fetched and waited for before the dialog opens, so that it has a list to
        // show.
        locator.get<SellersBloc>()->add(FetchSellers());
        QTRY_COMPARE(locator.get<SellersBloc>()->sellers().size(), 3);
        post(AddOrderSellerEvent(seller(8, "Pedro")));
        QWidget context;
        context.resize(800, 600);
        context.show();
        OrderSellerDialog::open(&context, _bloc.get(), registryEditorServices());
        OrderSellerDialog *picker = nullptr;
        // The assignment inside the condition is meant: the lookup is repeated until the dialog
        // exists, and picker then points to it.
        QTRY_VERIFY((picker = context.findChild<OrderSellerDialog *>()));
        // Pedro is already on the order, so two of the three sellers remain, in the order the
        // server gave them.
        QCOMPARE(picker->list()->count(), 2);
        QCOMPARE(picker->list()->item(0)->text(), QString("Ana"));
        QCOMPARE(picker->list()->item(1)->text(), QString("Rosa"));
        // The signal is emitted directly, without a mouse event, so the choice does not depend on
        // where the item is drawn. Row 1 is Rosa, who joins after Pedro.
        emit picker->list()->itemClicked(picker->list()->item(1));
        settle();
        QCOMPARE(_bloc->model().sellers,
                 (QList<SellerModel>{seller(8, "Pedro"), seller(9, "Rosa")}));
        QTRY_VERIFY(!context.findChild<OrderSellerDialog *>());
    }

    void pickerWithoutSellersSaysSo() {
        QWidget context;
        OrderSellerDialog::open(&context, _bloc.get(), registryEditorServices());
        // No FetchSellers is posted in this test. Opening then ends in a message, and no dialog is
        // left under the context.
        QTRY_COMPARE(_ui, QStringList{"Error:There are no sellers"});
        QVERIFY(!context.findChild<OrderSellerDialog *>());
    }

    void addSellerIsOffAtTwoSellers() {
        // The button follows the order's sellers in both directions: it goes off when the second
        // one is added and comes back when one is removed.
        SearchBar bar(_bloc.get(), registryEditorServices(), {.focusProduct = false});
        waitForLabels(bar);
        QVERIFY(bar.addSellerButton()->isEnabled());
        post(AddOrderSellerEvent(seller(7, "Ana")));
        post(AddOrderSellerEvent(seller(8, "Pedro")));
        QVERIFY(!bar.addSellerButton()->isEnabled());
        post(RemoveOrderSellerEvent(seller(7, "Ana")));
        QVERIFY(bar.addSellerButton()->isEnabled());
    }

    void saveWithoutClientSaysSo() {
        OrdersButtons buttons(_bloc.get());
        buttons.saveButton()->click();
        // The message is waited for first, so the later check that no order was sent looks at a
        // press that has been dealt with.
        QTRY_COMPARE(_ui, QStringList{"Error:No Client selected"});
        QVERIFY(buttons.saveButton()->isEnabled());
        QVERIFY(_server.requestsTo("POST", ServerSession::api("/orders/create")).isEmpty());
    }

    // Save is off from the press until the save ends: a double press makes one order.
    void doublePressSavesOnce() {
        // The 100 ms delay keeps the save under way while the further presses arrive, and the 500
        // makes it fail, so one test covers both the lock and its release.
        FakeAnswer slow = FakeAnswer::json(500, "{}");
        slow.delayMs = 100;
        _server.on("POST", ServerSession::api("/orders/create"), slow);
        OrdersButtons buttons(_bloc.get());
        post(AddOrderClientEvent(client()));
        // The double click and the click after it are several presses within one save; one request
        // must come of them.
        QTest::mouseDClick(buttons.saveButton(), Qt::LeftButton);
        buttons.saveButton()->click();
        QVERIFY(!buttons.saveButton()->isEnabled());
        settle();
        QCOMPARE(_server.requestsTo("POST", ServerSession::api("/orders/create")).size(), 1);
        // The failed save may be tried again.
        QTRY_VERIFY(buttons.saveButton()->isEnabled());
    }

    void clearEmptiesTheOrderButNotTheSearchFields() {
        SearchBar bar(_bloc.get(), registryEditorServices(), {.focusProduct = false});
        waitForLabels(bar);
        OrdersButtons buttons(_bloc.get());
        post(AddOrderClientEvent(client()));
        post(AddOrderSellerEvent(seller(7, "Ana")));
        // This text is typed into the field but is not part of the order, so clearing resets the
        // model to its default value and leaves "Jor" in place.
        bar.clientField()->edit()->setText("Jor");
        buttons.clearButton()->click();
        settle();
        QCOMPARE(_bloc->model(), NewOrderStateModel{});
        QCOMPARE(bar.clientField()->edit()->text(), QString("Jor"));
    }

    void notFoundSaysSo() {
        OrderNotFound panel;
        // The label is found by its object name, so renaming it in the panel would give a null
        // pointer here.
        QCOMPARE(panel.findChild<QLabel *>("orderNotFoundText")->text(),
                 QString("Order has not been found"));
    }
};

QTEST_MAIN(TestOrderEditorPanels)
#include "tst_order_editor_panels.moc"
