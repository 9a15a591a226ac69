#pragma once

#include "server/drawer/drawer_balance_repository_interface.h"

// The "/DrawerBalance" resource. Every operation fails with "get_client_error"
// beside the shared 404 and 422 texts.
class DrawerBalanceRepository : public DrawerBalanceRepositoryInterface {
public:
    QCoro::Task<DrawerBalanceStateModel> getBalance(const DrawerBalanceRequest &request) override;
    QCoro::Task<> saveBalance(const SaveBalanceRequest &request) override;
    QCoro::Task<> closeCashBox(const CloseCashBoxRequest &request) override;
    QCoro::Task<QString> generateReportPdf(const GenerateReportRequest &request) override;
    QCoro::Task<QString> generateReportExcel(const GenerateReportRequest &request) override;
    // Fails with "open_drawer_error", or "open_drawer_refused" without the right.
    QCoro::Task<> openDrawer() override;
};
