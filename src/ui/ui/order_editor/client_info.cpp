/*
 * Shows the client as a column of labels, made anew on each editor signal. rebuild empties the
 * column, stops there while the client's id is 0, and otherwise adds the client's lines, the
 * birthday mark when it applies, and what the option callbacks return. Alignment depends on the
 * window's width class, so it is set when a line is made and again on show and resize. shownLines
 * reads the texts back from the child widgets.
 */
#include "ui/order_editor/client_info.h"

#include "domain/order_editor/order_editor.h"
#include "platform/localization/i18n.h"
#include "platform/time/clock.h"
#include "ui/shared/layout/wrapping_label.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/screen/screen_utilities.h"

#include <QBoxLayout>
#include <QLabel>

namespace {
constexpr int gap = 10;
constexpr int maxLinesPerRow = 2;
const QColor blue(0x21, 0x96, 0xF3);
} // namespace

namespace order_editor {

ClientInfo::ClientInfo(OrderEditor *editor, Options options, QWidget *parent)
    : QWidget(parent)
    , _editor(editor)
    , _options(std::move(options))
    , _column(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("clientInfo"));
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(2);
    _editor->onChange(this, [this](OrderEditor::Signal) { rebuild(); });
    rebuild();
}

void ClientInfo::addLine(const QString &text, const QString &name) {
    // Client texts come from users: shown as they are, never as markup, on at
    // most two lines each (a long e-mail address is cut, whole in its tooltip).
    auto *line = new WrappingLabel(text, maxLinesPerRow, this);
    line->setObjectName(name);
    line->setAlignment(lineAlignment());
    _column->addWidget(line);
}

Qt::Alignment ClientInfo::lineAlignment() const {
    const bool narrow = ScreenUtilities::isMobile(this) || ScreenUtilities::isSmallTablet(this);
    return narrow ? Qt::AlignHCenter : Qt::AlignLeft;
}

void ClientInfo::alignLines() {
    const Qt::Alignment alignment = lineAlignment();
    // Direct children only: the labels inside the birthday mark keep the alignment of their own
    // row.
    for (QLabel *line : findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        line->setAlignment(alignment);
}

// Lines made before the panel stood in its window (an order loaded with its
// client) learn its width class once it is shown, and again on a resize.
void ClientInfo::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    alignLines();
}

void ClientInfo::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    alignLines();
}

void ClientInfo::rebuild() {
    // takeAt hands over the item but leaves its widget alive, so both are deleted here; a spacing
    // item has no widget. Deleting at once matters: a later deletion would let the search for the
    // heading below, and shownLines, find old labels.
    while (QLayoutItem *item = _column->takeAt(0)) {
        if (QWidget *widget = item->widget())
            delete widget;
        delete item;
    }
    const ClientModel &client = _editor->orderClient();
    // The column is empty by now, so dropping the client clears the panel.
    if (client.id == 0)
        return;
    // An empty value still gives a line, with nothing after the colon.
    const auto line = [this](const char *label, const QString &value) {
        addLine(i18n(QString::fromLatin1(label)) + QStringLiteral(": ") + value);
    };
    _column->addSpacing(gap);
    // Named as the printed documents name it, whatever kind of number it is.
    line("ruc", client.ruc);
    addLine(i18n(_options.nameLabel) + QStringLiteral(": ") + client.name);
    line("Phone Number", client.phoneNumber);
    line("Email", client.email);
    line("Address", client.address);
    line("City", client.city);
    _column->addSpacing(gap);
    // Only the months are compared, so a birth date of 20 May matches on every day of May,
    // whatever the year. A client without a date fails the middle test before the date is read.
    if (_options.birthdayMark && client.dateOfBirth &&
        client.dateOfBirth->date().month() == Clock::today().month()) {
        auto *mark = new QWidget(this);
        mark->setObjectName(QStringLiteral("birthdayMark"));
        auto *row = new QHBoxLayout(mark);
        row->setContentsMargins(0, 0, 0, 0);
        auto *cake = new QLabel(mark);
        cake->setPixmap(SvgPictures::tinted(QStringLiteral(":/assets/icons/cake.svg"), blue, 20));
        auto *text = new QLabel(i18n("Birthday Month"), mark);
        text->setStyleSheet(QStringLiteral("color: %1;").arg(blue.name()));
        row->addWidget(cake);
        // The stretch gives the spare width to the text, which keeps it next to the cake.
        row->addWidget(text, 1);
        _column->addWidget(mark);
    }
    // A callback that is not set counts as an empty list, and an empty list gets neither heading
    // nor gap.
    if (const QStringList numbers = _options.orderNumbers ? _options.orderNumbers() : QStringList();
        !numbers.isEmpty()) {
        addLine(i18n("Order_Numbers"), QStringLiteral("orderNumbersHeading"));
        // addLine returns nothing, so the heading is fetched by the name just given to it.
        if (auto *heading = findChild<QLabel *>(QStringLiteral("orderNumbersHeading")))
            heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
        for (const QString &number : numbers)
            addLine(number);
        _column->addSpacing(gap);
    }
    // Unlike the order numbers, the facts are followed by the gap even when the callback returns
    // none.
    if (_options.orderFacts) {
        for (const auto &[label, value] : _options.orderFacts())
            addLine(i18n(label) + QStringLiteral(": ") + value);
        _column->addSpacing(gap);
    }
}

QStringList ClientInfo::shownLines() const {
    QStringList lines;
    // This search goes through all levels, so the parent test is what leaves out the labels inside
    // the birthday mark.
    for (const QLabel *label : findChildren<QLabel *>()) {
        if (!label->text().isEmpty() && label->parent() == this)
            lines << label->text();
    }
    // The mark is listed last, though on screen it stands above the order numbers and facts.
    if (findChild<QWidget *>(QStringLiteral("birthdayMark")))
        lines << i18n("Birthday Month");
    return lines;
}

} // namespace order_editor
