#pragma once

#include <functional>

class CustomDialogGeneral;
class QWidget;

// The confirmations of the company settings, centred over the window of
// `opener`; a click outside closes them.
namespace CompanyDialogs {

// "Warning": clearing the company's data cannot be undone. "Delete" closes it
// and runs `onClear`; "Cancel" only closes it.
CustomDialogGeneral *openClearDataWarning(QWidget *opener, std::function<void()> onClear);
// "Electronic_signature": the server took the certificate. "Accept" closes it.
CustomDialogGeneral *openElectronicSignatureUploadMessage(QWidget *opener);

} // namespace CompanyDialogs
