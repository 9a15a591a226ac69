/*
 * Builds the create-template form and carries its input to the bloc. The file button asks the
 * picker for a path, choose() turns that path into the upload text and the shown name, and save()
 * checks the fields and submits the request. `_upload` holds what will be sent and also decides
 * the button's colour, while the file field only shows the name and carries the required check.
 */
#include "ui/templates/templates_form.h"

#include "domain/templates/settings_templates_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/validation/form_validator.h"
#include "ui/shared/files/chosen_file.h"
#include "ui/shared/forms/form_choice.h"
#include "ui/shared/forms/form_rows.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/input_filter_validator.h"
#include "ui/shared/forms/record_fields.h"
#include "ui/shared/forms/toggle_icon.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"
#include "ui/templates/template_file.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
constexpr int fileIconSize = 28;

void dialogPicker(QWidget *parent, std::function<void(QString)> chosen) {
    ChosenFile::openDialog(parent, i18n("Select template"), QString(), TemplateFile::dialogFilter(),
                           std::move(chosen));
}
} // namespace

TemplatesForm::TemplatesForm(SettingsTemplatesBloc &bloc, UIBloc &ui, QWidget *parent)
    : QWidget(parent)
    , _bloc(bloc)
    , _ui(ui)
    , _picker(dialogPicker) {
    _description =
        RecordFields::required(QStringLiteral("Description"), descriptionLength, QString(), this);
    InputFilterValidator::install(_description->edit(), FormValidator::inputTemplatesValidator());

    _type = new FormChoice(QStringLiteral("Type"), true, this);
    for (const QString &code : {QStringLiteral("OR"), QStringLiteral("IN"), QStringLiteral("CN")})
        _type->addChoice(i18n(code), code);

    _file = RecordFields::required(QStringLiteral("File"), 0, QString(), this);
    // The field can be neither typed in nor focused, so its text comes from choose() alone and the
    // required check on it stands for a file having been chosen.
    _file->edit()->setReadOnly(true);
    _file->edit()->setFocusPolicy(Qt::NoFocus);
    _fileButton = new QToolButton(this);
    _fileButton->setObjectName(QStringLiteral("selectTemplateButton"));
    _fileButton->setToolTip(i18n("Select template"));
    _fileButton->setAccessibleName(i18n("Select template"));
    _fileButton->setAutoRaise(true);
    _fileButton->setCursor(Qt::PointingHandCursor);
    _fileButton->setIconSize(QSize(fileIconSize, fileIconSize));
    // This needs the button made above. `_upload` is still empty here, so the button starts in the
    // unselected colour.
    paintFileButton();
    connect(_fileButton, &QToolButton::clicked, this, &TemplatesForm::pickFile);
    auto *fileRow = new QWidget(this);
    auto *fileLayout = new QHBoxLayout(fileRow);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    fileLayout->addWidget(_file, 1);
    fileLayout->addWidget(_fileButton, 0, Qt::AlignTop);

    _default = new ToggleIcon(false, QStringLiteral("Default"), this);
    _save = RecordFields::saveButton(this);
    connect(_save, &QPushButton::clicked, this, &TemplatesForm::save);

    auto *rows = FormRows::inForm(this);
    rows->addRow(FormRows::label(QStringLiteral("Description"), true), _description,
                 FormRows::Width::Long);
    rows->addRow(FormRows::label(QStringLiteral("Type"), true), _type, FormRows::Width::Long);
    rows->addRow(FormRows::label(QStringLiteral("File"), true), fileRow, FormRows::Width::Long);
    rows->addRow(FormRows::label(QStringLiteral("Default"), false), _default,
                 FormRows::Width::Short);
    rows->addActions(_save);
}

void TemplatesForm::pickFile() {
    // The picker may answer after the form is gone, so the callback holds a guarded pointer and
    // drops the path when it has become null.
    QPointer<TemplatesForm> self(this);
    _picker(this, [self](const QString &path) {
        if (self)
            self->choose(path);
    });
}

void TemplatesForm::choose(const QString &path) {
    QString problem;
    const std::optional<TemplateFile> file = TemplateFile::read(path, &problem);
    if (!file) {
        _ui.add(ErrorEvent(i18n(problem)));
        return;
    }
    // The upload text and the shown name change together, and only after the read has passed. A
    // refused second file therefore leaves the first one's name and content in place.
    _upload = file->uploadText();
    _file->edit()->setText(file->fileName);
    _file->edit()->setCursorPosition(0);
    // A message such as the one for a missing file has to go once a file is there. A field neither
    // touched nor marked yet is left unchecked.
    if (_file->hasInteracted() || _file->message())
        _file->validate();
    paintFileButton();
}

void TemplatesForm::paintFileButton() {
    const QColor colour = _upload.isEmpty() ? AppTheme::active().unselected : AppTheme::positive;
    _fileButton->setIcon(SvgPictures::tintedIcon(QStringLiteral(":/assets/icons/file_open.svg"),
                                                 colour, fileIconSize));
}

void TemplatesForm::save() {
    bool valid = _description->validate();
    // The check stands before "&& valid" so that it runs even when an earlier field has failed.
    // The other way round, an empty description would keep the type and the file from being
    // checked in the same press.
    valid = _type->validate() && valid;
    valid = _file->validate() && valid;
    if (!valid)
        return;
    // The type's value is read without a test of its own; this relies on the required check above
    // having passed.
    const CreateTemplateRequest request{_description->text(), _type->value()->toString(),
                                        _default->isOn(), _upload};
    RecordDialog::submit(this, _bloc, CreateTemplateEvent(request));
}
