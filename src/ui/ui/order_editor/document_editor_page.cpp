/*
 * Shows either a busy mark or the page's content through one stack, whose current widget is the
 * sole record of the busy state. The constructor starts on the busy mark and asks the creation
 * gate. The gate's answer reaches decided, which reveals the content and then either has the
 * subclass build its editor or puts the refusal in its place.
 */
#include "ui/order_editor/document_editor_page.h"

#include "domain/account/auth_bloc.h"
#include "domain/shared/app_context.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "ui/documents/document_column.h"
#include "ui/shared/feedback/loading_widget.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStackedLayout>

namespace order_editor {

DocumentEditorPage::DocumentEditorPage(const AppContext &context, SellersBloc &sellers,
                                       ClientsBloc &clients, const QString &iconPath,
                                       const QString &titleKey,
                                       const InvoiceCreationGate::Numbering &numbering,
                                       QWidget *parent)
    : QWidget(parent)
    , _context(context)
    , _services(EditorServices::of(context, sellers, clients))
    , _stack(new QStackedLayout(this))
    , _busy(new LoadingWidget(this))
    , _content(new QWidget(this)) {
    documentColumn(_content, context, iconPath, titleKey);
    _stack->addWidget(_busy);
    _stack->addWidget(_content);
    _stack->setCurrentWidget(_busy);
    // The gate answers after a server call, once the page is whole.
    InvoiceCreationGate::check(
        this, context.auth.userData(), context.vault,
        [this](const std::optional<QString> &refusalKey) { decided(refusalKey); }, numbering,
        context.auth.accounts());
}

bool DocumentEditorPage::isBusy() const {
    return _stack->currentWidget() == _busy;
}

void DocumentEditorPage::setBusy(bool busy) {
    _stack->setCurrentWidget(busy ? _busy : _content);
}

// Must not run inside the constructor: startEditor is pure virtual, and the subclass that
// implements it is not built yet at that point.
void DocumentEditorPage::decided(const std::optional<QString> &refusalKey) {
    // The cast is unchecked, so the content's layout has to be a QVBoxLayout by now.
    auto *column = static_cast<QVBoxLayout *>(_content->layout());
    setBusy(false);
    if (!refusalKey) {
        // The content is already current here, so a startEditor that calls setBusy(true) keeps its
        // busy mark.
        startEditor(column);
        return;
    }
    // Nothing is searched or created: the page says why.
    _services.ui.add(ErrorEvent(i18n(*refusalKey)));
    _refusal = new QLabel(i18n(*refusalKey), _content);
    _refusal->setObjectName(QStringLiteral("documentRefusal"));
    _refusal->setTextFormat(Qt::PlainText);
    _refusal->setAlignment(Qt::AlignCenter);
    _refusal->setWordWrap(true);
    _refusal->setStyleSheet(QStringLiteral("font-size: 24px;"));
    column->addWidget(_refusal, 1);
}

} // namespace order_editor
