/*
 * Registers SettingsUserBloc as a per-session object and adds no page.
 */
#include "ui/users/users_feature.h"

#include "domain/users/settings_user_bloc.h"
#include "ui/shell/feature_registry.h"

void registerUsers(FeatureRegistry &features) {
    features.addPerSession<SettingsUserBloc>();
}
