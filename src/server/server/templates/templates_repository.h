/*
 * Declares the server-backed templates: rendering a document, reading one page of the list, and
 * the three writes. It keeps no state between calls.
 */
#pragma once

#include "server/templates/templates_repository_interface.h"

// The "/PrintTemplates" resource.
class TemplatesRepository : public TemplatesRepositoryInterface {
public:
    QCoro::Task<QString> print(const GenerateTemplateRequest &request) override;
    QCoro::Task<TemplatesStateModel>
    paginatedTemplates(const PaginationMetadataModel &metadata) override;
    QCoro::Task<> create(const CreateTemplateRequest &request) override;
    QCoro::Task<> update(const UpdateTemplateRequest &request) override;
    QCoro::Task<> delete_(const DeleteTemplateRequest &request) override;
};
