#pragma once

#include <QScrollArea>
#include <QStringList>

namespace statistics {

// A strip of chips, one per text (the chosen users' names), in white on the
// primary colour with round ends; it scrolls sideways when they do not fit.
// The chips only show: they are not buttons.
class SelectedUsersList : public QScrollArea {
    Q_OBJECT
public:
    explicit SelectedUsersList(const QStringList &texts, QWidget *parent = nullptr);

    QStringList texts() const { return _texts; }

private:
    QStringList _texts;
};

} // namespace statistics
