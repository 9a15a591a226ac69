#pragma once

#include <QScrollArea>

// A row of controls that scrolls sideways when it is wider than its room (the
// settings tabs on a narrow window, in a longer language): as tall as the row,
// plus the scroll bar only while the row does not fit.
class ScrollStrip : public QScrollArea {
    Q_OBJECT
public:
    // Takes `row` as its own.
    explicit ScrollStrip(QWidget *row, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();
};
