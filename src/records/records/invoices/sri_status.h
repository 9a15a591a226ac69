#pragma once

#include <QString>

// The tax-authority (SRI) status mark of an invoice or credit note in the
// electronic-billing lists, as a translation key; empty when the document shows
// no mark. Only completed documents carry one; the list translates the key.
QString sriStatusMark(const QString &state, bool sendToSRI, bool authorizedSRI, bool errorSRI);
