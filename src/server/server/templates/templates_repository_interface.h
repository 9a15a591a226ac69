#pragma once

#include "contract/shared/identifier_requests.h"

#include <QString>

#include <QCoroTask>

struct CreateTemplateRequest;
struct GenerateTemplateRequest;
class PaginationMetadataModel;
class TemplatesStateModel;
struct UpdateTemplateRequest;

// The document templates on the server, and the documents rendered from them.
// Every operation fails by throwing RepositoryError with one text.
class TemplatesRepositoryInterface {
public:
    virtual ~TemplatesRepositoryInterface() = default;

    // An order, invoice or credit note, or a template preview, as the base64
    // text of its PDF document.
    virtual QCoro::Task<QString> print(const GenerateTemplateRequest &request) = 0;
    // One page of the template list, without a document.
    virtual QCoro::Task<TemplatesStateModel>
    paginatedTemplates(const PaginationMetadataModel &metadata) = 0;
    virtual QCoro::Task<> create(const CreateTemplateRequest &request) = 0;
    virtual QCoro::Task<> update(const UpdateTemplateRequest &request) = 0;
    virtual QCoro::Task<> delete_(const DeleteTemplateRequest &request) = 0;
};
