#pragma once

#include <QString>

// Every location the program navigates to and every action key it tests
// ("Action/<module>/<action>") has a name, so a typo cannot silently lead to
// the error page or hide a button: `RoutePaths::x` and `ActionKeys::Module::x`,
// declared in each feature's own folder (records/<feature>/<feature>_permissions.h,
// records/account/account_paths.h). The paths of the home, document and
// settings pages are also the permissions that grant them; the features'
// page declarations gather them, with the keys, into the program's permission
// list (FeaturePages).
//
// (Plain inline constants: read them at run time, not from another static's
// initializer in a file that does not include the header.)
//
// Here: the start page and the frames, which need a sign-in but no grant, and
// the settings area's first page, which the rail's settings button stands for.
namespace RoutePaths {
inline const QString root = QStringLiteral("/");
inline const QString home = QStringLiteral("/home");
inline const QString error = QStringLiteral("/error");
inline const QString settings = QStringLiteral("/settings");
} // namespace RoutePaths
