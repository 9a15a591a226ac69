#pragma once

#include "records/company/company_permissions.h"
#include "ui/company/company_settings_form.h"

#include <QWidget>

class CompanyBloc;
class CurrentUserData;
class DatabaseService;
class UIBloc;

// "/settings/company": the company's settings (CompanySettingsForm) in a
// scrolling column at most 500 logical pixels wide, 40 pixels in from the
// sides and 20 below the tabs. When the server takes a new certificate it
// confirms it (the upload message). The company's code comes from the current
// user held in memory (`user`), which the page header fetches.
class CompanySettingsPage : public QWidget {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::company;
    static constexpr int maxWidth = 500;

    // `importRows` (nullable) is placed under "migrations".
    CompanySettingsPage(const DatabaseService &vault, const CurrentUserData &user,
                        CompanyBloc &bloc, UIBloc &ui, CompanySettingsForm::Pulls pulls,
                        QWidget *importRows = nullptr, QWidget *parent = nullptr);

    CompanySettingsForm *form() const { return _form; }

private:
    CompanySettingsForm *_form;
};
