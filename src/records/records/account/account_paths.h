#pragma once

#include <QString>

// The account pages' paths, open only while nobody is signed in (see
// shared/permissions/route_paths.h).
namespace RoutePaths {
inline const QString login = QStringLiteral("/login");
inline const QString register_ = QStringLiteral("/register");
inline const QString forgotPassword = QStringLiteral("/forgotPassword");
inline const QString resetPassword = QStringLiteral("/resetPassword");
inline const QString confirmEmail = QStringLiteral("/confirmEmail");
inline const QString mobilePlatformDownload = QStringLiteral("/mobilePlatformDownload");
} // namespace RoutePaths
