#pragma once

class QHBoxLayout;
class QScrollArea;
class QString;
class QWidget;

// Lays `column` out in `area`, centred and at most `maxWidth` wide, the spare
// room shared on both sides (a settings form, a users' list). Returns the
// area's layout.
QHBoxLayout *centreColumn(QWidget *area, QWidget *column, int maxWidth);

// Fills `page` with a scroll area (named `scrollName`) holding `column` at the
// top, centred and as wide as its own maximum width allows (a settings tab).
QScrollArea *scrollCentredColumn(QWidget *page, QWidget *column, const QString &scrollName);
