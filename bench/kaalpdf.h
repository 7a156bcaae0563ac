#pragma once
// A lean PDF writer for the venue pages: the yardstick the printing is measured against. The same
// layouts draw through the same surface interface; this surface writes the PDF operators of each
// page straight into one buffer, deflated (zlib, default level) when the page ends, texts in the
// standard Helvetica (not embedded, Latin-1 bytes), widths from a per-character advance table of
// the font the program prints with. Nothing is shaped, nothing embedded, no check of any kind:
// what a hand-written writer of the same pages costs at least.
#include "tekenen/tekenvlak.h"

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QRawFont>

#include <charconv>
#include <map>
#include <vector>

namespace wp::bank {

class kaalpdf : public tekenvlak {
public:
    // A4 with 10 mm margins, as the program's PDF files.
    kaalpdf() { begin(); }

    void schaal(double breedte, double hoogte) override {
        if (breedte > 0 && hoogte > 0) {
            sx = vlakb / breedte;
            sy = vlakh / hoogte;
        }
    }
    void lijndikte(int pixels) override {
        getal(double(pixels < 1 ? 1 : pixels) * 72.0 / 300.0);
        inhoud += " w\n";
    }
    void lijn(double x1, double y1, double x2, double y2) override {
        punt(x1, y1);
        inhoud += " m ";
        punt(x2, y2);
        inhoud += " l S\n";
    }
    void rechthoek(double x1, double y1, double x2, double y2) override {
        punt(std::min(x1, x2), std::max(y1, y2));
        inhoud += ' ';
        getal(std::abs(x2 - x1) * sx);
        inhoud += ' ';
        getal(std::abs(y2 - y1) * sy);
        inhoud += " re S\n";
    }
    void lettertype(const QString&, int punten) override {
        grootte = punten > 0 ? punten : 10;
        auto [it, nieuw] = tabellen.try_emplace(grootte);
        if (nieuw) {
            QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
            f.setStyleHint(QFont::SansSerif);
            QRawFont r = QRawFont::fromFont(f);
            r.setPixelSize(grootte);
            it->second.stijging = r.ascent();
            it->second.breedte.assign(256, 0);
            for (int c = 32; c < 256; ++c) {
                const QList<quint32> g = r.glyphIndexesForString(QString(QChar(c)));
                if (g.size() == 1)
                    it->second.breedte[std::size_t(c)] = r.advancesForGlyphIndexes(g).value(0).x();
            }
        }
        tabel = &it->second;
    }
    void tekst(double x, double y, const QString& t) override {
        inhoud += "BT /F1 ";
        getal(grootte);
        inhoud += " Tf ";
        punt(x, y);
        // Td moves to the baseline: the top of the text lies an ascent above it.
        inhoud += " Td 0 ";
        getal(-tabel->stijging);
        inhoud += " Td (";
        for (const QChar c : t) {
            const char b = c.unicode() < 256 ? char(c.unicode()) : '?';
            if (b == '(' || b == ')' || b == '\\')
                inhoud += '\\';
            inhoud += b;
        }
        inhoud += ") Tj ET\n";
    }
    double tekstbreedte(const QString& t) override {
        double b = 0;
        for (const QChar c : t)
            b += c.unicode() < 256 ? tabel->breedte[c.unicode()] : grootte * 0.6;
        return b / sx;
    }
    bool nieuwepagina() override {
        sluitpagina();
        return true;
    }

    // Ends the last page and writes the whole document to `pad`.
    bool schrijf(const QString& pad) {
        sluitpagina();
        QByteArray kids;
        for (const int p : paginaobjecten)
            kids += QByteArray::number(p) + " 0 R ";
        object(pagesobject);
        document +=
            "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(paginas) + " >>\nendobj\n";
        object(fontobject);
        document +=
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>\nendobj\n";
        object(catalogusobject);
        document += "<< /Type /Catalog /Pages 1 0 R >>\nendobj\n";
        const qsizetype xref = document.size();
        document += "xref\n0 " + QByteArray::number(plaatsen.size()) + "\n0000000000 65535 f \n";
        for (std::size_t i = 1; i < plaatsen.size(); ++i)
            document += QByteArray::number(plaatsen[i]).rightJustified(10, '0') + " 00000 n \n";
        document += "trailer\n<< /Size " + QByteArray::number(plaatsen.size()) +
                    " /Root 3 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
        QFile f(pad);
        return f.open(QIODevice::WriteOnly) && f.write(document) == document.size();
    }

private:
    struct breedtetabel {
        double stijging = 0;
        std::vector<double> breedte;
    };

    static constexpr double mm = 72.0 / 25.4;
    static constexpr double paginab = 210 * mm, paginah = 297 * mm, rand = 10 * mm;
    static constexpr double vlakb = paginab - 2 * rand, vlakh = paginah - 2 * rand;

    void begin() {
        document = "%PDF-1.4\n";
        inhoud.clear();
        lettertype({}, 10);
    }
    // Objects 1 to 3 (the page tree, the font, the catalogue) are written last.
    static constexpr int pagesobject = 1, fontobject = 2, catalogusobject = 3;
    void object(int nr) {
        plaatsen[std::size_t(nr)] = document.size();
        document += QByteArray::number(nr) + " 0 obj\n";
    }
    int nieuwobject() {
        plaatsen.push_back(0);
        const int nr = int(plaatsen.size() - 1);
        object(nr);
        return nr;
    }
    void getal(double d) {
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 2);
        inhoud.append(buf, r.ptr - buf);
    }
    void punt(double x, double y) {
        getal(rand + x * sx);
        inhoud += ' ';
        getal(paginah - rand - y * sy);
    }
    void sluitpagina() {
        if (inhoud.isEmpty() && paginas > 0)
            return;
        const QByteArray z = qCompress(inhoud).mid(4);
        const int stroom = nieuwobject();
        document += "<< /Length " + QByteArray::number(z.size()) + " /Filter /FlateDecode >>\nstream\n" + z +
                    "\nendstream\nendobj\n";
        paginaobjecten.push_back(nieuwobject());
        document +=
            "<< /Type /Page /Parent 1 0 R /MediaBox [0 0 595.28 841.89] /Resources << /Font << /F1 2 0 R >> "
            ">> /Contents " +
            QByteArray::number(stroom) + " 0 R >>\nendobj\n";
        ++paginas;
        inhoud.clear();
    }

    QByteArray document;
    QByteArray inhoud;
    std::vector<qsizetype> plaatsen = std::vector<qsizetype>(4, 0); // by object number; 0 is free
    std::vector<int> paginaobjecten;
    int paginas = 0;
    double sx = 1, sy = 1;
    int grootte = 10;
    std::map<int, breedtetabel> tabellen;
    breedtetabel* tabel = nullptr;
};

} // namespace wp::bank
