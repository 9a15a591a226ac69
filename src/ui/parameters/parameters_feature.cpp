/*
 * Registers ParametersBloc with the feature registry as a per-session entry.
 */
#include "ui/parameters/parameters_feature.h"

#include "domain/parameters/parameters_bloc.h"
#include "ui/shell/feature_registry.h"

void registerParameters(FeatureRegistry &features) {
    features.addPerSession<ParametersBloc>();
}
