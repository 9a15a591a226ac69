/*
 * Builds the message line under a control and switches it on and off; the label itself holds the
 * state, so nothing is stored beside it.
 */
#include "ui/shared/forms/field_message.h"

#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

QLabel *FieldMessage::layOut(QWidget *field, QWidget *control) {
    auto *line = new QLabel(field);
    line->setProperty("role", QStringLiteral("fieldError"));
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setContentsMargins(12, 4, 12, 0);
    line->hide();
    auto *column = new QVBoxLayout(field);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(control);
    column->addWidget(line);
    return line;
}

std::optional<QString> FieldMessage::text(const QLabel *line) {
    // isHidden() tells of the line's own state, so a message counts even while the page around it
    // is not shown.
    if (line->isHidden())
        return std::nullopt;
    return line->text();
}

void FieldMessage::show(QLabel *line, QWidget *control, const std::optional<QString> &message) {
    line->setText(message.value_or(QString()));
    line->setVisible(message.has_value());
    // The style looks at the property when it polishes the control, so a change needs a new
    // polish; an unchanged state skips that work.
    if (control->property("hasError").toBool() != message.has_value()) {
        control->setProperty("hasError", message.has_value());
        control->style()->unpolish(control);
        control->style()->polish(control);
    }
}
