/*
 * Turns entries of the shortcut table into QShortcut objects that belong to a page's widget. The
 * other functions all end in bind, handing it a lambda that looks at the control when the key is
 * pressed, not when it is bound, and that reports to the UI bloc if the control can't act. These
 * lambdas keep the bloc by reference, so it must outlive the owner widget.
 */
#include "ui/shared/keys/page_shortcuts.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>

namespace keys {

void PageShortcuts::bind(QWidget *owner, ShortcutId id, std::function<void()> press,
                         Qt::ShortcutContext context) {
    // An entry with two sequences, such as F1 and "?", gets two QShortcut objects that call the
    // same function. The owner is their parent, so they go when it is destroyed.
    for (const QKeySequence &keys : ShortcutTable::of(id).keys) {
        auto *shortcut = new QShortcut(keys, owner);
        shortcut->setContext(context);
        shortcut->setObjectName(ShortcutTable::of(id).name);
        QObject::connect(shortcut, &QShortcut::activated, owner, press);
    }
}

QString PageShortcuts::unavailable(ShortcutId id) {
    const Shortcut &shortcut = ShortcutTable::of(id);
    return i18n(QStringLiteral("shortcut_unavailable"),
                {i18n(shortcut.descriptionKey), ShortcutTable::keysText(shortcut)});
}

void PageShortcuts::pressing(QWidget *owner, ShortcutId id, QAbstractButton *button, UIBloc &ui) {
    // Read before the tooltip is replaced below: a button without text lends its old tooltip as
    // the caption.
    const QString shown = button->text().isEmpty() ? button->toolTip() : button->text();
    button->setToolTip(ShortcutTable::tooltip(shown, id));
    // The QPointer turns null if the button is destroyed while the owner lives on, and the key
    // then answers as for a disabled button.
    bind(owner, id, [id, button = QPointer<QAbstractButton>(button), &ui] {
        // What the button would do: a disabled one sends nothing.
        if (!button || !button->isEnabled() || !button->isVisible()) {
            ui.add(MessageEvent(unavailable(id)));
            return;
        }
        button->click();
    });
}

void PageShortcuts::focusing(QWidget *owner, ShortcutId id, QLineEdit *field, UIBloc &ui) {
    if (!field->placeholderText().isEmpty())
        field->setToolTip(ShortcutTable::tooltip(field->placeholderText(), id));
    bind(owner, id, [id, field = QPointer<QLineEdit>(field), &ui] {
        if (!field || !field->isEnabled() || !field->isVisible()) {
            ui.add(MessageEvent(unavailable(id)));
            return;
        }
        field->setFocus(Qt::ShortcutFocusReason);
        field->selectAll();
    });
}

void PageShortcuts::creating(QWidget *owner, QAbstractButton *button, UIBloc &ui) {
    if (button) {
        pressing(owner, ShortcutId::NewDocument, button, ui);
        return;
    }
    // Without a button the key is still bound, so that pressing it raises an error event.
    bind(owner, ShortcutId::NewDocument, [&ui] {
        const Shortcut &shortcut = ShortcutTable::of(ShortcutId::NewDocument);
        ui.add(
            ErrorEvent(i18n(QStringLiteral("shortcut_not_granted"),
                            {i18n(shortcut.descriptionKey), ShortcutTable::keysText(shortcut)})));
    });
}

} // namespace keys
