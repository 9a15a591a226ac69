#pragma once

#include "contract/api_operation.h"
#include "contract/shared/identifier_requests.h"
#include "contract/shared/page_query.h"
#include "contract/templates/generate_template_request.h"
#include "contract/templates/template_requests.h"
#include "contract/templates/templates_page_model.h"

#include <QString>

#include <array>

// The document templates: a printed document (an order, invoice or credit
// note, or a template's preview) as the base64 text of its PDF; a page of the
// template list; a new template, the default switch and the deletion, each
// answered with nothing.
struct TemplatesApi {
    using enum ApiVerb;
    using enum ApiAccess;

    static constexpr ApiOperationOf<GenerateTemplateRequest, QString> print{
        Post, "/PrintTemplates/Template", SignedIn,
        "/home/orders /home/orders/create /home/orders/edit /home/orders/view /home/invoices "
        "/home/invoices/create /home/invoices/view /home/creditnotes /home/creditnotes/create "
        "/home/creditnotes/view /settings/templates",
        "update_Template_error"};
    static constexpr ApiOperationOf<PageQuery, TemplatesPageModel> search{
        Get, "/PrintTemplates/Search", SignedIn, "/settings/templates", "get_Template_error"};
    static constexpr ApiOperationOf<CreateTemplateRequest, void> create{
        Post, "/PrintTemplates/Create", SignedIn, "Action/templates/create",
        "create_Template_error"};
    static constexpr ApiOperationOf<UpdateTemplateRequest, void> update{
        Post, "/PrintTemplates/Update", SignedIn, "/settings/templates", "update_Template_error"};
    static constexpr ApiOperationOf<DeleteTemplateRequest, void> remove{
        Post, "/PrintTemplates/Delete", SignedIn, "Action/templates/delete",
        "delete_Template_error"};

    static constexpr std::array<const ApiOperation *, 5> operations{&print, &search, &create,
                                                                    &update, &remove};
};
