/*
 * Runs the register function of each feature against one shared registry, which gathers what they
 * add.
 */
#include "app/features.h"

#include "ui/account/account_feature.h"
#include "ui/catalog/catalog_feature.h"
#include "ui/clients/clients_feature.h"
#include "ui/company/company_feature.h"
#include "ui/credit_notes/credit_notes_feature.h"
#include "ui/drawer/drawer_feature.h"
#include "ui/invoices/invoices_feature.h"
#include "ui/kitchen/kitchen_feature.h"
#include "ui/orders/orders_feature.h"
#include "ui/parameters/parameters_feature.h"
#include "ui/roles/roles_feature.h"
#include "ui/sellers/sellers_feature.h"
#include "ui/settings/settings_feature.h"
#include "ui/shell/shell_feature.h"
#include "ui/statistics/statistics_feature.h"
#include "ui/templates/templates_feature.h"
#include "ui/users/users_feature.h"

// setUpLocators() copies the page paths and the declared pages out of the registry right after
// this call. A feature registered later would be missing from those copies, so its call belongs in
// this list. The registry is passed on by reference and must be the one the router takes its rows
// from.
void registerFeatures(FeatureRegistry &features) {
    registerAccount(features);
    registerStatistics(features);
    registerShell(features);
    registerCompany(features);
    registerParameters(features);
    registerUsers(features);
    registerRoles(features);
    registerCatalog(features);
    registerClients(features);
    registerSellers(features);
    registerSettings(features);
    registerTemplates(features);
    registerOrders(features);
    registerKitchen(features);
    registerInvoices(features);
    registerCreditNotes(features);
    registerDrawer(features);
}
