/*
 * Shows a notice with an icon, a message, an expiry date and a button that closes the dialog
 * around it. The static open() is the way in: it creates the notice, places it in a centred dialog
 * and makes the accept button that dialog's main action. The widget does not keep the dialog; on a
 * click the dialog is looked up from the widget itself.
 */
#include "ui/statistics/electronic_signature_exp_pop_up.h"

#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "ui/shared/dialogs/custom_dialog_general.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace statistics {

namespace {
// Shared by the message and the date, so both wrap and have the same size. Plain text keeps the
// wording from being read as markup.
QLabel *centred(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font-size: 25px;"));
    return label;
}
} // namespace

ElectronicSignatureExpPopUp::ElectronicSignatureExpPopUp(const QDateTime &expiry, QWidget *parent)
    : QWidget(parent)
    , _message(centred(i18n("electronic_signature_exp_message"), this))
    , _date(centred(
          i18n("expiry_date") + QStringLiteral(": ") + FormValues::dayMonthYearText(expiry), this))
    , _accept(new QPushButton(i18n("Accept"), this)) {
    setObjectName(QStringLiteral("electronicSignatureExp"));
    auto *icon = new QLabel(this);
    icon->setPixmap(SvgPictures::tinted(QStringLiteral(":/assets/icons/navigation/invoice.svg"),
                                        AppTheme::primary, 40));
    _accept->setCursor(Qt::PointingHandCursor);
    connect(_accept, &QPushButton::clicked, this, [this] { RecordDialog::closeDialogOf(this); });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(12);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addWidget(_message);
    column->addWidget(_date);
    column->addSpacing(8);
    column->addWidget(_accept, 0, Qt::AlignHCenter);
}

void ElectronicSignatureExpPopUp::open(const QDateTime &expiry, QWidget *opener) {
    // The notice is created without a parent and handed over to the dialog.
    CustomDialogGeneral *dialog = RecordDialog::openCentred(
        QStringLiteral("Electronic_signature"), new ElectronicSignatureExpPopUp(expiry), opener);
    // The notice is found again by its type among the dialog's descendants, so this has to come
    // after the dialog has taken it in.
    DialogFrame::setMainAction(dialog->findChild<ElectronicSignatureExpPopUp *>()->acceptButton());
}

} // namespace statistics
