#pragma once

// The entries of the navigation rail: the nine home pages, numbered as
// AppRoutes::homeEnumToRoute numbers their routes, and the settings button;
// `none` marks no entry (the error page's frame).
enum class NavigationItems {
    dashboard,
    clients,
    products,
    pricesRange,
    orders,
    invoices,
    creditNotes,
    drawerBalance,
    chefView,
    settings,
    none,
};

// The tabs of the settings page, numbered as AppRoutes::settingsEnumToRoute
// numbers their routes.
enum class NavigationSettingsItems {
    settings,
    families,
    taxes,
    sellers,
    parameters,
    warehouses,
    users,
    company,
    templates,
    rolesPermissions,
    usersRoles,
    usersActivation,
    usersUpdate,
};
