#include "ui/catalog/catalog_feature.h"

#include "domain/catalog/families_bloc.h"
#include "ui/shell/feature_registry.h"

void registerCatalog(FeatureRegistry &features) {
    features.addPerSession<FamiliesBloc>();
}
