#pragma once

#include <QFrame>

class QLabel;
class QVBoxLayout;

namespace statistics {

// The frame of every statistics panel: a border in the primary colour with
// corners of radius 20, headed by its translated title in bold.
class PanelBox : public QFrame {
    Q_OBJECT
public:
    PanelBox(const QString &titleKey, QWidget *parent = nullptr);

    QLabel *title() const { return _title; }
    // Where the panel puts its content, under the title.
    QVBoxLayout *column() const { return _column; }

private:
    QLabel *_title;
    QVBoxLayout *_column;
};

} // namespace statistics
