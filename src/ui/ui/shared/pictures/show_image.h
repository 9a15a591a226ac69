#pragma once

#include <QPixmap>
#include <QString>
#include <QUrl>
#include <QWidget>

class CustomDialogGeneral;
class QImage;
class ZoomableImageView;

// A picture from the server (a product's, a payment's) given by its address,
// in a zoomable frame. Only web addresses are fetched: anything else, like an
// empty address, shows the "add a picture" placeholder.
class ShowImage : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxWidth = 800;
    static constexpr int maxHeight = 450;
    static const QString placeholderPath; // ":/assets/pics/add-picture.svg"

    // Where a picture comes from: the placeholder asset or a web address.
    struct Source {
        QString assetPath; // set for the placeholder
        QUrl url;          // set for a picture to fetch
        bool isNetwork() const { return url.isValid(); }
        bool operator==(const Source &) const = default;
    };
    // The placeholder for an empty address or one that is not http or https;
    // the address itself otherwise.
    static Source imageTypeSelector(const QString &address);

    explicit ShowImage(const QString &address, QWidget *parent = nullptr);

    // Opens the picture in a centred dialog above `context`.
    static CustomDialogGeneral *open(QWidget *context, const QString &address);

    const Source &source() const { return _source; }
    ZoomableImageView *view() const { return _view; }
    // True while a picture is being fetched.
    bool isLoading() const { return _loading; }
    // True when the fetched picture could not be shown.
    bool failed() const { return _failed; }

    QSize sizeHint() const override;

Q_SIGNALS:
    // A fetched picture is shown, or could not be.
    void loaded();

private:
    void fetch();
    void showLoaded(const QImage &image);
    void showPicture(const QPixmap &picture);

    Source _source;
    ZoomableImageView *_view;
    bool _loading = false;
    bool _failed = false;
};
