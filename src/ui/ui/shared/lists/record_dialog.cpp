/*
 * Frames a record's body with a title, a refusal line and fixed form buttons, and carries a form's
 * write through to its answer. Code inside the dialog finds its frame through window(), so a form
 * needs no pointer to the dialog that shows it. During a write the frame is hidden rather than
 * closed, which keeps the form and its input alive until the answer either closes the frame or
 * opens it again with the reason.
 */
#include "ui/shared/lists/record_dialog.h"

#include "platform/localization/i18n.h"
#include "ui/shared/dialogs/custom_dialog_desktop.h"
#include "ui/shared/dialogs/custom_dialog_general.h"
#include "ui/shared/forms/form_rows.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {
constexpr int titleSize = 20;
constexpr int cancelSize = 28;

// The body's scroll area asks for the body's whole height, so the dialog grows
// with its content up to its frame's limit and scrolls only beyond it.
class BodyScroll : public QScrollArea {
public:
    explicit BodyScroll(QWidget *body, QWidget *parent)
        : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab goes to the body's controls, and brings each into view; a stop on
        // the area itself would show nothing to do.
        setFocusPolicy(Qt::NoFocus);
        setStyleSheet(AppTheme::scrollAreaGround(QStringLiteral("transparent")));
        // The scroll area takes ownership of the body here, and from now on widget() returns it,
        // which sizeHint() and eventFilter() depend on.
        setWidget(body);
        body->installEventFilter(this);
    }

    // Not a height for a width: the layout would take that as the least height
    // and never let the body scroll.
    QSize sizeHint() const override {
        // The height is worked out for the viewport's width: a body that wraps to 700 pixels high
        // at a width of 400 makes the hint 700 high. Without a width yet, or with a body whose
        // height doesn't depend on it, the body's own hint serves.
        const QWidget *body = widget();
        const int width = viewport()->width();
        if (body->hasHeightForWidth() && width > 0)
            return {body->sizeHint().width(), body->heightForWidth(width)};
        return body->sizeHint();
    }
    // A zero minimum lets the layout make the area smaller than the body, which is when scrolling
    // begins.
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // A message appearing under a field: the dialog may grow.
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        // The base class must still see the event, because QScrollArea uses it to resize the body.
        return QScrollArea::eventFilter(watched, event);
    }
};
} // namespace

RecordDialog::RecordDialog(const QString &titleKey, QWidget *body, QWidget *parent)
    : QWidget(parent)
    , _title(new QLabel(i18n(titleKey), this))
    , _refusal(new QLabel(this))
    , _body(body) {
    _refusal->setObjectName(QStringLiteral("dialogRefusal"));
    // Plain text shows any markup in the reason as typed instead of rendering it.
    _refusal->setTextFormat(Qt::PlainText); // the server's words
    _refusal->setWordWrap(true);
    _refusal->setStyleSheet(
        QStringLiteral("color: %1; font-weight: 600;").arg(AppTheme::active().error.name()));
    _refusal->hide();
    _title->setObjectName(QStringLiteral("dialogTitle"));
    _title->setStyleSheet(QStringLiteral("font-size: %1px; font-weight: 700;").arg(titleSize));
    _title->setWordWrap(true);
    // The frame is looked up at the press, not here, because the dialog is built before it is put
    // into a frame.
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
    column->addWidget(_refusal);
    _scroll = new BodyScroll(_body, this);
    column->addWidget(_scroll, 1);
    // The body may be the FormRows itself or hold one at any depth. Its buttons move out of the
    // scrolled body into this column, so they stay visible; a body without rows or buttons adds
    // nothing below the scroll area.
    auto *rows = qobject_cast<FormRows *>(_body);
    if (!rows)
        rows = _body->findChild<FormRows *>();
    if (QWidget *actions = rows ? rows->takeActions() : nullptr)
        column->addWidget(actions, 0, Qt::AlignHCenter);
}

CustomDialogDesktop *RecordDialog::openSidePanel(const QString &titleKey, QWidget *body,
                                                 QWidget *opener) {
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

// A null widget, or one whose window is not a DialogFrame, is ignored, so callers needn't check
// where they stand.
void RecordDialog::closeDialogOf(QWidget *inside) {
    if (auto *frame = qobject_cast<DialogFrame *>(inside ? inside->window() : nullptr))
        frame->close();
}

// An empty reason hides the label, so it takes no room in the column.
void RecordDialog::showRefusal(const QString &reason) {
    _refusal->setText(reason);
    _refusal->setVisible(!reason.isEmpty());
}

void RecordDialog::submitWith(QWidget *inside,
                              const std::function<void(WriteAnswer::Callback)> &send) {
    auto *frame = qobject_cast<DialogFrame *>(inside ? inside->window() : nullptr);
    auto *dialog = frame ? frame->findChild<RecordDialog *>() : nullptr;
    // With no dialog to hide or reopen, the write goes out with an empty callback.
    if (!dialog) {
        send({});
        return;
    }
    // Clears the reason of an earlier attempt, so it can't reappear beside the answer to this one.
    dialog->showRefusal({});
    frame->hide();
    // The answer may come after the page and its dialog are destroyed, so the callback holds both
    // weakly.
    const QPointer<DialogFrame> kept(frame);
    const QPointer<RecordDialog> form(dialog);
    // This call must run before submitWith() returns: submit() passes a lambda that refers to its
    // own local event, so `send` must not be stored for later.
    send([kept, form](const WriteAnswer &answer) {
        if (!kept)
            return; // its page has gone
        // Only refused input brings the form back. Every other answer closes the frame, and the
        // input is given up.
        if (answer.inputRefused && form) {
            form->showRefusal(answer.reason);
            kept->open();
            return;
        }
        kept->close();
    });
}
