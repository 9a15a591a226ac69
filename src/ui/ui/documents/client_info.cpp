/*
 * Stacks the editors' client lines over a row with the seller labels and seller chips. The labels
 * come from a lookup that stores them in `_known`; both its answer and every change of the
 * document lead to rebuild(), which sets the row's visibility and label text from the current
 * state.
 */
#include "ui/documents/client_info.h"

#include "domain/order_editor/order_editor.h"
#include "domain/sellers/sellers_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "platform/time/clock.h"
#include "ui/order_editor/client_info.h"
#include "ui/order_editor/order_sellers.h"

#include <QBoxLayout>
#include <QLabel>

namespace document_view {

ClientInfo::ClientInfo(OrderEditor *document, Facts facts, const SellersBloc &sellers, UIBloc &ui,
                       QWidget *parent)
    : QWidget(parent)
    , _document(document) {
    setObjectName(QStringLiteral("viewClientInfo"));
    order_editor::ClientInfo::Options options{.nameLabel = QStringLiteral("Name & LastName"),
                                              .birthdayMark = false,
                                              .orderFacts = std::move(facts)};
    // The editors' widget of the same name; unqualified, ClientInfo would mean this class here.
    _lines = new order_editor::ClientInfo(document, std::move(options), this);

    _sellerRow = new QWidget(this);
    _labels = new QLabel(_sellerRow);
    _labels->setObjectName(QStringLiteral("sellerLabels"));
    _labels->setTextFormat(Qt::PlainText);
    _sellers = new order_editor::OrderSellers(document, _sellerRow);
    _sellers->setRemovable(false);
    auto *row = new QHBoxLayout(_sellerRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(_labels);
    row->addWidget(_sellers, 1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_lines);
    column->addWidget(_sellerRow);

    sellers.lookUpLabels(this, ui, [this](const SellerLabels &labels) {
        _known = labels;
        rebuild();
    });
    document->onChange(this, [this](OrderEditor::Signal) { rebuild(); });
    // Sets the first state without waiting for a change of the document or for the labels.
    rebuild();
}

void ClientInfo::rebuild() {
    // Only the seller row is hidden here; `_lines` has the document itself and is not touched.
    _sellerRow->setVisible(_document->orderClient().id != 0);
    // An empty first label means the labels are not known yet, so the text stays empty instead of
    // showing a lone " / ".
    _labels->setText(_known.first.isEmpty()
                         ? QString()
                         : i18n(_known.first) + QStringLiteral(" / ") + i18n(_known.second));
}

QList<std::pair<QString, QString>> ClientInfo::numberAndDay(const QString &numberKey,
                                                            const QString &number,
                                                            const QString &dayKey,
                                                            const std::optional<QDateTime> &day) {
    // An invalid day is treated like a missing one. Qt turns the empty time into midnight, so the
    // fallback is a valid date and time.
    const QDateTime shown = day && day->isValid() ? *day : QDateTime(Clock::today(), {});
    return {{numberKey, number}, {dayKey, FormValues::dayMonthYearText(shown)}};
}

} // namespace document_view
