#pragma once

#include "domain/imports/import_kind.h"
#include "ui/imports/data_import.h"

#include <QMap>
#include <QVariantMap>
#include <QWidget>

class ImportProgress;
class QLabel;
class QProgressBar;
class QPushButton;
class UIBloc;

// The import rows of the company settings: one row per import the company's
// operating mode allows (from its stored record), each with its name, its
// column layout and a button that starts the import. While one import reads
// its file, every button waits. Under the rows, the last import's way to the
// server: a bar that advances with each part the server took, or, when a part
// was refused, the text that says where it stopped.
class ImportRows : public QWidget {
    Q_OBJECT
public:
    // `picker` chooses the file; the platform's dialog when none is given.
    ImportRows(const QVariantMap &company, UIBloc &ui, ImportHolders holders,
               QWidget *parent = nullptr, FileHelper::FilePicker picker = {});

    QList<ImportKind> kinds() const { return _buttons.keys(); }
    QPushButton *button(ImportKind kind) const { return _buttons.value(kind); }
    QProgressBar *progressBar() const { return _bar; }
    QLabel *progressFailure() const { return _failure; }

private:
    void start(ImportKind kind);
    void setWaiting(bool waiting);
    void showProgress();

    UIBloc &_ui;
    ImportHolders _holders;
    FileHelper::FilePicker _picker;
    QMap<ImportKind, QPushButton *> _buttons; // in the order offered
    ImportProgress *_progress;
    QProgressBar *_bar;
    QLabel *_failure;
};
