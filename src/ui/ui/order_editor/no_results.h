#pragma once

#include <QWidget>

class QLabel;

namespace order_editor {

// What a pop-up shows for an answer without records: "No results found."
// centred, with an optional action under it.
class NoResults : public QWidget {
    Q_OBJECT
public:
    explicit NoResults(QWidget *action = nullptr, QWidget *parent = nullptr);

    QLabel *label() const { return _label; }

private:
    QLabel *_label;
};

} // namespace order_editor
