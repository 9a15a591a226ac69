#pragma once

#include <QString>

#include <functional>

class AuthBloc;
class CashDrawer;
class CustomerDisplayFeed;
class DatabaseService;
class FeaturePages;
class SellersBloc;
class SettingsUserBloc;
class UIBloc;

// The services of the whole run that a feature's pages and state holders are
// handed when they are made (by the feature's registration, ui/<feature>/
// <feature>_feature.cpp): the local vault, the UI event channel and the
// account-access state with the in-memory current user, and the features'
// declared pages. A page passes on to its views and widgets only what each
// needs.
struct AppContext {
    DatabaseService &vault;
    UIBloc &ui;
    AuthBloc &auth;
    // The signed-in session's own profile, whose picture upload every page
    // header follows; a new session has a new one.
    std::function<SettingsUserBloc &()> profile;
    // Whether the program has a page at `path` (a feature registered its row).
    // The rail and the settings tabs offer only such pages, so that nothing
    // leads to a page that does not exist yet.
    std::function<bool(const QString &path)> hasPage;
    // The pages the features declared: the rail's entries, the settings tabs
    // and the permission list, in their order.
    const FeaturePages &pages;
    // This computer's till: its cash drawer, and what its customer display shows.
    CashDrawer &cashDrawer;
    CustomerDisplayFeed &customerDisplay;
    // The signed-in session's sellers and their slots' labels, which every
    // stored document shows.
    std::function<const SellersBloc &()> sellers;
};
