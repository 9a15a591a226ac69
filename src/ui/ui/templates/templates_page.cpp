/*
 * Lists the templates and connects each action to the bloc. Buttons do no work themselves: they
 * add an event, and the bloc's answering state opens the form, the delete question or the preview.
 * The default switch is the exception, as it sends its update directly. The handlers keep
 * references to the bloc and the context, so both must outlive the page.
 */
#include "ui/templates/templates_page.h"

#include "domain/account/auth_bloc.h"
#include "domain/shared/app_context.h"
#include "platform/localization/i18n.h"
#include "records/templates/print_requests.h"
#include "records/templates/templates_permissions.h"
#include "ui/documents/show_document.h"
#include "ui/shared/forms/toggle_icon.h"
#include "ui/templates/templates_form.h"

namespace {
QString descriptionOf(const TemplateModel &row) {
    return row.description.value_or(QString());
}

// The switch shows the stored flag and does not move when pressed: the press
// asks the server to turn it over, and the reload shows the outcome.
QWidget *defaultSwitch(SettingsTemplatesBloc &bloc, const TemplateModel &row, QWidget *parent) {
    // A template without a stored flag is shown as off.
    auto *toggle = new ToggleIcon(row.byDefault.value_or(false), QStringLiteral("Default"), parent);
    toggle->setObjectName(QStringLiteral("defaultSwitch"));
    // The row is copied into the handler because a press comes long after the reference passed in
    // here may have ended. With the toggle as context object, the connection ends together with
    // it.
    QObject::connect(toggle, &ToggleIcon::clicked, toggle, [toggle, &bloc, row] {
        // Whatever state the press left the toggle in, it goes back to the stored flag, so a
        // failed update leaves no wrong state on the screen.
        toggle->setChecked(row.byDefault.value_or(false));
        bloc.add(UpdateTemplateEvent(UpdateTemplateRequest::switchDefault(row)));
    });
    return toggle;
}

QList<TableColumn<TemplateModel>> columns(SettingsTemplatesBloc &bloc) {
    using Column = TableColumn<TemplateModel>;
    // In a narrow window the description takes the first line, and the type and the default share
    // the second. The default column has both a text and a widget, and its sort key "ByDefault"
    // differs from its header.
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
                       // An unset flag gives the same empty text as one that is off.
                       return row.byDefault.value_or(false) ? i18n("Default") : QString();
                   },
               .sortKey = QStringLiteral("ByDefault"),
               .alignment = Qt::AlignCenter,
               .widget = [&bloc](const TemplateModel &row,
                                 QWidget *parent) { return defaultSwitch(bloc, row, parent); },
               .narrowLine = 2},
    };
}
} // namespace

TemplatesPage::TemplatesPage(SettingsTemplatesBloc &bloc, const AppContext &context,
                             const RoutePermission &grants, const ListQuery &query, QWidget *parent)
    : ListTab(route, grants, query, parent) {
    using Row = TemplateModel;
    // The button only adds the event; the form opens when the bloc answers with
    // ShowCreateTemplate, bound further down.
    offerCreate(QStringLiteral("Create Template"), ActionKeys::Templates::create,
                [&bloc] { bloc.add(ShowCreateTemplateEvent()); });
    // Deleting takes two events: the bin adds ShowDeleteTemplateEvent, which leads to the
    // question, and only the confirmed question adds DeleteTemplateEvent.
    const RecordOperations<Row> operations{
        .deleteKey = ActionKeys::Templates::delete_,
        .remove = [&bloc](const Row &row) { bloc.add(ShowDeleteTemplateEvent(row)); },
        .more = [&bloc](const Row &row) -> QList<IconAction> {
            // The action holds its own copy of the row, since it is pressed after this function
            // has returned.
            return {{.tooltip = QStringLiteral("Show"),
                     .iconPath = QStringLiteral(":/assets/icons/visibility.svg"),
                     .color = ActionColors::primary(),
                     .actionKey = ActionKeys::Templates::view,
                     .onPressed =
                         [&bloc, row] { bloc.add(ShowTemplateEvent(PrintRequests::preview(row))); },
                     .name = QStringLiteral("showButton")}};
        }};
    // The form's lambda captures this reference by reference, which reaches the context's own
    // object and not a local one, so it still holds after the constructor has returned.
    UIBloc &ui = context.ui;
    // The three states are bound before start() ends the chain, so their handlers are in place
    // when the page begins to work.
    bindRows<SettingsTemplatesBloc, Row>(
        bloc, ui, &TemplatesStateModel::templates, [&bloc] { return columns(bloc); }, operations)
        .opens<ShowCreateTemplate>(form(QStringLiteral("Create Template"),
                                        [&bloc, &ui] { return new TemplatesForm(bloc, ui); }))
        .opens<ShowDeleteTemplate>(
            confirmDelete<Row>(QStringLiteral("Delete Template"), descriptionOf,
                               [&bloc](const Row &row) {
                                   // The request names the template by its id alone.
                                   bloc.add(DeleteTemplateEvent(DeleteTemplateRequest{row.id}));
                               }))
        .opens<ShowPdfTemplate>([this, &context](const ShowPdfTemplate &state) {
            // A state without a file or a name still opens the view, with empty bytes or an empty
            // name in its place.
            ShowDocument::open(this, context.ui, context.auth.userData(), context.vault,
                               state.model.pdfFile.value_or(QByteArray()),
                               ShowDocument::templatesRoute,
                               state.model.fileName.value_or(QString()));
        })
        .start();
}
