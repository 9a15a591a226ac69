#include "domain/drafts/draft_keeper.h"

#include "domain/drafts/draft_writer.h"

#include "platform/time/clock.h"
#include "server/vault/database_service.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLoggingCategory>
#include <QUuid>

Q_LOGGING_CATEGORY(lcDrafts, "kelo.drafts")

DraftKeeper::DraftKeeper(QString folder, const QString &owner, const QString &editor) {
    _known = folder.isEmpty(); // kept in memory only
    if (folder.isEmpty())
        return;
    // The owner's name is not written anywhere: the file is named after its hash.
    const QByteArray ownerHash =
        QCryptographicHash::hash(owner.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    _path = QDir(folder).filePath(
        QStringLiteral("drafts/%1-%2.json").arg(editor, QString::fromLatin1(ownerHash)));
}

DraftKeeper DraftKeeper::forEditor(const DatabaseService &vault, const QString &editor) {
    const QVariantMap user = vault.getUserInformation();
    const QString server = vault.getCustomApiUrl().value_or(QString());
    const QString owner =
        user.value(QStringLiteral("userName")).toString() + QLatin1Char('\n') + server;
    return DraftKeeper(vault.folder(), owner, editor);
}

DraftKeeper::~DraftKeeper() {
    flush();
}

void DraftKeeper::flush() const {
    if (!_path.isEmpty())
        DraftWriter::instance().wait(_path);
}

DraftReading DraftKeeper::reading() const {
    if (_path.isEmpty())
        return {_memory, {}, {}};
    flush();
    return DraftFile::read(_path);
}

void DraftKeeper::readStored(std::function<void(DraftReading)> done) const {
    if (_path.isEmpty()) {
        done({_memory, {}, {}});
        return;
    }
    DraftWriter::instance().read(_path, std::move(done));
}

void DraftKeeper::known(std::optional<EditorDraft> draft) {
    _memory = std::move(draft);
    _known = true;
    _readBack = !_path.isEmpty();
}

const std::optional<EditorDraft> &DraftKeeper::last() {
    if (!_known)
        known(stored());
    return _memory;
}

bool DraftKeeper::sameAsLast(const EditorDraft &before, const EditorDraft &draft) const {
    if (before.client == draft.client && before.sellers == draft.sellers &&
        before.lines == draft.lines && before.pricesList == draft.pricesList &&
        before.sources == draft.sources)
        return true;
    // A draft read from the file may hold a value in another form than the
    // editor's (a missing seller reads as an empty one); so may one sent with a
    // key, which must not be lost to a difference of form.
    if (_readBack || !before.saveKey.isEmpty())
        return before.sameContent(draft);
    return false;
}

void DraftKeeper::write(const EditorDraft &draft) {
    _memory = draft;
    _known = true;
    _readBack = false;
    if (!_path.isEmpty())
        DraftWriter::instance().write(_path, draft);
}

bool DraftKeeper::keep(EditorDraft draft) {
    const bool failed = !_path.isEmpty() && DraftWriter::instance().takeFailure(_path);
    if (!draft.hasContent()) {
        clear();
        return !failed;
    }
    const std::optional<EditorDraft> &before = last();
    const bool sameDocument = before && sameAsLast(*before, draft);
    // A write that failed is tried again, though nothing changed since.
    if (sameDocument && before->payment == draft.payment && !failed)
        return true;
    // The key of a save sent for the same document stays: a payment typed
    // again is not another document.
    draft.saveKey = sameDocument ? before->saveKey : QString();
    draft.changedAt =
        sameDocument && before->payment == draft.payment ? before->changedAt : Clock::now();
    write(draft);
    return !failed;
}

QString DraftKeeper::sending(const EditorDraft &draft) {
    const std::optional<EditorDraft> &before = last();
    const bool same = before && sameAsLast(*before, draft);
    if (same && !before->saveKey.isEmpty())
        return before->saveKey;
    EditorDraft sent = draft;
    sent.changedAt = same ? before->changedAt : Clock::now();
    sent.saveKey = QUuid::createUuid().toString(QUuid::WithoutBraces);
    write(sent);
    // A save retried after a crash must find its key.
    flush();
    return sent.saveKey;
}

void DraftKeeper::clear() {
    _memory.reset();
    _known = true;
    _readBack = false;
    if (!_path.isEmpty())
        DraftWriter::instance().remove(_path);
}
