#pragma once

class QHBoxLayout;
class QWidget;

// Lays `column` out in `area`, centred and at most `maxWidth` wide, the spare
// room shared on both sides (a settings form, a users' list). Returns the
// area's layout.
QHBoxLayout *centreColumn(QWidget *area, QWidget *column, int maxWidth);
