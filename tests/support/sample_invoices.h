#pragma once

#include "contract/shared/pagination_metadata_model.h"
#include "records/invoices/invoice_model.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Invoice list rows and pages as the server answers them.
namespace SampleInvoices {

struct Row {
    qint64 id;
    QString number;
    QString state = QStringLiteral("Completed");
    double total = 50;
    bool sendToSRI = false;
    bool authorizedSRI = false;
    bool errorSRI = false;
    std::optional<QString> errorErp{};
};

InvoiceModel row(const Row &row);
// Three rows: 17 completed, 18 invalidated, 19 completed with an ERP report.
QList<InvoiceModel> rows();
// {"invoices": [...], "metadata": {...}}
QByteArray page(const QList<InvoiceModel> &invoices, const PaginationMetadataModel &metadata);

} // namespace SampleInvoices
