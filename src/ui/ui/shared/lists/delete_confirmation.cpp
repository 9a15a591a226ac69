/*
 * Builds the question shown before a record is deleted: a tinted icon, the message with the
 * record's name, a warning and two buttons. Both buttons close the surrounding dialog through
 * RecordDialog, and only the delete button goes on to call the callback. open() wraps the widget
 * in a centred dialog with the default wording; the longer constructor lets a caller change the
 * icon, the message and the action.
 */
#include "ui/shared/lists/delete_confirmation.h"

#include "platform/localization/i18n.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/shared/pictures/svg_pictures.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int binSize = 40;
constexpr int messageSize = 25;

// `role` picks the theme's colours: "destructive" or "neutral".
QPushButton *filledButton(const QString &key, const char *role, QWidget *parent) {
    auto *button = new QPushButton(i18n(key), parent);
    button->setCursor(Qt::PointingHandCursor);
    // A style sheet that selects on a property reads it when the widget is polished, so the role
    // is set before the button is first shown.
    button->setProperty("role", QString::fromLatin1(role));
    return button;
}
} // namespace

DeleteConfirmation::DeleteConfirmation(const QString &recordName, std::function<void()> onDelete,
                                       QWidget *parent)
    : DeleteConfirmation(recordName, std::move(onDelete), Wording{}, parent) {
}

// The record's name is the first argument of the translated message and wording.arguments follow
// it, so a message key must place the name first in its numbering.
DeleteConfirmation::DeleteConfirmation(const QString &recordName, std::function<void()> onDelete,
                                       const Wording &wording, QWidget *parent)
    : QWidget(parent)
    , _message(
          new QLabel(i18n(wording.messageKey, QStringList{recordName} + wording.arguments), this))
    , _delete(filledButton(wording.actionKey, "destructive", this))
    , _cancel(filledButton(QStringLiteral("Cancel"), "neutral", this)) {
    auto *bin = new QLabel(this);
    bin->setPixmap(SvgPictures::tinted(wording.iconPath, ActionColors::redAccent(), binSize));
    // The record's name may come from anyone who typed it: never markup.
    _message->setTextFormat(Qt::PlainText);
    _message->setWordWrap(true);
    _message->setAlignment(Qt::AlignCenter);
    _message->setStyleSheet(QStringLiteral("font-size: %1px;").arg(messageSize));
    // This sentence stays whatever the wording says, so a custom wording suits only actions that
    // are final.
    auto *undone = new QLabel(i18n("This action cannot be undone"), this);
    undone->setAlignment(Qt::AlignCenter);
    undone->setWordWrap(true);

    connect(_delete, &QPushButton::clicked, this, [this, onDelete = std::move(onDelete)] {
        // The close comes before the callback, so onDelete must not count on the question still
        // being open. An empty callback just closes it.
        RecordDialog::closeDialogOf(this);
        if (onDelete)
            onDelete();
    });
    connect(_cancel, &QPushButton::clicked, this, [this] { RecordDialog::closeDialogOf(this); });

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    // Equal stretches on both sides keep the pair of buttons centred.
    buttons->addStretch(1);
    buttons->addWidget(_delete);
    buttons->addWidget(_cancel);
    buttons->addStretch(1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(12);
    column->addWidget(bin, 0, Qt::AlignHCenter);
    column->addWidget(_message);
    column->addWidget(undone);
    column->addSpacing(8);
    column->addLayout(buttons);
}

CustomDialogGeneral *DeleteConfirmation::open(QWidget *opener, const QString &titleKey,
                                              const QString &recordName,
                                              std::function<void()> onDelete) {
    return RecordDialog::openCentred(
        titleKey, new DeleteConfirmation(recordName, std::move(onDelete)), opener);
}
