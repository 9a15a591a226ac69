#include "platform/json/json.h"
#include "records/orders/line_list.h"

#include <QSet>
#include <QTest>

namespace {
OrderProductModel line(int id, double quantity) {
    OrderProductModel made;
    made.product.id = id;
    made.product.name = QStringLiteral("Producto %1").arg(id);
    made.quantity = quantity;
    made.price = 1.25;
    made.total = 1.25 * quantity;
    return made;
}

QList<OrderProductModel> threeLines() {
    return {line(1, 1), line(2, 2), line(3, 3)};
}
} // namespace

// The lines of an editor: a change of a copy never shows in the list it was
// copied from, and each line keeps an identity of its own through changes and
// moves, never given to another line.
class TestLineList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row changes a copy of three lines in one way.
    void aChangedCopyLeavesTheFirstAsItWas_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QList<int>>("sameLines"); // of the copy, the first's lines; -1: new
        QTest::newRow("one line replaced") << "replace" << QList<int>{0, 1, 2};
        QTest::newRow("one line changed in place") << "edit" << QList<int>{0, 1, 2};
        QTest::newRow("a line added") << "append" << QList<int>{0, 1, 2, -1};
        QTest::newRow("a line removed") << "remove" << QList<int>{0, 2};
        QTest::newRow("a line removed by its product") << "removeIf" << QList<int>{1, 2};
        QTest::newRow("a line put before") << "insert" << QList<int>{-1, 0, 1, 2};
        QTest::newRow("every line looked at, one changed") << "modify" << QList<int>{0, 1, 2};
        QTest::newRow("emptied, then a line added") << "clear" << QList<int>{-1};
    }
    void aChangedCopyLeavesTheFirstAsItWas() {
        QFETCH(QString, change);
        QFETCH(QList<int>, sameLines);
        const LineList first = threeLines();
        LineList copy = first;
        if (change == "replace")
            copy.replace(1, line(2, 5));
        else if (change == "edit")
            copy[1].quantity = 5;
        else if (change == "append")
            copy.append(line(4, 1));
        else if (change == "remove")
            copy.removeAt(1);
        else if (change == "removeIf")
            QCOMPARE(copy.removeIf([](const OrderProductModel &l) { return l.product.id == 1; }),
                     qsizetype(1));
        else if (change == "insert")
            copy.insert(0, line(9, 1));
        else if (change == "modify")
            copy.modify([](OrderProductModel &l) {
                if (l.product.id == 2)
                    l.quantity = 5;
            });
        else if (change == "clear") {
            copy.clear();
            copy.append(line(9, 1));
        }
        QCOMPARE(first, threeLines());
        QVERIFY(!copy.sameAs(first));
        QCOMPARE(copy.size(), sameLines.size());
        for (qsizetype i = 0; i < copy.size(); ++i) {
            const int same = sameLines.at(i);
            if (same >= 0) {
                QCOMPARE(copy.idAt(i), first.idAt(same));
                QCOMPARE(copy.indexOf(first.idAt(same)), i);
            } else {
                // A new line's identity is none the first list had.
                QCOMPARE(first.indexOf(copy.idAt(i)), qsizetype(-1));
            }
        }
    }

    // An identity is never given twice, whatever came and went before.
    void identitiesAreNeverGivenTwice() {
        LineList lines = threeLines();
        QSet<LineId> given{lines.idAt(0), lines.idAt(1), lines.idAt(2)};
        for (int i = 0; i < 20; ++i) {
            if (i % 3 == 0)
                lines.removeAt(0);
            lines.insert(i % 2 == 0 ? 0 : lines.size(), line(10 + i, 1));
            const LineId made = lines.idAt(i % 2 == 0 ? 0 : lines.size() - 1);
            QVERIFY(!given.contains(made));
            given.insert(made);
        }
        QCOMPARE(lines.indexOf(LineId(999999)), qsizetype(-1));
    }

    // Equal by value, whatever the identities; the same only with them.
    void equalByValue() {
        const LineList a = threeLines();
        LineList b = threeLines();
        QCOMPARE(a, b);
        QVERIFY(a.sameAs(b));
        QCOMPARE(a, threeLines());
        b.removeAt(0);
        b.insert(0, line(1, 1));
        QCOMPARE(a, b);
        QVERIFY(!a.sameAs(b));
        LineList c = a;
        c[2].quantity = 4;
        QVERIFY(c != a);
        QVERIFY(c != threeLines());
        QVERIFY(LineList() == QList<OrderProductModel>());
        QCOMPARE(c.toList().at(2).quantity, 4.0);
        QCOMPARE(a.toList(), threeLines());
    }

    // In JSON the lines are a plain list of lines, both ways.
    void readAndWrittenAsAList() {
        const QByteArray text = Json::encode(threeLines());
        QCOMPARE(Json::encode(LineList(threeLines())), text);
        const std::optional<LineList> read = Json::decode<LineList>(text);
        QVERIFY(read);
        QCOMPARE(*read, threeLines());
        QVERIFY(!Json::decode<LineList>(QByteArrayLiteral("{\"id\":1}")));
    }
};

QTEST_APPLESS_MAIN(TestLineList)
#include "tst_line_list.moc"
