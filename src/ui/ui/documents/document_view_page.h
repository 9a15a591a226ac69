#pragma once

#include "domain/account/auth_bloc.h"
#include "domain/shared/app_context.h"
#include "platform/bloc/bloc.h"
#include "ui/documents/document_main_view.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QVBoxLayout;
class StoredDocument;

// The page of one stored document (order, invoice, credit note), read-only.
// It owns the state holder of the visit, which the page of each document
// makes and asks for its document, and shows the loading indicator, the
// document under its header, or the document's not-found view. A printed
// document opens in the document view, which returns to the document's list.
// An answer that arrives after the page has gone finds its holder closed and
// does nothing.
class DocumentViewPage : public QWidget {
    Q_OBJECT
public:
    // The document on show; null while loading or when there is none.
    document_view::DocumentMainView *mainView() const;
    QWidget *body() const { return _body; }

protected:
    // What differs between the documents.
    struct Parts {
        QString objectName;
        // The header's title key.
        QString title;
        // The header's icon, the one of the document's kind in the rail.
        QString icon = QStringLiteral(":/assets/icons/navigation/shopping_bag.svg");
        // Where the document view returns to.
        QString returnRoute;
        std::function<QWidget *()> notFound;
        document_view::DocumentMainView::Parts view;
    };

    // Takes the holder, which it closes when the page goes.
    DocumentViewPage(const AppContext &context, StoredDocument *document, Parts parts,
                     QWidget *parent);

private:
    void build();
    void showDocument();
    void replaceBody(QWidget *body);

    const AppContext &_context;
    BlocOwner<BlocBase> _owner;
    StoredDocument *_document;
    Parts _parts;
    QVBoxLayout *_layout;
    QWidget *_body = nullptr;
};

// The page of one stored document that owns the holder of its visit, `Holder`,
// and describes the document with `parts(holder)`.
template <typename VisitHolder> class OwnedDocumentViewPage : public DocumentViewPage {
public:
    using Holder = VisitHolder;

    Holder *bloc() const { return _bloc; }

protected:
    OwnedDocumentViewPage(const AppContext &context, std::unique_ptr<Holder> holder,
                          const std::function<Parts(Holder *)> &parts, QWidget *parent)
        : OwnedDocumentViewPage(context, holder.release(), parts, parent) {}

private:
    OwnedDocumentViewPage(const AppContext &context, Holder *holder,
                          const std::function<Parts(Holder *)> &parts, QWidget *parent)
        : DocumentViewPage(context, holder, parts(holder), parent)
        , _bloc(holder) {}

    Holder *_bloc;
};
