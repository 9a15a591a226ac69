#include "ui/shared/themes/placeholder_colour.h"

#include "ui/shared/themes/app_theme.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

bool PlaceholderColour::eventFilter(QObject *watched, QEvent *event) {
    // The style sheet sets a field's palette when it polishes it: its
    // placeholder is corrected right after, on the change it announces.
    if (event->type() != QEvent::PaletteChange)
        return false;
    auto *field = qobject_cast<QWidget *>(watched);
    if (!field || !(qobject_cast<QLineEdit *>(field) || qobject_cast<QTextEdit *>(field) ||
                    qobject_cast<QPlainTextEdit *>(field) || qobject_cast<QComboBox *>(field)))
        return false;
    const QColor hint = AppTheme::active().hint;
    QPalette palette = field->palette();
    bool changed = false;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (palette.color(group, QPalette::PlaceholderText) != hint) {
            palette.setColor(group, QPalette::PlaceholderText, hint);
            changed = true;
        }
    }
    if (changed)
        field->setPalette(palette);
    return false;
}
