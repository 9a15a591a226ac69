#include "app/features.h"

#include "ui/shell/feature_registry.h"

// Each feature's header, and KELO_REGISTER_EACH_FEATURE: one registration a
// feature. The build lists them from the features' folders (src/CMakeLists.txt).
#include "app/feature_list.inc"

void registerFeatures(FeatureRegistry &features) {
    KELO_REGISTER_EACH_FEATURE(features)
    features.checkUses();
}
