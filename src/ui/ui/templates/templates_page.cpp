#include "ui/templates/templates_page.h"

#include "domain/account/auth_bloc.h"
#include "domain/shared/app_context.h"
#include "platform/localization/localization.h"
#include "records/templates/templates_permissions.h"
#include "ui/documents/show_document.h"
#include "ui/shared/forms/toggle_icon.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/list_binding.h"
#include "ui/shared/lists/list_search_bar.h"
#include "ui/shared/lists/record_actions.h"
#include "ui/shared/navigation/list_query.h"
#include "ui/templates/templates_form.h"

#include <QVBoxLayout>

namespace {
QString descriptionOf(const TemplateModel &row) {
    return row.description.value_or(QString());
}

// The switch shows the stored flag and does not move when pressed: the press
// asks the server to turn it over, and the reload shows the outcome.
QWidget *defaultSwitch(SettingsTemplatesBloc &bloc, const TemplateModel &row, QWidget *parent) {
    auto *toggle = new ToggleIcon(row.byDefault.value_or(false), QStringLiteral("Default"), parent);
    toggle->setObjectName(QStringLiteral("defaultSwitch"));
    QObject::connect(toggle, &ToggleIcon::clicked, toggle, [toggle, &bloc, row] {
        toggle->setChecked(row.byDefault.value_or(false));
        bloc.add(UpdateTemplateEvent(UpdateTemplateRequest::switchDefault(row)));
    });
    return toggle;
}

QList<TableColumn<TemplateModel>> columns(SettingsTemplatesBloc &bloc,
                                          const RoutePermission &grants) {
    using Column = TableColumn<TemplateModel>;
    return {
        Column{.header = QStringLiteral("Description"),
               .text = descriptionOf,
               .sortKey = QStringLiteral("Description"),
               .tooltip = descriptionOf,
               .minLetters = 12,
               .narrowLine = 1},
        Column{
            .header = QStringLiteral("Type"),
            .text = [](const TemplateModel &row) { return row.type ? i18n(*row.type) : QString(); },
            .sortKey = QStringLiteral("Type"),
            .narrowLine = 2},
        // A phone-wide window shows the records in a few lines: there the
        // default template says so in words.
        Column{.header = QStringLiteral("Default"),
               .text =
                   [](const TemplateModel &row) {
                       return row.byDefault.value_or(false) ? i18n("Default") : QString();
                   },
               .sortKey = QStringLiteral("ByDefault"),
               .alignment = Qt::AlignCenter,
               .widget = [&bloc](const TemplateModel &row,
                                 QWidget *parent) { return defaultSwitch(bloc, row, parent); },
               .narrowLine = 2},
        Column{.header = QStringLiteral("Actions"),
               .alignment = Qt::AlignCenter,
               .maxWidth = 0,
               .widget =
                   [&bloc, grants](const TemplateModel &row, QWidget *parent) {
                       const IconAction show{
                           .tooltip = QStringLiteral("Show"),
                           .iconPath = QStringLiteral(":/assets/icons/visibility.svg"),
                           .color = ActionColors::primary(),
                           .actionKey = ActionKeys::Templates::view,
                           .onPressed =
                               [&bloc, row] {
                                   bloc.add(
                                       ShowTemplateEvent(GenerateTemplateRequest::preview(row)));
                               },
                           .name = QStringLiteral("showButton")};
                       return RecordActions::row(
                           {show, RecordActions::remove(
                                      ActionKeys::Templates::delete_,
                                      [&bloc, row] { bloc.add(ShowDeleteTemplateEvent(row)); })},
                           grants, parent);
                   }},
    };
}
} // namespace

TemplatesPage::TemplatesPage(SettingsTemplatesBloc &bloc, const AppContext &context,
                             const RoutePermission &grants, const ListQuery &query, QWidget *parent)
    : QWidget(parent)
    , _grants(grants)
    , _list(new ListPage(route, query.record(), this))
    , _searchBar(new ListSearchBar(route, QStringLiteral("Code"), query.query)) {
    _searchBar->setCreateAction(
        RecordActions::create(QStringLiteral("Create Template"), ActionKeys::Templates::create,
                              [&bloc] { bloc.add(ShowCreateTemplateEvent()); }),
        _grants);
    _list->setSearchBar(_searchBar);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_list);

    UIBloc &ui = context.ui;
    auto *binding = new ListBinding<SettingsTemplatesBloc>(
        this, _list, bloc, ui, [this, &bloc](const TemplatesStateModel &model) {
            _list->showPage<TemplateModel>(columns(bloc, _grants), model.templates, model.metadata);
        });
    binding
        ->opens<ShowCreateTemplate>(
            [this, &bloc, &ui](const ShowCreateTemplate &) { TemplatesForm::open(this, bloc, ui); })
        .opens<ShowDeleteTemplate>([this, &bloc](const ShowDeleteTemplate &state) {
            DeleteConfirmation::open(this, QStringLiteral("Delete Template"),
                                     descriptionOf(state.record), [&bloc, id = state.record.id] {
                                         bloc.add(DeleteTemplateEvent(DeleteTemplateRequest{id}));
                                     });
        })
        .opens<ShowPdfTemplate>([this, &context](const ShowPdfTemplate &state) {
            ShowDocument::open(this, context.ui, context.auth.userData(), context.vault,
                               state.model.pdfFile.value_or(QByteArray()),
                               ShowDocument::templatesRoute,
                               state.model.fileName.value_or(QString()));
        });
    binding->start();
}
