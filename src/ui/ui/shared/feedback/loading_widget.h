#pragma once

#include <QPointer>
#include <QWidget>

class ProgressCircle;
class QLabel;

// The shared loading indicator: a turning circle above the translated "loading".
// The circle's side is a tenth of the window's width in a landscape window and a
// fifth in a portrait one, and follows the window when it is resized.
class LoadingWidget : public QWidget {
    Q_OBJECT
public:
    explicit LoadingWidget(QWidget *parent = nullptr);

    ProgressCircle *circle() const { return _circle; }
    QLabel *label() const { return _label; }

    // The circle's side for a window of that size.
    static int circleSide(int windowWidth, int windowHeight);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    ProgressCircle *_circle;
    QLabel *_label;
    QPointer<QWidget> _window;
};
