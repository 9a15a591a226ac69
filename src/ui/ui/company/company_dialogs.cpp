/*
 * Builds the bodies of two company dialogs and opens each one centred. The warning reuses the
 * shared delete confirmation with its own message and icon, while the upload message is put
 * together here from an icon, a text and one button. Both functions return the dialog as soon as
 * it has been opened, and the user's answer arrives later through a callback or a click.
 */
#include "ui/company/company_dialogs.h"

#include "platform/localization/i18n.h"
#include "ui/shared/dialogs/custom_dialog_general.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace CompanyDialogs {

CustomDialogGeneral *openClearDataWarning(QWidget *opener, std::function<void()> onClear) {
    // Starts from the confirmation's default wording and replaces only the message and the icon,
    // so the other texts remain the shared ones.
    DeleteConfirmation::Wording wording;
    wording.messageKey = QStringLiteral("Clear Data Message");
    wording.iconPath = QStringLiteral(":/assets/pics/warning.svg");
    auto *body = new DeleteConfirmation(QString(), std::move(onClear), wording);
    body->setObjectName(QStringLiteral("clearDataWarning"));
    return RecordDialog::openCentred(QStringLiteral("Warning"), body, opener);
}

CustomDialogGeneral *openElectronicSignatureUploadMessage(QWidget *opener) {
    // Created without a parent, since the dialog that will hold it does not exist until the last
    // statement.
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("electronicSignatureUploadMessage"));
    auto *icon = new QLabel(body);
    icon->setPixmap(SvgPictures::tinted(QStringLiteral(":/assets/icons/send_archive.svg"),
                                        AppTheme::primary, 40));
    auto *message = new QLabel(i18n("upload_electronic_signature_success"), body);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    message->setStyleSheet(QStringLiteral("font-size: 25px;"));
    auto *accept = new QPushButton(i18n("Accept"), body);
    accept->setObjectName(QStringLiteral("acceptButton"));
    accept->setCursor(Qt::PointingHandCursor);
    // The dialog is looked up from the body at click time, because it has not been created yet
    // when this connection is made. Naming the body as context also drops the connection when the
    // body is destroyed.
    QObject::connect(accept, &QPushButton::clicked, body,
                     [body] { RecordDialog::closeDialogOf(body); });
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(12);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addWidget(message);
    column->addWidget(accept, 0, Qt::AlignHCenter);
    return RecordDialog::openCentred(QStringLiteral("Electronic_signature"), body, opener);
}

} // namespace CompanyDialogs
