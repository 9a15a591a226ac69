/*
 * Takes one payment by one method and keeps the form in step with it. Typed amounts pass through
 * amountEdited() into _figures, and createAndPay() hands an entry to the holder. The holder's
 * signals come back through react(); CheckPayments starts checkPayment(), whose answer reaches
 * paymentStateRead() and replaces the figures, so a next payment starts from what is left.
 * _figures and the flags _sending, _rereading and _stateUnknown decide which buttons work, but a
 * change to them shows only once refresh() has run.
 */
#include "ui/payments/payment_method_view.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/text/format_currency.h"
#include "platform/validation/form_validator.h"
#include "ui/payments/due_label.h"
#include "ui/payments/values.h"
#include "ui/shared/dialogs/dialog_frame.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/input_filter_validator.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QStandardPaths>

#include <cmath>

namespace {
constexpr int numberLength = 30;
constexpr int commentLength = 200;
const QSize pictureSize{160, 110};

QFrame *divider(QWidget *parent) {
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::primary.name()));
    return line;
}

// Plain text, so a translation holding < or & is shown as written and not read as markup.
QLabel *caption(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

// _figures is computed from _documentTotal, so that member has to stay declared before it. The
// widgets are built before onChange() is registered, because react() ends in refresh(), which uses
// the fields and the buttons without testing them. When the holder already has a created document,
// its payment state is read at once instead of relying on the opening figures.
PaymentMethodView::PaymentMethodView(PaymentHolder &holder, UIBloc &ui, PaymentMethod method,
                                     const QString &methodName, const QList<ParameterModel> &cards,
                                     QWidget *parent)
    : QWidget(parent)
    , _holder(holder)
    , _ui(ui)
    , _method(method)
    , _methodName(methodName)
    , _cardChoices(cards)
    , _documentTotal(holder.total())
    , _figures(PaymentFigures::opening(_documentTotal))
    , _reader(&PaymentMethodView::readFile)
    , _stack(new QStackedLayout(this))
    , _loading(new LoadingWidget(this)) {
    setObjectName(QStringLiteral("paymentMethodView"));
    // The form must be added first: react() and paymentStateRead() return to it as index 0.
    _stack->addWidget(buildForm());
    _stack->addWidget(_loading);
    _actions = buildActions();
    _holder.onChange(this, [this](PaymentHolder::Signal signal) { react(signal); });
    refresh();
    if (_holder.createdId())
        checkPayment();
}

// The dialog may have given the row another parent, so Qt would not be sure to delete it with this
// view. If the row went first, the QPointer is null and the delete does nothing.
PaymentMethodView::~PaymentMethodView() {
    delete _actions.data();
}

QWidget *PaymentMethodView::buildForm() {
    auto *form = new QWidget(this);
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(10);
    column->addWidget(divider(form));
    column->addWidget(caption(i18n("Amount"), form));

    _amount = new FormTextField(form);
    _amount->setObjectName(QStringLiteral("amountField"));
    _amount->edit()->setPlaceholderText(i18n("Amount"));
    _amount->edit()->setText(_figures.amountText);
    InputFilterValidator::install(_amount->edit(), FormValidator::inputDecimalValidator());
    // A refund pays out the whole remaining amount: the field only shows it.
    _amount->edit()->setReadOnly(!_holder.kind().amountEditable());
    _amount->setCheck([](const QString &text) {
        return FormValidator::amountValidator(text, i18n("Amount"), true);
    });
    // An amount reads the same whatever pays it: in dollars, to the right.
    _amount->setLeadingIcon(QStringLiteral(":/assets/icons/attach_money.svg"));
    _amount->edit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    _amount->edit()->setStyleSheet(QStringLiteral("font-size: 18pt;"));
    _amount->edit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // textEdited, not textChanged: the text that updateValues() sets after a re-read must not run
    // through amountEdited() as if the user had typed it.
    connect(_amount->edit(), &QLineEdit::textEdited, this, &PaymentMethodView::amountEdited);
    column->addWidget(_amount);

    addDetailFields(form, column);

    _values = new Values(_figures.received, _figures.change, _methodName,
                         _method == PaymentMethod::Cash, form);
    column->addWidget(_values);
    _dueLabel = new DueLabel(_figures.remaining, form);
    _dueLabel->setCaption(_holder.kind().text(PaymentKind::Word::Left));
    column->addWidget(_dueLabel);
    return form;
}

// Makes the row a child of the view but puts it in no layout here; whoever takes actions() places
// it. The equal stretch gives the visible buttons the same share of the width.
QWidget *PaymentMethodView::buildActions() {
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("paymentActions"));
    auto *buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(12);
    _pay = new QPushButton(_holder.kind().text(PaymentKind::Word::Action), row);
    _pay->setObjectName(QStringLiteral("payButton"));
    DialogFrame::setMainAction(_pay);
    _print = new QPushButton(i18n("Print"), row);
    _print->setObjectName(QStringLiteral("paymentPrintButton"));
    _leave = new QPushButton(i18n("payment_leave_due"), row);
    _leave->setObjectName(QStringLiteral("paymentLeaveButton"));
    _leave->setProperty("role", QStringLiteral("neutral"));
    for (QPushButton *button : {_pay, _print, _leave}) {
        button->setMinimumHeight(40);
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button, 1);
    }
    connect(_leave, &QPushButton::clicked, this, &PaymentMethodView::leaveRestDue);
    _pay->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; }"
                                       "QPushButton:disabled { background: %2; color: %3; }")
                            .arg(AppTheme::positive.name(),
                                 AppTheme::css(AppTheme::active().disabledButton),
                                 AppTheme::css(AppTheme::active().text)));
    connect(_pay, &QPushButton::clicked, this, &PaymentMethodView::createAndPay);
    connect(_print, &QPushButton::clicked, this,
            [this] { Router::go(this, _holder.kind().listRoute()); });
    return row;
}

// Adds only what the method takes and returns early once nothing more applies. Fields that are not
// built stay null, which is why createAndPay(), refresh() and showPicture() test _number, _comment
// and _picture before use.
void PaymentMethodView::addDetailFields(QWidget *form, QVBoxLayout *column) {
    if (_method == PaymentMethod::CreditCard) {
        // The caption stands above the list, as the other fields' do, so the
        // two fit the narrowest dialog.
        auto *label = new QLabel(form);
        // The star needs rich text, so the translated caption is escaped before it is put into the
        // markup.
        label->setText(
            QStringLiteral("%1 <span style=\"color: %2\">*</span>")
                .arg(i18n("Payment Method").toHtmlEscaped(), AppTheme::active().error.name()));
        _cards = new QComboBox(form);
        _cards->setObjectName(QStringLiteral("cardList"));
        _cards->setPlaceholderText(i18n("Payment Method"));
        _cards->setAccessibleName(i18n("Payment Method"));
        _cards->setMinimumContentsLength(8);
        _cards->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Rows are added in the order of _cardChoices, so a row's index is also the index of its
        // card.
        for (const ParameterModel &card : _cardChoices)
            _cards->addItem(card.name);
        // No row is preselected: _card stays empty until the user picks one, and only a user's
        // pick emits activated.
        _cards->setCurrentIndex(-1);
        connect(_cards, &QComboBox::activated, this, [this](int index) {
            if (index >= 0 && index < _cardChoices.size())
                _card = _cardChoices.at(index);
        });
        column->addWidget(label);
        column->addWidget(_cards);
    }
    const QString numberLabel = PaymentRequest::numberLabel(_method);
    if (numberLabel.isEmpty())
        return; // cash takes no details
    column->addWidget(caption(i18n(numberLabel), form));
    _number = new FormTextField(form);
    _number->setObjectName(QStringLiteral("numberField"));
    _number->edit()->setMaxLength(numberLength);
    _number->edit()->setPlaceholderText(i18n(numberLabel));
    InputFilterValidator::install(_number->edit(), FormValidator::inputIntValidator());
    _number->setCheck([numberLabel](const QString &text) {
        return FormValidator::decimalValidator(text, i18n(numberLabel), true);
    });
    column->addWidget(_number);

    column->addWidget(caption(i18n("Comment"), form));
    _comment = new FormTextField(form);
    _comment->setObjectName(QStringLiteral("commentField"));
    _comment->edit()->setMaxLength(commentLength);
    _comment->edit()->setPlaceholderText(i18n("Comment"));
    column->addWidget(_comment);

    if (!PaymentRequest::takesPhoto(_method))
        return;
    _picture = new QPushButton(form);
    _picture->setObjectName(QStringLiteral("voucherPicture"));
    _picture->setAccessibleName(i18n("Choose image"));
    _picture->setToolTip(i18n("Choose image"));
    // 12 pixels more each way: the 160 × 110 picture sits in a 172 × 122 button.
    _picture->setFixedSize(pictureSize + QSize(12, 12));
    _picture->setIconSize(pictureSize);
    _picture->setCursor(Qt::PointingHandCursor);
    connect(_picture, &QPushButton::clicked, this, &PaymentMethodView::getImage);
    column->addWidget(_picture, 0, Qt::AlignHCenter);
    showPicture();
}

bool PaymentMethodView::showsLoading() const {
    return _stack->currentWidget() == _loading;
}

// CheckingPayments only uncovers the loading page and returns. The other signals go on to show the
// form again and refresh it, unless a re-read is running.
void PaymentMethodView::react(PaymentHolder::Signal signal) {
    switch (signal) {
    case PaymentHolder::Signal::CheckingPayments:
        _stack->setCurrentWidget(_loading);
        return;
    case PaymentHolder::Signal::CheckPayments:
        checkPayment();
        break;
    case PaymentHolder::Signal::Plain:
        _sending = false; // the payment's request has ended, recorded or refused
        break;
    default:
        break;
    }
    // While the view's own re-read runs, a signal must not uncover the form with old figures;
    // paymentStateRead() does that when the answer is in.
    if (!_rereading)
        _stack->setCurrentIndex(0);
    refresh();
}

// setText() emits no textEdited, so the handler is called by hand and receivedEdited goes out as
// it does for typing.
void PaymentMethodView::typeAmount(const QString &text) {
    _amount->edit()->setText(text);
    amountEdited(text);
}

// Refreshes before it signals, so a listener finds the labels and buttons already matching the
// figures it is given.
void PaymentMethodView::amountEdited(const QString &text) {
    _figures = _figures.edited(text);
    refresh();
    Q_EMIT receivedEdited(_figures);
}

// Does nothing while a payment is being sent, so a second press cannot post it twice, or while the
// picture is being read, when the entry would go out without its bytes. The holder's refusal is
// asked for first but reported only after the fields are validated, so the error bar and the field
// messages appear together.
void PaymentMethodView::createAndPay() {
    if (_sending || _photo.reading())
        return;
    PaymentEntry entry{.method = _method, .figures = _figures, .amountText = _amount->text()};
    entry.details.card = _card;
    if (_number)
        entry.details.number = _number->text();
    if (_comment)
        entry.details.comment = _comment->text();
    entry.details.photo = _photo.text();
    const std::optional<QString> refusal = _holder.refusal(entry);
    // The field messages say what is missing where it is missing; whether a
    // missing number holds the payment is the holder's rule.
    const bool valid = _amount->validate();
    if (_number)
        _number->validate();
    if (refusal) {
        _ui.add(ErrorEvent(*refusal));
        return;
    }
    if (!valid)
        return;
    // The entry keeps the text as typed; this number serves _lastSent and the signal, and is 0
    // when the text cannot be read as an amount.
    const double amount = PaymentFigures::readAmount(entry.amountText).value_or(0);
    // Set before send(): if the holder signalled Plain inside that call, a flag raised afterwards
    // would stay up and keep "Pay" disabled.
    _sending = true;
    _lastSent = amount;
    refresh();
    _holder.send(entry);
    Q_EMIT paymentSent(amount);
}

// Without a created document there is nothing to read. A request that comes while a re-read runs
// is dropped, so one answer at a time is awaited; each setChecking(true) here is matched by the
// setChecking(false) in paymentStateRead().
void PaymentMethodView::checkPayment() {
    const std::optional<qint64> documentId = _holder.createdId();
    if (!documentId || _rereading)
        return;
    _rereading = true;
    _stack->setCurrentWidget(_loading);
    _holder.setChecking(true);
    // Not called once the form has removed the view.
    _holder.readPaymentState(
        *documentId, this, [this](std::optional<PaymentModel> state) { paymentStateRead(state); });
}

// With a state, the figures are worked out afresh from the document's total and the sum paid, a
// missing sum counting as 0. Without one, the last sent amount stands in. If nothing was sent
// either, as when the view opens on an existing document, the figures stay as they were.
void PaymentMethodView::paymentStateRead(const std::optional<PaymentModel> &state) {
    if (state) {
        _stateUnknown = false;
        updateValues(PaymentFigures::reread(_documentTotal, state->valuePaid.value_or(0)));
    } else if (_lastSent) {
        // The payment was recorded but its state cannot be read: what remains is
        // what was due less what was just paid, and "Print" leads out.
        _stateUnknown = true;
        // With 100 due and 40 just sent this calls dueOn(100, 40); the result then goes into
        // reread() as a total on which nothing has been paid yet.
        const double left = PaymentFigures::dueOn(_figures.due, *_lastSent);
        updateValues(PaymentFigures::reread(left, 0));
    }
    // Forgotten once used, so a later failed re-read does not take the same payment off a second
    // time.
    _lastSent.reset();
    // Cleared before the calls below, because react() and the button rules in refresh() both read
    // it.
    _rereading = false;
    _holder.setChecking(false);
    _stack->setCurrentIndex(0);
    refresh();
    Q_EMIT reread();
}

void PaymentMethodView::updateValues(const PaymentFigures &figures) {
    const double change = _figures.change; // the change of the payment just made stays shown
    _figures = figures;
    // If the last payment left 5 as change, the new figures are shown with that 5 instead of their
    // own. The labels follow only when the caller runs refresh().
    _figures.change = change;
    _amount->edit()->setText(_figures.amountText);
}

// Derives the state of every field and button from the figures and flags, so it can be called at
// any time and in any number.
void PaymentMethodView::refresh() {
    const bool due = PaymentFigures::somethingDue(_figures.due);
    // A due amount that is not a number means it is not known. "Pay" stays usable then, while
    // "Print" does not count the document as paid.
    const bool unknown = std::isnan(_figures.due);
    _values->setValues(_figures.received, _figures.change);
    _dueLabel->setAmount(_figures.remaining);
    _amount->setEnabled(due);
    for (FormTextField *field : {_number, _comment}) {
        if (field)
            field->setEnabled(due);
    }
    if (_picture)
        _picture->setEnabled(due);
    _pay->setEnabled((due || unknown) && !_sending && !_rereading && !_photo.reading());
    // Must come before the last line of this method, which reads isEnabled() back to decide
    // whether "Print" is shown.
    _print->setEnabled((!due && !unknown) || _stateUnknown);
    // Once a part is paid the document exists, and the dialog cannot be closed.
    const bool partPaid = _holder.createdId() && _holder.kind().amountEditable() && due;
    // With 60 still due on a created document, "Pay" and "Leave" show and "Print" hides; after a
    // failed re-read "Print" is enabled too, and all three show. A kind with a fixed amount never
    // shows "Leave".
    _leave->setVisible(partPaid);
    _leave->setEnabled(partPaid && !_sending && !_rereading);
    // The row keeps to two buttons where it can: Print leads out once all is paid.
    _print->setVisible(!partPaid || _print->isEnabled());
}

// Records nothing: confirming only goes to the kind's list. The view may be gone by the time the
// user answers, so the callback holds a QPointer and tests it.
void PaymentMethodView::leaveRestDue() {
    const QPointer<PaymentMethodView> self(this);
    RecordDialog::openCentred(
        QStringLiteral("payment_leave_due"),
        new DeleteConfirmation(FormatCurrency::format(_figures.due),
                               [self] {
                                   if (self)
                                       Router::go(self, self->_holder.kind().listRoute());
                               },
                               {.messageKey = QStringLiteral("payment_leave_confirm"),
                                .actionKey = QStringLiteral("payment_leave_due"),
                                .iconPath = QStringLiteral(":/assets/icons/attach_money.svg")}),
        this);
}

// open() returns at once and the choice arrives through fileSelected, after which the dialog
// deletes itself. Cancelling emits no fileSelected, so an earlier picture stays.
void PaymentMethodView::getImage() {
    auto *dialog = new QFileDialog(
        this, i18n("Choose image"),
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        QStringLiteral("%1 (*.png *.jpg *.jpeg *.bmp *.gif *.webp)").arg(i18n("Image files")));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, &PaymentMethodView::pictureChosen);
    dialog->open();
}

// begin() comes first, since showPicture() takes the path from _photo and refresh() holds "Pay"
// back while it is reading. The returned number travels with the read, so that finish() can tell
// which pick an answer belongs to.
void PaymentMethodView::pictureChosen(const QString &path) {
    if (path.isEmpty())
        return;
    const int pick = _photo.begin(path);
    showPicture();
    refresh();
    readPicture(pick, path);
}

// The path is taken by value because the coroutine can outlive the caller's argument. The view can
// be destroyed during the await, so self is tested before any member is touched. After two quick
// picks both reads come back here, each with its own number, and the view is redrawn only when
// finish() accepts the answer.
QCoro::Task<> PaymentMethodView::readPicture(int pick, QString path) {
    QPointer<PaymentMethodView> self(this);
    const std::optional<QByteArray> bytes = co_await _reader(std::move(path));
    if (!self)
        co_return;
    if (_photo.finish(pick, bytes)) {
        showPicture();
        refresh();
    }
}

// The default reader, static so that it needs no view. A file that cannot be opened gives nullopt,
// while an empty one gives empty bytes.
QCoro::Task<std::optional<QByteArray>> PaymentMethodView::readFile(QString path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        co_return std::nullopt;
    co_return file.readAll();
}

// No path and a file that Qt cannot load as an image both give a null pixmap, and so the camera
// placeholder. Otherwise the picture is fitted whole into 160 × 110: one of 800 × 400 becomes 160
// × 80.
void PaymentMethodView::showPicture() {
    if (!_picture)
        return;
    const QPixmap chosen = _photo.path().isEmpty() ? QPixmap() : QPixmap(_photo.path());
    _picture->setIcon(
        chosen.isNull()
            ? QIcon(SvgPictures::picture(QStringLiteral(":/assets/pics/camera.svg"),
                                         pictureSize.width() / 2))
            : QIcon(chosen.scaled(pictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}
