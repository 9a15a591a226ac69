#pragma once

#include "store/stored_row.h"

// The company as stored: its code (what tills type to find the server), its
// operating mode and its picture, kept with it.
class CompanyRow : public StoredRow {
public:
    using StoredRow::StoredRow;

    QString companyCode() const { return text("companyCode"); }
    // Whether it passes its documents on to an ERP's web service.
    bool isErpMode() const {
        return flag("integration") && !flag("facturacionElectronicaEcuador") &&
               !text("wsip").isEmpty();
    }
    qint64 photoNumber() const { return integer("photoNumber"); }
    QString photoData() const { return text("photoData"); }
    QString photoType() const { return text("photoType"); }
};
