#pragma once

#include <QDate>
#include <QLineEdit>

namespace statistics {

// A read-only day field of a period panel, written "dd/MM/yyyy": a click (or
// Enter, Space or Alt+Down) opens the date picker on the chosen day, limited
// to the days from 1 January a hundred years back up to today. A picked day
// becomes the chosen one; a cancelled picker changes nothing.
class PeriodDateField : public QLineEdit {
    Q_OBJECT
public:
    PeriodDateField(const QDate &day, const QString &hintKey, QWidget *parent = nullptr);

    QDate day() const { return _day; }
    void setDay(const QDate &day);

    // Opens the picker under the field.
    void pick();

    // The field behind an icon and its translated label, kept together on one
    // line of a period panel.
    static QWidget *labelled(const QString &iconPath, const QString &labelKey, QWidget *field,
                             QWidget *parent);
    // The period's day as the field shows it: the server's own day.
    static QDate dayOf(const QDateTime &date) { return date.date(); }
    // The day as the requests send it: its start, in local time.
    static QDateTime startOf(const QDate &day) { return QDateTime(day, QTime(0, 0)); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QDate _day;
};

} // namespace statistics
