/*
 * Builds the list of keyboard shortcuts as a widget, straight from the shortcut table, so a new
 * table entry shows up here without a change to this code. The constructor works in two passes:
 * the first creates the titles and rows while it measures the widest key label, the second pads
 * each row to that width. The texts are translated once, during construction, so a sheet built
 * earlier keeps its language.
 */
#include "ui/shared/keys/shortcut_sheet.h"

#include "platform/localization/i18n.h"
#include "ui/shared/dialogs/custom_dialog_desktop.h"
#include "ui/shared/keys/shortcut_table.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QLabel>

#include <algorithm>

namespace keys {

namespace {
// Plain text is set explicitly because a QLabel otherwise guesses the format, and a text that
// looks like markup would be rendered as such.
QLabel *label(const QString &text, const QString &name, QWidget *parent) {
    auto *made = new QLabel(text, parent);
    made->setObjectName(name);
    made->setTextFormat(Qt::PlainText);
    return made;
}
} // namespace

ShortcutSheet::ShortcutSheet(QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("shortcutSheet"));
    const ThemeColors &colors = AppTheme::active();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 20);
    column->setSpacing(8);
    const QString keycap =
        QStringLiteral("QLabel { border: 1px solid %1; border-radius: 4px; padding: 2px 6px;"
                       " font-weight: 600; }")
            .arg(AppTheme::css(colors.divider));
    // The keys stand in a column as wide as the widest of them, so that the
    // descriptions line up and keep the rest of the width to wrap in.
    QList<std::pair<QHBoxLayout *, QLabel *>> rows;
    int keysWidth = 0;
    for (const ShortcutPage page : ShortcutTable::pages()) {
        const QList<Shortcut> shortcuts = ShortcutTable::on(page);
        // A page without shortcuts gets no title either.
        if (shortcuts.isEmpty())
            continue;
        QLabel *title =
            label(i18n(ShortcutTable::pageTitleKey(page)), QStringLiteral("shortcutPage"), this);
        title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px; color: %1;")
                                 .arg(AppTheme::css(colors.accentText)));
        title->setWordWrap(true);
        // No rows yet means that this is the first title, which needs no gap above it.
        if (!rows.isEmpty())
            column->addSpacing(8);
        column->addWidget(title);
        for (const Shortcut &shortcut : shortcuts) {
            // One key a line: the column stays as narrow as the longest key.
            QLabel *keys = label(ShortcutTable::keysText(shortcut, QStringLiteral("\n")),
                                 QStringLiteral("shortcutKeys"), this);
            keys->setStyleSheet(keycap);
            keys->setProperty("shortcutName", shortcut.name);
            QLabel *description =
                label(i18n(shortcut.descriptionKey), QStringLiteral("shortcutDescription"), this);
            description->setWordWrap(true);
            auto *row = new QHBoxLayout;
            row->setSpacing(0);
            row->addWidget(keys, 0, Qt::AlignTop);
            row->addWidget(description, 1, Qt::AlignTop);
            column->addLayout(row);
            rows.append({row, keys});
            // Measured after the style sheet is set, since the keycap's border and padding count
            // towards the width.
            keysWidth = std::max(keysWidth, keys->sizeHint().width());
        }
    }
    // The widest label is known only now. With a widest label of 90 pixels, one of 40 gets a gap
    // of 90 - 40 + 16 = 66, and the widest itself gets 16. Index 1 puts the gap between the keys
    // and the description.
    for (const auto &[row, keys] : std::as_const(rows))
        row->insertSpacing(1, keysWidth - keys->sizeHint().width() + 16);
}

CustomDialogDesktop *ShortcutSheet::open(QWidget *opener) {
    return RecordDialog::openSidePanel(QStringLiteral("Keyboard shortcuts"), new ShortcutSheet,
                                       opener);
}

} // namespace keys
