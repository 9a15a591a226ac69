/*
 * Shows a choice of several entries as chips and lets the user change it in a dialog of tick
 * boxes. open() builds the dialog's body afresh from _items and _chosen, so nothing ticked there
 * touches the field until "Accept" is pressed. That handler collects the ticks, closes the dialog,
 * passes them to setChosen(), which redraws the chips, and then calls the accept handler.
 */
#include "ui/shared/forms/multi_select_field.h"

#include "platform/localization/i18n.h"
#include "ui/shared/forms/form_rows.h"
#include "ui/shared/layout/flow_layout.h"
#include "ui/shared/layout/wrapping_label.h"
#include "ui/shared/lists/record_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {
QPushButton *dialogButton(const QString &key, const char *role, QWidget *parent) {
    auto *button = new QPushButton(i18n(key), parent);
    button->setCursor(Qt::PointingHandCursor);
    if (role)
        button->setProperty("role", QString::fromLatin1(role));
    return button;
}
} // namespace

MultiSelectField::MultiSelectField(const QString &titleKey, QWidget *parent)
    : QWidget(parent)
    , _titleKey(titleKey)
    , _button(new QPushButton(i18n(titleKey), this))
    , _chips(new QWidget(this))
    , _flow(new FlowLayout(_chips)) {
    _button->setObjectName(QStringLiteral("openChoice"));
    _button->setCursor(Qt::PointingHandCursor);
    _flow->setContentsMargins(0, 0, 0, 0);
    connect(_button, &QPushButton::clicked, this, &MultiSelectField::open);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(_button);
    column->addWidget(_chips);
}

void MultiSelectField::setItems(const QStringList &items) {
    _items = items;
    // Without labels, labelOf() translates the items themselves. The chips are not redrawn here,
    // so setChosen() has to follow for them to show new texts.
    _labels.clear();
}

void MultiSelectField::setItems(const QStringList &items, const QStringList &labels) {
    _items = items;
    _labels = labels;
}

QString MultiSelectField::labelOf(const QString &item) const {
    if (_labels.isEmpty())
        return i18n(item);
    // An entry that is not among the items has index -1, and value() then falls back to the
    // entry's own text.
    return _labels.value(_items.indexOf(item), item);
}

void MultiSelectField::setChosen(const QStringList &chosen) {
    _chosen = chosen;
    showChips();
}

void MultiSelectField::setEditable(bool editable) {
    _button->setEnabled(editable);
}

QStringList MultiSelectField::chipTexts() const {
    QStringList texts;
    for (const QLabel *chip : _chips->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        texts << chip->text();
    return texts;
}

QList<QCheckBox *> MultiSelectField::ticks() const {
    // The pointer turns null by itself once the dialog's body is destroyed, which gives an empty
    // list.
    return _dialogBody ? _dialogBody->findChildren<QCheckBox *>() : QList<QCheckBox *>();
}

void MultiSelectField::showChips() {
    // Deleted at once rather than later, so that chipTexts() finds only the new chips among the
    // direct children.
    for (QLabel *chip : _chips->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        delete chip;
    for (const QString &entry : _chosen) {
        // A long name takes two lines on a narrow page rather than widening it.
        auto *chip = new WrappingLabel(labelOf(entry), 2, _chips);
        chip->setObjectName(QStringLiteral("chip"));
        chip->setStyleSheet(QStringLiteral("#chip { border: 1px solid palette(mid);"
                                           " border-radius: 12px; padding: 3px 10px; }"));
        _flow->addWidget(chip);
    }
}

void MultiSelectField::open() {
    // Disabling the button stops clicks only; this also covers a direct call on a locked field.
    if (!_button->isEnabled())
        return;
    // The ticks scroll; the dialog keeps "Cancel" and "Accept" in view under them.
    auto *body = new FormRows;
    auto *list = new QWidget(body);
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(4);
    for (const QString &item : _items) {
        auto *tick = new QCheckBox(labelOf(item), list);
        // The box shows a label, so the entry itself travels in a property for "Accept" to read
        // back.
        tick->setProperty("entry", item);
        tick->setChecked(_chosen.contains(item));
        column->addWidget(tick);
    }
    body->addFullRow(list);
    auto *buttons = new QWidget(body);
    _accept = dialogButton(QStringLiteral("Accept"), nullptr, buttons);
    _cancelButton = dialogButton(QStringLiteral("Cancel"), "neutral", buttons);
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(_cancelButton);
    row->addWidget(_accept);
    body->addActions(buttons);
    connect(_cancelButton, &QPushButton::clicked, body,
            [body] { RecordDialog::closeDialogOf(body); });
    // The ticks are read before the dialog closes, because the boxes belong to its body.
    connect(_accept, &QPushButton::clicked, this, [this, body] {
        QStringList ticked;
        const QList<QCheckBox *> boxes = body->findChildren<QCheckBox *>();
        // Going through the items first gives the choice their order: with items A, B, C, ticking
        // C and then A still yields A, C. A chosen entry that is no longer among the items has no
        // box and drops out here.
        for (const QString &item : _items) {
            for (const QCheckBox *box : boxes) {
                if (box->property("entry").toString() == item && box->isChecked())
                    ticked << item;
            }
        }
        RecordDialog::closeDialogOf(body);
        setChosen(ticked);
        // Reached only through "Accept"; a choice set by the program through setChosen() does not
        // call the handler.
        if (_onAccept)
            _onAccept(_chosen);
    });
    _dialogBody = body;
    RecordDialog::openCentred(_titleKey, body, this);
}
