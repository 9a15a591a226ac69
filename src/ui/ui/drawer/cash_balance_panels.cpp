/*
 * Builds the panels of a day's cash drawer: the opening amount, the missing and left-over amounts,
 * the closing total and the button that closes the drawer. The two editable panels check their
 * fields and send the holder one whole SaveBalanceRequest, filling the amounts they do not edit
 * from the model they were given. A button that starts a write is disabled as the event goes out
 * and carries a mark, by which DrawerWrites::giveBack() later finds it and enables it again.
 */
#include "ui/drawer/cash_balance_panels.h"

#include "domain/drawer/drawer_balance_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "platform/text/format_currency.h"
#include "platform/validation/form_validator.h"
#include "records/drawer/cash_income_model.h"
#include "ui/drawer/close_cash_box_view.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/input_filter_validator.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/record_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {
// The mark is a dynamic property on the button, so giveBack() needs no list of the panels or their
// buttons.
const char *const writeProperty = "drawerWrite";

QFrame *asCard(QFrame *frame) {
    frame->setProperty("card", true);
    return frame;
}

// An amount field: digits and points only, its text checked as a decimal.
FormTextField *amountField(const QString &key, double value, const char *name, QWidget *parent) {
    auto *field = new FormTextField(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->edit()->setPlaceholderText(i18n(key));
    field->edit()->setText(FormValues::plainDecimal(value));
    InputFilterValidator::install(field->edit(), FormValidator::inputDecimalValidator());
    // The translated label is captured by value, since the check runs long after this function has
    // returned.
    field->setCheck([label = i18n(key)](const QString &text) {
        return FormValidator::amountValidator(text, label, true);
    });
    return field;
}

QPushButton *writeButton(const char *name, QWidget *parent) {
    auto *button = new QPushButton(i18n("Save"), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty("flat", true);
    QFont font = button->font();
    font.setUnderline(true);
    button->setFont(font);
    button->setCursor(Qt::PointingHandCursor);
    // Marked here so that each Save button made by this function is found by giveBack().
    DrawerWrites::mark(button);
    return button;
}

QLabel *label(const QString &key, QWidget *parent) {
    auto *shown = new QLabel(i18n(key), parent);
    // The field beside it takes the stretch; the minimum width keeps a narrow panel from cutting
    // the label's text.
    shown->setMinimumWidth(shown->sizeHint().width());
    return shown;
}

// A row of a panel: label, field, and the button when there is one.
QHBoxLayout *fieldRow(QLabel *name, QWidget *field, QWidget *button = nullptr) {
    auto *row = new QHBoxLayout;
    row->addWidget(name);
    row->addWidget(field, 1);
    if (button)
        row->addWidget(button, 0, Qt::AlignTop);
    return row;
}

// Text that does not read as a number counts as 0, so callers validate the field first; otherwise
// a typing error would be sent as a real amount of 0.
double amountOf(const FormTextField *field) {
    return FormValues::decimal(field->text()).value_or(0);
}
} // namespace

void DrawerWrites::mark(QPushButton *button) {
    button->setProperty(writeProperty, true);
}

// Searches the descendants of the view, not the view itself: a marked button passed as the view
// would stay disabled. It enables each marked button without knowing why it was off, so mark only
// buttons that are disabled solely while a write is under way.
void DrawerWrites::giveBack(QWidget *view) {
    for (QPushButton *button : view->findChildren<QPushButton *>()) {
        if (button->property(writeProperty).toBool())
            button->setEnabled(true);
    }
}

CashBalance::CashBalance(const DrawerBalanceStateModel &model, DrawerBalanceBloc &bloc,
                         bool writable, QWidget *parent)
    : QFrame(parent)
    , _model(model)
    , _bloc(bloc)
    , _field(
          amountField(QStringLiteral("Cash Box Opening"), model.cashBalance, "cashBalance", this)) {
    setObjectName(QStringLiteral("CashBalance"));
    asCard(this);
    // Read from the holder when built: an opening amount, once saved, is kept.
    const bool canSave = writable && bloc.model().cashBalance == 0;
    // With an opening amount of 150 already in the holder, the field is switched off and no Save
    // button is made. With 0 the amount can still be entered, if the panel is writable.
    _field->edit()->setEnabled(canSave);
    if (canSave) {
        _save = writeButton("saveCashBalance", this);
        connect(_save, &QPushButton::clicked, this, &CashBalance::save);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    // fieldRow() leaves out a null button, so _save must be null when the amount cannot be saved.
    layout->addLayout(fieldRow(label(QStringLiteral("Cash Box Opening"), this), _field, _save));
}

void CashBalance::save() {
    if (!_field->validate())
        return;
    // Read once, at the press: the amount shown in the confirmation is the one that is sent.
    const double amount = amountOf(_field);
    // Used by both paths below. The button goes off only when the request really leaves, so
    // dismissing the confirmation keeps it usable. The missing and left-over amounts are sent
    // along unchanged, as the request covers the whole balance.
    const auto send = [this, amount] {
        _save->setEnabled(false);
        _bloc.add(SaveDrawerBalanceEvent(SaveBalanceRequest{amount, _model.missing, _model.leftOver,
                                                            _model.date, _model.user.id}));
    };
    // An opening amount other than 0 is kept for the day: it is confirmed first.
    if (amount == 0) {
        send();
        return;
    }
    _confirmation = RecordDialog::openCentred(
        QStringLiteral("Cash Box Opening"),
        new DeleteConfirmation(FormatCurrency::format(amount), send,
                               {.messageKey = QStringLiteral("opening_amount_confirm"),
                                .actionKey = QStringLiteral("Save"),
                                .iconPath = QStringLiteral(":/assets/icons/attach_money.svg")}),
        this);
}

CashBalanceOffset::CashBalanceOffset(const DrawerBalanceStateModel &model, DrawerBalanceBloc &bloc,
                                     bool writable, QWidget *parent)
    : QFrame(parent)
    , _model(model)
    , _bloc(bloc)
    , _missing(amountField(QStringLiteral("Missing"), model.missing, "missing", this))
    , _leftOver(amountField(QStringLiteral("LeftOver"), model.leftOver, "leftOver", this)) {
    setObjectName(QStringLiteral("CashBalanceOffset"));
    asCard(this);
    // save() uses both buttons without checking them; this holds because only these buttons lead
    // to it and they are made together.
    if (writable) {
        _saveMissing = writeButton("saveMissing", this);
        _saveLeftOver = writeButton("saveLeftOver", this);
        connect(_saveMissing, &QPushButton::clicked, this, &CashBalanceOffset::save);
        connect(_saveLeftOver, &QPushButton::clicked, this, &CashBalanceOffset::save);
    } else {
        _missing->edit()->setEnabled(false);
        _leftOver->edit()->setEnabled(false);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    QLabel *missing = label(QStringLiteral("Missing"), this);
    QLabel *leftOver = label(QStringLiteral("LeftOver"), this);
    // Both labels get the wider one's width so that the two fields start in line: with widths of
    // 50 and 70, both become 70.
    const int labels = std::max(missing->minimumWidth(), leftOver->minimumWidth());
    missing->setMinimumWidth(labels);
    leftOver->setMinimumWidth(labels);
    layout->addLayout(fieldRow(missing, _missing, _saveMissing));
    layout->addLayout(fieldRow(leftOver, _leftOver, _saveLeftOver));
}

void CashBalanceOffset::save() {
    // Both amounts go out: either one that does not read as a number stops it.
    const bool missingValid = _missing->validate();
    // Both fields are validated before either result is tested. Joining the two calls with &&
    // would skip the second field whenever the first one fails.
    const bool leftOverValid = _leftOver->validate();
    if (!missingValid || !leftOverValid)
        return;
    // Either Save button sends both amounts, so both go off together; leaving one on would allow a
    // second request while the first is under way.
    _saveMissing->setEnabled(false);
    _saveLeftOver->setEnabled(false);
    // With 5 missing and 2 left over, the request carries 5 and 2 beside the model's opening
    // amount, whichever button was pressed.
    _bloc.add(SaveDrawerBalanceEvent(SaveBalanceRequest{
        _model.cashBalance, amountOf(_missing), amountOf(_leftOver), _model.date, _model.user.id}));
}

CashBalanceClosingCash::CashBalanceClosingCash(const DrawerBalanceStateModel &model,
                                               QWidget *parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("CashBalanceClosingCash"));
    asCard(this);
    // The total is taken from the model when the panel is built; typing in the other panels does
    // not change it.
    auto *field = new QLineEdit(FormValues::plainDecimal(model.totalCashClosing), this);
    field->setObjectName(QStringLiteral("totalCashClosing"));
    field->setPlaceholderText(i18n("Cash Box Closing"));
    // A figure to read, not a control switched off: the read-only look, in
    // the text's colour.
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addLayout(fieldRow(label(QStringLiteral("Cash Box Closing"), this), field));
}

CloseDrawerBalance::CloseDrawerBalance(const DrawerBalanceStateModel &model,
                                       DrawerBalanceBloc &bloc, QWidget *parent)
    : QPushButton(i18n("Close Drawer Balance"), parent) {
    setObjectName(QStringLiteral("CloseDrawerBalance"));
    setProperty("role", QStringLiteral("positive"));
    setCursor(Qt::PointingHandCursor);
    // This button is made without writeButton(), so it has to mark itself for giveBack().
    DrawerWrites::mark(this);
    // Closing asks first, naming the cash expected, and takes the cash counted;
    // it names the drawer shown, its day and its user.
    connect(this, &QPushButton::clicked, this,
            [this, date = model.date, user = model.user.id,
             expected = CashIncomeModel::expectedCash(model), &bloc] {
                // The answer comes from a separate view, possibly after this button was deleted,
                // so the callback holds a guarded pointer. The date, user and expected cash were
                // copied when the button was built, so they stay those of the drawer shown.
                const QPointer<CloseDrawerBalance> self(this);
                CloseCashBoxView::open(
                    this, date, expected, [self, date, user, &bloc](double counted) {
                        // The page it was on is gone: nothing to close from.
                        if (!self)
                            return;
                        // Disabled only once a counted amount comes back; leaving the question
                        // without one keeps the button usable.
                        self->setEnabled(false);
                        bloc.add(CloseDrawerBalanceEvent(CloseCashBoxRequest{date, counted, user}));
                    });
            });
}
