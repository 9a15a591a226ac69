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

    // The date as the forms write it, in every language (day/month/year), so
    // the header and the fields under it never disagree.
    static QString formatDate(const QDate &date);
    static QString formatTime(const QTime &time);

    // The time alone, without the face and the date: for a narrow header.
    void setCompact(bool compact);
    bool isCompact() const { return _compact; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void tick();

    QDateTime _now;
    QTimer *_timer;
    QWidget *_face;
    QLabel *_date;
    QLabel *_time;
    bool _compact = false;
};

} // namespace page_header
