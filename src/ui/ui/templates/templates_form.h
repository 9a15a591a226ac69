#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class FormChoice;
class FormTextField;
class QPushButton;
class QToolButton;
class SettingsTemplatesBloc;
class ToggleIcon;
class UIBloc;

// The form of the create-template dialog: the description (required, at most
// 60 letters a to z, digits, "_" and blanks), the type (order, invoice or
// credit note, required), the HTML file (required; chosen with the button
// beside the field, grey until a file is chosen, green after) and the default
// switch. A chosen file is checked at once (TemplateFile): a refused one is
// told in the error bar and leaves the choice as it was. "Save" checks the
// fields; when they pass it closes its dialog and sends the template to `bloc`.
class TemplatesForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int descriptionLength = 60;

    // Asks the user for a file and hands its path to `chosen`; a cancelled
    // choice calls nothing.
    using FilePicker = std::function<void(QWidget *parent, std::function<void(QString)> chosen)>;

    TemplatesForm(SettingsTemplatesBloc &bloc, UIBloc &ui, QWidget *parent = nullptr);

    // Replaces the platform's file dialog (tests).
    void setFilePicker(FilePicker picker) { _picker = std::move(picker); }
    // The file at `path`, as if the user had chosen it.
    void choose(const QString &path);

    FormTextField *descriptionField() const { return _description; }
    FormChoice *typeChoice() const { return _type; }
    FormTextField *fileField() const { return _file; }
    QToolButton *fileButton() const { return _fileButton; }
    ToggleIcon *defaultToggle() const { return _default; }
    QPushButton *saveButton() const { return _save; }

private:
    void pickFile();
    void paintFileButton();
    void save();

    SettingsTemplatesBloc &_bloc;
    UIBloc &_ui;
    FilePicker _picker;
    FormTextField *_description;
    FormChoice *_type;
    FormTextField *_file;
    QToolButton *_fileButton;
    ToggleIcon *_default;
    QPushButton *_save;
    QString _upload; // the chosen file as the server takes it; empty until one is chosen
};
