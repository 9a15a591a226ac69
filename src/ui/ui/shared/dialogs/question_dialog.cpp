/*
 * Builds a yes-or-no dialog from translation keys and returns it already open, without waiting for
 * the answer. The buttons only accept or reject the dialog, and the callback hangs on its accepted
 * signal, so any other way of closing it leaves the callback alone.
 */
#include "ui/shared/dialogs/question_dialog.h"

#include "platform/localization/i18n.h"
#include "ui/shared/dialogs/custom_dialog_general.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

CustomDialogGeneral *QuestionDialog::ask(QWidget *opener, const Question &question,
                                         std::function<void()> onYes) {
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    auto *title = new QLabel(i18n(question.titleKey), content);
    title->setObjectName(QStringLiteral("questionTitle"));
    // Characters such as "<" in a title are shown as they are, not read as markup.
    title->setTextFormat(Qt::PlainText);
    title->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold;"));
    // A question that carries a time or a name may be long: it wraps within
    // the dialog rather than widening it past its buttons.
    title->setWordWrap(true);
    layout->addWidget(title);
    if (!question.textKey.isEmpty()) {
        auto *text = new QLabel(i18n(question.textKey), content);
        text->setObjectName(QStringLiteral("questionText"));
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        layout->addWidget(text);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *yes = new QPushButton(i18n("Yes"), content);
    auto *no = new QPushButton(i18n("No"), content);
    yes->setObjectName(QStringLiteral("yes"));
    no->setObjectName(QStringLiteral("no"));
    // The order changes only the places in the row; names and signals stay with their buttons.
    const bool yesFirst = question.order == Order::yesFirst;
    buttons->addWidget(yesFirst ? yes : no);
    buttons->addWidget(yesFirst ? no : yes);
    layout->addLayout(buttons);

    auto *dialog = new CustomDialogGeneral(content, opener);
    QObject::connect(no, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(yes, &QPushButton::clicked, dialog, &QDialog::accept);
    // With the opener as the context object, Qt drops this connection when the opener is
    // destroyed.
    QObject::connect(dialog, &QDialog::accepted, opener, std::move(onYes));
    dialog->open();
    return dialog;
}
