#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// Fetches pictures for the views that show many of them (the product mosaic):
// each address is fetched once while its picture is kept, however many views
// ask for it, and the views are handed the picture when it arrives, without
// waiting for it. The pictures kept are bounded by their bytes, the least
// recently asked for going first, so a page browsed for long does not hold
// every picture it has shown. Only web addresses (http, https) are fetched: a
// server-given address must not make the program read local files or other
// resources.
class PictureLoader : public QObject {
    Q_OBJECT
public:
    using Ready = std::function<void(const QImage &picture)>;

    // The bytes of the pictures kept by default.
    static constexpr qsizetype keptBytes = 32 * 1024 * 1024;

    explicit PictureLoader(QObject *parent = nullptr, qsizetype kept = keptBytes);

    // The address as a web address to fetch, or nothing for any other text.
    static std::optional<QUrl> webAddress(const QString &address);

    // Hands `ready` the picture at `address` while `context` lives (a null
    // picture when it cannot be had): at once when it is already here, else
    // when it arrives. False, and nothing is called, for an address that is
    // not fetched.
    bool load(const QString &address, QObject *context, Ready ready);

    // How many fetches were started.
    int fetches() const { return _fetches; }
    // How many pictures are kept.
    qsizetype kept() const { return _arrived.count(); }

private:
    struct Waiting {
        QPointer<QObject> context;
        Ready ready;
    };
    void fetch(const QUrl &url);
    void arrived(const QString &key, const QImage &picture);

    QCache<QString, QImage> _arrived;        // cost: the picture's bytes
    QHash<QString, QList<Waiting>> _waiting; // the fetches under way
    int _fetches = 0;
};
