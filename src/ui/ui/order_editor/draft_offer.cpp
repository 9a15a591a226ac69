/*
 * Ties an editor to a draft keeper for its kind of document and turns a draft offered back into a
 * yes/no question over the page. Accepting restores the draft, rejecting the dialog drops it.
 */
#include "ui/order_editor/draft_offer.h"

#include "domain/drafts/editor_drafts.h"
#include "domain/shared/app_context.h"
#include "platform/localization/i18n.h"
#include "ui/shared/dialogs/custom_dialog_general.h"
#include "ui/shared/dialogs/question_dialog.h"

#include <QLocale>
#include <QWidget>

namespace order_editor {

EditorDrafts *keepDrafts(QWidget *page, OrderEditor &editor, const AppContext &context,
                         const QString &kind, const QString &questionKey) {
    auto *drafts = new EditorDrafts(editor, DraftKeeper::forEditor(context.vault, kind), page);
    // The handlers run once the user answers, after this callback has returned, so the draft is
    // captured by value. The question names only the local time of the last change, not its day.
    drafts->offer(context.ui, [page, drafts, questionKey](const EditorDraft &draft) {
        const QString at =
            QLocale().toString(draft.changedAt.toLocalTime().time(), QLocale::ShortFormat);
        // The question carries the time: it goes as the text itself.
        CustomDialogGeneral *dialog =
            QuestionDialog::ask(page,
                                {.titleKey = i18n(questionKey, {at}),
                                 .textKey = QStringLiteral("restore_draft_no"),
                                 .order = QuestionDialog::Order::yesFirst},
                                [drafts, draft] { drafts->restore(draft); });
        QObject::connect(dialog, &QDialog::rejected, drafts, &EditorDrafts::drop);
    });
    return drafts;
}

} // namespace order_editor
