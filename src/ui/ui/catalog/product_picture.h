#pragma once

#include "ui/shared/pictures/picture_file.h"
#include "ui/shared/pictures/picture_source.h"

#include <QImage>
#include <QPointer>
#include <QPushButton>

#include <optional>

class UIBloc;

// The picture button of the product dialogs: a 200 × 150 box that shows the
// "add a picture" drawing until there is a picture. In the forms a press asks
// for the picture's source and file; the file is checked (PictureFile) and
// kept for "Save", or refused with its reason in the error bar; the edit form
// shows the saved picture until then (and sends none unless one is chosen). In the
// product's information it shows the stored picture, and a press opens it in
// the zoomable view.
class ProductPicture : public QPushButton {
    Q_OBJECT
public:
    static constexpr int boxWidth = 200;
    static constexpr int boxHeight = 150;

    // The form's button: picks with `picker`, reports refusals to `ui`; shows
    // the product's saved picture at `saved` (if any) until another is chosen.
    ProductPicture(PictureSource::Picker picker, UIBloc &ui, const QString &saved = {},
                   QWidget *parent = nullptr);
    // The information's button, for the picture at `address`.
    explicit ProductPicture(const QString &address, QWidget *parent = nullptr);

    // The chosen file as the server takes it: base64, a blank and the
    // lower-case extension; the empty text while none is chosen.
    QString encoded() const;
    bool showsPicture() const { return !_shown.isNull(); }
    // The open source choice (null while it is closed).
    QWidget *sourceChoice() const { return _choice; }

    void picked(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void press();
    // Shows the picture at `address` once it has arrived, unless a file was
    // chosen meanwhile.
    void showSaved(const QString &address);

    PictureSource::Picker _picker;
    UIBloc *_ui = nullptr;
    QString _address;
    std::optional<PictureFile> _file;
    QImage _shown;
    QPointer<QWidget> _choice;
};
