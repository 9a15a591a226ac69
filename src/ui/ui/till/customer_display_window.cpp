/*
 * Shows the customer the lines, the amounts, the total and the payment from the feed's model. The
 * constructor lays out the fixed parts, then each change of the feed reaches show(), which
 * rebuilds the lines and amounts only when they differ from `_shown` and sets the other figures
 * every time. retranslate() renews the fixed captions and uses `_shown` to fill the table again.
 * showBeside() chooses the screen and is what makes the window visible.
 */
#include "ui/till/customer_display_window.h"

#include "domain/till/customer_display_feed.h"
#include "platform/localization/localization.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace {
using Line = CustomerDisplayModel::Line;

// Read from a few steps away: large, and larger still for the total and what
// follows it. A sheet of its own, as the theme's sheet sets every label's font.
QLabel *figure(const QString &name, QWidget *parent, Qt::Alignment alignment, int points = 24) {
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("font-size: %1pt; font-weight: bold;").arg(points));
    return label;
}

// The amounts above the total are smaller than the 24 points that figure() gives the total, the
// paid sum and the change.
constexpr int amountPoints = 16;

QList<TableColumn<Line>> columns() {
    return {{.header = QStringLiteral("Product"),
             .text = [](const Line &line) { return line.name; },
             .maxWidth = 0,
             .minLetters = 16,
             .wraps = true,
             .narrowLine = 1},
            {.header = QStringLiteral("Quantity"),
             .text = [](const Line &line) { return line.quantity; },
             .alignment = Qt::AlignRight | Qt::AlignVCenter,
             .narrowLine = 2},
            {.header = QStringLiteral("Total"),
             .text = [](const Line &line) { return line.total; },
             .alignment = Qt::AlignRight | Qt::AlignVCenter,
             .narrowLine = 2}};
}
} // namespace

CustomerDisplayWindow::CustomerDisplayWindow(CustomerDisplayFeed &feed, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowDoesNotAcceptFocus)
    , _lines(new CustomDataTable(this)) {
    setObjectName(QStringLiteral("customerDisplay"));
    // Together with the window flag and the two focus policies, this leaves the keyboard with the
    // cashier's window when the display opens.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing the cashier's window ends the program, this one open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    _lines->setObjectName(QStringLiteral("customerDisplayLines"));
    _lines->setFocusPolicy(Qt::NoFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    column->addWidget(_lines, 1);
    // The amounts have a widget of their own, so they can be hidden as one and their labels
    // deleted without touching the total's.
    _amounts = new QWidget(this);
    auto *amounts = new QGridLayout(_amounts);
    amounts->setContentsMargins(0, 0, 0, 0);
    // The caption column takes the spare width, which pushes the values to the right edge.
    amounts->setColumnStretch(0, 1);
    amounts->setHorizontalSpacing(24);
    column->addWidget(_amounts);

    auto *figures = new QGridLayout;
    figures->setColumnStretch(0, 1);
    figures->setHorizontalSpacing(24);
    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment right = Qt::AlignRight;
    _totalCaption = figure(QStringLiteral("customerDisplayTotalCaption"), this, left);
    _total = figure(QStringLiteral("customerDisplayTotal"), this, right);
    _paidCaption = figure(QStringLiteral("customerDisplayPaidCaption"), this, left);
    _paid = figure(QStringLiteral("customerDisplayPaid"), this, right);
    _changeCaption = figure(QStringLiteral("customerDisplayChangeCaption"), this, left);
    _change = figure(QStringLiteral("customerDisplayChange"), this, right);
    figures->addWidget(_totalCaption, 0, 0);
    figures->addWidget(_total, 0, 1);
    figures->addWidget(_paidCaption, 1, 0);
    figures->addWidget(_paid, 1, 1);
    figures->addWidget(_changeCaption, 2, 0);
    figures->addWidget(_change, 2, 1);
    column->addLayout(figures);

    connect(&feed, &CustomerDisplayFeed::changed, this, &CustomerDisplayWindow::show);
    connect(&Localization::instance(), &Localization::languageChanged, this,
            &CustomerDisplayWindow::retranslate);
    // This comes before the first show(), which skips the table when the feed's model has no
    // lines, as `_shown` has none either. Without it an empty display would have no headers.
    retranslate();
    show(feed.model());
}

// The amounts' captions are not renewed here, because they come ready-made in the model and change
// when the feed sends a new one.
void CustomerDisplayWindow::retranslate() {
    setWindowTitle(i18n("customer_display_title"));
    _totalCaption->setText(i18n("Total"));
    _paidCaption->setText(i18n("customer_display_paid"));
    _changeCaption->setText(i18n("Change"));
    // The lines' headers are translated as they are set.
    _lines->setContent(columns(), _shown.lines);
}

// Takes a model and so hides QWidget::show() within this class; making the window visible needs
// the qualified name.
void CustomerDisplayWindow::show(const CustomerDisplayModel &model) {
    // Both comparisons have to come before `_shown` is overwritten, or they would find no
    // difference.
    const bool linesChanged = model.lines != _shown.lines;
    const bool amountsChanged = model.amounts != _shown.amounts;
    _shown = model;
    if (linesChanged) {
        _lines->setContent(columns(), _shown.lines);
        _lines->scrollToTop();
    }
    // Typing the amount paid changes nothing above the total.
    if (amountsChanged) {
        // The labels are deleted at once, which also takes them out of the grid, so the new ones
        // can start again at row 0. Only direct children are meant, and the labels are the only
        // ones made here.
        qDeleteAll(_amounts->findChildren<QLabel *>(Qt::FindDirectChildrenOnly));
        auto *amounts = static_cast<QGridLayout *>(_amounts->layout());
        for (int row = 0; row < model.amounts.size(); ++row) {
            QLabel *caption = figure(QStringLiteral("customerDisplayAmountCaption"), _amounts,
                                     Qt::AlignLeft, amountPoints);
            caption->setText(model.amounts.at(row).caption);
            QLabel *value = figure(QStringLiteral("customerDisplayAmount"), _amounts,
                                   Qt::AlignRight, amountPoints);
            value->setText(model.amounts.at(row).value);
            amounts->addWidget(caption, row, 0);
            amounts->addWidget(value, row, 1);
        }
    }
    // The amounts and the total depend on there being lines, while the paid sum and the change
    // each depend on their own value. A payment with a paid sum and no change thus hides only the
    // change row.
    _amounts->setVisible(!model.lines.isEmpty());
    _total->setText(model.lines.isEmpty() ? QString() : model.total);
    _total->setVisible(!model.lines.isEmpty());
    _totalCaption->setVisible(!model.lines.isEmpty());
    _paid->setText(model.paid.value_or(QString()));
    _paid->setVisible(model.paid.has_value());
    _paidCaption->setVisible(model.paid.has_value());
    _change->setText(model.change.value_or(QString()));
    _change->setVisible(model.change.has_value());
    _changeCaption->setVisible(model.change.has_value());
}

// Reads the captions and values back from the labels themselves, so the result is what the window
// holds and not what the model says.
QList<std::pair<QString, QString>> CustomerDisplayWindow::amounts() const {
    QList<std::pair<QString, QString>> shown;
    const auto *grid = static_cast<const QGridLayout *>(_amounts->layout());
    // A grid layout keeps its row count when items are removed. After three amounts and then one,
    // rows 1 and 2 are still counted but have no items, so they are skipped.
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QLayoutItem *caption = grid->itemAtPosition(row, 0);
        const QLayoutItem *value = grid->itemAtPosition(row, 1);
        if (caption && value)
            shown.append({static_cast<QLabel *>(caption->widget())->text(),
                          static_cast<QLabel *>(value->widget())->text()});
    }
    return shown;
}

void CustomerDisplayWindow::showBeside(const QWidget *cashier) {
    // Without a cashier's window, the primary screen is taken as the cashier's.
    const QScreen *cashierScreen = cashier ? cashier->screen() : QGuiApplication::primaryScreen();
    QScreen *other = nullptr;
    // With three or more screens, the first in Qt's order that is not the cashier's is used.
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != cashierScreen) {
            other = screen;
            break;
        }
    }
    if (other) {
        // Changing a window flag hides a window that is already visible, so it is done before
        // showing.
        setWindowFlag(Qt::FramelessWindowHint, true);
        setGeometry(other->geometry());
        // The native window exists for certain only once the widget has been shown. Its screen can
        // then be set, and going full screen comes last so that it fills that screen.
        QWidget::show();
        if (QWindow *window = windowHandle())
            window->setScreen(other);
        showFullScreen();
    } else {
        // With a single screen the display is an ordinary framed window of 800 by 480, which can
        // be moved aside and does not cover the cashier's work.
        setWindowFlag(Qt::FramelessWindowHint, false);
        resize(800, 480);
        showNormal();
    }
}
