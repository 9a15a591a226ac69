#pragma once

#include "records/till/till_settings.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <memory>
#include <optional>

class DrawerBalanceRepositoryInterface;
class TillSettingsStore;
class UIBloc;

// This till's cash drawer and its settings. The drawer opens by itself after
// each payment or refund in cash that the server recorded, and by hand
// ("Open drawer", the settings' "Test") for a user whose role grants it: the
// server is told first, refuses a user without the right and logs who opened
// it when. Failures go to the error bar; nothing waits for the device.
class CashDrawer : public QObject {
    Q_OBJECT
public:
    CashDrawer(UIBloc &ui, std::shared_ptr<TillSettingsStore> store,
               std::shared_ptr<DrawerBalanceRepositoryInterface> drawers,
               QObject *parent = nullptr);
    ~CashDrawer() override;

    const TillSettings &settings() const { return _settings; }
    // The serial ports this computer has, by name.
    static QStringList serialPorts();
    // Keeps `settings` on this computer and puts them in force.
    void save(const TillSettings &settings);

    // A payment or a refund of `paymentType` was recorded by the server: the
    // drawer opens when it hands cash over and the drawer is turned on.
    void paid(const QString &paymentType);

    // Opens the drawer without a sale, with `settings` (the saved ones, or
    // those the settings page is trying), when they turn it on: the server is
    // asked first. Why it did
    // not open (translated), or nothing once the device took the pulse. The
    // error bar is not used: the caller says what happened.
    QCoro::Task<std::optional<QString>> openWithoutSale(TillSettings settings);

Q_SIGNALS:
    void settingsChanged(const TillSettings &settings);
    // A pulse was sent to the device and taken.
    void opened();

private:
    QCoro::Task<> pulseAfterPayment(TillSettings settings);

    UIBloc &_ui;
    std::shared_ptr<TillSettingsStore> _store;
    std::shared_ptr<DrawerBalanceRepositoryInterface> _drawers;
    TillSettings _settings;
};
