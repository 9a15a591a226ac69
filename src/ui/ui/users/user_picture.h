#pragma once

#include "ui/shared/pictures/picture_source.h"

#include <QImage>
#include <QPointer>
#include <QPushButton>

#include <functional>

class SettingsUserBloc;
class UIBloc;

// The user's profile picture on the profile page: a round 200-pixel picture
// (the camera drawing while there is none). A press asks "Choose image
// source" (Camera, Gallery); closing that choice without one cancels. The
// file picked is checked (PictureFile: type, size, content) and, when it
// passes, shown and uploaded with the lower-case extension; a refused file
// shows why in the error bar and nothing is sent.
class UserPicture : public QPushButton {
    Q_OBJECT
public:
    static constexpr int side = 200;
    using Source = PictureSource::Source;
    using Picker = PictureSource::Picker;

    UserPicture(const QString &address, const QString &userName, SettingsUserBloc &bloc, UIBloc &ui,
                QWidget *parent = nullptr);

    void setPicker(Picker picker) { _picker = std::move(picker); }
    // The open source choice's buttons (null while it is closed).
    QPushButton *sourceButton(Source source) const;
    // Whether the picture shows a file chosen in this visit.
    bool showsChosenFile() const { return !_chosen.isNull(); }

    void chooseSource();
    void picked(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void loadAddress(const QString &address);

    QString _userName;
    SettingsUserBloc &_bloc;
    UIBloc &_ui;
    Picker _picker;
    QImage _remote;
    QImage _chosen;
    QPointer<QWidget> _choice;
};
