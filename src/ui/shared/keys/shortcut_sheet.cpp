/*
 * Lists the keyboard shortcuts in a two-column grid, grouped by page under a title, with the keys
 * on the left and what they do on the right. All of it comes from ShortcutTable when the sheet is
 * built, and open() shows a new sheet in the side panel.
 */
#include "ui/shared/keys/shortcut_sheet.h"

#include "platform/localization/localization.h"
#include "ui/shared/dialogs/custom_dialog_desktop.h"
#include "ui/shared/keys/shortcut_table.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/themes/app_theme.h"

#include <QGridLayout>
#include <QLabel>

namespace keys {

namespace {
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
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 10, 0, 20);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    // The descriptions take the spare width, while the keys stay as narrow as their texts.
    grid->setColumnStretch(1, 1);
    const QString keycap =
        QStringLiteral("QLabel { border: 1px solid %1; border-radius: 4px; padding: 2px 6px;"
                       " font-weight: 600; }")
            .arg(AppTheme::css(colors.divider));
    // Counts grid rows across all groups. A first group with three shortcuts has its title in row
    // 0, the shortcuts in rows 1 to 3 and a gap in row 4, so the next title goes in row 5.
    int row = 0;
    for (const ShortcutPage page : ShortcutTable::pages()) {
        const QList<Shortcut> shortcuts = ShortcutTable::on(page);
        // A page without shortcuts gets neither a title nor a gap.
        if (shortcuts.isEmpty())
            continue;
        QLabel *title =
            label(i18n(ShortcutTable::pageTitleKey(page)), QStringLiteral("shortcutPage"), this);
        title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px; color: %1;")
                                 .arg(AppTheme::css(colors.accentText)));
        grid->addWidget(title, row++, 0, 1, 2);
        for (const Shortcut &shortcut : shortcuts) {
            QLabel *keys =
                label(ShortcutTable::keysText(shortcut), QStringLiteral("shortcutKeys"), this);
            keys->setStyleSheet(keycap);
            keys->setProperty("shortcutName", shortcut.name);
            QLabel *description =
                label(i18n(shortcut.descriptionKey), QStringLiteral("shortcutDescription"), this);
            description->setWordWrap(true);
            // The row advances only after the description, so that both cells share it.
            grid->addWidget(keys, row, 0, Qt::AlignLeft | Qt::AlignTop);
            grid->addWidget(description, row++, 1, Qt::AlignTop);
        }
        grid->setRowMinimumHeight(row++, 8);
    }
}

CustomDialogDesktop *ShortcutSheet::open(QWidget *opener) {
    // The sheet is made without a parent because the record dialog takes its body as its own.
    return RecordDialog::openSidePanel(QStringLiteral("Keyboard shortcuts"), new ShortcutSheet,
                                       opener);
}

} // namespace keys
