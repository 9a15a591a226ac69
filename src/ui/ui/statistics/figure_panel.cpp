/*
 * Builds a panel of figures and rearranges it between one row and two as its host window changes.
 * The figure widgets are created once in the constructor and then only moved within the grid,
 * while the dividers are made anew for each arrangement. The text getters read the labels back by
 * the object names that figureView gives them, so names and lookups must change together.
 */
#include "ui/statistics/figure_panel.h"

#include "platform/localization/i18n.h"
#include "ui/shared/screen/host_window_watch.h"
#include "ui/shared/screen/screen_utilities.h"
#include "ui/shared/themes/app_theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace statistics {

namespace {
QFrame *divider(Qt::Orientation orientation, QWidget *parent) {
    auto *line = new QFrame(parent);
    line->setFrameShape(orientation == Qt::Vertical ? QFrame::VLine : QFrame::HLine);
    line->setStyleSheet(
        QStringLiteral("color: %1; background: %1;").arg(AppTheme::css(AppTheme::primary)));
    line->setFixedSize(orientation == Qt::Vertical ? QSize(1, 60) : QSize(QWIDGETSIZE_MAX, 1));
    // The fixed size above also set the minimum width to the largest possible. Lowering it lets
    // the line shrink with the panel, while the maximum still lets it fill the row.
    if (orientation == Qt::Horizontal)
        line->setMinimumWidth(10);
    return line;
}

QWidget *figureView(const FigurePanel::Figure &figure, QWidget *parent) {
    auto *view = new QWidget(parent);
    auto *value = new QLabel(figure.value, view);
    value->setObjectName(QStringLiteral("figureValue"));
    value->setTextFormat(Qt::PlainText);
    value->setAlignment(Qt::AlignCenter);
    value->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 700;"));
    auto *picture = new QLabel(view);
    picture->setPixmap(figure.picture);
    picture->setAlignment(Qt::AlignCenter);
    auto *label = new QLabel(i18n(figure.labelKey), view);
    label->setObjectName(QStringLiteral("figureLabel"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // Room for two lines and a small margin: a line spacing of 16 gives 2 * 16 + 4 = 36 pixels.
    label->setMaximumHeight(label->fontMetrics().lineSpacing() * 2 + 4);
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addWidget(value);
    column->addWidget(picture);
    column->addWidget(label);
    if (!figure.note.isEmpty()) {
        auto *note = new QLabel(figure.note, view);
        note->setObjectName(QStringLiteral("figureNote"));
        note->setTextFormat(Qt::PlainText);
        note->setAlignment(Qt::AlignCenter);
        note->setWordWrap(true);
        note->setStyleSheet(
            QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::active().error)));
        column->addWidget(note);
    }
    return view;
}
} // namespace

FigurePanel::FigurePanel(const QString &titleKey, const QList<Figure> &figures, QWidget *parent)
    : PanelBox(titleKey, parent)
    , _grid(new QGridLayout) {
    for (const Figure &figure : figures)
        _figures.append(figureView(figure, this));
    _grid->setContentsMargins(0, 0, 0, 0);
    _grid->setSpacing(6);
    column()->addLayout(_grid);
    arrange();
    // The first arrangement is made directly above; later ones come through this watch.
    new HostWindowWatch(this, [this] { arrange(); });
}

// The lookup needs no null check because figureView creates a value label for every figure.
QStringList FigurePanel::values() const {
    QStringList texts;
    for (const QWidget *figure : _figures)
        texts << figure->findChild<QLabel *>(QStringLiteral("figureValue"))->text();
    return texts;
}

QStringList FigurePanel::labels() const {
    QStringList texts;
    for (const QWidget *figure : _figures)
        texts << figure->findChild<QLabel *>(QStringLiteral("figureLabel"))->text();
    return texts;
}

// A figure without a note adds an empty string, so the indexes stay in step with values() and
// labels().
QStringList FigurePanel::notes() const {
    QStringList texts;
    for (const QWidget *figure : _figures) {
        const auto *note = figure->findChild<QLabel *>(QStringLiteral("figureNote"));
        texts << (note ? note->text() : QString());
    }
    return texts;
}

void FigurePanel::arrange() {
    const bool oneRow = ScreenUtilities::isDesktop(this);
    // _oneRow starts as false, so without _arranged the first call in a narrow window would look
    // unchanged and leave the grid empty.
    if (_arranged && oneRow == _oneRow)
        return;
    _arranged = true;
    _oneRow = oneRow;
    for (QWidget *figure : _figures)
        _grid->removeWidget(figure);
    // Deleting a divider also takes it out of the grid. The list must be cleared as well, or it
    // would keep dangling pointers.
    qDeleteAll(_dividers);
    _dividers.clear();
    if (oneRow) {
        for (int i = 0; i < _figures.size(); ++i) {
            // Figures take the even columns and dividers the odd ones between them: four figures
            // stand in 0, 2, 4 and 6, with dividers in 1, 3 and 5.
            if (i > 0) {
                _dividers.append(divider(Qt::Vertical, this));
                _grid->addWidget(_dividers.last(), 0, 2 * i - 1, Qt::AlignVCenter);
            }
            _grid->addWidget(_figures.at(i), 0, 2 * i);
            _grid->setColumnStretch(2 * i, 1);
        }
        return;
    }
    // Two rows of two: the first pair above the second.
    for (int i = 0; i < _figures.size(); ++i)
        _grid->addWidget(_figures.at(i), (i / 2) * 2, i % 2);
    // Figures use the even grid rows, so figure 3 lands in row 2, column 1. For four figures the
    // loop runs once and puts a divider in row 1 across both columns.
    for (int row = 1; row < (_figures.size() + 1) / 2; ++row) {
        _dividers.append(divider(Qt::Horizontal, this));
        _grid->addWidget(_dividers.last(), row * 2 - 1, 0, 1, 2);
    }
    // A grid keeps its column count after widgets leave, so the stretch that the single row gave
    // to columns 4 and 6 has to be reset, or they would still take up width.
    for (int column = 0; column < _grid->columnCount(); ++column)
        _grid->setColumnStretch(column, column < 2 ? 1 : 0);
}

} // namespace statistics
