#pragma once

#include "gate.h"

#include "server/vault/credential_store.h"

#include <QHash>
#include <QString>

#include <functional>

// A protected store in memory that answers each operation after some turns of
// the event loop, as many as `turns` gives for it, in the order the operations
// are asked: answers can overtake each other, or interleave with the server's,
// without a test waiting on time.
class SlowCredentialStore : public CredentialStore {
public:
    explicit SlowCredentialStore(std::function<int()> turns);

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    QHash<QString, QString> &entries() { return _entries; }
    int reads() const { return _reads; }
    // No operation is waiting for its answer.
    bool idle() const { return _busy == 0; }

    // From the next removal asked for, no operation answers until release():
    // a test then knows that whatever removes entries is part-way through.
    void holdFromNextRemoval() { _holdAtRemoval = true; }
    bool holding() const { return _holding; }
    void release();

private:
    QCoro::Task<> pause();

    std::function<int()> _turns;
    QHash<QString, QString> _entries;
    int _reads = 0;
    int _busy = 0;
    bool _holdAtRemoval = false;
    bool _holding = false;
    Gate _released;
};
