// The codecs of every record of the program, compiled once here rather than in
// each file that reads or writes records (see "The JSON layer" in
// docs/ARCHITECTURE.md). A new record adds its header and one line.

#include "domain/models/auth/current_user_model.h"
#include "domain/models/auth/token_model.h"
#include "domain/models/auth/user_model.h"
#include "domain/models/clients/client_model.h"
#include "domain/models/company/company.h"
#include "domain/models/company/user_new_warehouses.h"
#include "domain/models/company/users_selected_warehouses.h"
#include "domain/models/credit_notes/credit_note_detail_model.h"
#include "domain/models/credit_notes/credit_note_header_model.h"
#include "domain/models/credit_notes/credit_note_model.h"
#include "domain/models/dashboard/dashboard_user_model.h"
#include "domain/models/dashboard/sale_model.h"
#include "domain/models/drawer_balance/drawer_balance_payments_model.h"
#include "domain/models/drawer_balance/drawer_balance_user.h"
#include "domain/models/drawer_balance/payment_type_model.h"
#include "domain/models/families/family_model.h"
#include "domain/models/families/family_tax_model.h"
#include "domain/models/invoices/invoice_detail_model.h"
#include "domain/models/invoices/invoice_header_model.h"
#include "domain/models/invoices/invoice_model.h"
#include "domain/models/invoices/invoice_tax_detail_model.h"
#include "domain/models/invoices/payment_model.h"
#include "domain/models/orders/order_detail_model.h"
#include "domain/models/orders/order_header_model.h"
#include "domain/models/orders/order_model.h"
#include "domain/models/orders/order_product_model.h"
#include "domain/models/orders/order_tax_detail_model.h"
#include "domain/models/pagination/pagination_metadata_model.h"
#include "domain/models/parameters/parameter_model.h"
#include "domain/models/prices_range/prices_range_model.h"
#include "domain/models/prices_range/product_prices_list_model.h"
#include "domain/models/products/product_dashboard_model.h"
#include "domain/models/products/product_model.h"
#include "domain/models/products/product_tax_model.h"
#include "domain/models/requests/close_cash_box_request.h"
#include "domain/models/requests/confirm_email_request.h"
#include "domain/models/requests/create_client_request.h"
#include "domain/models/requests/create_credit_note_request.h"
#include "domain/models/requests/create_invoice_request.h"
#include "domain/models/requests/create_order_request.h"
#include "domain/models/requests/create_product_request.h"
#include "domain/models/requests/dashboard_stats_requests.h"
#include "domain/models/requests/document_product_request.h"
#include "domain/models/requests/drawer_balance_request.h"
#include "domain/models/requests/electronic_signature_request.h"
#include "domain/models/requests/family_requests.h"
#include "domain/models/requests/forgot_password_request.h"
#include "domain/models/requests/generate_from_orders_request.h"
#include "domain/models/requests/generate_report_request.h"
#include "domain/models/requests/generate_template_request.h"
#include "domain/models/requests/identifier_requests.h"
#include "domain/models/requests/kitchen_order_request.h"
#include "domain/models/requests/login_request.h"
#include "domain/models/requests/logout_request.h"
#include "domain/models/requests/migrate_client_request.h"
#include "domain/models/requests/migrate_family_request.h"
#include "domain/models/requests/migrate_prices_request.h"
#include "domain/models/requests/migrate_product_request.h"
#include "domain/models/requests/parameter_requests.h"
#include "domain/models/requests/prices_range_requests.h"
#include "domain/models/requests/register_user_request.h"
#include "domain/models/requests/reset_password_request.h"
#include "domain/models/requests/role_routes_requests.h"
#include "domain/models/requests/save_balance_request.h"
#include "domain/models/requests/seller_requests.h"
#include "domain/models/requests/tax_requests.h"
#include "domain/models/requests/template_requests.h"
#include "domain/models/requests/update_api_url_request.h"
#include "domain/models/requests/update_client_request.h"
#include "domain/models/requests/update_company_request.h"
#include "domain/models/requests/update_kitchen_order_request.h"
#include "domain/models/requests/update_order_request.h"
#include "domain/models/requests/update_product_request.h"
#include "domain/models/requests/update_user_photo_request.h"
#include "domain/models/requests/update_user_request.h"
#include "domain/models/requests/user_activation_request.h"
#include "domain/models/requests/user_role_request.h"
#include "domain/models/requests/warehouse_requests.h"
#include "domain/models/roles/app_role_model.h"
#include "domain/models/roles/app_route_model.h"
#include "domain/models/roles/roles_routes_model.h"
#include "domain/models/roles/user_role_model.h"
#include "domain/models/sellers/seller_model.h"
#include "domain/models/states/clients_state_model.h"
#include "domain/models/states/company_state_model.h"
#include "domain/models/states/credit_note_state_model.h"
#include "domain/models/states/dashboard_state_model.h"
#include "domain/models/states/dashboard_state_model_admin.h"
#include "domain/models/states/drawer_balance_state_model.h"
#include "domain/models/states/edit_order_state_model.h"
#include "domain/models/states/families_state_model.h"
#include "domain/models/states/invoice_state_model.h"
#include "domain/models/states/kitchen_state_model.h"
#include "domain/models/states/new_credit_note_state_model.h"
#include "domain/models/states/new_invoice_state_model.h"
#include "domain/models/states/orders_state_model.h"
#include "domain/models/states/parameters_state_model.h"
#include "domain/models/states/prices_range_state_model.h"
#include "domain/models/states/products_state_model.h"
#include "domain/models/states/roles_permissions_state_model.h"
#include "domain/models/states/seller_state_model.h"
#include "domain/models/states/settings_family_state_model.h"
#include "domain/models/states/settings_parameters_state_model.h"
#include "domain/models/states/settings_seller_state_model.h"
#include "domain/models/states/settings_taxes_state_model.h"
#include "domain/models/states/settings_warehouses_state_model.h"
#include "domain/models/states/taxes_state_model.h"
#include "domain/models/states/templates_state_model.h"
#include "domain/models/states/users_roles_state_model.h"
#include "domain/models/states/view_credit_note_state_model.h"
#include "domain/models/states/view_invoice_state_model.h"
#include "domain/models/states/warehouses_state_model.h"
#include "domain/models/taxes/tax_model.h"
#include "domain/models/templates/template_model.h"
#include "domain/models/warehouses/warehouse_model.h"

#include "platform/json/json.h"

// auth
KELO_JSON_CODECS(CurrentUserModel);
// The groups follow the folders of the includes above: a record stands under its header's folder,
// not under the subject its name suggests. Look up the include first when searching for a record's
// line or adding one.
KELO_JSON_CODECS(TokenModel);
KELO_JSON_CODECS(UserModel);

// clients
KELO_JSON_CODECS(ClientModel);

// company
KELO_JSON_CODECS(Company);
// This record and the next are about warehouses, but their headers are in company/, so they stand
// here and not beside WarehouseModel at the end.
KELO_JSON_CODECS(UserNewWarehouses);
KELO_JSON_CODECS(UsersSelectedWarehouses);

// credit notes
KELO_JSON_CODECS(CreditNoteDetailModel);
// CreditNoteModel reads this record as its nested "creditNote" value, so reading a credit note
// goes through this codec as well as its own.
KELO_JSON_CODECS(CreditNoteHeaderModel);
KELO_JSON_CODECS(CreditNoteModel);

// dashboard
KELO_JSON_CODECS(DashboardUserModel);
KELO_JSON_CODECS(SaleModel);

// drawer balance
KELO_JSON_CODECS(DrawerBalancePaymentsModel);
KELO_JSON_CODECS(DrawerBalanceUser);
// The payment type has its header in drawer_balance/, while PaymentModel has its own in invoices/;
// the two are therefore in different groups.
KELO_JSON_CODECS(PaymentTypeModel);

// families
KELO_JSON_CODECS(FamilyModel);
KELO_JSON_CODECS(FamilyTaxModel);

// invoices
KELO_JSON_CODECS(InvoiceDetailModel);
// InvoiceModel reads this record as its nested "invoice" value, so a change to the header's JSON
// also changes what a whole invoice must contain.
KELO_JSON_CODECS(InvoiceHeaderModel);
KELO_JSON_CODECS(InvoiceModel);
// InvoiceDetailModel reads and writes a list of these under "invoiceTaxDetails", so this record is
// needed in both directions.
KELO_JSON_CODECS(InvoiceTaxDetailModel);
KELO_JSON_CODECS(PaymentModel);

// orders
KELO_JSON_CODECS(OrderDetailModel);
KELO_JSON_CODECS(OrderHeaderModel);
KELO_JSON_CODECS(OrderModel);
KELO_JSON_CODECS(OrderProductModel);
KELO_JSON_CODECS(OrderTaxDetailModel);

// pagination
KELO_JSON_CODECS(PaginationMetadataModel);

// parameters
KELO_JSON_CODECS(ParameterModel);

// prices range
KELO_JSON_CODECS(PricesRangeModel);
// Listed with the price ranges because its header is in prices_range/, although its name begins
// with Product.
KELO_JSON_CODECS(ProductPricesListModel);

// products
KELO_JSON_CODECS(ProductDashboardModel);
KELO_JSON_CODECS(ProductModel);
// A list whose elements may be absent is a different type from a list of plain ProductTaxModel, so
// it has its own explicit instantiation below, the only one here written without the macro.
KELO_JSON_CODECS(ProductTaxModel);
// a product's taxes as the product form sends them, with gaps
template struct JsonCodec<QList<std::optional<ProductTaxModel>>>;

// requests
KELO_JSON_CODECS(CloseCashBoxRequest);
// This record declares toJson but no fromJson, as does ForgotPasswordRequest: a request that is
// only sent can have its line here without a reader.
KELO_JSON_CODECS(ConfirmEmailRequest);
KELO_JSON_CODECS(CreateClientRequest);
KELO_JSON_CODECS(CreateCreditNoteRequest);
KELO_JSON_CODECS(CreateInvoiceRequest);
KELO_JSON_CODECS(CreateOrderRequest);
KELO_JSON_CODECS(CreateProductRequest);
KELO_JSON_CODECS(DashboardStatsRequest);
// No include is named after this record alone; the dashboard's requests go with
// dashboard_stats_requests.h. Headers with a plural name can serve several lines, so a new line
// does not always need a new include.
KELO_JSON_CODECS(DashboardStatsRequestAdmin);
KELO_JSON_CODECS(DrawerBalanceRequest);
KELO_JSON_CODECS(ElectronicSignatureRequest);
KELO_JSON_CODECS(CreateFamilyRequest);
KELO_JSON_CODECS(UpdateFamilyRequest);
KELO_JSON_CODECS(ForgotPasswordRequest);
// Mind the plural: GenerateFromOrderRequest, further down this group, is a separate record with
// its own line.
KELO_JSON_CODECS(GenerateFromOrdersRequest);
KELO_JSON_CODECS(GenerateReportRequest);
// The invoice view's print handler makes this request from an invoice's id, through forInvoice.
KELO_JSON_CODECS(GenerateTemplateRequest);
// Both kitchen fetch events carry this request. After a recorded delivery KitchenBloc builds one
// itself, with no family and false, to reload the whole board.
KELO_JSON_CODECS(KitchenOrderRequest);
KELO_JSON_CODECS(LoginRequest);
KELO_JSON_CODECS(LogoutRequest);
KELO_JSON_CODECS(MigrateClientRequest);
KELO_JSON_CODECS(MigrateFamilyRequest);
KELO_JSON_CODECS(MigratePricesRequest);
KELO_JSON_CODECS(MigrateProductRequest);
KELO_JSON_CODECS(CreateParameterRequest);
// Unlike the migrations of clients, families, prices and products, this one has no include of its
// own name; it stands between the other parameter requests.
KELO_JSON_CODECS(MigrateParameterRequest);
KELO_JSON_CODECS(UpdateParameterRequest);
// The one Delete request in this part of the group; the others come after UpdateWarehouseRequest.
KELO_JSON_CODECS(DeletePricesListRequest);
KELO_JSON_CODECS(PricesRangeRequest);
KELO_JSON_CODECS(RegisterUserRequest);
KELO_JSON_CODECS(ResetPasswordRequest);
KELO_JSON_CODECS(CreateRoleRoutesRequest);
KELO_JSON_CODECS(UpdateRoleRoutesRequest);
KELO_JSON_CODECS(SaveBalanceRequest);
KELO_JSON_CODECS(CreateSellerRequest);
KELO_JSON_CODECS(UpdateSellerRequest);
KELO_JSON_CODECS(CreateTaxRequest);
KELO_JSON_CODECS(UpdateTaxRequest);
KELO_JSON_CODECS(CreateTemplateRequest);
KELO_JSON_CODECS(UpdateTemplateRequest);
KELO_JSON_CODECS(UpdateApiUrlRequest);
KELO_JSON_CODECS(UpdateClientRequest);
KELO_JSON_CODECS(UpdateCompanyRequest);
// Sent when one unit of an order line was served. DeliveryEnded also keeps it and compares it with
// ==, so a field added to the record counts in telling two such states apart as well as in the
// JSON.
KELO_JSON_CODECS(UpdateKitchenOrderRequest);
KELO_JSON_CODECS(UpdateOrderRequest);
KELO_JSON_CODECS(UpdateProductRequest);
KELO_JSON_CODECS(UpdateUserPhotoRequest);
KELO_JSON_CODECS(UpdateUserRequest);
KELO_JSON_CODECS(UserActivationRequest);
KELO_JSON_CODECS(UserRoleRequest);
KELO_JSON_CODECS(CreateWarehouseRequest);
KELO_JSON_CODECS(UpdateWarehouseRequest);
// Up to here the requests follow the order of their includes; from this line to the end of the
// group they do not. Check this tail too before adding a request, so that it is not listed twice.
KELO_JSON_CODECS(OrderProductRequest);
KELO_JSON_CODECS(InvoiceProductRequest);
KELO_JSON_CODECS(CreditNoteProductRequest);
KELO_JSON_CODECS(DeleteClientRequest);
KELO_JSON_CODECS(DeleteSellerRequest);
KELO_JSON_CODECS(DeleteTemplateRequest);
KELO_JSON_CODECS(DeleteRoleRoutesRequest);
KELO_JSON_CODECS(DeleteOrderRequest);
KELO_JSON_CODECS(CancelInvoiceRequest);
KELO_JSON_CODECS(CancelCreditNoteRequest);
// The singular one: GenerateFromOrdersRequest, higher up, is a different type, and a line for one
// does not cover the other.
KELO_JSON_CODECS(GenerateFromOrderRequest);
KELO_JSON_CODECS(GenerateFromInvoiceRequest);
KELO_JSON_CODECS(DeleteProductRequest);
KELO_JSON_CODECS(DeleteFamilyRequest);
KELO_JSON_CODECS(UpdateFamilyProductsTaxesRequest);
KELO_JSON_CODECS(DeleteParameterRequest);
KELO_JSON_CODECS(DeleteTaxRequest);
KELO_JSON_CODECS(DeleteWarehouseRequest);

// roles
KELO_JSON_CODECS(AppRoleModel);
KELO_JSON_CODECS(AppRouteModel);
KELO_JSON_CODECS(RolesRoutesModel);
KELO_JSON_CODECS(UserRoleModel);

// sellers
KELO_JSON_CODECS(SellerModel);

// states
KELO_JSON_CODECS(ClientsStateModel);
// These are the models that bloc states carry, not the state classes themselves: KitchenStates and
// ViewInvoiceStates, for instance, have no line here, but their models do.
KELO_JSON_CODECS(CompanyStateModel);
KELO_JSON_CODECS(CreditNoteStateModel);
KELO_JSON_CODECS(DashboardStateModel);
// The admin dashboard's model has its own header, whereas its request has no include of its own
// name.
KELO_JSON_CODECS(DashboardStateModelAdmin);
KELO_JSON_CODECS(DrawerBalanceStateModel);
KELO_JSON_CODECS(EditOrderStateModel);
KELO_JSON_CODECS(FamiliesStateModel);
KELO_JSON_CODECS(InvoiceStateModel);
// The kitchen repository's fetchOrders answers with this whole model, and KitchenBloc puts it into
// the plain state as it came.
KELO_JSON_CODECS(KitchenStateModel);
KELO_JSON_CODECS(NewCreditNoteStateModel);
// The model behind all the new-invoice editor's states, from the order search to the payment
// dialog.
KELO_JSON_CODECS(NewInvoiceStateModel);
// Besides its own use as a model, this record is the search result that the new-invoice editor's
// order pop-up states carry next to the invoice.
KELO_JSON_CODECS(OrdersStateModel);
KELO_JSON_CODECS(ParametersStateModel);
KELO_JSON_CODECS(PricesRangeStateModel);
KELO_JSON_CODECS(ProductsStateModel);
KELO_JSON_CODECS(RolesPermissionsStateModel);
KELO_JSON_CODECS(SellerStateModel);
KELO_JSON_CODECS(SettingsFamilyStateModel);
KELO_JSON_CODECS(SettingsParametersStateModel);
KELO_JSON_CODECS(SettingsSellerStateModel);
KELO_JSON_CODECS(SettingsTaxesStateModel);
KELO_JSON_CODECS(SettingsWarehousesStateModel);
KELO_JSON_CODECS(TaxesStateModel);
KELO_JSON_CODECS(TemplatesStateModel);
KELO_JSON_CODECS(UsersRolesStateModel);
KELO_JSON_CODECS(ViewCreditNoteStateModel);
// InvoicesRepository returns this model for the invoice view, which applies withoutDocument() to
// it before showing it.
KELO_JSON_CODECS(ViewInvoiceStateModel);
KELO_JSON_CODECS(WarehousesStateModel);

// taxes
KELO_JSON_CODECS(TaxModel);

// templates
KELO_JSON_CODECS(TemplateModel);

// warehouses
KELO_JSON_CODECS(WarehouseModel);
