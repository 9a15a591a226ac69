#include "domain/drafts/draft_keeper.h"

#include "platform/time/clock.h"
#include "server/vault/box_store.h"
#include "server/vault/database_service.h"
#include "server/vault/private_file.h"
#include "server/vault/vault_storage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QUuid>

Q_LOGGING_CATEGORY(lcDrafts, "kelo.drafts")

namespace {
constexpr qint64 largestDraft = qint64(4) << 20;
} // namespace

DraftKeeper::DraftKeeper(QString folder, const QString &owner, const QString &editor) {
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
    // Beside the program's vault, the one the signed-in user's details come from.
    return DraftKeeper(VaultStorage::program()->boxes().directory(), owner, editor);
}

std::optional<EditorDraft> DraftKeeper::stored() const {
    if (_path.isEmpty())
        return _memory;
    QFile file(_path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestDraft)
        return std::nullopt;
    const std::optional<EditorDraft> draft = Json::decode<EditorDraft>(file.readAll());
    if (!draft)
        qCWarning(lcDrafts).noquote() << "A draft that cannot be read is left aside:" << _path;
    return draft;
}

bool DraftKeeper::keep(EditorDraft draft) {
    if (!draft.hasContent()) {
        clear();
        return true;
    }
    const std::optional<EditorDraft> before = stored();
    const bool sameDocument = before && before->sameContent(draft);
    draft.saveKey = sameDocument ? before->saveKey : QString();
    if (sameDocument && before->payment == draft.payment)
        return true; // nothing new to keep
    draft.changedAt = Clock::now();
    if (_path.isEmpty()) {
        _memory = std::move(draft);
        return true;
    }
    const QString failure = PrivateFile::write(_path, Json::encode(draft));
    if (!failure.isEmpty())
        qCWarning(lcDrafts).noquote() << "The draft could not be kept:" << failure;
    return failure.isEmpty();
}

QString DraftKeeper::sending(const EditorDraft &draft) {
    const std::optional<EditorDraft> before = stored();
    if (before && before->sameContent(draft) && !before->saveKey.isEmpty())
        return before->saveKey;
    EditorDraft sent = draft;
    sent.changedAt = before && before->sameContent(draft) ? before->changedAt : Clock::now();
    sent.saveKey = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (_path.isEmpty())
        _memory = sent;
    else if (const QString failure = PrivateFile::write(_path, Json::encode(sent));
             !failure.isEmpty())
        qCWarning(lcDrafts).noquote() << "The draft could not be kept:" << failure;
    return sent.saveKey;
}

void DraftKeeper::clear() {
    _memory.reset();
    if (!_path.isEmpty())
        QFile::remove(_path);
}
