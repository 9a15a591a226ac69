/*
 * Asks where a picture comes from, then lets the user pick the file. open() puts two buttons in a
 * centred dialog; a click closes that dialog first and hands the source to the picker, which is
 * dialogPicker unless setPicker() has replaced it. Nothing here blocks: the path arrives later
 * through the callback, after open() has returned.
 */
#include "ui/shared/pictures/picture_source_choice.h"

#include "platform/localization/localization.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/pictures/picture_file.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace {
// The workstation's picture folders: where a camera's pictures land, or the
// pictures at large.
QString folderOf(PictureSourceChoice::Source source) {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (source == PictureSourceChoice::Source::camera) {
        // The first folder that exists wins; with neither, the camera source starts in the same
        // pictures folder as the gallery.
        for (const QString &name : {QStringLiteral("Camera Roll"), QStringLiteral("Camera")}) {
            if (QDir(pictures).exists(name))
                return QDir(pictures).filePath(name);
        }
    }
    return pictures;
}
} // namespace

void PictureSourceChoice::dialogPicker(QWidget *parent, Source source,
                                       std::function<void(QString)> chosen) {
    auto *dialog = new QFileDialog(parent, i18n("Choose image source"), folderOf(source),
                                   PictureFile::dialogFilter());
    dialog->setFileMode(QFileDialog::ExistingFile);
    // open() below returns at once, so the dialog lives on the heap and frees itself once closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // With `parent` as the context object, the connection ends when the parent is destroyed.
    QObject::connect(dialog, &QFileDialog::fileSelected, parent,
                     [chosen = std::move(chosen)](const QString &path) {
                         if (!path.isEmpty())
                             chosen(path);
                     });
    dialog->open();
}

PictureSourceChoice::PictureSourceChoice(QWidget *opener)
    : QObject(opener)
    , _opener(opener)
    , _picker(dialogPicker) {
}

QPushButton *PictureSourceChoice::button(Source source) const {
    return source == Source::camera ? _camera.data() : _gallery.data();
}

void PictureSourceChoice::open(std::function<void(QString)> chosen) {
    auto *body = new QWidget;
    _camera = new QPushButton(i18n("Camera"), body);
    _gallery = new QPushButton(i18n("Gallery"), body);
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 10, 0, 0);
    row->addStretch(1);
    for (QPushButton *button : {_camera.data(), _gallery.data()}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumWidth(110);
        row->addWidget(button);
    }
    row->addStretch(1);
    // Captured by value, since the clicks come after open() has returned.
    auto pick = [this, body, chosen](Source source) {
        RecordDialog::closeDialogOf(body);
        // Guards the answer for pickers that, unlike dialogPicker, do not tie their callback to
        // the opener's life.
        QPointer<QWidget> opener(_opener);
        _picker(_opener, source, [opener, chosen](const QString &path) {
            if (opener)
                chosen(path);
        });
    };
    connect(_camera, &QPushButton::clicked, this, [pick] { pick(Source::camera); });
    connect(_gallery, &QPushButton::clicked, this, [pick] { pick(Source::gallery); });
    RecordDialog::openCentred(QStringLiteral("Choose image source"), body, _opener);
}
