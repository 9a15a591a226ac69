/*
 * Builds the question asked before a drawer is closed and turns the typed cash into a number.
 * open() puts the view in a centred dialog; the close button and the Return key run one handler,
 * which validates the field, reads the amount, closes the dialog and then calls the callback.
 * countedAmount() serves both the field's check and that handler, so the two agree on what an
 * amount is.
 */
#include "ui/drawer/close_cash_box_view.h"

#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "platform/text/format_currency.h"
#include "ui/shared/dialogs/dialog_frame.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/lists/record_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

std::optional<double> CloseCashBoxView::countedAmount(const QString &text) {
    // The anchors make the whole text count: "12", "12.5" and "12,50" match, while "-3", ".5",
    // "12." and "1.234" (three decimals) do not, so a thousands separator is refused rather than
    // read as a decimal point.
    static const QRegularExpression amount(QStringLiteral("^\\d+([.,]\\d{1,2})?$"));
    const QString trimmed = text.trimmed();
    if (!amount.match(trimmed).hasMatch())
        return std::nullopt;
    // Either separator is accepted, but the number is parsed with a point: "12,50" goes on as
    // "12.50".
    return FormValues::decimal(QString(trimmed).replace(u',', u'.'));
}

CloseCashBoxView::CloseCashBoxView(const QDateTime &day, double expectedCash,
                                   std::function<void(double counted)> onClose, QWidget *parent)
    : QWidget(parent)
    , _message(new QLabel(
          i18n(QStringLiteral("close_cash_box_message"),
               {day.toString(FormValues::dayPattern), FormatCurrency::format(expectedCash)}),
          this))
    , _counted(new FormTextField(this))
    , _close(new QPushButton(i18n("Close Drawer Balance"), this))
    , _cancel(new QPushButton(i18n("Cancel"), this)) {
    setObjectName(QStringLiteral("CloseCashBoxView"));
    _message->setObjectName(QStringLiteral("closeCashBoxMessage"));
    // Plain text keeps Qt from reading markup into the translated message or its arguments.
    _message->setTextFormat(Qt::PlainText);
    _message->setWordWrap(true);
    _message->setAlignment(Qt::AlignCenter);
    _counted->setObjectName(QStringLiteral("countedCash"));
    _counted->edit()->setPlaceholderText(i18n("Counted cash"));
    _counted->edit()->setAccessibleName(i18n("Counted cash"));
    // The check returns the message to show, or nothing when the text is an amount.
    _counted->setCheck([](const QString &text) -> std::optional<QString> {
        if (countedAmount(text))
            return std::nullopt;
        return i18n("counted_cash_invalid");
    });
    _close->setObjectName(QStringLiteral("closeCashBoxConfirm"));
    _close->setProperty("role", QStringLiteral("positive"));
    _close->setCursor(Qt::PointingHandCursor);
    _cancel->setObjectName(QStringLiteral("closeCashBoxCancel"));
    _cancel->setProperty("role", QStringLiteral("neutral"));
    _cancel->setCursor(Qt::PointingHandCursor);
    DialogFrame::setMainAction(_close);

    const auto confirm = [this, onClose = std::move(onClose)] {
        if (!_counted->validate())
            return;
        // The dereference depends on validate() having just passed: its check runs the same
        // parser, which yields a value for accepted text.
        const double counted = *countedAmount(_counted->text());
        // The amount is already in a local, so the callback needs nothing from the field once the
        // dialog is closed.
        RecordDialog::closeDialogOf(this);
        if (onClose)
            onClose(counted);
    };
    connect(_close, &QPushButton::clicked, this, confirm);
    connect(_counted->edit(), &QLineEdit::returnPressed, this, confirm);
    connect(_cancel, &QPushButton::clicked, this, [this] { RecordDialog::closeDialogOf(this); });

    auto *label = new QLabel(i18n("Counted cash"), this);
    label->setBuddy(_counted->edit());
    auto *field = new QHBoxLayout;
    field->addWidget(label);
    field->addWidget(_counted, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->addStretch(1);
    buttons->addWidget(_close);
    buttons->addWidget(_cancel);
    buttons->addStretch(1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(12);
    column->addWidget(_message);
    column->addLayout(field);
    column->addSpacing(8);
    column->addLayout(buttons);
    _counted->edit()->setFocus();
}

CustomDialogGeneral *CloseCashBoxView::open(QWidget *opener, const QDateTime &day,
                                            double expectedCash,
                                            std::function<void(double counted)> onClose) {
    return RecordDialog::openCentred(QStringLiteral("Close Drawer Balance"),
                                     new CloseCashBoxView(day, expectedCash, std::move(onClose)),
                                     opener);
}
