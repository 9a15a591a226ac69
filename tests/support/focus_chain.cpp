/*
 * Walks the window's Tab order with simulated key presses and compares it with the layout on
 * screen. readFrom() focuses a start control, walk() records the chain and partsOutOfOrder()
 * judges it, leaving the order inside each part to backwardSteps(). Chains hold QPointers, so a
 * control destroyed after its visit reads as null instead of dangling.
 */
#include "focus_chain.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace FocusChain {

// With nothing focused the chain is empty. The limit also ends a walk in which Tab circles among
// later controls without returning to the first, so the result has at most `most` + 1 entries.
QList<QPointer<QWidget>> walk(int most) {
    QList<QPointer<QWidget>> chain;
    QWidget *first = QApplication::focusWidget();
    if (!first)
        return chain;
    chain.append(first);
    for (int i = 0; i < most; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (!now || now == first)
            break;
        chain.append(now);
    }
    return chain;
}

QString nameOf(const QWidget *control) {
    if (!control)
        return QStringLiteral("(gone)");
    if (!control->objectName().isEmpty())
        return control->objectName();
    QString text;
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        text = button->text();
    if (text.isEmpty())
        text = control->accessibleName();
    if (text.isEmpty())
        if (const auto *field = qobject_cast<const QLineEdit *>(control))
            text = field->placeholderText();
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(control->metaObject()->className()), text);
}

QStringList namesOf(const QList<QPointer<QWidget>> &chain) {
    QStringList names;
    for (const QPointer<QWidget> &control : chain)
        names.append(nameOf(control));
    return names;
}

QStringList backwardSteps(const QList<QPointer<QWidget>> &chain, const QWidget *within) {
    QList<const QWidget *> kept;
    for (const QPointer<QWidget> &control : chain) {
        // Filtering comes before pairing, so two kept controls are compared as neighbours even
        // when the chain visited others between them.
        if (control && (!within || within->isAncestorOf(control)))
            kept.append(control);
    }
    const auto place = [](const QWidget *control) {
        return QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    };
    QStringList backward;
    for (int i = 1; i < kept.size(); ++i) {
        const QRect before = place(kept.at(i - 1));
        const QRect after = place(kept.at(i));
        // On one line when they overlap vertically by half the smaller height.
        const int overlap = qMin(before.bottom(), after.bottom()) - qMax(before.top(), after.top());
        // QRect::bottom() is top + height - 1, and the overlap is negative for rows that lie
        // apart. With heights of 30 and tops of 100 and 120 it is 129 - 120 = 9; 18 is less than
        // 30, so the second control counts as a lower line.
        const bool sameLine = overlap * 2 >= qMin(before.height(), after.height());
        const bool forward = sameLine ? after.left() >= before.left() : after.top() > before.top();
        if (!forward)
            backward.append(
                QStringLiteral("%1 -> %2").arg(nameOf(kept.at(i - 1)), nameOf(kept.at(i))));
    }
    return backward;
}

QString partsOutOfOrder(const QList<QPointer<QWidget>> &chain, const QList<QWidget *> &parts) {
    const QString shown = namesOf(chain).join(QStringLiteral(", "));
    QList<int> partOf;
    for (const QPointer<QWidget> &control : chain) {
        for (int part = 0; part < parts.size(); ++part) {
            if (control && parts.at(part)->isAncestorOf(control))
                partOf.append(part);
        }
    }
    QStringList faults;
    // Controls outside the parts add no index. Indices 0, 0, 1 pass, while 0, 1, 0 means Tab
    // returned to an earlier part.
    if (!std::is_sorted(partOf.cbegin(), partOf.cend()))
        faults << QStringLiteral("parts out of order");
    for (int part = 0; part < parts.size(); ++part) {
        if (!partOf.contains(part))
            faults << QStringLiteral("%1 never reached").arg(nameOf(parts.at(part)));
    }
    for (QWidget *part : parts)
        faults << backwardSteps(chain, part);
    return faults.isEmpty() ? QString()
                            : faults.join(QStringLiteral("; ")) + QStringLiteral(" in ") + shown;
}

QString readFrom(QWidget *start, const QList<QWidget *> &parts, QList<QPointer<QWidget>> *walked) {
    start->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([start] { return start->hasFocus(); }))
        return QStringLiteral("%1 takes no focus").arg(nameOf(start));
    const QList<QPointer<QWidget>> chain = walk();
    // Written only once the start has taken the focus; on the early return above, the caller's
    // list stays as it was.
    if (walked)
        *walked = chain;
    return partsOutOfOrder(chain, parts);
}

} // namespace FocusChain
