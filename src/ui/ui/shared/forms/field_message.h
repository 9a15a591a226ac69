#pragma once

#include <QString>

#include <optional>

class QLabel;
class QWidget;

// The message line under a form's control (a text field, a choice): plain text
// in the error colour, hidden while there is none; the control is marked
// ("hasError") while a message shows, so its border turns red.
namespace FieldMessage {
// Lays `control` and its message line out in `field`, top to bottom; the line.
QLabel *layOut(QWidget *field, QWidget *control);
// The message on show; none while the line is hidden.
std::optional<QString> text(const QLabel *line);
// Shows `message` under `control`, or hides the line when there is none.
void show(QLabel *line, QWidget *control, const std::optional<QString> &message);
} // namespace FieldMessage
