/*
 * Keeps one body widget on the page and swaps it with the stage of the document: loading, missing
 * or shown. Each signal of the document runs build(), which looks at the present body and replaces
 * it only if it is of the wrong kind. Apart from that, a window that moves to another width class
 * has the shown document built anew. replaceBody() is the one place that changes _body.
 */
#include "ui/documents/document_view_page.h"

#include "domain/account/auth_bloc.h"
#include "domain/documents/stored_document.h"
#include "domain/shared/app_context.h"
#include "ui/documents/document_column.h"
#include "ui/documents/show_document.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/screen/host_window_watch.h"

#include <QBoxLayout>

using document_view::DocumentMainView;

namespace {
// Marks the not-found view, whichever class the document gives it.
constexpr char missingMark[] = "documentMissing";

// The document on show, under its header.
class DocumentContent : public QWidget {
public:
    DocumentContent(const AppContext &context, StoredDocument *document,
                    const DocumentMainView::Parts &parts, const QString &icon, const QString &title,
                    QWidget *parent)
        : QWidget(parent)
        , _main(new DocumentMainView(document, parts, DocumentMainView::arrangementFor(parent),
                                     context.sellers(), context.ui, this)) {
        // The arrangement above is taken from `parent`, the page, which the page's window watch
        // also measures, so a new view agrees with that check.
        documentColumn(this, context, icon, title)->addWidget(_main, 1);
    }
    DocumentMainView *main() const { return _main; }

private:
    DocumentMainView *_main;
};
} // namespace

// `document` must not be null, as its holder is asked for at once.
DocumentViewPage::DocumentViewPage(const AppContext &context, StoredDocument *document, Parts parts,
                                   QWidget *parent)
    : QWidget(parent)
    , _context(context)
    , _owner(&document->holder())
    , _document(document)
    , _parts(std::move(parts))
    , _layout(new QVBoxLayout(this)) {
    // `parts` has been moved from by now, so the values are read from _parts.
    setObjectName(_parts.objectName);
    _layout->setContentsMargins(0, 0, 0, 0);
    // The fetch starts at once.
    replaceBody(new LoadingWidget);
    // build() is not called during construction, so the loading body stays until the first signal
    // arrives.
    document->onChange(this, [this](StoredDocument::Signal signal) {
        if (signal == StoredDocument::Signal::ShowOrder)
            ShowDocument::open(this, _context.ui, _context.auth.userData(), _context.vault,
                               _document->printedDocument(), _parts.returnRoute,
                               _document->printedName());
        // Runs after ShowOrder as well: opening the printed document does not replace the update
        // of the body.
        build();
    });
    // The arrangement follows the window's width class.
    new HostWindowWatch(this, [this] {
        // There is no main view while loading or missing, hence nothing to rearrange. Resizing
        // within one width class keeps the present view.
        if (DocumentMainView *shown = mainView();
            shown && shown->arrangement() != DocumentMainView::arrangementFor(this))
            showDocument();
    });
}

DocumentMainView *DocumentViewPage::mainView() const {
    // DocumentContent has no Q_OBJECT, so qobject_cast cannot be used on it. For the other bodies,
    // and for no body, the result is null.
    const auto *content = dynamic_cast<const DocumentContent *>(_body);
    return content ? content->main() : nullptr;
}

void DocumentViewPage::build() {
    switch (_document->stage()) {
    case StoredDocument::Stage::Loading:
        // Repeated signals while loading keep the same widget instead of starting a new one.
        if (!qobject_cast<LoadingWidget *>(_body))
            replaceBody(new LoadingWidget);
        break;
    case StoredDocument::Stage::Missing:
        // The mark is a property because the type of the not-found widget is unknown here; a body
        // without it reads as false.
        if (!_body || !_body->property(missingMark).toBool()) {
            QWidget *missing = _parts.notFound();
            missing->setProperty(missingMark, true);
            replaceBody(missing);
        }
        break;
    case StoredDocument::Stage::Shown:
        // Later states of the document change what the panels show; they
        // follow the holder themselves.
        if (!mainView())
            showDocument();
        break;
    }
}

void DocumentViewPage::showDocument() {
    // Made inside the page, so that its views know the window's width.
    replaceBody(
        new DocumentContent(_context, _document, _parts.view, _parts.icon, _parts.title, this));
}

void DocumentViewPage::replaceBody(QWidget *body) {
    // The new body is complete before the old one is deleted, and deleting also takes the old one
    // out of the layout. Pointers got from mainView() earlier are invalid after this.
    delete _body;
    _body = body;
    // Also makes the page the parent of a body that was created without one, such as the loading
    // widget.
    _layout->addWidget(_body, 1);
}
