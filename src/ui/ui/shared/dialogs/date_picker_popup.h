#pragma once

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

class QCalendarWidget;
class QLineEdit;
class QPushButton;

// A date picker that drops from a field: a typing line ("dd/MM/yyyy"), the
// month calendar in the current language, and "Cancel" and "OK". It answers
// once: with the chosen day, or with none when it closes without a choice (a
// click outside, Escape or "Cancel"). Days outside the range cannot be chosen.
class DatePickerPopup : public QWidget {
    Q_OBJECT
public:
    using Answer = std::function<void(std::optional<QDate>)>;

    DatePickerPopup(QDate initial, QDate first, QDate last, Answer answer,
                    QWidget *parent = nullptr);

    // Opens a picker under `anchor`; it deletes itself when it closes.
    static DatePickerPopup *open(QWidget *anchor, QDate initial, QDate first, QDate last,
                                 Answer answer);

    QCalendarWidget *calendar() const { return _calendar; }
    QLineEdit *typed() const { return _typed; }
    QPushButton *okButton() const { return _ok; }
    QPushButton *cancelButton() const { return _cancel; }

    // Takes the day on show, as "OK" does.
    void choose();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void answerOnce(std::optional<QDate> day);
    std::optional<QDate> typedDay() const;

    QCalendarWidget *_calendar;
    QLineEdit *_typed;
    QPushButton *_ok;
    QPushButton *_cancel;
    Answer _answer;
};
