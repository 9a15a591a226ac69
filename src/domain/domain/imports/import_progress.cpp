/*
 * Holds the progress of one import; the sender's callbacks from watch() move it on, and each step
 * emits changed().
 */
#include "domain/imports/import_progress.h"

#include <QPointer>

ImportProgress::ImportProgress(QObject *parent)
    : QObject(parent) {
}

int ImportProgress::percent() const {
    if (_parts <= 0)
        return 0;
    // Multiplied before dividing: 1 part of 3 gives 33, where dividing first would give 0.
    return int(_sent * 100 / _parts);
}

void ImportProgress::start() {
    _stage = Stage::sending;
    _sent = 0;
    _parts = 0;
    Q_EMIT changed();
}

ImportWatch ImportProgress::watch() {
    QPointer<ImportProgress> self(this);
    return {
        .partSent =
            [self](qsizetype sent, qsizetype parts) {
                if (self)
                    self->partSent(sent, parts);
            },
        .failed =
            [self] {
                if (self)
                    self->fail();
            },
    };
}

void ImportProgress::partSent(qsizetype sent, qsizetype parts) {
    _sent = sent;
    _parts = parts;
    // An import of zero parts is done at once, although percent() stays at 0.
    _stage = sent >= parts ? Stage::done : Stage::sending;
    Q_EMIT changed();
}

void ImportProgress::fail() {
    _stage = Stage::failed;
    Q_EMIT changed();
}
