#include "ui/company/company_feature.h"

#include "domain/company/company_bloc.h"
#include "ui/shell/feature_registry.h"

void registerCompany(FeatureRegistry &features) {
    const AppContext &context = features.context();
    features.addPerSession<CompanyBloc>(
        [&context] { return std::make_unique<CompanyBloc>(context.ui); });
}
