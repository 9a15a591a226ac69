#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

// The controls that Tab visits, as a user pressing it sees them.
namespace FocusChain {

// Presses Tab from the control that has the focus until the focus comes back
// to it (at most `most` presses) and gives the controls visited, that one
// first.
QList<QPointer<QWidget>> walk(int most = 80);

// A control as a test names it: its object name, else its class with its
// text or accessible name.
QString nameOf(const QWidget *control);
QStringList namesOf(const QList<QPointer<QWidget>> &chain);

// The steps of `chain` that go back against the reading order, described; a
// step goes forward when the next control stands lower on the screen, or on
// the same line further right. `within`, when given, keeps only its controls.
QStringList backwardSteps(const QList<QPointer<QWidget>> &chain, const QWidget *within = nullptr);

// What is wrong with `chain` on a page read in `parts` (top to bottom): a part
// Tab never reaches, a part reached before the one above it, a step back
// against the reading order inside a part; empty when nothing is.
QString partsOutOfOrder(const QList<QPointer<QWidget>> &chain, const QList<QWidget *> &parts);

// Puts the focus on `start`, walks the chain from there and gives
// partsOutOfOrder() of it; the chain walked is put in `walked` when given.
QString readFrom(QWidget *start, const QList<QWidget *> &parts,
                 QList<QPointer<QWidget>> *walked = nullptr);

} // namespace FocusChain
