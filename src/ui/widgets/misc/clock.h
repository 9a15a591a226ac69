#pragma once

#include <QDateTime>
#include <QWidget>

#include <chrono>

class QLabel;
class QTimer;

namespace page_header {

// The header's clock: a small analogue face beside the date and the time, on
// the primary colour. It reads the time from the program's clock when made and
// every second once shown.
class Clock : public QWidget {
    Q_OBJECT
public:
    // How often a shown clock reads the time (a deliberate wait of the
    // program's clock, Clock::scaled).
    static constexpr std::chrono::milliseconds tickInterval{1000};

    explicit Clock(QWidget *parent = nullptr);

    QDateTime dateTime() const { return _now; }
    QString dateText() const;
    QString timeText() const;

    // The short numeric date of a language: month/day/year in English,
    // day/month/year in Spanish, always with the whole year.
    static QString formatDate(const QDate &date, const QString &language);
    static QString formatTime(const QTime &time);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void tick();

    QDateTime _now;
    QTimer *_timer;
    QWidget *_face;
    QLabel *_date;
    QLabel *_time;
};

} // namespace page_header
