/*
 * A click runs a coroutine that disables the button, awaits the drawer, then posts either the
 * returned error text or a success message.
 */
#include "ui/till/open_drawer_button.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "domain/till/cash_drawer.h"
#include "platform/localization/i18n.h"

#include <QPointer>

OpenDrawerButton::OpenDrawerButton(const QString &labelKey, CashDrawer &drawer, UIBloc &ui,
                                   std::function<TillSettings()> settings, QWidget *parent)
    : QPushButton(i18n(labelKey), parent)
    , _drawer(drawer)
    , _ui(ui)
    , _settings(std::move(settings)) {
    setCursor(Qt::PointingHandCursor);
    connect(this, &QPushButton::clicked, this, [this] { open(); });
}

QCoro::Task<> OpenDrawerButton::open() {
    if (!isEnabled())
        co_return;
    setEnabled(false);
    // The button may be destroyed during the await, so what is needed afterwards is held in locals
    // and `self` is checked before use.
    QPointer<OpenDrawerButton> self(this);
    const TillSettings settings = _settings();
    CashDrawer &drawer = _drawer;
    UIBloc &ui = _ui;
    const std::optional<QString> failed = co_await drawer.openWithoutSale(settings);
    if (failed)
        ui.add(ErrorEvent(*failed));
    else
        ui.add(MessageEvent(i18n("drawer_opened")));
    if (self)
        self->setEnabled(true);
}
