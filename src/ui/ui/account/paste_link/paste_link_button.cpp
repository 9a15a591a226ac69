#include "ui/account/paste_link/paste_link_button.h"

#include "domain/account/account_link_reader.h"
#include "platform/localization/i18n.h"
#include "ui/shared/dialogs/custom_dialog_general.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/navigation/router.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Adapts the reader's result to a field check: a text for a refused link, nullopt for a link that
// can be opened.
std::optional<QString> refusal(const QString &text) {
    const auto read = AccountLinkReader::read(text);
    if (const auto *refused = std::get_if<AccountLinkRefusal>(&read))
        return AccountLinkReader::refusalText(*refused);
    return std::nullopt;
}
} // namespace

PasteLinkButton::PasteLinkButton(QWidget *parent)
    : TextLink(i18n("I have a link"), parent) {
    setObjectName(QStringLiteral("pasteLinkButton"));
    connect(this, &QPushButton::clicked, this, &PasteLinkButton::openDialog);
}

// Found by object name, so the name given in openDialog must stay the same as here.
FormTextField *PasteLinkButton::field() const {
    return _dialog ? _dialog->findChild<FormTextField *>(QStringLiteral("pastedLink")) : nullptr;
}

void PasteLinkButton::openDialog() {
    // A further click while the dialog exists must not build a second one; the QPointer turns null
    // by itself once the dialog is destroyed.
    if (_dialog)
        return;
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    auto *hint = new QLabel(i18n("paste_link_hint"), body);
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    column->addWidget(hint);
    auto *field = new FormTextField(body);
    field->setObjectName(QStringLiteral("pastedLink"));
    field->edit()->setPlaceholderText(QStringLiteral("kelo://…"));
    field->edit()->setAccessibleName(i18n("I have a link"));
    // One character more than the limit, so that an overlong paste stays overlong instead of being
    // cut to a text of just the permitted length.
    field->edit()->setMaxLength(int(AccountLinks::maxLength) + 1);
    field->setCheck(refusal);
    column->addWidget(field);
    auto *open = new QPushButton(i18n("Open"), body);
    open->setObjectName(QStringLiteral("openLinkButton"));
    column->addWidget(open, 0, Qt::AlignRight);

    _dialog = RecordDialog::openCentred(QStringLiteral("I have a link"), body, this);
    DialogFrame::setMainAction(open);
    field->edit()->setFocus();
    const QPointer<PasteLinkButton> self(this);
    connect(open, &QPushButton::clicked, this, [self, field] {
        if (!self || !field->validate())
            return; // the reason shows under the field
        // validate() has just passed this text through refusal(), so the result holds an
        // AccountLink; otherwise std::get would throw.
        const auto read = AccountLinkReader::read(field->text());
        // Taken as a copy before the dialog that holds the field is closed.
        const QString location = std::get<AccountLink>(read).location();
        self->_dialog->close();
        Router::go(self, location);
    });
}
