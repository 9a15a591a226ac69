/*
 * Lets the user pick a day and then search it, filter its documents or ask for a report. A click
 * on the date field opens the picker, whose answer changes the panel's own date and text but loads
 * nothing. The search and report buttons read that date when clicked, combine it with the filters
 * of the loaded model and send an event to the bloc.
 */
#include "ui/drawer/drawer_period.h"

#include "domain/drawer/drawer_balance_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "platform/time/clock.h"
#include "records/drawer/drawer_permissions.h"
#include "records/drawer/drawer_report_labels.h"
#include "ui/shared/dialogs/date_picker_popup.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/shared/pictures/themed_icon.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {
constexpr int iconSize = 24;
}

DrawerPeriod::DrawerPeriod(const DrawerViewContext &context, const DrawerBalanceStateModel &model,
                           ChosenUser chosenUser, bool oneRow, QWidget *parent)
    : QFrame(parent)
    , _context(context)
    , _model(model)
    , _chosenUser(std::move(chosenUser))
    , _date(model.date)
    , _field(new QLineEdit(FormValues::dayMonthYearText(model.date), this))
    , _search(new QPushButton(i18n("Search"), this)) {
    setObjectName(QStringLiteral("DrawerPeriod"));
    _field->setObjectName(QStringLiteral("periodDate"));
    // The text cannot be typed, so the field changes only through pick() and stays in step with
    // _date.
    _field->setReadOnly(true);
    _field->setPlaceholderText(i18n("InitDate"));
    _field->setCursor(Qt::PointingHandCursor);
    _field->setMinimumWidth(120);
    // QLineEdit has no clicked signal, so the panel watches the field's mouse events in
    // eventFilter().
    _field->installEventFilter(this);
    _search->setObjectName(QStringLiteral("periodSearch"));
    _search->setCursor(Qt::PointingHandCursor);
    connect(_search, &QPushButton::clicked, this, &DrawerPeriod::search);

    const QColor primary = ActionColors::primary();
    // Each button names the grant it needs, and the pointer is null when that grant is missing.
    // The events are built at the click, so a report covers the day picked by then and not the day
    // shown at construction.
    _filter = IconActions::button(
        {QStringLiteral("Filter_Data"), QStringLiteral(":/assets/icons/filter_list.svg"), primary,
         ActionKeys::DrawerBalance::documentFilter,
         [this] { _context.bloc.add(ShowFilterDocumentsEvent{}); }, QStringLiteral("filterData")},
        _context.grants, iconSize, this);
    _pdf = IconActions::button(
        {QStringLiteral("Report_PDF"), QStringLiteral(":/assets/icons/print.svg"), primary,
         ActionKeys::DrawerBalance::pdfExport,
         [this] { _context.bloc.add(GenerateDrawerBalanceReportPDFEvent(reportRequest())); },
         QStringLiteral("reportPdf")},
        _context.grants, iconSize, this);
    _excel = IconActions::button(
        {QStringLiteral("Report_Excel"), QStringLiteral(":/assets/icons/table_chart.svg"), primary,
         ActionKeys::DrawerBalance::excelExport,
         [this] { _context.bloc.add(GenerateDrawerBalanceReportEXCELEvent(reportRequest())); },
         QStringLiteral("reportExcel")},
        _context.grants, iconSize, this);

    auto *label = new QLabel(i18n("Date"), this);
    auto *dayRow = new QHBoxLayout;
    dayRow->addWidget(
        new ThemedIcon(QStringLiteral(":/assets/icons/calendar.svg"), iconSize, this));
    dayRow->addWidget(label);
    dayRow->addWidget(_field, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(_search);
    // Buttons withheld for lack of a grant are null and are skipped, which leaves no gap in the
    // row.
    for (QToolButton *button : {_filter, _pdf, _excel}) {
        if (button)
            buttons->addWidget(button);
    }
    // The two inner layouts have no parent until they are added to the row or the column, which
    // then owns them. Both branches must therefore add both.
    if (oneRow) {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->addLayout(dayRow, 1);
        row->addLayout(buttons);
    } else {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->addLayout(dayRow);
        // The stretch after the buttons keeps them together at the start of their line.
        buttons->addStretch();
        column->addLayout(buttons);
    }
}

// The event is passed on after the picker is opened, so the field still handles the release
// itself.
bool DrawerPeriod::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _field && event->type() == QEvent::MouseButtonRelease)
        openPicker();
    return QFrame::eventFilter(watched, event);
}

// The choice runs from 1 January a hundred years back up to today: on 5 November 2026 the first
// day is 1 January 1926. When the drawer has no valid date, the picker opens on today.
void DrawerPeriod::openPicker() {
    const QDate today = Clock::today();
    const QDate first(today.year() - 100, 1, 1);
    const QDate shown = _date.isValid() ? _date.date() : today;
    // The panel may be destroyed while the popup is open, so the callback holds a QPointer, which
    // turns null in that case, and checks it before use.
    DatePickerPopup::open(_field, shown, first, today,
                          [self = QPointer<DrawerPeriod>(this)](std::optional<QDate> day) {
                              // Closing without a day keeps the day shown and used.
                              if (self && day)
                                  self->pick(*day);
                          });
}

// The day is stored as its midnight. The date and the text are set together, and no event is sent,
// so the loaded drawer stays until the search.
void DrawerPeriod::pick(QDate day) {
    _date = QDateTime(day, QTime(0, 0));
    _field->setText(FormValues::dayMonthYearText(_date));
}

// The page and the order are left at the request's defaults, while the filters in force are kept.
// The user is the one handed to the constructor, not the one in the loaded model.
void DrawerPeriod::search() {
    DrawerBalanceRequest request;
    request.date = _date;
    request.selectedUser = _chosenUser;
    request.paymentType = _model.paymentType;
    request.documentType = _model.documentType;
    _context.bloc.add(GetDrawerBalanceEvent(request));
}

// Unlike search(), a report takes the user of the loaded model, together with the picked day and
// the loaded filters.
GenerateReportRequest DrawerPeriod::reportRequest() const {
    return drawerReportWithLabels(_date, _model.paymentType, _model.documentType,
                                  _model.selectedUser);
}
