#include "ui/statistics/panel_box.h"

#include "platform/localization/i18n.h"
#include "ui/shared/themes/app_theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace statistics {

PanelBox::PanelBox(const QString &titleKey, QWidget *parent)
    : QFrame(parent)
    , _title(new QLabel(i18n(titleKey), this))
    , _column(new QVBoxLayout(this)) {
    // By class: the panels name themselves for tests, and the border must not
    // reach the frames inside them.
    setStyleSheet(QStringLiteral("statistics--PanelBox { border: 1px solid %1; border-radius: "
                                 "20px; }")
                      .arg(AppTheme::css(AppTheme::primary)));
    _title->setObjectName(QStringLiteral("panelTitle"));
    _title->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 16px;"));
    _title->setWordWrap(true);
    _column->setContentsMargins(16, 12, 16, 12);
    _column->setSpacing(8);
    _column->addWidget(_title);
}

} // namespace statistics
