// The codecs of every record of the program, compiled once here rather than in
// each file that reads or writes records (see "Records and JSON" in
// docs/ARCHITECTURE.md). A new record adds its header and one line.

#include "contract/shared/identifier_requests.h"
#include "records/account/current_user_model.h"
#include "records/account/user_model.h"
#include "records/catalog/create_product_request.h"
#include "records/catalog/migrate_family_request.h"
#include "records/catalog/migrate_prices_request.h"
#include "records/catalog/migrate_product_request.h"
#include "records/catalog/prices_range_model.h"
#include "records/catalog/prices_range_requests.h"
#include "records/catalog/prices_range_state_model.h"
#include "records/catalog/product_dashboard_model.h"
#include "records/catalog/product_model.h"
#include "records/catalog/product_prices_list_model.h"
#include "records/catalog/product_tax_model.h"
#include "records/catalog/products_state_model.h"
#include "records/catalog/update_product_request.h"
#include "records/clients/migrate_client_request.h"
#include "records/company/company.h"
#include "records/company/company_state_model.h"
#include "records/company/update_company_request.h"
#include "records/company/user_new_warehouses.h"
#include "records/company/users_selected_warehouses.h"
#include "records/credit_notes/create_credit_note_request.h"
#include "records/credit_notes/credit_note_detail_model.h"
#include "records/credit_notes/credit_note_header_model.h"
#include "records/credit_notes/credit_note_model.h"
#include "records/credit_notes/credit_note_state_model.h"
#include "records/credit_notes/new_credit_note_state_model.h"
#include "records/credit_notes/view_credit_note_state_model.h"
#include "records/drafts/editor_draft.h"
#include "records/drawer/drawer_balance_payments_model.h"
#include "records/drawer/drawer_balance_state_model.h"
#include "records/drawer/drawer_balance_user.h"
#include "records/drawer/payment_type_model.h"
#include "records/invoices/create_invoice_request.h"
#include "records/invoices/generate_from_orders_request.h"
#include "records/invoices/invoice_detail_model.h"
#include "records/invoices/invoice_header_model.h"
#include "records/invoices/invoice_model.h"
#include "records/invoices/invoice_state_model.h"
#include "records/invoices/invoice_tax_detail_model.h"
#include "records/invoices/new_invoice_state_model.h"
#include "records/invoices/payment_model.h"
#include "records/invoices/view_invoice_state_model.h"
#include "records/kitchen/kitchen_order_request.h"
#include "records/kitchen/kitchen_state_model.h"
#include "records/kitchen/update_kitchen_order_request.h"
#include "records/orders/edit_order_state_model.h"
#include "records/orders/order_detail_model.h"
#include "records/orders/order_header_model.h"
#include "records/orders/order_model.h"
#include "records/orders/order_product_model.h"
#include "records/orders/order_tax_detail_model.h"
#include "records/orders/orders_state_model.h"
#include "records/parameters/migrate_parameter_request.h"
#include "records/roles/user_role_model.h"
#include "records/roles/users_roles_state_model.h"
#include "records/statistics/dashboard_state_model.h"
#include "records/statistics/dashboard_state_model_admin.h"
#include "records/statistics/dashboard_user_model.h"
#include "records/statistics/sale_model.h"
#include "records/templates/template_problem_model.h"
#include "records/templates/templates_state_model.h"

#include "platform/json/json.h"

// auth
KELO_JSON_CODECS(CurrentUserModel);
// Records listed with KELO_JSON_CODECS go both ways, read and written; the DECODERS and ENCODERS
// forms below cover one direction alone. Choose the form by what the record can do, as
// PaginationMetadataModel does with its fromJson and toJson.
KELO_JSON_CODECS(UserModel);

// clients
KELO_JSON_CODECS(EditorDraft);
// DraftSources and DraftPayment have no include named after them above, yet each needs its own
// line, since a line names one type.
KELO_JSON_CODECS(DraftSources);
KELO_JSON_CODECS(DraftPayment);

// company
KELO_JSON_CODECS(Company);
// Written but never read through this list; with PaymentTypeModel it is one of the two encode-only
// records outside the requests.
KELO_JSON_ENCODERS(UserNewWarehouses);
KELO_JSON_CODECS(UsersSelectedWarehouses);

// credit notes
KELO_JSON_DECODERS(CreditNoteDetailModel);
KELO_JSON_DECODERS(CreditNoteHeaderModel);
KELO_JSON_DECODERS(CreditNoteModel);

// dashboard
KELO_JSON_CODECS(DashboardUserModel);
KELO_JSON_CODECS(SaleModel);

// drawer balance
KELO_JSON_CODECS(DrawerBalancePaymentsModel);
KELO_JSON_CODECS(DrawerBalanceUser);
// Encode-only, unlike the two drawer records before it, which go both ways.
KELO_JSON_ENCODERS(PaymentTypeModel);

// families

// invoices
KELO_JSON_CODECS(InvoiceDetailModel);
KELO_JSON_CODECS(InvoiceHeaderModel);
// Only the whole invoice is limited to reading; its header, details, tax details and payments are
// listed for both directions. A change to one of those parts must therefore keep its reading and
// its writing in step.
KELO_JSON_DECODERS(InvoiceModel);
KELO_JSON_CODECS(InvoiceTaxDetailModel);
KELO_JSON_CODECS(PaymentModel);

// orders
KELO_JSON_DECODERS(OrderDetailModel);
KELO_JSON_DECODERS(OrderHeaderModel);
KELO_JSON_DECODERS(OrderModel);
// The one order record here that is also written. The others of this group are read only, so
// giving one of them a toJson has no effect here until its line changes too.
KELO_JSON_CODECS(OrderProductModel);
KELO_JSON_DECODERS(OrderTaxDetailModel);

// pagination

// parameters

// prices range
KELO_JSON_CODECS(PricesRangeModel);
KELO_JSON_CODECS(ProductPricesListModel);

// products
KELO_JSON_CODECS(ProductDashboardModel);
KELO_JSON_CODECS(ProductModel);
// Besides the record itself, the explicit instantiation below covers a list whose elements may be
// absent. That is a different type from QList<ProductTaxModel>, so a line for the record does not
// name it.
KELO_JSON_CODECS(ProductTaxModel);
// a product's taxes as the product form sends them, with gaps
template struct JsonCodec<QList<std::optional<ProductTaxModel>>>;

// requests
KELO_JSON_ENCODERS(CreateCreditNoteRequest);
// Every request is encode-only, as the program sends them and does not read them back. A request
// that must also be read, say to be kept and restored, needs KELO_JSON_CODECS instead.
KELO_JSON_ENCODERS(CreateInvoiceRequest);
KELO_JSON_ENCODERS(CreateProductRequest);
KELO_JSON_ENCODERS(GenerateFromOrdersRequest);
KELO_JSON_ENCODERS(KitchenOrderRequest);
KELO_JSON_ENCODERS(MigrateClientRequest);
KELO_JSON_ENCODERS(MigrateFamilyRequest);
KELO_JSON_ENCODERS(MigratePricesRequest);
KELO_JSON_ENCODERS(MigrateProductRequest);
KELO_JSON_ENCODERS(MigrateParameterRequest);
// This type and PricesRangeRequest have no include of their own name; look for them in a header
// that groups several requests.
KELO_JSON_ENCODERS(DeletePricesListRequest);
KELO_JSON_ENCODERS(PricesRangeRequest);
KELO_JSON_ENCODERS(UpdateCompanyRequest);
KELO_JSON_ENCODERS(UpdateKitchenOrderRequest);
KELO_JSON_ENCODERS(UpdateProductRequest);
// One letter apart from GenerateFromOrdersRequest above, but a distinct type: both lines are
// needed, and neither stands in for the other.
KELO_JSON_ENCODERS(GenerateFromOrderRequest);
KELO_JSON_ENCODERS(GenerateFromInvoiceRequest);
KELO_JSON_ENCODERS(DeleteProductRequest);

// roles
KELO_JSON_CODECS(UserRoleModel);

// sellers

// states
KELO_JSON_DECODERS(CompanyStateModel);
KELO_JSON_DECODERS(CreditNoteStateModel);
// The two dashboard states and the drawer balance state are the only states that are also written.
// A field added to one of them has to be handled in both directions, or it is lost when the state
// is written and read again.
KELO_JSON_CODECS(DashboardStateModel);
KELO_JSON_CODECS(DashboardStateModelAdmin);
KELO_JSON_CODECS(DrawerBalanceStateModel);
KELO_JSON_DECODERS(EditOrderStateModel);
KELO_JSON_DECODERS(InvoiceStateModel);
KELO_JSON_DECODERS(KitchenStateModel);
KELO_JSON_DECODERS(NewCreditNoteStateModel);
KELO_JSON_DECODERS(NewInvoiceStateModel);
KELO_JSON_DECODERS(OrdersStateModel);
KELO_JSON_DECODERS(PricesRangeStateModel);
KELO_JSON_DECODERS(ProductsStateModel);
KELO_JSON_DECODERS(TemplatesStateModel);
KELO_JSON_DECODERS(UsersRolesStateModel);
KELO_JSON_DECODERS(ViewCreditNoteStateModel);
KELO_JSON_DECODERS(ViewInvoiceStateModel);

// templates
KELO_JSON_CODECS(TemplateProblemModel);
