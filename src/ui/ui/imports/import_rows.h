#pragma once

#include "domain/imports/import_kind.h"
#include "ui/imports/data_import.h"

#include <QMap>
#include <QVariantMap>
#include <QWidget>

class QPushButton;
class UIBloc;

// The import rows of the company settings: one row per import the company's
// operating mode allows (from its stored record), each with its name, its
// column layout and a button that starts the import. While one import reads
// its file, every button waits.
class ImportRows : public QWidget {
    Q_OBJECT
public:
    // `picker` chooses the file; the platform's dialog when none is given.
    ImportRows(const QVariantMap &company, UIBloc &ui, ImportHolders holders,
               QWidget *parent = nullptr, FileHelper::FilePicker picker = {});

    QList<ImportKind> kinds() const { return _buttons.keys(); }
    QPushButton *button(ImportKind kind) const { return _buttons.value(kind); }

private:
    void start(ImportKind kind);
    void setWaiting(bool waiting);

    UIBloc &_ui;
    ImportHolders _holders;
    FileHelper::FilePicker _picker;
    QMap<ImportKind, QPushButton *> _buttons; // in the order offered
};
