/*
 * Sets the company form in a scrolling, centred column and joins it to the data around it. The
 * record is read from the vault once, while the page is built, so later changes there do not reach
 * the open form. The company code does follow the current user, and the bloc's states bring up the
 * upload message.
 */
#include "ui/company/company_settings_page.h"

#include "domain/account/current_user_data.h"
#include "server/vault/database_service.h"
#include "ui/company/company_dialogs.h"
#include "ui/shared/layout/centred_column.h"

#include <QBoxLayout>
#include <QScrollArea>

namespace {
constexpr int sideGap = 40;
constexpr int topGap = 20;
} // namespace

CompanySettingsPage::CompanySettingsPage(const DatabaseService &vault, const CurrentUserData &user,
                                         CompanyBloc &bloc, UIBloc &ui,
                                         CompanySettingsForm::Pulls pulls, QWidget *importRows,
                                         QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("companySettingsPage"));
    auto *scroll = new QScrollArea(this);
    // The content follows the view's width, which lets the form stack its field pairs when the
    // window is narrow.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *area = new QWidget;
    _form = new CompanySettingsForm(vault.getCompanyInformation(), bloc, ui, std::move(pulls),
                                    importRows, area);
    centreColumn(area, _form, maxWidth)->setContentsMargins(sideGap, topGap, sideGap, 0);
    scroll->setWidget(area);
    const auto showCode = [this, &user] {
        _form->showCompanyCode(user.get().user.company.companyCode);
    };
    // The signal reports later changes, so the code already known is shown by hand first.
    showCode();
    connect(&user, &CurrentUserData::changed, this, showCode);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(scroll);

    bloc.listen(this, [this](const CompanyBloc::StatePtr &state) {
        if (dynamic_cast<const ShowElectronicSignatureMessageState *>(state.get()))
            CompanyDialogs::openElectronicSignatureUploadMessage(this);
    });
}
