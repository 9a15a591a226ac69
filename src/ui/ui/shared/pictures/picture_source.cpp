/*
 * Leads the user from a choice of source to a picture's path. choose builds the two-button body
 * and opens it in a dialog, pick chains that choice to a picker and guards each step by the
 * opener's life, and fileDialog has the parameters of a Picker, so it can serve as one. Object
 * names tie the buttons made in choose to the lookup in button.
 */
#include "ui/shared/pictures/picture_source.h"

#include "platform/localization/i18n.h"
#include "ui/shared/files/chosen_file.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/pictures/picture_file.h"

#include <QBoxLayout>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>

namespace {
constexpr int buttonWidth = 110;

QString buttonName(PictureSource::Source source) {
    return source == PictureSource::Source::camera ? QStringLiteral("cameraButton")
                                                   : QStringLiteral("galleryButton");
}

// The workstation's picture folders: where a camera's pictures land, or the
// pictures at large.
QString folderOf(PictureSource::Source source) {
    // The camera folders are looked for inside the pictures folder, "Camera Roll" before "Camera";
    // when neither exists, the camera source falls through to the pictures folder itself.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (source == PictureSource::Source::camera) {
        for (const QString &name : {QStringLiteral("Camera Roll"), QStringLiteral("Camera")}) {
            if (QDir(pictures).exists(name))
                return QDir(pictures).filePath(name);
        }
    }
    return pictures;
}
} // namespace

void PictureSource::fileDialog(QWidget *parent, Source source,
                               std::function<void(QString)> chosen) {
    ChosenFile::openDialog(parent, i18n("Choose image source"), folderOf(source),
                           PictureFile::dialogFilter(), std::move(chosen));
}

QWidget *PictureSource::choose(QWidget *opener, std::function<void(Source)> chosen) {
    auto *body = new QWidget;
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 10, 0, 0);
    row->addStretch(1);
    for (const auto &[source, key] :
         {std::pair{Source::camera, "Camera"}, std::pair{Source::gallery, "Gallery"}}) {
        auto *button = new QPushButton(i18n(key), body);
        button->setObjectName(buttonName(source));
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumWidth(buttonWidth);
        row->addWidget(button);
        // With the body as context, the connection ends when the body is destroyed. Each button
        // holds its own copy of `chosen` and of its source.
        QObject::connect(button, &QPushButton::clicked, body, [body, chosen, source = source] {
            // The choice is closed before `chosen` runs, so a file dialog opened from there does
            // not come up over it.
            RecordDialog::closeDialogOf(body);
            chosen(source);
        });
    }
    row->addStretch(1);
    RecordDialog::openCentred(QStringLiteral("Choose image source"), body, opener);
    return body;
}

QWidget *PictureSource::pick(QWidget *opener, Picker picker, std::function<void(QString)> picked) {
    const QPointer<QWidget> alive(opener);
    return choose(opener,
                  [alive, picker = std::move(picker), picked = std::move(picked)](Source source) {
                      // The opener may go while the choice is open, and again while the picker is
                      // at work, hence a second test before `picked` is called.
                      if (!alive)
                          return;
                      picker(alive, source, [alive, picked](const QString &path) {
                          if (alive)
                              picked(path);
                      });
                  });
}

QPushButton *PictureSource::button(const QWidget *choice, Source source) {
    // The null test suits callers that hold the body in a QPointer, which turns null once the body
    // is deleted; a plain pointer must not outlive it.
    return choice ? choice->findChild<QPushButton *>(buttonName(source)) : nullptr;
}
