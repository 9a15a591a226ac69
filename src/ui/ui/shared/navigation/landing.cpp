/*
 * Picks the page a signed-in user starts on. It walks the document area's pages in their listed
 * order and returns the first one the user may open whose kept draft has content, announcing it
 * over the UI channel. Without such a page, the vault's grants choose.
 */
#include "ui/shared/navigation/landing.h"

#include "domain/drafts/draft_keeper.h"
#include "domain/shared/app_context.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "records/shared/permissions/feature_pages.h"
#include "server/vault/route_permission.h"

#include <QLocale>

QString Landing::location(const AppContext &context) {
    const RoutePermission permission(context.vault);
    for (const FeaturePage &page : context.pages.pages(PageArea::document)) {
        // These checks come before the draft is read, so a page the user cannot open never has its
        // draft reported.
        if (page.draftKind.isEmpty() || !context.hasPage(page.path) ||
            !permission.checkActionPermission(page.path))
            continue;
        const DraftReading reading =
            DraftKeeper::forEditor(context.vault, page.draftKind).reading();
        // A file that does not read is set aside here, before its editor opens: said here too.
        if (!reading.refused.isEmpty())
            context.ui.add(ErrorEvent(reading.said()));
        const std::optional<EditorDraft> &draft = reading.draft;
        if (!draft || !draft->hasContent())
            continue;
        const QString at =
            QLocale().toString(draft->changedAt.toLocalTime().time(), QLocale::ShortFormat);
        context.ui.add(MessageEvent(i18n(page.draftWaitingKey, {at})));
        return page.path;
    }
    return permission.landing(context.hasPage);
}
