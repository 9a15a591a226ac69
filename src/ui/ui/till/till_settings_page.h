#pragma once

#include "records/till/till_settings.h"

#include <QWidget>

class CashDrawer;
class FormRows;
class FormTextField;
class OpenDrawerButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class UIBloc;

// The "Till" settings tab: this computer's cash drawer (off by default; a
// network printer's raw port or a serial port, the pulse's pin and times) and
// its customer display. "Test" opens the drawer with the settings as they
// stand in the form; "Save" keeps them on this computer.
class TillSettingsPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int columnWidth = 640;

    TillSettingsPage(CashDrawer &drawer, UIBloc &ui, QWidget *parent = nullptr);

    // The settings as the form has them.
    TillSettings entered() const;

    QCheckBox *drawerEnabled() const { return _drawerEnabled; }
    QComboBox *device() const { return _device; }
    FormTextField *host() const { return _host; }
    QSpinBox *port() const { return _port; }
    QComboBox *serialPort() const { return _serialPort; }
    QComboBox *baudRate() const { return _baudRate; }
    QComboBox *pin() const { return _pin; }
    QSpinBox *onTime() const { return _onMs; }
    QSpinBox *offTime() const { return _offMs; }
    QCheckBox *customerDisplay() const { return _customerDisplay; }
    QPushButton *saveButton() const { return _save; }
    OpenDrawerButton *testButton() const { return _test; }

private:
    void fill(const TillSettings &settings);
    void showDevice();
    void save();

    CashDrawer &_drawer;
    UIBloc &_ui;
    FormRows *_rows;
    FormRows *_networkRows;
    FormRows *_serialRows;
    QCheckBox *_drawerEnabled;
    QComboBox *_device;
    FormTextField *_host;
    QSpinBox *_port;
    QComboBox *_serialPort;
    QComboBox *_baudRate;
    QComboBox *_pin;
    QSpinBox *_onMs;
    QSpinBox *_offMs;
    QLabel *_timesNote;
    QCheckBox *_customerDisplay;
    QPushButton *_save;
    OpenDrawerButton *_test;
};
