#include "bestanden/jsonstroom.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace wp::jsonstroom {

bool lezer::tekst(std::string_view& uit) {
    if (!teken('"'))
        return false;
    const char* begin = plek_;
    while (plek_ != e) {
        const auto c = static_cast<unsigned char>(*plek_);
        if (c == '"') {
            uit = std::string_view(begin, std::size_t(plek_ - begin));
            ++plek_;
            return true;
        }
        if (c < 0x20 || c > 0x7e || c == '\\')
            return false;
        ++plek_;
    }
    return false;
}

bool lezer::geheel(std::int32_t& uit) {
    spatie();
    const char* begin = plek_;
    std::int32_t w = 0;
    while (plek_ != e && *plek_ >= '0' && *plek_ <= '9' && plek_ - begin < 9)
        w = w * 10 + (*plek_++ - '0');
    const qsizetype n = plek_ - begin;
    if (n == 0 || (n > 1 && *begin == '0'))
        return false;
    // A tenth digit, a fraction, an exponent: for the full parser.
    if (plek_ != e && ((*plek_ >= '0' && *plek_ <= '9') || *plek_ == '.' || *plek_ == 'e' || *plek_ == 'E'))
        return false;
    uit = w;
    return true;
}

namespace {

bool witruimte(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

const char* naspatie(const char* p, const char* e) {
    while (p != e && witruimte(*p))
        ++p;
    return p;
}

// Past the text starting at the quote `p`, or nullptr.
const char* natekst(const char* p, const char* e) {
    for (++p; p != e; ++p) {
        if (*p == '"')
            return p + 1;
        if (*p == '\\' && ++p == e)
            return nullptr;
    }
    return nullptr;
}

// Past the value starting at `p` (no whitespace before it), or nullptr. Brackets are only
// counted, not matched: the full parser checks what is skipped here.
const char* navalue(const char* p, const char* e) {
    if (p == e)
        return nullptr;
    if (*p == '"')
        return natekst(p, e);
    if (*p == '{' || *p == '[') {
        // Only quotes and brackets matter here: the rest is passed over by a table.
        static constexpr auto bijzonder = [] {
            std::array<bool, 256> t{};
            for (const unsigned char c : {'"', '{', '}', '[', ']'})
                t[c] = true;
            return t;
        }();
        qsizetype diepte = 0;
        while (p != e) {
            if (!bijzonder[static_cast<unsigned char>(*p)]) {
                ++p;
                continue;
            }
            const char c = *p;
            if (c == '"') {
                p = natekst(p, e);
                if (p == nullptr)
                    return nullptr;
                continue;
            }
            if (c == '{' || c == '[') {
                ++diepte;
            } else if (c == '}' || c == ']') {
                if (--diepte == 0)
                    return p + 1;
            }
            ++p;
        }
        return nullptr;
    }
    const char* begin = p;
    while (p != e && !witruimte(*p) && *p != ',' && *p != '}' && *p != ']')
        ++p;
    return p == begin ? nullptr : p;
}

// The key at `p` (a quote), without escapes, and past it; nullptr when it has an escape.
const char* sleutel(const char* p, const char* e, std::string_view& uit) {
    if (p == e || *p != '"')
        return nullptr;
    const char* begin = p + 1;
    const char* eind = natekst(p, e);
    if (eind == nullptr || std::find(begin, eind - 1, '\\') != eind - 1)
        return nullptr;
    uit = std::string_view(begin, std::size_t(eind - 1 - begin));
    return eind;
}

// Walks the object at `p`; for each key, `bij(key, value begin)` answers past the value or nullptr.
template <typename F> const char* object(const char* p, const char* e, const F& bij) {
    p = naspatie(p, e);
    if (p == e || *p != '{')
        return nullptr;
    p = naspatie(p + 1, e);
    if (p != e && *p == '}')
        return p + 1;
    while (true) {
        std::string_view k;
        p = sleutel(p, e, k);
        if (p == nullptr)
            return nullptr;
        p = naspatie(p, e);
        if (p == e || *p != ':')
            return nullptr;
        p = bij(k, naspatie(p + 1, e));
        if (p == nullptr)
            return nullptr;
        p = naspatie(p, e);
        if (p != e && *p == ',') {
            p = naspatie(p + 1, e);
            continue;
        }
        if (p != e && *p == '}')
            return p + 1;
        return nullptr;
    }
}

} // namespace

bool zoekbereiken(const QByteArray& bytes, std::string_view objectnaam, std::string_view binnen,
                  bereik& inobject, std::string_view lijst, bereik& toplijst) {
    const char* b = bytes.constData();
    const char* e = b + bytes.size();
    inobject = toplijst = {};
    bool objectgezien = false;
    // The list at `p`, the first of its key: its range into `uit`, and past it.
    const auto neemlijst = [b, e](const char* p, bereik& uit) -> const char* {
        if (uit.gevonden() || p == e || *p != '[')
            return nullptr;
        const char* na = navalue(p, e);
        if (na != nullptr)
            uit = bereik{p - b, na - b};
        return na;
    };
    const char* eind = object(b, e, [&](std::string_view k, const char* p) -> const char* {
        if (k == lijst)
            return neemlijst(p, toplijst);
        if (k != objectnaam)
            return navalue(p, e);
        if (objectgezien || p == e || *p != '{')
            return nullptr;
        objectgezien = true;
        return object(p, e, [&](std::string_view k2, const char* q) -> const char* {
            return k2 == binnen ? neemlijst(q, inobject) : navalue(q, e);
        });
    });
    return eind != nullptr && naspatie(eind, e) == e && inobject.gevonden() && toplijst.gevonden();
}

QByteArray vervang(const QByteArray& bytes, bereik a, QByteArrayView naara, bereik b, QByteArrayView naarb) {
    if (b.begin < a.begin) {
        std::swap(a, b);
        std::swap(naara, naarb);
    }
    QByteArray uit;
    uit.reserve(bytes.size() - (a.eind - a.begin) - (b.eind - b.begin) + naara.size() + naarb.size());
    uit.append(bytes.constData(), a.begin);
    uit.append(naara);
    uit.append(bytes.constData() + a.eind, b.begin - a.eind);
    uit.append(naarb);
    uit.append(bytes.constData() + b.eind, bytes.size() - b.eind);
    return uit;
}

QByteArray zonder(const QByteArray& bytes, bereik a, bereik b) {
    return vervang(bytes, a, "[]", b, "[]");
}

} // namespace wp::jsonstroom
