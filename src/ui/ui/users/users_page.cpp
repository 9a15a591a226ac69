/*
 * Builds the profile page from one read of the stored user: the map gives the picture its "photo"
 * address and the form its starting values. The page does not listen to the bloc itself; it passes
 * the bloc to the picture and adds an UpdateUserEvent when the form is saved. Later changes to the
 * stored user therefore do not reach an open page through this code.
 */
#include "ui/users/users_page.h"

#include "domain/users/settings_user_bloc.h"
#include "platform/localization/i18n.h"
#include "server/vault/database_service.h"
#include "ui/shared/layout/centred_column.h"
#include "ui/users/user_data_form.h"
#include "ui/users/user_picture.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVariantMap>

namespace {
// The stored user's values; an absent one reads as empty (or off).
UpdateUserRequest storedProfile(const QVariantMap &user) {
    // The keys must match those of the stored map exactly: a misspelt one raises no error and just
    // reads as an empty text or an unset flag.
    auto text = [&user](const char *key) { return user.value(QLatin1String(key)).toString(); };
    auto flag = [&user](const char *key) { return user.value(QLatin1String(key)).toBool(); };
    return UpdateUserRequest{
        .name = text("name"),
        .email = text("email"),
        .username = text("userName"),
        .workstation = text("workstation"),
        .orderNumber = text("orderNumber"),
        .invoiceNumber = text("invoiceNumber"),
        .creditNoteNumber = text("creditNoteNumber"),
        .company = text("company"),
        .companyRUC = text("companyRUC"),
        .emissionPointAddress = text("emissionPointAddress"),
        .autoPrint = flag("autoPrint"),
        .restaurantMode = flag("restaurantMode"),
        .disableAutoDocsView = flag("disableAutoDocsView"),
        .printerName = text("printerName"),
    };
}
} // namespace

UsersPage::UsersPage(const DatabaseService &vault, const QString &userName, SettingsUserBloc &bloc,
                     UIBloc &ui, QWidget *parent)
    : QWidget(parent) {
    // The map is a local copy, used only while the page is built.
    const QVariantMap stored = vault.getUserInformation();
    auto *scroll = new QScrollArea(this);
    // Lets the area take the width of the viewport, which the column is then centred in; otherwise
    // it would stay at its own size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *area = new QWidget;
    auto *column = new QWidget(area);
    centreColumn(area, column, maxWidth);

    auto *caption = new QLabel(i18n("ProfilePicture"), column);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    _picture = new UserPicture(stored.value(QStringLiteral("photo")).toString(), userName, bloc, ui,
                               column);
    // The save callback holds the bloc by reference, so the bloc must outlive the form.
    _form = new UserDataForm(
        storedProfile(stored),
        [&bloc](UpdateUserRequest request) { bloc.add(UpdateUserEvent(std::move(request))); },
        column);

    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(caption, 0, Qt::AlignHCenter);
    layout->addWidget(_picture, 0, Qt::AlignHCenter);
    layout->addWidget(_form);
    // The area is handed over once its contents are laid out, as QScrollArea expects; from here
    // the scroll area owns it.
    scroll->setWidget(area);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(scroll);
}
