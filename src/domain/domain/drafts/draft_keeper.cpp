#include "domain/drafts/draft_keeper.h"

#include "domain/drafts/draft_file.h"
#include "domain/drafts/draft_writer.h"

#include "platform/time/clock.h"
#include "server/vault/box_store.h"
#include "server/vault/database_service.h"
#include "server/vault/vault_storage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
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

DraftKeeper::~DraftKeeper() {
    flush();
}

void DraftKeeper::flush() const {
    if (!_path.isEmpty())
        DraftWriter::instance().wait(_path);
}

DraftKeeper DraftKeeper::forEditor(const DatabaseService &vault, const QString &editor) {
    const QVariantMap user = vault.getUserInformation();
    const QString server = vault.getCustomApiUrl().value_or(QString());
    const QString owner =
        user.value(QStringLiteral("userName")).toString() + QLatin1Char('\n') + server;
    // Beside the program's vault, the one the signed-in user's details come from.
    return DraftKeeper(VaultStorage::program()->boxes().directory(), owner, editor);
}

std::optional<EditorDraft> DraftKeeper::stored() const {
    if (_path.isEmpty())
        return _memory;
    flush();
    if (!QFile::exists(_path))
        return std::nullopt;
    const std::optional<EditorDraft> draft = DraftFile::read(_path);
    if (!draft)
        qCWarning(lcDrafts).noquote() << "A draft that cannot be read is left aside:" << _path;
    return draft;
}

const std::optional<EditorDraft> &DraftKeeper::last() {
    // What the file holds is not known after a failed write: it is read again.
    if (_known && !_path.isEmpty() && DraftWriter::instance().takeFailure(_path)) {
        _known = false;
        _writeFailed = true;
    }
    if (!_known) {
        _memory = stored();
        _lineTexts.clear();
        _known = true;
        _readBack = true;
    }
    return _memory;
}

QList<bool> DraftKeeper::unchangedLines(const EditorDraft &before, const EditorDraft &draft,
                                        std::optional<qsizetype> replaced) {
    const qsizetype count = std::min(before.lines.size(), draft.lines.size());
    // The editor hands the same list again while nothing changed: equal at once.
    if (before.lines.isSharedWith(draft.lines))
        return QList<bool>(count, true);
    if (replaced && *replaced >= 0 && *replaced < count) {
        QList<bool> unchanged(count, true);
        unchanged[*replaced] = draft.lines.isSameLine(*replaced, before.lines, *replaced) ||
                               before.lines.at(*replaced) == draft.lines.at(*replaced);
        return unchanged;
    }
    // A line the editor left alone is the same object: only the others are compared.
    QList<bool> unchanged(count);
    for (qsizetype i = 0; i < count; ++i)
        unchanged[i] =
            draft.lines.isSameLine(i, before.lines, i) || before.lines.at(i) == draft.lines.at(i);
    return unchanged;
}

bool DraftKeeper::sameAsLast(const EditorDraft &before, const EditorDraft &draft,
                             const QList<bool> &unchanged) const {
    const bool sameLines = before.lines.size() == draft.lines.size() && !unchanged.contains(false);
    if (before.client == draft.client && before.sellers == draft.sellers && sameLines &&
        before.pricesList == draft.pricesList && before.sources == draft.sources)
        return true;
    // A draft read from the file may hold a value in another form than the
    // editor's (a missing seller reads as an empty one); so may one sent with a
    // key, which must not be lost to a difference of form.
    if (_readBack || !before.saveKey.isEmpty())
        return before.sameContent(draft);
    return false;
}

void DraftKeeper::write(const EditorDraft &draft, const QList<bool> &unchanged) {
    if (!_path.isEmpty()) {
        // The lines are compared in place: a change of one line, or one more
        // line at the end, encodes that line alone. The texts are changed in
        // place too: the list is copied only while the writer still holds it.
        const bool written = _memory && !_readBack && _lineTexts.size() == _memory->lines.size();
        if (!written)
            _lineTexts.clear();
        _lineTexts.resize(draft.lines.size());
        for (qsizetype i = 0; i < draft.lines.size(); ++i) {
            if (!(written && i < unchanged.size() && unchanged.at(i)))
                _lineTexts[i] = Json::encode(draft.lines.at(i));
        }
    }
    _memory = draft;
    _known = true;
    _readBack = false;
    if (_path.isEmpty())
        return;
    // Written on the writer's thread, from copies that share the lines' texts.
    DraftWriter::instance().write(_path, draft, _lineTexts);
}

bool DraftKeeper::keep(EditorDraft draft, const std::optional<LineReplaced> &replaced) {
    if (!draft.hasContent()) {
        clear();
        return true;
    }
    const std::optional<EditorDraft> &before = last();
    const QList<bool> unchanged =
        before ? unchangedLines(*before, draft,
                                replaced ? replaced->between(before->lines, draft.lines)
                                         : std::nullopt)
               : QList<bool>();
    const bool sameDocument = before && sameAsLast(*before, draft, unchanged);
    if (sameDocument && before->payment == draft.payment)
        return !std::exchange(_writeFailed, false); // nothing new to keep
    // The key of a save sent for the same document stays: a payment typed
    // again is not another document.
    draft.saveKey = sameDocument ? before->saveKey : QString();
    draft.changedAt = Clock::now();
    write(draft, unchanged);
    return !std::exchange(_writeFailed, false);
}

QString DraftKeeper::sending(const EditorDraft &draft) {
    const std::optional<EditorDraft> &before = last();
    const QList<bool> unchanged = before ? unchangedLines(*before, draft) : QList<bool>();
    const bool same = before && sameAsLast(*before, draft, unchanged);
    if (same && !before->saveKey.isEmpty())
        return before->saveKey;
    EditorDraft sent = draft;
    sent.changedAt = same ? before->changedAt : Clock::now();
    sent.saveKey = QUuid::createUuid().toString(QUuid::WithoutBraces);
    write(sent, unchanged);
    // A save retried after a crash must find its key.
    flush();
    return sent.saveKey;
}

void DraftKeeper::clear() {
    _memory.reset();
    _lineTexts.clear();
    _known = true;
    _readBack = false;
    if (!_path.isEmpty())
        DraftWriter::instance().remove(_path);
}
