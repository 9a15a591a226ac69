#include "page_holders.h"

#include "table_reading.h"

#include "domain/account/current_user_data.h"
#include "domain/drafts/editor_drafts.h"
#include "domain/orders/new_order_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"
#include "platform/text/format_currency.h"
#include "platform/time/debouncer.h"
#include "records/shared/calculations/document_figures.h"
#include "server/orders/orders_repository.h"
#include "server/vault/database_service.h"
#include "ui/documents/document_table.h"
#include "ui/order_editor/orders_table.h"

#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace order_editor;

namespace {
ProductModel product(int id, const QString &name) {
    return ProductModel{.id = id, .code = name.left(3), .name = name, .price = 2.5};
}

enum Column { item = 0, quantity = 1, unitPrice = 2, discount = 3, discountTotal = 4, total = 5 };

// What a widget paints of itself from its making on.
class PaintedRegion : public QObject {
public:
    explicit PaintedRegion(QWidget *widget) { widget->installEventFilter(this); }
    const QRegion &region() const { return _region; }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            _region += static_cast<QPaintEvent *>(event)->region();
        return false;
    }

private:
    QRegion _region;
};
} // namespace

// The order lines table on a new-order state holder: what a row shows and what
// each control changes.
class TestOrderLinesTable : public QObject {
    Q_OBJECT
private:
    // The editor's surroundings, of this test alone.
    UIBloc _channel;
    DatabaseService _vault;
    CurrentUserData _user;
    BlocOwner<NewOrderBloc> _bloc;
    std::unique_ptr<OrdersTable> _table;

    CustomDataTable *table() const { return _table->table(); }
    QString cell(int row, int column) const {
        return table()->model()->index(row, column).data().toString();
    }
    QLineEdit *fieldOf(int row, Column column) const {
        QWidget *widget = table()->indexWidget(table()->model()->index(row, column));
        return widget ? widget->findChild<QLineEdit *>() : nullptr;
    }
    QToolButton *button(int row, Column column, const QString &name) const {
        QWidget *widget = table()->indexWidget(table()->model()->index(row, column));
        return widget ? widget->findChild<QToolButton *>(name) : nullptr;
    }
    QToolButton *breakdown(int row) const {
        return TableReading::action(table(), row, QStringLiteral("breakdownButton"));
    }
    const LineList &lines() const { return _bloc->model().products; }
    // "name×quantity" per line of the state.
    QStringList shownLines() const {
        QStringList shown;
        for (const OrderProductModel &line : lines())
            shown << QStringLiteral("%1×%2").arg(line.product.name).arg(line.quantity);
        return shown;
    }
    // The lines in the editor or, when `stored`, in a stored document's view
    // (kept in `view`), made `width` pixels wide.
    CustomDataTable *linesAt(bool stored, int width,
                             std::unique_ptr<document_view::DocumentTable> &view) {
        QWidget *sized = _table.get();
        CustomDataTable *shown = table();
        if (stored) {
            view = std::make_unique<document_view::DocumentTable>(_bloc.get());
            view->show();
            if (!QTest::qWaitForWindowExposed(view.get()))
                qWarning("the document's lines were not shown");
            shown = view->table();
            sized = view.get();
        }
        sized->resize(width, 400);
        return shown;
    }
    void add(const ProductModel &p, double units, double discount = 0) {
        _bloc->add(AddOrderProductEvent(p, units, discount));
        QTRY_COMPARE(_bloc->runningHandlers(), 0);
    }
    void settle() { QTRY_COMPARE(_bloc->runningHandlers(), 0); }
    void typeInto(QLineEdit *field, const QString &text) {
        field->setFocus();
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    }

private Q_SLOTS:
    void initTestCase() { Localization::instance().init(nullptr, QStringLiteral("en")); }
    void init() {
        _bloc.reset(new NewOrderBloc(_channel, _vault, _user, std::make_shared<OrdersRepository>(),
                                     editorRepositories()));
        _table = std::make_unique<OrdersTable>(_bloc.get());
        _table->resize(1100, 500);
        _table->show();
        QVERIFY(QTest::qWaitForWindowExposed(_table.get()));
    }
    void cleanup() {
        _table.reset();
        _bloc.reset();
    }

    void emptyOrderShowsTheHeaderOnly() {
        QCOMPARE(TableReading::headers(table()),
                 (QStringList{"Item", "Quantity", "Unit price", "Discount %", "Discount Total",
                              "Total", "Actions"}));
        QCOMPARE(table()->model()->rowCount(), 0);
    }

    void newestLineFirst() {
        add(product(1, "Arroz"), 1);
        add(product(2, "Banano"), 1);
        add(product(3, "Café"), 1);
        QCOMPARE(cell(0, item), QString("Café"));
        QCOMPARE(cell(1, item), QString("Banano"));
        QCOMPARE(cell(2, item), QString("Arroz"));
    }

    void rowShowsItsAmounts() {
        add(product(1, "Arroz"), 3, 10);
        QTRY_VERIFY(fieldOf(0, quantity));
        QCOMPARE(fieldOf(0, quantity)->text(), QString("3"));
        QCOMPARE(fieldOf(0, discount)->text(), QString("10"));
        QCOMPARE(cell(0, unitPrice), QString("$ 2.50"));
        QCOMPARE(cell(0, discountTotal), QString("$ 0.75"));
        QCOMPARE(cell(0, total), QString("$ 6.75"));
    }

    void subtractOnOneUnitRemovesTheRow() {
        add(product(1, "Arroz"), 1);
        QTRY_VERIFY(button(0, quantity, "subtractButton"));
        button(0, quantity, "subtractButton")->click();
        settle();
        QCOMPARE(lines().size(), 0);
        QTRY_COMPARE(table()->model()->rowCount(), 0);
    }

    void addAddsOneUnit() {
        add(product(1, "Arroz"), 1);
        QTRY_VERIFY(button(0, quantity, "addButton"));
        button(0, quantity, "addButton")->click();
        settle();
        QCOMPARE(shownLines(), QStringList{"Arroz×2"});
    }

    // A change of one line shows in its row alone: the table is not filled
    // again, another row keeps its field and what is typed in it, and a column
    // grows only when the changed amount needs it.
    void aChangeRedrawsItsRowAlone_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("wider");
        QTest::newRow("same widths") << "3"
                                     << "$ 7.50" << false;
        QTest::newRow("a wider total") << "40000"
                                       << "$ 100,000.00" << true;
    }
    void aChangeRedrawsItsRowAlone() {
        QFETCH(QString, typed);
        QFETCH(QString, total);
        QFETCH(bool, wider);
        add(product(1, "Arroz"), 1);
        add(product(2, "Banano"), 1);
        QTRY_VERIFY(fieldOf(0, quantity) && fieldOf(1, quantity));
        QLineEdit *arroz = fieldOf(1, quantity);
        typeInto(arroz, "2");
        const int totalWidth = table()->columnWidth(Column::total);
        QSignalSpy resets(table()->model(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(table()->model(), &QAbstractItemModel::dataChanged);
        typeInto(fieldOf(0, quantity), typed);
        QCOMPARE(fieldOf(1, quantity), arroz); // the other row's pending edit is posted first
        QTest::keyClick(fieldOf(0, quantity), Qt::Key_Return);
        settle();
        QCOMPARE(shownLines(), (QStringList{"Arroz×2", "Banano×" + typed}));
        QCOMPARE(resets.count(), 0);
        QCOMPARE(changed.count(), 2);
        for (const QList<QVariant> &rows : std::as_const(changed))
            QCOMPARE(rows.at(0).toModelIndex().row(), rows.at(1).toModelIndex().row());
        QCOMPARE(cell(0, Column::total), total);
        QCOMPARE(table()->columnWidth(Column::total) > totalWidth, wider);
        QTRY_VERIFY(fieldOf(0, quantity));
        QCOMPARE(fieldOf(0, quantity)->text(), typed);
    }

    // A change of one line draws that row again and no other: its cells keep
    // their frames and take new controls (a new cell widget would have the
    // view lay out and paint every row in sight).
    void aChangePaintsItsRowAlone_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("the newest line") << 0;
        QTest::newRow("a line further down") << 2;
    }
    void aChangePaintsItsRowAlone() {
        QFETCH(int, row);
        for (const char *name : {"Arroz", "Banano", "Café", "Dulce"})
            add(product(int(shownLines().size()) + 1, QString::fromUtf8(name)), 1);
        QTRY_VERIFY(button(3, quantity, "addButton"));
        const QPointer<QWidget> frame =
            table()->indexWidget(table()->model()->index(row, quantity));
        const QPointer<QLineEdit> field = fieldOf(row, quantity);
        const auto drawn = [] {
            // The view's delayed layout is a timer of no wait, its paint a
            // posted event: a few turns of the loop bring both.
            for (int turn = 0; turn < 4; ++turn)
                QCoreApplication::processEvents();
        };
        drawn();
        PaintedRegion painted(table()->viewport());
        QTest::mouseClick(button(row, quantity, "addButton"), Qt::LeftButton);
        settle();
        QTRY_COMPARE(fieldOf(row, quantity)->text(), QStringLiteral("2"));
        drawn();
        QVERIFY(!painted.region().isEmpty());
        QRect rowRect;
        for (int column = 0; column < table()->model()->columnCount(); ++column)
            rowRect |= table()->visualRect(table()->model()->index(row, column));
        // The row and the line drawn under it.
        rowRect.adjust(0, 0, 0, 1);
        const QRect outside = painted.region().subtracted(QRegion(rowRect)).boundingRect();
        QVERIFY2(outside.isEmpty(), qPrintable(QStringLiteral("painted beyond the row: %1,%2 %3x%4")
                                                   .arg(outside.x())
                                                   .arg(outside.y())
                                                   .arg(outside.width())
                                                   .arg(outside.height())));
        QCOMPARE(table()->indexWidget(table()->model()->index(row, quantity)), frame.data());
        QTRY_VERIFY(!field); // the old control goes
    }

    // A burst of changes of single lines, among additions and removals, by
    // the lines' buttons and by the holder, settled after each or all at
    // once: every row shows the line it stands for, in the right place.
    void rowsFollowABurstOfChanges_data() {
        QTest::addColumn<bool>("settleEach");
        QTest::newRow("settled after each change") << true;
        QTest::newRow("one burst") << false;
    }
    void rowsFollowABurstOfChanges() {
        QFETCH(bool, settleEach);
        // The draft is kept beside the table, as the new-order page keeps it.
        QTemporaryDir folder;
        const auto keeper = [&folder] {
            return DraftKeeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order"));
        };
        auto *drafts = new EditorDrafts(*_bloc, keeper(), _table.get());
        drafts->start();
        for (int id = 1; id <= 12; ++id)
            add(product(id, QStringLiteral("Producto %1").arg(id)), id);
        QTRY_VERIFY(button(4, quantity, "addButton"));
        const auto step = [&](int row, const char *name) {
            QToolButton *pressed = button(row, quantity, QLatin1String(name));
            QVERIFY2(pressed, name);
            QTest::mouseClick(pressed, Qt::LeftButton);
            if (settleEach)
                settle();
        };
        const auto change = [&](int id, double units, double discount = 0) {
            const auto line = std::find_if(lines().begin(), lines().end(),
                                           [id](const auto &l) { return l.product.id == id; });
            _bloc->add(AddOrderProductEvent(
                line != lines().end() ? line->product : product(id, "Nuevo"), units, discount));
            if (settleEach)
                settle();
        };
        step(0, "addButton");      // Producto 12, the newest
        step(2, "subtractButton"); // Producto 10
        step(4, "addButton");      // Producto 8
        change(7, -7);             // removed
        change(13, 2);             // added, newest
        change(3, 2);
        change(5, 0, 10); // a discount
        change(12, -13);  // the newest but one, removed
        change(1, 1);
        settle();
        step(1, "addButton"); // a change after the burst
        settle();

        const LineList &now = lines();
        QCOMPARE(table()->model()->rowCount(), now.size());
        QCOMPARE(now.size(), 11);
        for (int row = 0; row < now.size(); ++row) {
            const OrderProductModel &line = now.at(now.size() - 1 - row);
            const QByteArray where = "row " + QByteArray::number(row);
            QVERIFY2(cell(row, item) == line.product.name, where.constData());
            QVERIFY2(cell(row, total) == FormatCurrency::format(DocumentFigures::lineNet(line)),
                     where.constData());
            if (QLineEdit *field = fieldOf(row, quantity))
                QVERIFY2(field->text() == OrdersTable::decimalText(line.quantity),
                         where.constData());
            if (QLineEdit *field = fieldOf(row, discount))
                QVERIFY2(field->text() == OrdersTable::decimalText(line.discountPercent),
                         where.constData());
        }
        QCOMPARE(shownLines().first(), QString("Producto 1×2"));
        QCOMPARE(shownLines().last(), QString("Nuevo×2"));
        QCOMPARE(cell(1, item), QString("Producto 11"));
        QCOMPARE(lines().at(9).quantity, 12.0);

        // The draft on disk holds the same lines, priced alike.
        drafts->keeper().flush();
        const std::optional<EditorDraft> stored = keeper().stored();
        QVERIFY(stored);
        const auto described = [](const LineList &lines) {
            QStringList texts;
            for (const OrderProductModel &line : lines)
                texts << QStringLiteral("%1×%2 -%3% = %4")
                             .arg(line.product.name)
                             .arg(line.quantity)
                             .arg(line.discountPercent)
                             .arg(line.total);
            return texts;
        };
        QCOMPARE(described(stored->lines), described(now));
    }

    // The quantity posts when the field is left or Enter is pressed.
    void quantityPostsWhenEditingEnds_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("2.5 adds 1.5") << "2.5" << QStringList{"Arroz×2.5"};
        // A comma is the decimal point, never dropped (2,5 is no 25).
        QTest::newRow("2,5 adds 1.5") << "2,5" << QStringList{"Arroz×2.5"};
        // What is no number posts nothing: the line keeps its quantity.
        QTest::newRow("a minus posts nothing") << "-2" << QStringList{"Arroz×3"};
        QTest::newRow("letters post nothing") << "2x" << QStringList{"Arroz×3"};
        QTest::newRow("0 removes") << "0" << QStringList{};
        QTest::newRow("emptied is one unit") << "" << QStringList{"Arroz×1"};
    }
    void quantityPostsWhenEditingEnds() {
        QFETCH(QString, typed);
        QFETCH(QStringList, lines);
        add(product(1, "Arroz"), 3);
        QTRY_VERIFY(fieldOf(0, quantity));
        typeInto(fieldOf(0, quantity), typed);
        settle();
        QCOMPARE(shownLines(), QStringList{"Arroz×3"}); // nothing posted while typing
        QTest::keyClick(fieldOf(0, quantity), Qt::Key_Return);
        settle();
        QCOMPARE(shownLines(), lines);
    }

    // A pause posts a complete quantity, but never removes the line for a text
    // still being typed: "0" on its way to "0.5" is no removal.
    void pauseNeverRemovesWhileTyping() {
        add(product(1, "Arroz"), 1);
        QTRY_VERIFY(fieldOf(0, quantity));
        typeInto(fieldOf(0, quantity), "0");
        _table->pendingWait()->flush();
        settle();
        QCOMPARE(shownLines(), QStringList{"Arroz×1"});
        QTest::keyClicks(fieldOf(0, quantity), ".5");
        _table->pendingWait()->flush();
        settle();
        QCOMPARE(shownLines(), QStringList{"Arroz×0.5"});
        // The field keeps what was typed, and the focus.
        QTRY_COMPARE(fieldOf(0, quantity)->text(), QString("0.5"));
        QTRY_COMPARE(_table->window()->focusWidget(), static_cast<QWidget *>(fieldOf(0, quantity)));
    }

    // A state that comes while a field is being typed in leaves its text alone.
    void typingSurvivesAnotherChange() {
        add(product(1, "Arroz"), 1);
        QTRY_VERIFY(fieldOf(0, quantity));
        typeInto(fieldOf(0, quantity), "4");
        add(product(2, "Banano"), 1);
        QTRY_COMPARE(cell(0, item), QString("Banano"));
        QTRY_VERIFY(fieldOf(1, quantity));
        QCOMPARE(fieldOf(1, quantity)->text(), QString("4"));
        QTest::keyClick(fieldOf(1, quantity), Qt::Key_Return);
        settle();
        QCOMPARE(shownLines(), (QStringList{"Arroz×4", "Banano×1"}));
    }

    void discountPostsAfterItsWait_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("percent");
        QTest::newRow("typed") << "12.5" << 12.5;
        QTest::newRow("typed with a comma") << "12,5" << 12.5;
        // An emptied discount is no discount.
        QTest::newRow("emptied") << "" << 0.0;
    }
    void discountPostsAfterItsWait() {
        QFETCH(QString, typed);
        QFETCH(double, percent);
        add(product(1, "Arroz"), 2, 5);
        QTRY_VERIFY(fieldOf(0, discount));
        typeInto(fieldOf(0, discount), typed);
        settle();
        QCOMPARE(lines().first().discount, 5.0);
        QVERIFY(_table->pendingWait()->isPending());
        _table->pendingWait()->flush();
        settle();
        QCOMPARE(lines().first().discount, percent);
        QCOMPARE(lines().first().discountPercent, percent);
        QCOMPARE(lines().first().quantity, 2.0);
    }

    void discountAbove100IsRefused() {
        add(product(1, "Arroz"), 1, 15);
        QTRY_VERIFY(fieldOf(0, discount));
        QLineEdit *field = fieldOf(0, discount);
        typeInto(field, "150");
        QCOMPARE(field->text(), QString("15"));
        // Refused visibly: the field says why.
        QCOMPARE(field->parentWidget()->findChild<QLabel *>()->text(), QString("At most 100"));
    }

    // A quantity or discount that is no number is kept as typed and refused
    // under its field; nothing is posted for it.
    void whatIsNoNumberIsSaidUnderTheField_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("quantity, minus") << int(quantity) << "-1"
                                         << "Enter 0 or more";
        QTest::newRow("quantity, letters") << int(quantity) << "dos"
                                           << "Enter a valid number";
        QTest::newRow("discount, minus") << int(discount) << "-5"
                                         << "Enter 0 or more";
        QTest::newRow("discount, two commas") << int(discount) << "1,2,3"
                                              << "Enter a valid number";
    }
    void whatIsNoNumberIsSaidUnderTheField() {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        add(product(1, "Arroz"), 2, 5);
        QTRY_VERIFY(fieldOf(0, Column(column)));
        QLineEdit *field = fieldOf(0, Column(column));
        typeInto(field, typed);
        QCOMPARE(field->text(), typed);
        auto *shown = field->parentWidget()->findChild<QLabel *>();
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->text(), message);
        QVERIFY(!_table->pendingWait()->isPending());
        QTest::keyClick(field, Qt::Key_Return);
        settle();
        QCOMPARE(lines().first().quantity, 2.0);
        QCOMPARE(lines().first().discount, 5.0);
    }

    // A quick change in a second row does not drop the first row's discount.
    void secondRowNeverDropsTheFirst() {
        add(product(1, "Arroz"), 1);
        add(product(2, "Banano"), 1);
        QTRY_VERIFY(fieldOf(1, discount));
        typeInto(fieldOf(1, discount), "5");
        typeInto(fieldOf(0, discount), "7");
        _table->pendingWait()->flush();
        settle();
        QCOMPARE(lines().at(0).discount, 5.0); // Arroz
        QCOMPARE(lines().at(1).discount, 7.0); // Banano
    }

    void breakdownNeedsMoreThanOneUnit() {
        add(product(1, "Arroz"), 1);
        add(product(2, "Banano"), 2);
        QTRY_VERIFY(breakdown(1));
        QVERIFY(breakdown(0)->isEnabled());
        QVERIFY(!breakdown(1)->isEnabled());
    }

    void breakdownLeavesSingleUnits_data() {
        QTest::addColumn<double>("units");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("3") << 3.0 << QStringList{"Arroz×1", "Arroz×1", "Arroz×1"};
        QTest::newRow("2.5 keeps its half")
            << 2.5 << QStringList{"Arroz×1", "Arroz×1", "Arroz×0.5"};
    }
    void breakdownLeavesSingleUnits() {
        QFETCH(double, units);
        QFETCH(QStringList, lines);
        add(product(1, "Arroz"), units);
        QTRY_VERIFY(breakdown(0));
        breakdown(0)->click();
        settle();
        QCOMPARE(shownLines(), lines);
        QTRY_COMPARE(table()->model()->rowCount(), lines.size());
    }

    // A window too narrow for the whole lines: every amount still shows whole
    // and the item's name gives way, in the editor and in a stored document's
    // view; where even that does not fit, the table scrolls sideways. (A
    // phone-wide window shows a stored document's lines a few lines each.)
    void amountsAreNeverCut_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("editor, the item gives way") << false << 780 << false;
        QTest::newRow("editor, too narrow") << false << 560 << true;
        QTest::newRow("stored document, the item gives way") << true << 640 << false;
        QTest::newRow("stored document, too narrow") << true << 600 << true;
    }
    void amountsAreNeverCut() {
        QFETCH(bool, stored);
        QFETCH(int, width);
        QFETCH(bool, scrolls);
        ProductModel dear = product(1, "Jamón serrano curado en bodega, pieza entera");
        dear.price = 12345.67;
        add(dear, 12, 10);
        std::unique_ptr<document_view::DocumentTable> view;
        CustomDataTable *shown = linesAt(stored, width, view);
        QTRY_COMPARE(shown->horizontalScrollBar()->maximum() > 0, scrolls);
        // A cell's text and the padding on both sides.
        const auto whole = [shown](int column) {
            const QString text = shown->model()->index(0, column).data().toString();
            return shown->fontMetrics().horizontalAdvance(text) + 16;
        };
        for (const int column : {unitPrice, discountTotal, total})
            QVERIFY2(shown->columnWidth(column) >= whole(column),
                     qPrintable(QString::number(column)));
        QCOMPARE(shown->model()->index(0, total).data().toString(), QString("$ 133,333.24"));
        QVERIFY(shown->columnWidth(item) < whole(item));
    }

    // At the width a 1024 window gives the lines (about 620 pixels), a name of
    // 20 letters shows whole, in two lines, with every amount, in the editor
    // and in a stored document's view.
    void namesShowWholeAt1024_data() {
        QTest::addColumn<bool>("stored");
        QTest::newRow("editor") << false;
        QTest::newRow("stored document") << true;
    }
    void namesShowWholeAt1024() {
        QFETCH(bool, stored);
        const QString name = QStringLiteral("Helado de paila mora");
        QCOMPARE(name.size(), 20);
        add(product(1, name), 2);
        std::unique_ptr<document_view::DocumentTable> view;
        CustomDataTable *shown = linesAt(stored, 620, view);
        QTRY_COMPARE(shown->viewport()->width() <= 620, true);
        QTRY_COMPARE(shown->horizontalScrollBar()->maximum(), 0);
        const int cell = shown->columnWidth(item) - 16;
        const QRect needed =
            shown->fontMetrics().boundingRect(QRect(0, 0, cell, 1000), Qt::TextWordWrap, name);
        QVERIFY2(needed.width() <= cell && needed.height() <= shown->rowHeight(0),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(cell)
                                .arg(shown->rowHeight(0))));
    }
};

QTEST_MAIN(TestOrderLinesTable)
#include "tst_order_lines_table.moc"
