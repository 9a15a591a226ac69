/*
 * Lays out one label per text in a single row inside a scroll area of fixed height. The texts are
 * taken once, at construction, and there is no way to change them later: a new choice needs a new
 * list.
 */
#include "ui/statistics/selected_users_list.h"

#include "ui/shared/themes/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>

namespace statistics {

SelectedUsersList::SelectedUsersList(const QStringList &texts, QWidget *parent)
    : QScrollArea(parent)
    , _texts(texts) {
    setObjectName(QStringLiteral("selectedUsers"));
    setFrameShape(QFrame::NoFrame);
    // Lets the strip grow to the area's width; it scrolls only when the chips need more.
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFixedHeight(40 + 12);
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(8);
    for (const QString &text : texts) {
        auto *chip = new QLabel(text, strip);
        // A name that contains markup is shown as written instead of being rendered.
        chip->setTextFormat(Qt::PlainText);
        chip->setObjectName(QStringLiteral("userChip"));
        // The theme's text on the primary colour: white falls short of a
        // readable contrast on the light blue.
        chip->setStyleSheet(
            QStringLiteral("background: %1; color: %2; border-radius: 16px; "
                           "padding: 6px 14px; font-weight: %3;")
                .arg(AppTheme::css(AppTheme::primary), AppTheme::css(AppTheme::onPrimary))
                .arg(AppTheme::onPrimaryWeight));
        row->addWidget(chip);
    }
    // Takes up the spare width, so that a few chips stay together at the start of the row.
    row->addStretch(1);
    setWidget(strip);
    setStyleSheet(AppTheme::scrollAreaGround(QStringLiteral("transparent")));
}

} // namespace statistics
