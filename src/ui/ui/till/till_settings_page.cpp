/*
 * Builds the form for this computer's cash drawer and customer display, and moves values between
 * its widgets and a TillSettings record. The constructor creates the rows, fills them from the
 * drawer's current settings and only then connects the signals. Both the test button and `save()`
 * read the form through `entered()`, so a test runs with values that are not saved yet. Choosing a
 * device swaps the network rows for the serial ones.
 */
#include "ui/till/till_settings_page.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "domain/till/cash_drawer.h"
#include "platform/localization/i18n.h"
#include "ui/shared/forms/form_rows.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/layout/centred_column.h"
#include "ui/till/open_drawer_button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
QSpinBox *timeField(const QString &name, QWidget *parent) {
    auto *field = new QSpinBox(parent);
    field->setObjectName(name);
    // A stored time outside this range is pulled to the nearer end when `fill` sets it, and the
    // next save writes that value.
    field->setRange(TillSettings::shortestMs, TillSettings::longestMs);
    field->setSingleStep(2);
    field->setSuffix(QStringLiteral(" ms"));
    return field;
}

QCheckBox *checkBox(const char *key, const QString &name, QWidget *parent) {
    auto *box = new QCheckBox(i18n(key), parent);
    box->setObjectName(name);
    return box;
}
} // namespace

TillSettingsPage::TillSettingsPage(CashDrawer &drawer, UIBloc &ui, QWidget *parent)
    : QWidget(parent)
    , _drawer(drawer)
    , _ui(ui) {
    setObjectName(QStringLiteral("TillSettingsPage"));
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("tillSettings"));
    // The network and serial rows are groups of their own so that `showDevice` can hide each as a
    // whole. The pulse rows serve both devices and are not switched, so a local pointer is enough
    // for them.
    _rows = new FormRows(column);
    _networkRows = new FormRows(column);
    _serialRows = new FormRows(column);
    auto *pulseRows = new FormRows(column);

    _drawerEnabled = checkBox("drawer_enabled", QStringLiteral("drawerEnabled"), column);
    _rows->addFullRow(_drawerEnabled);

    _device = new QComboBox(column);
    _device->setObjectName(QStringLiteral("drawerDevice"));
    _device->setAccessibleName(i18n("drawer_device"));
    // The enum value travels as the item's data; `fill` and `entered` go by it, so the items can
    // be reordered or translated freely.
    _device->addItem(i18n("drawer_network_printer"), int(DrawerDevice::Network));
    _device->addItem(i18n("drawer_serial_port"), int(DrawerDevice::Serial));
    _rows->addRow(FormRows::label(QStringLiteral("drawer_device"), false), _device,
                  FormRows::Width::Long);

    _host = new FormTextField(column);
    _host->setObjectName(QStringLiteral("drawerHost"));
    _host->edit()->setPlaceholderText(i18n("drawer_host_hint"));
    _host->edit()->setAccessibleName(i18n("drawer_host"));
    _networkRows->addRow(FormRows::label(QStringLiteral("drawer_host"), false), _host,
                         FormRows::Width::Long);
    _port = new QSpinBox(column);
    _port->setObjectName(QStringLiteral("drawerPort"));
    _port->setAccessibleName(i18n("drawer_port"));
    // Port 0 cannot be connected to, so the range starts at 1; 65535 is the largest 16-bit port.
    _port->setRange(1, 65535);
    _networkRows->addRow(FormRows::label(QStringLiteral("drawer_port"), false), _port,
                         FormRows::Width::Short);

    // The ports this computer has are offered; another name may be typed.
    _serialPort = new QComboBox(column);
    _serialPort->setObjectName(QStringLiteral("drawerSerialPort"));
    _serialPort->setAccessibleName(i18n("drawer_serial_port_name"));
    _serialPort->setEditable(true);
    _serialPort->addItems(CashDrawer::serialPorts());
    _serialRows->addRow(FormRows::label(QStringLiteral("drawer_serial_port_name"), false),
                        _serialPort, FormRows::Width::Long);
    _baudRate = new QComboBox(column);
    _baudRate->setObjectName(QStringLiteral("drawerBaudRate"));
    _baudRate->setAccessibleName(i18n("drawer_baud_rate"));
    for (const int rate : {9600, 19200, 38400, 57600, 115200})
        _baudRate->addItem(QString::number(rate), rate);
    _serialRows->addRow(FormRows::label(QStringLiteral("drawer_baud_rate"), false), _baudRate,
                        FormRows::Width::Short);

    _pin = new QComboBox(column);
    _pin->setObjectName(QStringLiteral("drawerPin"));
    _pin->setAccessibleName(i18n("drawer_pin"));
    _pin->addItem(QStringLiteral("2"), 2);
    _pin->addItem(QStringLiteral("5"), 5);
    pulseRows->addRow(FormRows::label(QStringLiteral("drawer_pin"), false), _pin,
                      FormRows::Width::Short);
    _onMs = timeField(QStringLiteral("drawerOnTime"), column);
    _onMs->setAccessibleName(i18n("drawer_on_time"));
    pulseRows->addRow(FormRows::label(QStringLiteral("drawer_on_time"), false), _onMs,
                      FormRows::Width::Short);
    _offMs = timeField(QStringLiteral("drawerOffTime"), column);
    _offMs->setAccessibleName(i18n("drawer_off_time"));
    pulseRows->addRow(FormRows::label(QStringLiteral("drawer_off_time"), false), _offMs,
                      FormRows::Width::Short);
    _timesNote = new QLabel(i18n("drawer_times_note"), column);
    _timesNote->setObjectName(QStringLiteral("drawerTimesNote"));
    _timesNote->setWordWrap(true);
    _timesNote->setTextFormat(Qt::PlainText);
    pulseRows->addFullRow(_timesNote);

    _customerDisplay =
        checkBox("customer_display_enabled", QStringLiteral("customerDisplayEnabled"), column);
    pulseRows->addFullRow(_customerDisplay);

    auto *actions = new QWidget(column);
    auto *buttons = new QHBoxLayout(actions);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(12);
    // The test opens the drawer as the form stands, turned on or not yet.
    _test = new OpenDrawerButton(
        QStringLiteral("drawer_test"), drawer, ui,
        [this] {
            // Runs at the click, so it reads the form as it is then. Only this copy is turned on:
            // the checkbox and the saved settings stay as they are.
            TillSettings tried = entered();
            tried.drawerEnabled = true;
            return tried;
        },
        actions);
    _test->setObjectName(QStringLiteral("drawerTest"));
    _save = new QPushButton(i18n("Save"), actions);
    _save->setObjectName(QStringLiteral("tillSave"));
    _save->setCursor(Qt::PointingHandCursor);
    buttons->addWidget(_test);
    buttons->addWidget(_save);
    pulseRows->addActions(actions);

    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(8, 20, 8, 20);
    layout->setSpacing(FormRows::rowGap);
    for (FormRows *rows : {_rows, _networkRows, _serialRows, pulseRows})
        layout->addWidget(rows);
    layout->addStretch(1);

    column->setMaximumWidth(columnWidth);
    scrollCentredColumn(this, column, QStringLiteral("tillSettingsScroll"));

    // Filling comes before the connections, so setting the device here does not also trigger
    // `showDevice` through the signal; `fill` calls it once itself.
    fill(drawer.settings());
    connect(_device, &QComboBox::currentIndexChanged, this, &TillSettingsPage::showDevice);
    connect(_save, &QPushButton::clicked, this, &TillSettingsPage::save);
}

void TillSettingsPage::fill(const TillSettings &settings) {
    _drawerEnabled->setChecked(settings.drawerEnabled);
    _device->setCurrentIndex(_device->findData(int(settings.device)));
    _host->edit()->setText(settings.host);
    _port->setValue(settings.port);
    // The box is editable, so this sets its text even when the saved port is not among those found
    // now, as with an unplugged adapter.
    _serialPort->setCurrentText(settings.serialPort);
    const int rate = _baudRate->findData(settings.baudRate);
    // A saved rate that is not offered, say 4800, gets an item of its own at the end. Without it
    // `findData` would give -1, the box would show no selection and `entered()` would read the
    // rate as 0.
    if (rate < 0)
        _baudRate->addItem(QString::number(settings.baudRate), settings.baudRate);
    // Searched again because `rate` is still -1 when the item has just been added.
    _baudRate->setCurrentIndex(_baudRate->findData(settings.baudRate));
    // A pin that is not offered gives -1, which becomes index 0, so the form falls back to pin 2.
    _pin->setCurrentIndex(std::max(0, _pin->findData(settings.pin)));
    _onMs->setValue(settings.onMs);
    _offMs->setValue(settings.offMs);
    _customerDisplay->setChecked(settings.customerDisplay);
    // Called directly because setting an index that is already current emits no signal, and in the
    // constructor nothing is connected yet.
    showDevice();
}

// Reads the rows of both devices, hidden ones included, so switching from network to serial and
// saving still keeps the host and port. Nothing is checked here; `save()` does that.
TillSettings TillSettingsPage::entered() const {
    TillSettings settings;
    settings.drawerEnabled = _drawerEnabled->isChecked();
    settings.device = DrawerDevice(_device->currentData().toInt());
    settings.host = _host->text().trimmed();
    settings.port = _port->value();
    settings.serialPort = _serialPort->currentText().trimmed();
    settings.baudRate = _baudRate->currentData().toInt();
    settings.pin = _pin->currentData().toInt();
    settings.onMs = _onMs->value();
    settings.offMs = _offMs->value();
    settings.customerDisplay = _customerDisplay->isChecked();
    return settings;
}

// Hiding a group leaves its values alone, so switching back shows what was typed before.
void TillSettingsPage::showDevice() {
    const bool network = DrawerDevice(_device->currentData().toInt()) == DrawerDevice::Network;
    _networkRows->setVisible(network);
    _serialRows->setVisible(!network);
}

void TillSettingsPage::save() {
    // One snapshot is both checked and saved, so the values that passed `problem()` are the ones
    // stored.
    const TillSettings settings = entered();
    // A drawer turned on must be reachable; one left off keeps what was typed.
    if (settings.drawerEnabled) {
        if (const std::optional<QString> problem = settings.problem()) {
            _ui.add(ErrorEvent(*problem));
            // Nothing is stored and the form keeps what was typed, so the user can correct it and
            // save again.
            return;
        }
    }
    _drawer.save(settings);
    _ui.add(MessageEvent(i18n("till_settings_saved")));
}
