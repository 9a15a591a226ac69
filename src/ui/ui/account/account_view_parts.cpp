/*
 * Builds the small widgets that the account views and dialogs are composed of. Each factory
 * creates a Qt widget under the given parent, styles it and returns it, so the parent owns it and
 * the caller only has to place it; addHeading also does the placing, in the caller's column.
 * Nothing is kept between calls.
 */
#include "ui/account/account_view_parts.h"

#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QLabel *AccountViewParts::logo(QWidget *parent) {
    auto *logo = new QLabel(parent);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setPixmap(SvgPictures::picture(QStringLiteral(":/assets/pics/logo.svg"), logoWidth));
    logo->setAccessibleName(QStringLiteral("KELO POS"));
    logo->setAlignment(Qt::AlignCenter);
    return logo;
}

QLabel *AccountViewParts::title(const QString &text, int pixelSize, bool bold, QWidget *parent) {
    auto *title = new QLabel(text, parent);
    title->setObjectName(QStringLiteral("title"));
    // Plain text keeps characters such as "<" in a translated or passed text from being read as
    // markup.
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    // The weight is chosen by `bold`: size 20 in bold gives "font-size: 20px; font-weight: 700;".
    title->setStyleSheet(
        QStringLiteral("font-size: %1px; font-weight: %2;").arg(pixelSize).arg(bold ? 700 : 400));
    return title;
}

QLabel *AccountViewParts::text(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QFrame *AccountViewParts::divider(QWidget *parent) {
    auto *divider = new QFrame(parent);
    divider->setFixedHeight(1);
    // Without a border the single pixel of height is all background, and so all primary colour.
    divider->setStyleSheet(
        QStringLiteral("background: %1; border: none;").arg(AppTheme::css(AppTheme::primary)));
    return divider;
}

void AccountViewParts::addHeading(QVBoxLayout *column, const QString &text, int pixelSize,
                                  bool bold, QWidget *parent) {
    column->addWidget(title(text, pixelSize, bold, parent));
    column->addSpacing(8);
    column->addWidget(divider(parent));
}

QPushButton *AccountViewParts::greyButton(const QString &text, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setProperty("role", QStringLiteral("neutral"));
    return button;
}
