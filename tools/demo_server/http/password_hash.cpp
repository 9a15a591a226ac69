#include "http/password_hash.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>

// A sign-in derives the key 600,000 times over; Qt's digestor starts each
// HMAC afresh (four blocks of SHA-256 each time). Here the padded key's two
// blocks are hashed once and each round hashes two blocks from those states,
// and the file is built optimised (see CMakeLists.txt), so a sign-in takes a
// fraction of a second even in a debug build.
namespace {
using State = std::array<std::uint32_t, 8>;

constexpr State initialState{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                             0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
constexpr std::array<std::uint32_t, 64> rounds{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
constexpr int blockSize = 64;
constexpr int digestSize = 32;

std::uint32_t rotated(std::uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

// SHA-256's compression of one 64-byte block into `state`.
void compress(State &state, const std::uint8_t *block) {
    std::array<std::uint32_t, 64> w{};
    for (int i = 0; i < 16; ++i)
        w[i] = std::uint32_t(block[4 * i]) << 24 | std::uint32_t(block[4 * i + 1]) << 16 |
               std::uint32_t(block[4 * i + 2]) << 8 | std::uint32_t(block[4 * i + 3]);
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 = rotated(w[i - 15], 7) ^ rotated(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = rotated(w[i - 2], 17) ^ rotated(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    State v = state;
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t s1 = rotated(v[4], 6) ^ rotated(v[4], 11) ^ rotated(v[4], 25);
        const std::uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
        const std::uint32_t t1 = v[7] + s1 + choice + rounds[i] + w[i];
        const std::uint32_t s0 = rotated(v[0], 2) ^ rotated(v[0], 13) ^ rotated(v[0], 22);
        const std::uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
        v = {t1 + s0 + majority, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
    }
    for (int i = 0; i < 8; ++i)
        state[i] += v[i];
}

// The hash of a 32-byte message that follows the one block `prefix` stands for.
void hashAfterBlock(const State &prefix, const std::uint8_t *message, std::uint8_t *digest) {
    std::array<std::uint8_t, blockSize> block{};
    std::memcpy(block.data(), message, digestSize);
    block[digestSize] = 0x80;
    // The length in bits of block and message: (64 + 32) * 8 = 768.
    block[62] = 0x03;
    State state = prefix;
    compress(state, block.data());
    for (int i = 0; i < 8; ++i) {
        digest[4 * i] = std::uint8_t(state[i] >> 24);
        digest[4 * i + 1] = std::uint8_t(state[i] >> 16);
        digest[4 * i + 2] = std::uint8_t(state[i] >> 8);
        digest[4 * i + 3] = std::uint8_t(state[i]);
    }
}

thread_local qint64 roundsOnThisThread = 0;

std::atomic<int> costNow{PasswordHash::iterations};

QByteArray randomBytes(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}
} // namespace

namespace PasswordHash {

QByteArray derive(const QByteArray &password, const QByteArray &salt, int iterations, int length) {
    const QByteArray key = password.size() > blockSize
                               ? QCryptographicHash::hash(password, QCryptographicHash::Sha256)
                               : password;
    std::array<std::uint8_t, blockSize> inner{};
    std::array<std::uint8_t, blockSize> outer{};
    for (int i = 0; i < blockSize; ++i) {
        const auto byte = std::uint8_t(i < key.size() ? key.at(i) : 0);
        inner[i] = byte ^ 0x36;
        outer[i] = byte ^ 0x5c;
    }
    State innerState = initialState;
    State outerState = initialState;
    compress(innerState, inner.data());
    compress(outerState, outer.data());
    const auto innerPad = QByteArrayView(reinterpret_cast<const char *>(inner.data()), blockSize);
    const auto outerPad = QByteArrayView(reinterpret_cast<const char *>(outer.data()), blockSize);

    QByteArray derived;
    for (quint32 blockNumber = 1; derived.size() < length; ++blockNumber) {
        roundsOnThisThread += iterations;
        // The first round hashes the salt and the block's number, of any length.
        const char number[4] = {char(blockNumber >> 24), char(blockNumber >> 16),
                                char(blockNumber >> 8), char(blockNumber)};
        QCryptographicHash first(QCryptographicHash::Sha256);
        first.addData(innerPad);
        first.addData(salt);
        first.addData(QByteArrayView(number, 4));
        QCryptographicHash second(QCryptographicHash::Sha256);
        second.addData(outerPad);
        second.addData(first.result());
        std::array<std::uint8_t, digestSize> u{};
        std::memcpy(u.data(), second.result().constData(), digestSize);
        std::array<std::uint8_t, digestSize> sum = u;
        std::array<std::uint8_t, digestSize> middle{};
        for (int round = 1; round < iterations; ++round) {
            hashAfterBlock(innerState, u.data(), middle.data());
            hashAfterBlock(outerState, middle.data(), u.data());
            for (int i = 0; i < digestSize; ++i)
                sum[i] ^= u[i];
        }
        derived.append(reinterpret_cast<const char *>(sum.data()), digestSize);
    }
    return derived.left(length);
}

int cost() {
    return costNow.load(std::memory_order_relaxed);
}

void setCostForTests(int rounds) {
    costNow = std::clamp(rounds, 1, iterations);
}

QJsonObject make(const QString &password) {
    const int rounds = cost();
    const QByteArray salt = randomBytes(16);
    const QByteArray hash = derive(password.toUtf8(), salt, rounds, digestSize);
    return {{QStringLiteral("salt"), QString::fromLatin1(salt.toBase64())},
            {QStringLiteral("iterations"), rounds},
            {QStringLiteral("hash"), QString::fromLatin1(hash.toBase64())}};
}

bool matches(const QJsonObject &stored, const QString &password) {
    const QByteArray salt =
        QByteArray::fromBase64(stored.value(QLatin1String("salt")).toString().toLatin1());
    const QByteArray expected =
        QByteArray::fromBase64(stored.value(QLatin1String("hash")).toString().toLatin1());
    const int count = stored.value(QLatin1String("iterations")).toInt();
    // A count far past today's is no hash of ours: refused rather than spent
    // on, after the same work as any other refusal.
    const bool usable =
        !salt.isEmpty() && !expected.isEmpty() && count > 0 && count <= 10 * iterations;
    const QByteArray hash =
        usable ? derive(password.toUtf8(), salt, count, int(expected.size())) : QByteArray();
    char difference = 0;
    for (qsizetype i = 0; i < hash.size(); ++i)
        difference |= char(hash.at(i) ^ expected.at(i));
    const bool same = usable && hash.size() == expected.size() && difference == 0;
    // A refusal costs at least today's work, on a throw-away salt, whatever
    // was stored. A right password with an older hash is not padded: its hash
    // is made again at today's cost next, and its success tells nothing new.
    const int spent = usable ? count : 0;
    if (const int today = cost(); !same && spent < today)
        (void)derive(password.toUtf8(), QByteArrayLiteral("kelo-even-cost"), today - spent,
                     digestSize);
    return same;
}

qint64 roundsWorked() {
    return roundsOnThisThread;
}

bool isCurrent(const QJsonObject &stored) {
    return stored.value(QLatin1String("iterations")).toInt() >= cost();
}

} // namespace PasswordHash
