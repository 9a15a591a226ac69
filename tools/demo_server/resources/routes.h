#pragma once

#include "http/api_server.h"

#include <QJsonObject>

struct DocumentRows;
class Sessions;
class SignInThrottle;
class Store;

// What the resource groups need: the routes to add themselves to, the data,
// the sign-ins and the throttle of anonymous attempts.
struct Resources {
    ApiServer &api;
    Store &store;
    Sessions &sessions;
    SignInThrottle &throttle;
};

// One function per group of resources, each in its own file.
void addAuthRoutes(Resources resources);
void addCompanyRoutes(Resources resources);
void addClientsRoutes(Resources resources);
void addSellersRoutes(Resources resources);
void addCatalogRoutes(Resources resources);
void addCatalogEditingRoutes(Resources resources);
void addOrdersRoutes(Resources resources);
void addInvoicesRoutes(Resources resources);
void addInvoiceCreationRoutes(Resources resources);
void addCreditNotesRoutes(Resources resources);
void addCreditNoteCreationRoutes(Resources resources);
void addRefundRoutes(Resources resources);
void addKitchenRoutes(Resources resources);
void addPrintRoutes(Resources resources);
void addTemplateRoutes(Resources resources);
void addPictureRoutes(Resources resources);
void addVoucherPictureRoutes(Resources resources);
void addPaymentsRoutes(Resources resources);
void addDrawerRoutes(Resources resources);
void addRolesRoutes(Resources resources);
void addUsersRoutes(Resources resources);
void addDashboardRoutes(Resources resources);
void addMigrationRoutes(Resources resources);

// How the invoice list and view answer from a stored invoice.
const DocumentRows &invoiceRows();

inline void addAllRoutes(Resources resources) {
    addAuthRoutes(resources);
    addCompanyRoutes(resources);
    addClientsRoutes(resources);
    addSellersRoutes(resources);
    addCatalogRoutes(resources);
    addCatalogEditingRoutes(resources);
    addOrdersRoutes(resources);
    addInvoicesRoutes(resources);
    addInvoiceCreationRoutes(resources);
    addCreditNotesRoutes(resources);
    addCreditNoteCreationRoutes(resources);
    addRefundRoutes(resources);
    addKitchenRoutes(resources);
    addPrintRoutes(resources);
    addTemplateRoutes(resources);
    addPictureRoutes(resources);
    addVoucherPictureRoutes(resources);
    addPaymentsRoutes(resources);
    addDrawerRoutes(resources);
    addRolesRoutes(resources);
    addUsersRoutes(resources);
    addDashboardRoutes(resources);
    addMigrationRoutes(resources);
}
