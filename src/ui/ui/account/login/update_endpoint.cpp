/*
 * Lets the user enter a company code and a server address, and sends both to the AuthBloc only
 * after the address has passed its check. save() validates the fields and starts
 * ServerAddressCheck, whose answer comes back through checked(). There a failure leaves the dialog
 * open, while success sends the event and accepts the dialog. _lastCheck and _checkedText carry
 * the answer from checked() to the address field's own check, which runs inside validate().
 */
#include "ui/account/login/update_endpoint.h"

#include "domain/account/auth_bloc.h"
#include "domain/account/server_address_check.h"
#include "platform/localization/i18n.h"
#include "platform/validation/form_validator.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int fieldRadius = 12;
const QColor closeRed(0xF4, 0x43, 0x36);

QLabel *boldLabel(const QString &text) {
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("font-weight: 700;"));
    return label;
}

FormTextField *outlinedField(const QString &hint, const QString &icon) {
    auto *field = new FormTextField;
    field->edit()->setPlaceholderText(hint);
    field->setLeadingIcon(icon);
    field->setOutlined(fieldRadius);
    return field;
}
} // namespace

UpdateEndpoint::UpdateEndpoint(AuthBloc &auth, QWidget *parent)
    : CustomDialogGeneral(new QWidget, parent)
    , _auth(auth)
    , _companyCode(
          outlinedField(i18n("company_code"), QStringLiteral(":/assets/icons/apartment.svg")))
    , _url(outlinedField(i18n("URL"), QStringLiteral(":/assets/icons/link.svg")))
    , _save(new QPushButton(i18n("Save")))
    , _close(new QToolButton) {
    setObjectName(QStringLiteral("UpdateEndpoint"));

    auto *title = new QLabel(i18n("Update Web Service Endpoint"));
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 700;"));
    _close->setObjectName(QStringLiteral("closeButton"));
    _close->setIcon(
        SvgPictures::tintedIcon(QStringLiteral(":/assets/icons/cancel.svg"), closeRed, 24));
    _close->setIconSize(QSize(24, 24));
    _close->setToolTip(i18n("Close"));
    _close->setAccessibleName(i18n("Close"));
    // This layout has no widget yet, so the title and the button get their parent when addLayout
    // puts the row into the column.
    auto *titleRow = new QHBoxLayout;
    // The title takes the free width and may wrap; the close button stays at the top beside its
    // first line.
    titleRow->addWidget(title, 1);
    titleRow->addWidget(_close, 0, Qt::AlignTop);

    auto *divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(
        QStringLiteral("background: %1; border: none;").arg(AppTheme::css(AppTheme::primary)));

    _companyCode->setObjectName(QStringLiteral("companyCode"));
    _companyCode->edit()->setInputMethodHints(Qt::ImhNoPredictiveText);
    // The return type is spelled out because the two returns differ in type. An empty result means
    // that the text passes.
    _companyCode->setCheck([](const QString &text) -> std::optional<QString> {
        if (text.isEmpty())
            return i18n("Please enter a company code");
        return std::nullopt;
    });
    _url->setObjectName(QStringLiteral("url"));
    _url->edit()->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    // The field shows the outcome of the last address check for as long as the
    // text is the one that was checked: an edit clears it, so "Save" can check
    // the corrected address.
    _url->setCheck([this](const QString &text) {
        // Say "shop" failed: at "shops" the texts differ and the result is dropped, and it stays
        // dropped if the user goes back to "shop".
        if (text != _checkedText)
            _lastCheck.reset();
        return _lastCheck;
    });

    _save->setObjectName(QStringLiteral("saveButton"));
    _save->setMinimumHeight(45);
    _save->setStyleSheet(QStringLiteral("QPushButton { font-size: 16px; border-radius: 10px; }"));

    auto *column = new QVBoxLayout(content());
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(0);
    column->addLayout(titleRow);
    column->addSpacing(10);
    column->addWidget(divider);
    column->addSpacing(20);
    column->addWidget(boldLabel(i18n("company_code")));
    column->addSpacing(8);
    column->addWidget(_companyCode);
    column->addSpacing(20);
    column->addWidget(boldLabel(i18n("URL")));
    column->addSpacing(8);
    column->addWidget(_url);
    column->addSpacing(25);
    column->addWidget(_save);

    connect(_close, &QToolButton::clicked, this, &UpdateEndpoint::reject);
    connect(_save, &QPushButton::clicked, this, [this] { save(); });
}

QRect UpdateEndpoint::placement(const QRect &host) const {
    QRect place = CustomDialogGeneral::placement(host);
    const int maxHeight = qRound(host.height() * maxHeightShare);
    if (place.height() > maxHeight) {
        // setHeight keeps the top edge, so the dialog has to be centred anew. In a host at y 0
        // that is 800 high, with a cap of 600, the top goes to (800 - 600) / 2 = 100.
        place.setHeight(maxHeight);
        place.moveTop(host.y() + (host.height() - maxHeight) / 2);
    }
    return place;
}

void UpdateEndpoint::save() {
    // Each "Save" checks the address again, so a server that has come up in
    // the meantime can be taken without retyping its address.
    _lastCheck.reset();
    // Done before the condition, where || could skip it, so that both fields are validated at one
    // press.
    const bool companyCodeValid = _companyCode->validate();
    if (!_url->validate() || !companyCodeValid)
        return;
    // Copies, because the fields can be edited while the check runs; checked() works with the
    // values of this press.
    const QString text = _url->text();
    const QString companyCode = _companyCode->text();
    _checking = true;
    _lastCheck.reset();
    _url->setBusy(true);
    // Closed while the check runs: nothing is sent.
    ServerAddressCheck::check(text, this, [this, text, companyCode](FormValidator::Result outcome) {
        checked(text, companyCode, outcome);
    });
}

void UpdateEndpoint::checked(const QString &text, const QString &companyCode,
                             const FormValidator::Result &outcome) {
    _checking = false;
    _url->setBusy(false);
    // Both members must be set before validate(), which reads them through the field's check. If
    // the text was edited meanwhile, that check drops the outcome, and the new text gets no
    // message meant for the old one.
    _checkedText = text;
    _lastCheck = outcome;
    _url->validate();
    // Tests outcome and not _lastCheck, which validate() may just have cleared: otherwise an edit
    // could let a failed address through.
    if (outcome)
        return;
    // The address that answered is the one the change goes to and the one
    // stored: a typed address without a scheme gets the probe's "http://".
    _auth.add(UpdateEndpointEvent(
        UpdateApiUrlRequest{companyCode, FormValidator::addressWithScheme(text)}));
    accept();
}
