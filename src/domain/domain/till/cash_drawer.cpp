/*
 * Holds the till settings in memory beside their store and sends the opening pulse along two
 * paths. After a cash payment the pulse is started without being awaited, and a failure goes to
 * the error bar. An opening by hand asks the server first and returns any failure to its caller.
 * Both paths work on their own copy of the settings, so a save during the wait does not affect a
 * pulse under way.
 */
#include "domain/till/cash_drawer.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "server/drawer/drawer_balance_repository_interface.h"
#include "server/network/repository_error.h"
#include "server/till/drawer_pulse_port.h"
#include "server/till/till_settings_store.h"

#include <QPointer>

CashDrawer::CashDrawer(UIBloc &ui, std::shared_ptr<TillSettingsStore> store,
                       std::shared_ptr<DrawerBalanceRepositoryInterface> drawers, QObject *parent)
    : QObject(parent)
    , _ui(ui)
    , _store(std::move(store))
    , _drawers(std::move(drawers))
    , _settings(_store->read()) {
}

CashDrawer::~CashDrawer() = default;

QStringList CashDrawer::serialPorts() {
    return DrawerPulsePort::serialPorts();
}

void CashDrawer::save(const TillSettings &settings) {
    _store->write(settings);
    // The store is written in any case; equal settings only skip the signal.
    if (settings == _settings)
        return;
    _settings = settings;
    Q_EMIT settingsChanged(_settings);
}

void CashDrawer::paid(const QString &paymentType) {
    if (!_settings.drawerEnabled || !TillSettings::handsCash(paymentType))
        return;
    pulseAfterPayment(_settings);
}

QCoro::Task<> CashDrawer::pulseAfterPayment(TillSettings settings) {
    QPointer<CashDrawer> self(this);
    const QByteArray pulse = settings.pulse();
    const std::optional<QString> failed = co_await DrawerPulsePort::send(settings, pulse);
    // The object may be destroyed while the device is awaited, and `_ui` and the signal are
    // reached through it.
    if (!self)
        co_return;
    if (failed)
        _ui.add(ErrorEvent(*failed));
    else
        Q_EMIT opened();
}

QCoro::Task<std::optional<QString>> CashDrawer::openWithoutSale(TillSettings settings) {
    // A device that cannot be reached is said before the server logs an opening.
    if (!settings.drawerEnabled)
        co_return i18n("drawer_off");
    if (const std::optional<QString> problem = settings.problem())
        co_return problem;
    QPointer<CashDrawer> self(this);
    // This copy keeps the repository alive during the call, even if the drawer object goes first.
    std::shared_ptr<DrawerBalanceRepositoryInterface> drawers = _drawers;
    std::optional<QString> refused;
    try {
        co_await drawers->openDrawer();
    } catch (const std::exception &error) {
        refused = i18n(RepositoryError::textOf(error));
    }
    if (refused)
        co_return refused;
    const QByteArray pulse = settings.pulse();
    const std::optional<QString> failed = co_await DrawerPulsePort::send(settings, pulse);
    // Only the signal needs the object; the caller gets the result either way.
    if (self && !failed)
        Q_EMIT opened();
    co_return failed;
}
