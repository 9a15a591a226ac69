#include "ui/order_editor/draft_offer.h"

#include "domain/drafts/editor_drafts.h"
#include "platform/localization/localization.h"
#include "ui/shared/dialogs/custom_dialog_general.h"
#include "ui/shared/dialogs/question_dialog.h"

#include <QLocale>
#include <QPointer>
#include <QWidget>

namespace order_editor {

EditorDrafts *keepDrafts(QWidget *page, OrderEditor &editor, const DatabaseService &vault,
                         const QString &kind, const QString &questionKey) {
    auto *drafts = new EditorDrafts(editor, DraftKeeper::forEditor(vault, kind), page);
    const std::optional<EditorDraft> left = drafts->offered();
    if (!left || !left->hasContent()) {
        drafts->start();
        return drafts;
    }
    // Asked once the page stands in its window.
    QMetaObject::invokeMethod(
        page,
        [page, drafts, draft = *left, questionKey] {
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
        },
        Qt::QueuedConnection);
    return drafts;
}

} // namespace order_editor
