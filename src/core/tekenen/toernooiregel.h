#pragma once
// The tournament's name and date at the foot of every page of a venue printout.
#include "tekenen/tekenvlak.h"

#include <QDate>
#include <QString>

#include <functional>

namespace wp {

// "Clubtoernooi, 24 december 2026"; without a name only the date.
QString toernooiregel(const QString& naam, const QDate& datum);

// Passes every call on to `onder` and writes `regel` right-aligned at the foot of each page it
// ends, in the coordinate system the drawing last set. Call af() after the last page.
class voetvlak : public tekenvlak {
public:
    voetvlak(tekenvlak& onder, QString regel) : onder(onder), regel(std::move(regel)) {}
    void schaal(double b, double h) override;
    void lijndikte(int pixels) override { onder.lijndikte(pixels); }
    void lijn(double x1, double y1, double x2, double y2) override { onder.lijn(x1, y1, x2, y2); }
    void rechthoek(double x1, double y1, double x2, double y2) override { onder.rechthoek(x1, y1, x2, y2); }
    // Passed on whole: a surface that strokes a dash pattern draws one line, not every dash.
    void streepjeslijn(double x1, double x2, double y, double streep, double gat) override {
        onder.streepjeslijn(x1, x2, y, streep, gat);
    }
    void vulvlak(double x1, double y1, double x2, double y2) override { onder.vulvlak(x1, y1, x2, y2); }
    void figuur(double x, double y, const std::vector<double>& stukken) override {
        onder.figuur(x, y, stukken);
    }
    void lettertype(const QString& naam, int punten) override;
    void tekst(double x, double y, const QString& t) override { onder.tekst(x, y, t); }
    double tekstbreedte(const QString& t) override { return onder.tekstbreedte(t); }
    bool nieuwepagina() override;
    void af();

private:
    void voet();
    tekenvlak& onder;
    QString regel;
    double breedte = 0, hoogte = 0;
    QString letter;
    int letterpunten = 0;
    bool lettergezet = false;
};

// `teken` with `regel` at the foot of each of its pages; an empty drawing stays empty.
std::function<bool(tekenvlak&)> metvoet(std::function<bool(tekenvlak&)> teken, const QString& regel);

} // namespace wp
