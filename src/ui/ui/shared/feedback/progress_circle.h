#pragma once

#include <QWidget>

class QVariantAnimation;

// An endless progress indicator: an arc turning in the theme's primary colour.
// It turns only while it is shown.
class ProgressCircle : public QWidget {
    Q_OBJECT
public:
    explicit ProgressCircle(QWidget *parent = nullptr);

    bool isTurning() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QVariantAnimation *_turn;
    qreal _angle = 0;
};
