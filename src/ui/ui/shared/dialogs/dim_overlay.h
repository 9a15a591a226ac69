#pragma once

#include <QWidget>

// A veil over a window while a dialog stands above it, so the dialog stands
// out and the window reads as out of reach. Dialogs hold it while shown; the
// window's one veil goes when the last of them lets go.
class DimOverlay : public QWidget {
    Q_OBJECT
public:
    static constexpr int alpha = 110; // of 255, black

    static void hold(QWidget *window);
    static void release(QWidget *window);
    static DimOverlay *of(const QWidget *window);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit DimOverlay(QWidget *window);

    int _holders = 0;
};
