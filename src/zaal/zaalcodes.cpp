/*
 * Makes the links' secrets, recognises them and restores them from their verifiers, each a salt
 * with the SHA-256 of salt and secret. Codes, salts and hashes lie side by side, and the index is
 * the link's number. An empty code beside a filled hash marks a link that still works but whose
 * secret is not known, the state herstel leaves when the kept secrets do not fit.
 */
#include "zaal/zaalcodes.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace wp {

QString willekeurigegeheim() {
    quint32 bits[4];
    QRandomGenerator::system()->fillRange(bits);
    QString uit;
    // Padded to eight digits, so 0x1f becomes 0000001f; without that the length would vary and
    // link() would turn the code away.
    for (const quint32 b : bits)
        uit += QStringLiteral("%1").arg(b, 8, 16, QLatin1Char('0'));
    return uit;
}

namespace {

QByteArray hashvan(const QByteArray& zout, QStringView code) {
    return QCryptographicHash::hash(zout + code.toLatin1(), QCryptographicHash::Sha256);
}

} // namespace

zaalcodes::zaalcodes() {
    vernieuw();
}

void zaalcodes::vernieuw() {
    for (std::size_t i = 0; i < codes.size(); ++i) {
        codes[i] = willekeurigegeheim();
        zout[i] = QByteArray::fromHex(willekeurigegeheim().toLatin1());
        hash[i] = hashvan(zout[i], codes[i]);
    }
}

const QString& zaalcodes::code(int link) const {
    return codes.at(std::size_t(link));
}

bool zaalcodes::bekend() const {
    return std::none_of(codes.begin(), codes.end(), [](const QString& c) { return c.isEmpty(); });
}

std::optional<int> zaalcodes::link(QStringView code) const {
    // Every secret has 32 digits; anything else is no link (and costs no hash).
    if (code.size() != 32)
        return std::nullopt;
    std::optional<int> gevonden;
    for (std::size_t i = 0; i < hash.size(); ++i) {
        const QByteArray h = hashvan(zout[i], code);
        // Every byte compared, no early exit.
        unsigned verschil = h.size() == hash[i].size() ? 0u : 1u;
        for (qsizetype j = 0; j < std::min(h.size(), hash[i].size()); ++j)
            verschil |= unsigned(h[j] ^ hash[i][j]);
        if (verschil == 0)
            gevonden = int(i);
    }
    // A secret lost in herstel is learnt again from the first request that brings it; once each
    // link has been used, bekend() holds again.
    if (gevonden && codes[std::size_t(*gevonden)].isEmpty())
        codes[std::size_t(*gevonden)] = code.toString();
    return gevonden;
}

QStringList zaalcodes::verificaties() const {
    QStringList uit;
    for (std::size_t i = 0; i < hash.size(); ++i)
        uit.append(QString::fromLatin1(zout[i].toHex() + ':' + hash[i].toHex()));
    return uit;
}

bool zaalcodes::herstel(const QStringList& verificaties, const QStringList& bewaard) {
    if (verificaties.size() != qsizetype(hash.size()))
        return false;
    // Read into locals first, so that a refusal halfway leaves the present codes whole.
    std::array<QByteArray, maxvelden + 1> z, h;
    for (std::size_t i = 0; i < h.size(); ++i) {
        const QStringList delen = verificaties[qsizetype(i)].split(QLatin1Char(':'));
        if (delen.size() != 2)
            return false;
        z[i] = QByteArray::fromHex(delen[0].toLatin1());
        h[i] = QByteArray::fromHex(delen[1].toLatin1());
        // fromHex skips characters that are not hex digits, so damaged text shows up as a wrong
        // length.
        if (z[i].size() != 16 || h[i].size() != 32)
            return false;
    }
    zout = z;
    hash = h;
    // All or nothing: one secret that does not fit its hash, or a wrong count, blanks every code,
    // yet the links stay valid through their hashes and the result is still true.
    bool passen = bewaard.size() == qsizetype(codes.size());
    for (std::size_t i = 0; passen && i < codes.size(); ++i)
        passen = hashvan(zout[i], bewaard[qsizetype(i)]) == hash[i];
    for (std::size_t i = 0; i < codes.size(); ++i)
        codes[i] = passen ? bewaard[qsizetype(i)] : QString();
    return true;
}

QStringList zaalcodes::geheimen() const {
    if (!bekend())
        return {};
    return {codes.begin(), codes.end()};
}

} // namespace wp
