#pragma once
// A surface that records every call, coordinates in user units, so tests can check a layout
// without a painter.
#include "tekenen/tekenvlak.h"

#include <vector>

namespace wp {

struct opname {
    enum class soort { schaal, lijndikte, lijn, rechthoek, lettertype, tekst, nieuwepagina, vulvlak };
    soort wat;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // schaal: x1 = width, y1 = height
    int getal = 0;                         // lijndikte: pixels; lettertype and tekst: points
    QString tekst;                         // lettertype: font name; tekst: the text
    int pagina = 0;                        // 0-based page the call was made on
    int dikte = 0;                         // line width in force for lijn and rechthoek
};

class opnamevlak : public tekenvlak {
public:
    void schaal(double breedte, double hoogte) override;
    void lijndikte(int pixels) override;
    void lijn(double x1, double y1, double x2, double y2) override;
    void rechthoek(double x1, double y1, double x2, double y2) override;
    void vulvlak(double x1, double y1, double x2, double y2) override;
    void lettertype(const QString& naam, int punten) override;
    void tekst(double x, double y, const QString& tekst) override;
    // A fixed advance per character (a surrogate pair counts once): `tekenbreedte` user units
    // at 10 points in the first system set, in proportion to the font size in force.
    double tekstbreedte(const QString& tekst) override;
    bool nieuwepagina() override;

    std::vector<opname> opnamen;
    int paginas() const { return pagina + 1; }
    // The recorded calls of one kind, in order.
    std::vector<opname> van(opname::soort wat) const;
    // False makes nieuwepagina() fail, to test that a layout stops cleanly.
    bool paginasmogelijk = true;
    double tekenbreedte = 0.2;

private:
    int pagina = 0;
    int dikte = 1;
    int punten = 10;
    // The width of the first system set and of the one in force: a later system over the same
    // area scales the advance with it.
    double eerstebreedte = 0, huidigebreedte = 0;
};

} // namespace wp
