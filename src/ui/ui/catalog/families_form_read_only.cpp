/*
 * Shows one family without letting it be changed, reusing the widgets of the form in their
 * read-only state. Its buttons do not edit or delete by themselves: they add a Show event to the
 * bloc, which leads to the matching dialog.
 */
#include "ui/catalog/families_form_read_only.h"

#include "domain/catalog/settings_families_bloc.h"
#include "records/catalog/catalog_permissions.h"
#include "ui/catalog/families_taxes.h"
#include "ui/shared/forms/toggle_icon.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/lists/record_view_actions.h"
#include "ui/shared/lists/record_view_body.h"

FamiliesFormReadOnly::FamiliesFormReadOnly(SettingsFamiliesBloc &bloc,
                                           const RoutePermission &grants, const FamilyModel &family,
                                           QWidget *parent)
    : QWidget(parent)
    , _stock(
          new ToggleIcon(family.disableStockControl, QStringLiteral("Disable stock control"), this))
    , _taxes(new FamiliesTaxes(family.taxes.value_or(QList<FamilyTaxModel>{}), this)) {
    _stock->setReadOnly(true);
    // The grants decide about the two keys, edit first and then delete, in the order of the two
    // callbacks. Both callbacks hold a copy of the family, since the reference may no longer be
    // valid when a button is pressed.
    _actions = new RecordViewActions(
        grants, {ActionKeys::Families::edit, ActionKeys::Families::delete_},
        [&bloc, family] { bloc.add(ShowUpdateFamilyEvent(family)); },
        [&bloc, family] { bloc.add(ShowDeleteFamilyEvent(family)); });
    // Runs last because it places the widgets made above. The taxes row has an empty label.
    _fields = RecordViewBody::build(this,
                                    {
                                        {QStringLiteral("Code"), family.code},
                                        {QStringLiteral("Description"), family.name},
                                    },
                                    {
                                        {QStringLiteral("Disable stock control"), _stock},
                                        {QString(), _taxes},
                                    },
                                    _actions);
}

CustomDialogDesktop *FamiliesFormReadOnly::open(QWidget *opener, SettingsFamiliesBloc &bloc,
                                                const RoutePermission &grants,
                                                const FamilyModel &family) {
    return RecordDialog::openSidePanel(QStringLiteral("Family"),
                                       new FamiliesFormReadOnly(bloc, grants, family), opener);
}
