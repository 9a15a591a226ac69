#pragma once

#include <QLabel>

// A single-colour icon in the theme's text colour, redrawn when the theme changes.
class ThemedIcon : public QLabel {
    Q_OBJECT
public:
    ThemedIcon(const QString &path, int size, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void draw();

    QString _path;
    int _size;
};
