#pragma once
// A pull parser over JSON bytes for the plain shapes the tournament file's long lists have:
// objects of short ASCII texts without escapes and small whole numbers. It never builds a tree.
// Whatever it does not take (an escape, a character outside printable ASCII, a fraction, an
// exponent, a sign, any syntax error) it answers with false, and the caller reads the bytes with
// the full parser instead: it refuses nothing itself, so every message stays the full parser's.
#include <QByteArray>

#include <cstdint>
#include <string_view>

namespace wp::jsonstroom {

class lezer {
public:
    lezer(const char* begin, const char* eind) : plek_(begin), e(eind) {}

    // Skips JSON whitespace (blank, tab, line feed, carriage return).
    void spatie() {
        while (plek_ != e && (*plek_ == ' ' || *plek_ == '\n' || *plek_ == '\r' || *plek_ == '\t'))
            ++plek_;
    }
    // The character `c` after whitespace, taken.
    bool teken(char c) {
        spatie();
        if (plek_ == e || *plek_ != c)
            return false;
        ++plek_;
        return true;
    }
    // A text of printable ASCII without escapes, after whitespace; `uit` views the bytes.
    bool tekst(std::string_view& uit);
    // A whole number 0 up to 999,999,999 written plainly ("0", "17"), after whitespace.
    bool geheel(std::int32_t& uit);
    // Nothing but whitespace left.
    bool klaar() {
        spatie();
        return plek_ == e;
    }
    const char* plek() const { return plek_; }

private:
    const char* plek_;
    const char* e;
};

// Where a value stands in the bytes: [begin, eind), -1 when not found.
struct bereik {
    qsizetype begin = -1;
    qsizetype eind = -1;
    bool gevonden() const { return begin >= 0; }
};

// Finds the top-level array `lijst` and the array `binnen` of the top-level object `object`
// (each once, as arrays) by skipping over everything else; false when the bytes do not have that
// plain shape (a key written with an escape at those levels, a key twice, bad syntax found on
// the way). The skipped values are not checked: the caller parses what is left with a full
// parser.
bool zoekbereiken(const QByteArray& bytes, std::string_view object, std::string_view binnen, bereik& inobject,
                  std::string_view lijst, bereik& toplijst);

// The bytes with range `a` replaced by `naara` and `b` by `naarb`.
QByteArray vervang(const QByteArray& bytes, bereik a, QByteArrayView naara, bereik b, QByteArrayView naarb);
// The bytes with both ranges replaced by "[]".
QByteArray zonder(const QByteArray& bytes, bereik a, bereik b);

} // namespace wp::jsonstroom
