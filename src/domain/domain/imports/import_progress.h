#pragma once

#include "records/imports/import_watch.h"

#include <QObject>

// How far one import has gone to the server, for the page that started it: the
// parts the server took of the parts in all, then whether it ended whole or
// failed. The holder whose request sends the rows reports to it through
// watch(); the page shows what it holds whenever it changes.
class ImportProgress : public QObject {
    Q_OBJECT
public:
    enum class Stage { idle, sending, done, failed };

    explicit ImportProgress(QObject *parent = nullptr);

    Stage stage() const { return _stage; }
    qsizetype sent() const { return _sent; }
    qsizetype parts() const { return _parts; } // 0 until the sending has begun
    // Of 100; 100 once the last part was taken.
    int percent() const;

    // A new import's rows are on their way; nothing sent yet.
    void start();
    // What the sending reports; it reports nothing once this holder is gone.
    ImportWatch watch();

Q_SIGNALS:
    void changed();

private:
    void partSent(qsizetype sent, qsizetype parts);
    void fail();

    Stage _stage = Stage::idle;
    qsizetype _sent = 0;
    qsizetype _parts = 0;
};
