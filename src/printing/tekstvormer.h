#pragma once
// Texts shaped for a paint device (a printer, a PDF writer, a picture) and kept: the glyph runs to
// draw and the width to lay out with come from one shaping. Shared by every surface that draws
// with Qt's fonts, whatever then puts the glyphs on the page.
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class QPaintDevice;

namespace wp {

class tekstvormer {
public:
    // A text laid out once: its glyph runs (blanks and glyphs far outside the line left out), how
    // far its baseline lies below the point the runs are drawn from, and its advance in device
    // pixels.
    // Glyphs of one font, at their places from the point the text is drawn from.
    struct loop {
        QRawFont font;
        QGlyphRun::GlyphRunFlags vlaggen;
        QList<quint32> glyphs;
        QList<QPointF> plaatsen;
    };
    struct vorm {
        std::vector<loop> lopen;
        double verschuiving = 0;
        double breedte = 0;
        int gebruikt = 0; // the last page it was asked for on
    };

    tekstvormer(QPaintDevice* apparaat, Qt::LayoutDirection richting);

    // The font `naam` at `punten` for the device (no name: the system's own sans-serif), made the
    // current one; its texts are kept for when it comes back.
    const QFont& lettertype(const QString& naam, int punten);
    // Every size asked for from now on `f` times as large: a poster's type grows with its paper.
    void zetvergroting(double f);
    // The current font as a painter holds it after lettertype()'s font was set on it: the same
    // font, shaped from then on as the painter's.
    void zoalsgezet(const QFont& font) { font_ = font; }
    // Makes `font` the current one when it is not already: a font set on a painter behind the
    // surface's back. Its texts are kept until the next such font.
    void volg(const QFont& font);
    const QFont& font() const { return font_; }

    // The shaped form of `tekst` (without trailing blanks) in the current font; valid until the
    // next call.
    const vorm& gevormd(const QString& tekst);
    // The advance of `tekst` in device pixels.
    double breedte(const QString& tekst);

    // A page has ended: texts not asked for on this page or the one before may go once a font
    // keeps more of them than a page needs.
    void nieuwepagina();

private:
    // Digits, times and scores, drawn from a table of advances when the font shapes each of these
    // characters alone (one glyph each, no kerning between any two, no fallback).
    static constexpr char16_t cijfertekens[] = u"0123456789:-() ";
    struct cijfertabel {
        bool bruikbaar = false;
        std::array<quint32, std::size(cijfertekens) - 1> glyph{};
        std::array<double, std::size(cijfertekens) - 1> voortgang{};
        QRawFont font;
        QGlyphRun::GlyphRunFlags vlaggen;
        double basislijn = 0, verschuiving = 0;
    };

    struct fontvormen {
        double stijging = 0;
        QHash<QString, vorm> vormen;
        QHash<QString, double> breedtes; // texts measured with trailing blanks
        std::optional<cijfertabel> cijfers;
    };

    vorm vormvan(fontvormen& f, const QString& tekst) const;
    const cijfertabel& cijfersvan(fontvormen& f);
    // The form of `tekst` from the table, when every character is in it.
    std::optional<vorm> uittabel(const cijfertabel& t, const QString& tekst) const;
    fontvormen& huidig();

    QPaintDevice* apparaat;
    Qt::LayoutDirection richting;
    double vergroting = 1;
    std::map<std::pair<QString, int>, fontvormen> fonts;
    fontvormen vreemd; // a font set behind the surface's back
    fontvormen* actief = nullptr;
    std::pair<QString, int> actiefnaam;
    QFont font_;
    vorm los; // the last form made from a table, of `losttekst` in the font `losvan`
    QString losttekst;
    const fontvormen* losvan = nullptr;
    int pagina = 0;
};

} // namespace wp
