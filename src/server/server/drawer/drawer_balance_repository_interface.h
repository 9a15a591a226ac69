#pragma once

#include <QString>

#include <QCoroTask>

struct CloseCashBoxRequest;
struct DrawerBalanceRequest;
class DrawerBalanceStateModel;
struct GenerateReportRequest;
struct SaveBalanceRequest;

// The cash drawer on the server. Every operation fails by throwing
// RepositoryError with one text.
class DrawerBalanceRepositoryInterface {
public:
    virtual ~DrawerBalanceRepositoryInterface() = default;

    virtual QCoro::Task<DrawerBalanceStateModel>
    getBalance(const DrawerBalanceRequest &request) = 0;
    virtual QCoro::Task<> saveBalance(const SaveBalanceRequest &request) = 0;
    virtual QCoro::Task<> closeCashBox(const CloseCashBoxRequest &request) = 0;
    // The report's base64 text; empty when there is nothing to report.
    virtual QCoro::Task<QString> generateReportPdf(const GenerateReportRequest &request) = 0;
    virtual QCoro::Task<QString> generateReportExcel(const GenerateReportRequest &request) = 0;
    // Tells the server the drawer is being opened without a sale, which it
    // refuses (403) to a user without the right and otherwise logs.
    virtual QCoro::Task<> openDrawer() = 0;
};
