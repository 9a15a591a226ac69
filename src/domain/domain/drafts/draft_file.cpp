/*
 * Turns a draft into bytes guarded by a digest and back, and stores those bytes at a path. Writing
 * encodes first and then hands the bytes to PrivateFile; reading looks at the path, decodes, and
 * tries to move aside whatever it refuses. The reason for a refusal doubles as the signal for it:
 * decode fills it in, and read treats an empty one as success.
 */
#include "domain/drafts/draft_file.h"

#include "platform/json/json.h"
#include "platform/localization/i18n.h"
#include "server/vault/private_file.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDrafts)

namespace {
const QByteArray magic = QByteArrayLiteral("kelo-draft 2 ");
// SHA-256 gives 32 bytes, hence 64 hex digits; decode relies on this fixed width to find the text.
constexpr qsizetype digestSize = 64;

QByteArray digestOf(QByteArrayView text) {
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex();
}
} // namespace

QString DraftReading::said() const {
    return setAsideAs.isEmpty() ? i18n(QStringLiteral("draft_not_set_aside"), {refused})
                                : i18n(QStringLiteral("draft_set_aside"), {setAsideAs});
}

QByteArray DraftFile::encode(const EditorDraft &draft) {
    const QByteArray text = Json::encode(draft);
    return magic + digestOf(text) + '\n' + text;
}

std::optional<EditorDraft> DraftFile::decode(const QByteArray &bytes, QString &why) {
    // read() asks for one byte more than the limit, so a file that grew after its size was checked
    // is still refused here.
    if (bytes.size() > largest) {
        why = QStringLiteral("it is larger than a draft can be");
        return std::nullopt;
    }
    if (!bytes.startsWith(magic)) {
        // The earlier format had no digest: damage could read as another draft.
        why = bytes.startsWith('{') ? QStringLiteral("it was written by an earlier version")
                                    : QStringLiteral("it is not a draft of this program");
        return std::nullopt;
    }
    // The magic takes 13 bytes, so the newline sits at offset 77 and the text starts at 78.
    const qsizetype bodyAt = magic.size() + digestSize + 1;
    // A file cut off at 40 bytes gives an empty text here; the size test below then refuses it
    // before at() or the second sliced() could run past the end.
    const QByteArrayView text = QByteArrayView(bytes).sliced(std::min(bodyAt, bytes.size()));
    if (bytes.size() < bodyAt || bytes.at(bodyAt - 1) != '\n' ||
        QByteArrayView(bytes).sliced(magic.size(), digestSize) != digestOf(text)) {
        why = QStringLiteral("it does not match its digest");
        return std::nullopt;
    }
    std::optional<EditorDraft> draft = Json::decode<EditorDraft>(text.toByteArray());
    if (!draft)
        why = QStringLiteral("it does not read as a draft");
    return draft;
}

QString DraftFile::write(const QString &path, const EditorDraft &draft) {
    const QByteArray bytes = encode(draft);
    if (bytes.size() > largest) {
        QFile::remove(path);
        return QStringLiteral("the draft is larger than a draft can be");
    }
    return PrivateFile::write(path, bytes);
}

DraftReading DraftFile::read(const QString &path) {
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one, which must not pass for "no draft":
    // it is refused below as not a plain file.
    if (!info.exists() && !info.isSymLink())
        return {};
    DraftReading reading;
    QFile file(path);
    // Refused by its size before a byte is read; not a plain file (a pipe
    // would never end), not read at all.
    if (!info.isFile())
        reading.refused = QStringLiteral("it is not a plain file");
    else if (info.size() > largest)
        reading.refused = QStringLiteral("it is larger than a draft can be");
    else if (!file.open(QIODevice::ReadOnly))
        reading.refused = file.errorString();
    else
        reading.draft = decode(file.read(largest + 1), reading.refused);
    // Closed before setAside, since Windows can refuse to move an open file.
    file.close();
    if (reading.refused.isEmpty())
        return reading;
    reading.setAsideAs = PrivateFile::setAside(path);
    qCWarning(lcDrafts).noquote() << QStringLiteral(
                                         "A draft that cannot be read (%1) was set aside as %2")
                                         .arg(reading.refused,
                                              reading.setAsideAs.isEmpty()
                                                  ? QStringLiteral("nothing: it could not be moved")
                                                  : reading.setAsideAs);
    return reading;
}
