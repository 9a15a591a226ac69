// Renders the program's icon (assets/pics/logo_min.svg) into the pictures the
// installers ship: hicolor PNGs for the Linux desktop and a Windows .ico. The
// results are kept in the tree (packaging/icons/), so a package is made without
// this tool; run it again after a change of the logo:
//   cmake --build build --target kelo_render_icons
//   build/packaging/kelo_render_icons assets/pics/logo_min.svg packaging/icons
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace {
QByteArray png(QSvgRenderer &svg, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

template <typename T> void append(QByteArray &out, T value) {
    const T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&little), sizeof little);
}

// An .ico holding PNG pictures, which Windows reads since Vista: a header, one
// directory entry per picture, then the pictures.
QByteArray ico(const QList<QPair<int, QByteArray>> &pictures) {
    QByteArray out;
    append<quint16>(out, 0);
    append<quint16>(out, 1);
    append<quint16>(out, quint16(pictures.size()));
    quint32 offset = 6 + 16 * quint32(pictures.size());
    for (const auto &[size, bytes] : pictures) {
        out.append(char(size >= 256 ? 0 : size)); // 0 means 256
        out.append(char(size >= 256 ? 0 : size));
        out.append(char(0)); // no palette
        out.append(char(0));
        append<quint16>(out, 1);  // planes
        append<quint16>(out, 32); // bits per pixel
        append<quint32>(out, quint32(bytes.size()));
        append<quint32>(out, offset);
        offset += quint32(bytes.size());
    }
    for (const auto &picture : pictures)
        out.append(picture.second);
    return out;
}

bool write(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kelo_render_icons <logo.svg> <output folder>\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "%s is not a picture\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path =
            out.filePath(QStringLiteral("hicolor/%1x%1/apps/kelo-pos.png").arg(size));
        if (!write(path, png(svg, size)))
            return 1;
    }
    QList<QPair<int, QByteArray>> pictures;
    for (const int size : {16, 24, 32, 48, 256})
        pictures.append({size, png(svg, size)});
    return write(out.filePath(QStringLiteral("kelo-pos.ico")), ico(pictures)) ? 0 : 1;
}
