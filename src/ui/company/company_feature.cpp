#include "ui/company/company_feature.h"

#include "domain/company/company_bloc.h"
#include "ui/shell/feature_registry.h"

void registerCompany(FeatureRegistry &features) {
    features.addPerSession<CompanyBloc>();
}
