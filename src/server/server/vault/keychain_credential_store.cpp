/*
 * Carries out each read, write and removal as a qtkeychain job of its own. An operation builds the
 * job, awaits its finished signal in run(), and then turns the job's error into a result or a
 * CredentialStoreError. An absent entry is a normal answer for reading and removing.
 */
#include "server/vault/keychain_credential_store.h"

#include "server/vault/credential_store_error.h"

#include <QMetaObject>

#include <QCoroSignal>

#include <qt6keychain/keychain.h>

#include <memory>

namespace {
struct DeleteLater {
    // The coroutine resumes from the job's own signal, so the job may still be emitting when its
    // pointer goes; deletion has to wait for the event loop.
    void operator()(QObject *object) const { object->deleteLater(); }
};
template <typename J> using JobPtr = std::unique_ptr<J, DeleteLater>;

template <typename J> JobPtr<J> makeJob(const QString &service, const QString &key) {
    JobPtr<J> job(new J(service));
    // The error and text are read after the job has finished, and JobPtr owns it, so it must not
    // delete itself.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// Starts the job on the next turn of the event loop, after the coroutine waits
// for its signal, so an answer given at once is not missed. Jobs run one after
// another in the order they were started.
QCoro::Task<> run(QKeychain::Job *job) {
    QMetaObject::invokeMethod(
        job, [job] { job->start(); }, Qt::QueuedConnection);
    co_await qCoro(job, &QKeychain::Job::finished);
}

// EntryNotFound has no case here, since read() and remove() deal with it before calling failure().
CredentialStoreError::Reason reasonOf(QKeychain::Error error) {
    switch (error) {
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return CredentialStoreError::Reason::Missing;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return CredentialStoreError::Reason::Refused;
    default:
        return CredentialStoreError::Reason::Other;
    }
}

// `what` is the verb of the message, as in "could not read UserToken: ..."; the key is named, the
// value never.
CredentialStoreError failure(const char *what, const QString &key, const QKeychain::Job &job) {
    return CredentialStoreError(reasonOf(job.error()),
                                QStringLiteral("The protected credential store could not %1 %2: %3")
                                    .arg(QString::fromLatin1(what), key, job.errorString())
                                    .toStdString());
}
} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service)
    : _service(std::move(service)) {
}

QCoro::Task<std::optional<QString>> KeychainCredentialStore::read(QString key) {
    const auto job = makeJob<QKeychain::ReadPasswordJob>(_service, key);
    co_await run(job.get());
    // Has to come before the general check, which would throw for an entry that was simply never
    // stored.
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError)
        throw failure("read", key, *job);
    co_return job->textData();
}

QCoro::Task<> KeychainCredentialStore::write(QString key, QString value) {
    const auto job = makeJob<QKeychain::WritePasswordJob>(_service, key);
    job->setTextData(value);
    co_await run(job.get());
    if (job->error() != QKeychain::NoError)
        throw failure("write", key, *job);
}

QCoro::Task<> KeychainCredentialStore::remove(QString key) {
    const auto job = makeJob<QKeychain::DeletePasswordJob>(_service, key);
    co_await run(job.get());
    // Emptying the vault removes each token twice, so the second removal relies on an absent entry
    // passing as success.
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        throw failure("remove", key, *job);
}
