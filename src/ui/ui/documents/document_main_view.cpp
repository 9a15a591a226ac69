/*
 * Builds the panels of a stored document once, in the constructor, and places them by the
 * arrangement it was given. The left column holds the client panel and the lines; details() makes
 * the right one and sets the amounts, payments and buttons members on the way. Stacked puts both
 * columns in a single scroll area, while Narrow and Full set them side by side. Nothing is
 * rearranged afterwards, so another arrangement needs a new view.
 */
#include "ui/documents/document_main_view.h"

#include "domain/documents/stored_document.h"
#include "platform/localization/i18n.h"
#include "ui/documents/document_table.h"
#include "ui/order_editor/amount_details.h"
#include "ui/shared/screen/screen_utilities.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

namespace {
constexpr int gap = 20;
constexpr int mobileLinesHeight = 260;

// The area takes ownership of `content` and stretches it to its own width. With the horizontal bar
// off, content that cannot shrink that far is cut at the side, so a caller has to give the area
// enough width.
QScrollArea *scrolling(QWidget *content, QWidget *parent) {
    auto *area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    return area;
}
} // namespace

namespace document_view {

DocumentMainView::Arrangement DocumentMainView::arrangementFor(const QWidget *context) {
    // The mobile test comes first, so a window that passes both tests is Stacked.
    if (ScreenUtilities::isMobile(context))
        return Arrangement::Stacked;
    if (ScreenUtilities::isSmallTablet(context))
        return Arrangement::Narrow;
    return Arrangement::Full;
}

DocumentMainView::DocumentMainView(StoredDocument *document, const Parts &parts,
                                   Arrangement arrangement, const SellersBloc &sellers, UIBloc &ui,
                                   QWidget *parent)
    : QWidget(parent)
    , _arrangement(arrangement)
    , _lines(new DocumentTable(document, this)) {
    const bool mobile = arrangement == Arrangement::Stacked;

    auto *left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(gap);
    if (arrangement == Arrangement::Full || parts.clientWhenNarrow) {
        // Made inside this view, so that its lines know the window's width.
        _client = new ClientInfo(document, parts.facts, sellers, ui, this);
        if (mobile) {
            left->addWidget(_client);
        } else {
            // The Maximum policy keeps the panel from growing past its size hint, so spare height
            // goes to the lines; on a low window it shrinks and scrolls. The mobile branch needs
            // no area of its own, since the whole page scrolls there.
            QScrollArea *clientArea = scrolling(_client, this);
            clientArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
            left->addWidget(clientArea);
        }
    }
    left->addWidget(_lines, 1);
    // Has no parent yet; the stack layout or the scroll area below adopts it.
    QWidget *right = details(document, parts, mobile);

    if (mobile) {
        // One column that scrolls as a whole, the lines at a readable height.
        _lines->setMinimumHeight(mobileLinesHeight);
        auto *content = new QWidget;
        auto *stack = new QVBoxLayout(content);
        stack->setContentsMargins(gap, 0, gap, gap);
        stack->setSpacing(gap);
        // Adding the layout also moves the client panel and the lines, made as children of this
        // view, under `content`, so they scroll with it.
        stack->addLayout(left);
        stack->addWidget(right);
        auto *whole = new QVBoxLayout(this);
        whole->setContentsMargins(0, 0, 0, 0);
        whole->addWidget(scrolling(content, this));
        // `whole` is already this widget's layout, and a widget can have only one, so the
        // side-by-side layout below must not be reached.
        return;
    }
    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(gap, 0, gap, gap);
    columns->setSpacing(0);
    // The shares are stretch factors: with 5 and 2, a view 1440 wide has 1440 - 2 * 20 = 1400 to
    // divide, about 1000 for the lines and 400 for the details, unless a minimum width asks for
    // more.
    columns->addLayout(left, parts.documentShare);
    // The details scroll on their own when the window is low, and are never
    // narrower than their figures: the lines give way (their table scrolls
    // sideways).
    QScrollArea *detailsArea = scrolling(right, this);
    // Measured after details() has filled the column, so that the hint counts each panel in it.
    detailsArea->setMinimumWidth(right->sizeHint().width() + gap);
    columns->addWidget(detailsArea, parts.detailsShare);
}

QWidget *DocumentMainView::details(StoredDocument *document, const Parts &parts, bool mobile) {
    auto *details = new QWidget;
    auto *column = new QVBoxLayout(details);
    // The left margin is what separates the two columns, whose layout has no spacing; stacked, the
    // margins of the surrounding content are enough.
    column->setContentsMargins(mobile ? 0 : gap, 0, 0, 0);
    column->setSpacing(gap);
    _amounts = new order_editor::AmountDetails(document, details);
    column->addWidget(_amounts);
    if (parts.payments) {
        auto *title = new QLabel(i18n("Payment history"), details);
        title->setObjectName(QStringLiteral("paymentHistoryTitle"));
        title->setAlignment(Qt::AlignCenter);
        title->setStyleSheet(QStringLiteral("font-weight: bold;"));
        column->addWidget(title);
        _payments = new PaymentDetails(document, details);
        column->addWidget(_payments);
        column->addSpacing(gap);
    }
    _buttons = new DocumentButtons(document, parts.lead, details);
    column->addWidget(_buttons);
    // Takes the spare height, which keeps the panels together at the top.
    column->addStretch(1);
    return details;
}

} // namespace document_view
