// The codecs of every record of the program, compiled once here rather than in
// each file that reads or writes records (see "Records and JSON" in
// docs/ARCHITECTURE.md). A new record adds its header and one line.

#include "contract/shared/identifier_requests.h"
#include "records/account/confirm_email_request.h"
#include "records/account/current_user_model.h"
#include "records/account/forgot_password_request.h"
#include "records/account/login_request.h"
#include "records/account/logout_request.h"
#include "records/account/register_user_request.h"
#include "records/account/reset_password_request.h"
#include "records/account/token_model.h"
#include "records/account/update_api_url_request.h"
#include "records/account/user_model.h"
#include "records/catalog/create_product_request.h"
#include "records/catalog/families_state_model.h"
#include "records/catalog/family_model.h"
#include "records/catalog/family_requests.h"
#include "records/catalog/family_tax_model.h"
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
#include "records/catalog/settings_family_state_model.h"
#include "records/catalog/settings_taxes_state_model.h"
#include "records/catalog/settings_warehouses_state_model.h"
#include "records/catalog/tax_model.h"
#include "records/catalog/tax_requests.h"
#include "records/catalog/taxes_state_model.h"
#include "records/catalog/update_product_request.h"
#include "records/catalog/warehouse_model.h"
#include "records/catalog/warehouse_requests.h"
#include "records/catalog/warehouses_state_model.h"
#include "records/clients/migrate_client_request.h"
#include "records/company/company.h"
#include "records/company/company_state_model.h"
#include "records/company/electronic_signature_request.h"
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
#include "records/orders/create_order_request.h"
#include "records/orders/edit_order_state_model.h"
#include "records/orders/order_detail_model.h"
#include "records/orders/order_header_model.h"
#include "records/orders/order_model.h"
#include "records/orders/order_product_model.h"
#include "records/orders/order_tax_detail_model.h"
#include "records/orders/orders_state_model.h"
#include "records/orders/update_order_request.h"
#include "records/parameters/parameter_model.h"
#include "records/parameters/parameter_requests.h"
#include "records/parameters/parameters_state_model.h"
#include "records/parameters/settings_parameters_state_model.h"
#include "records/roles/app_role_model.h"
#include "records/roles/app_route_model.h"
#include "records/roles/role_routes_requests.h"
#include "records/roles/roles_permissions_state_model.h"
#include "records/roles/roles_routes_model.h"
#include "records/roles/user_role_model.h"
#include "records/roles/user_role_request.h"
#include "records/roles/users_roles_state_model.h"
#include "records/shared/document_product_request.h"
#include "records/statistics/dashboard_state_model.h"
#include "records/statistics/dashboard_state_model_admin.h"
#include "records/statistics/dashboard_user_model.h"
#include "records/statistics/sale_model.h"
#include "records/templates/template_problem_model.h"
#include "records/templates/templates_state_model.h"
#include "records/users/update_user_photo_request.h"
#include "records/users/update_user_request.h"
#include "records/users/user_activation_request.h"

#include "platform/json/json.h"

// auth
KELO_JSON_CODECS(CurrentUserModel);
KELO_JSON_CODECS(TokenModel);
KELO_JSON_CODECS(UserModel);

// clients
KELO_JSON_CODECS(EditorDraft);
KELO_JSON_CODECS(DraftSources);
KELO_JSON_CODECS(DraftPayment);

// company
KELO_JSON_CODECS(Company);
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
KELO_JSON_ENCODERS(PaymentTypeModel);

// families
KELO_JSON_CODECS(FamilyModel);
KELO_JSON_CODECS(FamilyTaxModel);

// invoices
KELO_JSON_CODECS(InvoiceDetailModel);
KELO_JSON_CODECS(InvoiceHeaderModel);
KELO_JSON_DECODERS(InvoiceModel);
KELO_JSON_CODECS(InvoiceTaxDetailModel);
KELO_JSON_CODECS(PaymentModel);

// orders
KELO_JSON_DECODERS(OrderDetailModel);
KELO_JSON_DECODERS(OrderHeaderModel);
KELO_JSON_DECODERS(OrderModel);
KELO_JSON_CODECS(OrderProductModel);
KELO_JSON_DECODERS(OrderTaxDetailModel);

// pagination

// parameters
KELO_JSON_CODECS(ParameterModel);

// prices range
KELO_JSON_CODECS(PricesRangeModel);
KELO_JSON_CODECS(ProductPricesListModel);

// products
KELO_JSON_CODECS(ProductDashboardModel);
KELO_JSON_CODECS(ProductModel);
KELO_JSON_CODECS(ProductTaxModel);
// a product's taxes as the product form sends them, with gaps
template struct JsonCodec<QList<std::optional<ProductTaxModel>>>;

// requests
KELO_JSON_ENCODERS(ConfirmEmailRequest);
KELO_JSON_ENCODERS(CreateCreditNoteRequest);
KELO_JSON_ENCODERS(CreateInvoiceRequest);
KELO_JSON_ENCODERS(CreateOrderRequest);
KELO_JSON_ENCODERS(CreateProductRequest);
KELO_JSON_ENCODERS(ElectronicSignatureRequest);
KELO_JSON_ENCODERS(CreateFamilyRequest);
KELO_JSON_ENCODERS(UpdateFamilyRequest);
KELO_JSON_ENCODERS(ForgotPasswordRequest);
KELO_JSON_ENCODERS(GenerateFromOrdersRequest);
KELO_JSON_ENCODERS(KitchenOrderRequest);
KELO_JSON_ENCODERS(LoginRequest);
KELO_JSON_ENCODERS(LogoutRequest);
KELO_JSON_ENCODERS(MigrateClientRequest);
KELO_JSON_ENCODERS(MigrateFamilyRequest);
KELO_JSON_ENCODERS(MigratePricesRequest);
KELO_JSON_ENCODERS(MigrateProductRequest);
KELO_JSON_ENCODERS(CreateParameterRequest);
KELO_JSON_ENCODERS(MigrateParameterRequest);
KELO_JSON_ENCODERS(UpdateParameterRequest);
KELO_JSON_ENCODERS(DeletePricesListRequest);
KELO_JSON_ENCODERS(PricesRangeRequest);
KELO_JSON_ENCODERS(RegisterUserRequest);
KELO_JSON_ENCODERS(ResetPasswordRequest);
KELO_JSON_ENCODERS(CreateRoleRoutesRequest);
KELO_JSON_ENCODERS(UpdateRoleRoutesRequest);
KELO_JSON_ENCODERS(CreateTaxRequest);
KELO_JSON_ENCODERS(UpdateTaxRequest);
KELO_JSON_ENCODERS(UpdateApiUrlRequest);
KELO_JSON_ENCODERS(UpdateCompanyRequest);
KELO_JSON_ENCODERS(UpdateKitchenOrderRequest);
KELO_JSON_ENCODERS(UpdateOrderRequest);
KELO_JSON_ENCODERS(UpdateProductRequest);
KELO_JSON_ENCODERS(UpdateUserPhotoRequest);
KELO_JSON_ENCODERS(UpdateUserRequest);
KELO_JSON_ENCODERS(UserActivationRequest);
KELO_JSON_ENCODERS(UserRoleRequest);
KELO_JSON_ENCODERS(CreateWarehouseRequest);
KELO_JSON_ENCODERS(UpdateWarehouseRequest);
KELO_JSON_ENCODERS(OrderProductRequest);
KELO_JSON_ENCODERS(InvoiceProductRequest);
KELO_JSON_ENCODERS(CreditNoteProductRequest);
KELO_JSON_ENCODERS(DeleteRoleRoutesRequest);
KELO_JSON_ENCODERS(DeleteOrderRequest);
KELO_JSON_ENCODERS(CancelInvoiceRequest);
KELO_JSON_ENCODERS(CancelCreditNoteRequest);
KELO_JSON_ENCODERS(GenerateFromOrderRequest);
KELO_JSON_ENCODERS(GenerateFromInvoiceRequest);
KELO_JSON_ENCODERS(DeleteProductRequest);
KELO_JSON_ENCODERS(DeleteFamilyRequest);
KELO_JSON_ENCODERS(UpdateFamilyProductsTaxesRequest);
KELO_JSON_ENCODERS(DeleteParameterRequest);
KELO_JSON_ENCODERS(DeleteTaxRequest);
KELO_JSON_ENCODERS(DeleteWarehouseRequest);

// roles
KELO_JSON_CODECS(AppRoleModel);
KELO_JSON_CODECS(AppRouteModel);
KELO_JSON_CODECS(RolesRoutesModel);
KELO_JSON_CODECS(UserRoleModel);

// sellers

// states
KELO_JSON_DECODERS(CompanyStateModel);
KELO_JSON_DECODERS(CreditNoteStateModel);
KELO_JSON_CODECS(DashboardStateModel);
KELO_JSON_CODECS(DashboardStateModelAdmin);
KELO_JSON_CODECS(DrawerBalanceStateModel);
KELO_JSON_DECODERS(EditOrderStateModel);
KELO_JSON_DECODERS(FamiliesStateModel);
KELO_JSON_DECODERS(InvoiceStateModel);
KELO_JSON_DECODERS(KitchenStateModel);
KELO_JSON_DECODERS(NewCreditNoteStateModel);
KELO_JSON_DECODERS(NewInvoiceStateModel);
KELO_JSON_DECODERS(OrdersStateModel);
KELO_JSON_DECODERS(ParametersStateModel);
KELO_JSON_DECODERS(PricesRangeStateModel);
KELO_JSON_DECODERS(ProductsStateModel);
KELO_JSON_DECODERS(RolesPermissionsStateModel);
KELO_JSON_DECODERS(SettingsFamilyStateModel);
KELO_JSON_DECODERS(SettingsParametersStateModel);
KELO_JSON_DECODERS(SettingsTaxesStateModel);
KELO_JSON_DECODERS(SettingsWarehousesStateModel);
KELO_JSON_DECODERS(TaxesStateModel);
KELO_JSON_DECODERS(TemplatesStateModel);
KELO_JSON_DECODERS(UsersRolesStateModel);
KELO_JSON_DECODERS(ViewCreditNoteStateModel);
KELO_JSON_DECODERS(ViewInvoiceStateModel);
KELO_JSON_DECODERS(WarehousesStateModel);

// taxes
KELO_JSON_CODECS(TaxModel);

// templates
KELO_JSON_CODECS(TemplateProblemModel);

// warehouses
KELO_JSON_CODECS(WarehouseModel);
