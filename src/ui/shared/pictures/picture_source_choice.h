#pragma once

#include <QPointer>
#include <QPushButton>
#include <QString>

#include <functional>

// Where a picture comes from: the dialog "Choose image source" with "Camera"
// and "Gallery". A choice closes it and offers the files of that source;
// closing it without a choice cancels. The path picked is handed on unchecked:
// the caller checks it (PictureFile).
class PictureSourceChoice : public QObject {
    Q_OBJECT
public:
    enum class Source { camera, gallery };
    // Offers the files to pick from `source` and calls `chosen` with the path
    // picked (never when the user cancels).
    using Picker =
        std::function<void(QWidget *parent, Source source, std::function<void(QString)> chosen)>;

    // The platform's file dialog, in the workstation's picture folders.
    static void dialogPicker(QWidget *parent, Source source, std::function<void(QString)> chosen);

    // Belongs to `opener`, over whose window the choice opens.
    explicit PictureSourceChoice(QWidget *opener);

    void setPicker(Picker picker) { _picker = std::move(picker); }
    // Opens the choice; `chosen` gets the path picked.
    void open(std::function<void(QString)> chosen);
    // The open choice's buttons (null while it is closed).
    QPushButton *button(Source source) const;

private:
    QWidget *_opener;
    Picker _picker;
    QPointer<QPushButton> _camera;
    QPointer<QPushButton> _gallery;
};
