#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class QToolButton;

// A table cell with a coloured status dot before its text. The table chooses the
// status, its colour and the dot's tooltip; the text is cut with an ellipsis when
// the cell is too narrow.
class CustomDatacellWithStatus : public QWidget {
    Q_OBJECT
public:
    CustomDatacellWithStatus(const QString &tooltip, const QString &label, const QColor &color,
                             QWidget *parent = nullptr);

    QToolButton *dot() const { return _dot; }
    QString text() const { return _text; }
    // The text as shown, maybe shortened.
    QString shownText() const;
    QColor color() const { return _color; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    QToolButton *_dot;
    QLabel *_label;
    QString _text;
    QColor _color;
};
