#include "platform/json/json.h"
#include "records/orders/line_list.h"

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

// The lines of an editor, shared line by line: a change of a copy never shows
// in the list it was copied from, and the lines it left alone are the same.
class TestLineList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row changes a copy of three lines in one way.
    void aChangedCopyLeavesTheFirstAsItWas_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QList<int>>("sameLines"); // of the copy, the first's lines
        QTest::newRow("one line replaced") << "replace" << QList<int>{0, -1, 2};
        QTest::newRow("one line changed in place") << "edit" << QList<int>{0, -1, 2};
        QTest::newRow("a line added") << "append" << QList<int>{0, 1, 2, -1};
        QTest::newRow("a line removed") << "remove" << QList<int>{0, 2};
        QTest::newRow("a line removed by its product") << "removeIf" << QList<int>{1, 2};
        QTest::newRow("lines put before") << "prepend" << QList<int>{-1, 0, 1, 2};
        QTest::newRow("every line looked at, one changed") << "modify" << QList<int>{0, -1, 2};
    }
    void aChangedCopyLeavesTheFirstAsItWas() {
        QFETCH(QString, change);
        QFETCH(QList<int>, sameLines);
        const LineList first = threeLines();
        LineList copy = first;
        QVERIFY(copy.isSharedWith(first));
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
        else if (change == "prepend")
            copy = LineList{line(9, 1)} + copy;
        else if (change == "modify")
            copy.modify([](OrderProductModel &l) {
                if (l.product.id == 2)
                    l.quantity = 5;
            });
        QCOMPARE(first, threeLines());
        QVERIFY(!copy.isSharedWith(first));
        QCOMPARE(copy.size(), sameLines.size());
        for (qsizetype i = 0; i < copy.size(); ++i) {
            const int same = sameLines.at(i);
            QCOMPARE(same >= 0 && copy.isSameLine(i, first, same), same >= 0);
            if (same >= 0)
                QCOMPARE(copy.at(i), first.at(same));
        }
    }

    // Equal by value, whether the lines are shared or not.
    void equalByValue() {
        const LineList a = threeLines();
        const LineList b = threeLines();
        QVERIFY(!a.isSharedWith(b));
        QVERIFY(!a.isSameLine(0, b, 0));
        QCOMPARE(a, b);
        QCOMPARE(a, threeLines());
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
