#pragma once

#include <QString>

#include <functional>

class QPushButton;
class QWidget;

// Where a picture form (the user's picture, a product's) takes its file from:
// the centred choice "Choose image source" (Camera, Gallery), then a file
// dialog. The workstation has no camera module: "Camera" opens the same file
// dialog on the camera's picture folder when there is one. Closing the choice
// without choosing cancels.
namespace PictureSource {
enum class Source { camera, gallery };

// Offers the files to pick from `source` and calls `chosen` with the path
// picked (never when the user cancels).
using Picker =
    std::function<void(QWidget *parent, Source source, std::function<void(QString)> chosen)>;

// The file dialog on the workstation's pictures, for the accepted files.
void fileDialog(QWidget *parent, Source source, std::function<void(QString)> chosen);

// Opens the choice over the window of `opener`; a press closes it and calls
// `chosen`. Returns the choice's body, whose buttons `button` finds.
QWidget *choose(QWidget *opener, std::function<void(Source)> chosen);
// The whole way: the choice over `opener`, then `picker` for the source chosen,
// then `picked` with the path, each step only while `opener` lives. Returns
// the choice's body.
QWidget *pick(QWidget *opener, Picker picker, std::function<void(QString)> picked);
// The button of `source` in a choice's body; null when it has closed.
QPushButton *button(const QWidget *choice, Source source);
} // namespace PictureSource
