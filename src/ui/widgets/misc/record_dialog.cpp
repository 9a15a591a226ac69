/*
 * Wraps any body widget in a common dialog layout: title with a cancel button, a divider, then the
 * body. The two open functions build that wrapper, put it in a side or centred dialog, open it and
 * return it. Closing works from the inside out: closeDialogOf() finds the dialog from a widget
 * within it, so the content needs no pointer to its dialog.
 */
#include "ui/widgets/misc/record_dialog.h"

#include "platform/localization/localization.h"
#include "ui/widgets/misc/custom_dialog_desktop.h"
#include "ui/widgets/misc/custom_dialog_general.h"
#include "ui/widgets/misc/icon_actions.h"
#include "ui/utilities/themes/app_theme.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace {
constexpr int sideMargin = 20;
constexpr int titleSize = 20;
constexpr int cancelSize = 28;
} // namespace

RecordDialog::RecordDialog(const QString &titleKey, QWidget *body, QWidget *parent)
    : QWidget(parent)
    , _title(new QLabel(i18n(titleKey), this))
    , _body(body) {
    _title->setObjectName(QStringLiteral("dialogTitle"));
    _title->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: 700;").arg(titleSize));
    _title->setWordWrap(true);
    // The dialog is looked up at the press, as this widget is made before it is put into one.
    _cancel = IconActions::button({.tooltip = QStringLiteral("Cancel"),
                                   .iconPath = QStringLiteral(":/assets/icons/cancel.svg"),
                                   .color = ActionColors::redAccent(),
                                   .onPressed = [this] { closeDialogOf(this); },
                                   .name = QStringLiteral("dialogCancel")},
                                  cancelSize, this);

    auto *divider = new QFrame(this);
    divider->setFixedHeight(1);
    divider->setStyleSheet(
        QStringLiteral("background: %1; border: none;").arg(AppTheme::css(AppTheme::primary)));

    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(_title, 1);
    titleRow->addWidget(_cancel, 0, Qt::AlignTop);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(sideMargin, 10, sideMargin, sideMargin);
    column->setSpacing(10);
    column->addLayout(titleRow);
    column->addWidget(divider);
    // The body must not be null. From here it belongs to this widget and is deleted with it.
    _body->setParent(this);
    column->addWidget(_body, 1);
}

CustomDialogDesktop *RecordDialog::openSidePanel(const QString &titleKey, QWidget *body,
                                                 QWidget *opener) {
    // The wrapper is made without a parent and handed to the dialog, while the opener goes only to
    // the dialog. The outside-click setting is made before the dialog opens.
    auto *dialog = new CustomDialogDesktop(new RecordDialog(titleKey, body), opener);
    dialog->setClosesOnOutsideClick();
    dialog->open();
    return dialog;
}

CustomDialogGeneral *RecordDialog::openCentred(const QString &titleKey, QWidget *body,
                                               QWidget *opener) {
    auto *dialog = new CustomDialogGeneral(new RecordDialog(titleKey, body), opener);
    dialog->setClosesOnOutsideClick();
    dialog->open();
    return dialog;
}

void RecordDialog::closeDialogOf(QWidget *inside) {
    // A null widget, or one whose window is not a DialogFrame, is left alone, so a body used in an
    // ordinary window does not close that window.
    if (auto *frame = qobject_cast<DialogFrame *>(inside ? inside->window() : nullptr))
        frame->close();
}
