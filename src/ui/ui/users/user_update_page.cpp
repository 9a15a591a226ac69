/*
 * Shows the bloc's users as rows with an edit button each, and opens the edit dialog through the
 * bloc rather than straight from the press. A press adds ShowUserUpdateFormEvent; the dialog opens
 * when the bloc answers with ShowUserUpdateUserFormState. The form's save callback then adds
 * UpdateUserEvent to the same bloc, which is held by reference and so must outlive these
 * callbacks.
 */
#include "ui/users/user_update_page.h"

#include "domain/users/users_update_bloc.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/users/user_data_form.h"

#include <QToolButton>

namespace {
constexpr int editIconSize = 24;

// The form starts from what the list holds of the user.
UpdateUserRequest requestOf(const UserModel &user) {
    // Designated initialisers have to follow the member order of UpdateUserRequest. The two
    // optional fields fall back to an empty string, so a user without a printer starts with an
    // empty printerName.
    return UpdateUserRequest{
        .name = user.name,
        .email = user.email,
        .username = user.userName,
        .workstation = user.workstation,
        .orderNumber = user.orderNumber,
        .invoiceNumber = user.invoiceNumber,
        .creditNoteNumber = user.creditNoteNumber,
        .company = user.company.name,
        .companyRUC = user.company.ruc,
        .emissionPointAddress = user.emissionPointAddress.value_or(QString()),
        .autoPrint = user.autoPrint,
        .restaurantMode = user.restaurantMode,
        .disableAutoDocsView = user.disableAutoDocsView,
        .printerName = user.printerName.value_or(QString()),
    };
}
} // namespace

UserUpdatePage::UserUpdatePage(UsersUpdateBloc &bloc, QWidget *parent)
    : UserListPage(QStringLiteral("Actions"), parent) {
    follow<UsersUpdateBloc>(bloc, [&bloc](const UsersUpdateStateModel &model) {
        QList<Row> rows;
        for (const UserModel &user : model.companyUsers) {
            // The press handler captures `user` by copy, because the loop variable only refers
            // into the model's list and the press comes long after this function has returned.
            QToolButton *edit = IconActions::button(
                IconAction{.tooltip = QStringLiteral("Edit"),
                           .iconPath = QStringLiteral(":/assets/icons/edit.svg"),
                           .color = ActionColors::primary(),
                           .onPressed = [&bloc, user] { bloc.add(ShowUserUpdateFormEvent(user)); },
                           .name = QStringLiteral("editUser")},
                editIconSize, nullptr);
            rows.append({user.name, edit});
        }
        return rows;
    });
    // Other states make the cast null and are passed over here; the rows above are rebuilt through
    // follow().
    bloc.listen(this, [this, &bloc](const UsersUpdateBloc::StatePtr &state) {
        if (const auto *shown = dynamic_cast<const ShowUserUpdateUserFormState *>(state.get()))
            openForm(this, bloc, shown->user);
    });
}

void UserUpdatePage::openForm(QWidget *opener, UsersUpdateBloc &bloc, const UserModel &user) {
    auto *form = new UserDataForm(requestOf(user), [&bloc](UpdateUserRequest request) {
        bloc.add(users_update::UpdateUserEvent(std::move(request)));
    });
    RecordDialog::openSidePanel(QStringLiteral("Users Information Update"), form, opener);
}
