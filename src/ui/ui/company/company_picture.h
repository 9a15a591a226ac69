#pragma once

#include "ui/shared/pictures/picture_source.h"

#include <QImage>
#include <QPointer>
#include <QPushButton>

#include <functional>

class UIBloc;

// The company's picture at the head of its settings, 200 by 150 logical
// pixels on a raised button: the stored picture, else the one chosen in this
// visit, else the add-picture drawing. A press asks "Choose image source";
// closing that choice without one cancels. The file picked is checked
// (PictureFile: type, size, content); a refused one shows why in the error bar.
// The chosen picture replaces the stored one on show and is sent with the
// next save as "<base64> <extension>".
class CompanyPicture : public QPushButton {
    Q_OBJECT
public:
    static constexpr int pictureWidth = 200;
    static constexpr int pictureHeight = 150;

    CompanyPicture(const QString &address, UIBloc &ui, QWidget *parent = nullptr);

    using Source = PictureSource::Source;
    using Picker = PictureSource::Picker;

    void setPicker(Picker picker) { _picker = std::move(picker); }
    // The open source choice's buttons (null while it is closed).
    QPushButton *sourceButton(Source source) const;
    // The upload text of the picture chosen in this visit; empty when none was.
    const QString &upload() const { return _upload; }
    bool showsChosenFile() const { return !_chosen.isNull(); }

    void picked(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    UIBloc &_ui;
    Picker _picker;
    QPointer<QWidget> _choice;
    QImage _remote;
    QImage _chosen;
    QString _upload;
};
