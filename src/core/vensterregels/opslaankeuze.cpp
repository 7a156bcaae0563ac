/*
 * Works out from a typed name and a chosen type what is saved, which files are listed and where
 * the result goes. The type list ties these together: kiesactie() tests its positions as numbers
 * and bestandspatroon() cuts patterns from its texts, so moving or rewording an entry means
 * changing those as well.
 */
#include "vensterregels/opslaankeuze.h"
#include "basis/tekst.h"

#include "bestanden/toernooibestand.h"
#include "bestanden/wedstrijdbestand.h"
#include "uitvoer/csvexport.h"
#include "uitvoer/xlsxexport.h"

#include <QDir>

namespace wp {

const QStringList& opslaantypen() {
    // The third entry's two blanks give every entry three characters between dot and parenthesis.
    static const QStringList typen{QStringLiteral("TAVO wedstrijd (*.wed)"),
                                   QStringLiteral("Rich text format (*.rtf)"),
                                   QStringLiteral("Alle bestanden (*.*  )"),
                                   toernooifilter(),
                                   csvfilter(),
                                   xlsxfilter()};
    return typen;
}

opslaanactie kiesactie(const QString& naam, int type) {
    // The typed extension is tested before the type: "avond.CSV" with type 0 still gives csv.
    const QString ext = extensie(naam).toLower();
    if (ext == QLatin1String("rtf"))
        return opslaanactie::exporteren;
    if (ext == QLatin1String("wed"))
        return opslaanactie::bewaren;
    if (ext == toernooiextensie())
        return opslaanactie::toernooi;
    if (ext == csvextensie())
        return opslaanactie::csv;
    if (ext == xlsxextensie())
        return opslaanactie::excel;
    if (type == 0)
        return opslaanactie::bewaren;
    if (type == 1)
        return opslaanactie::exporteren;
    if (type == 3)
        return opslaanactie::toernooi;
    if (type == 4)
        return opslaanactie::csv;
    if (type == 5)
        return opslaanactie::excel;
    // Reached with type 2 or -1 and no known extension, such as "avond.txt" under all files.
    return opslaanactie::geen;
}

QStringList bestandspatroon(const QString& typetekst) {
    // These extensions are longer than three characters, so the cut below would damage them:
    // "(*.xlsx)" would give "*.lsx".
    if (typetekst == toernooifilter())
        return {QStringLiteral("*.") + toernooiextensie()};
    if (typetekst == xlsxfilter())
        return {QStringLiteral("*.") + xlsxextensie()};
    // "(*.wed)" ends in "wed)", of which "wed" is kept. "(*.*  )" yields an asterisk and two
    // blanks, which kaal() trims to "*.*".
    const QString patroon = kaal(QStringLiteral("*.") + typetekst.right(4).left(3));
    // "*.*" would need a dot in the name; the system's file list shows every file for it.
    if (patroon == QLatin1String("*.*"))
        return {QStringLiteral("*")};
    return {patroon};
}

QString doelpad(const QString& map, const QString& naam) {
    if (QDir::isAbsolutePath(naam))
        return naam;
    if (map.endsWith(QLatin1Char('/')) || map.endsWith(QLatin1Char('\\')))
        return map + naam;
    return map + QLatin1Char('/') + naam;
}

} // namespace wp

namespace wp {

namespace {
QString metextensie(const QString& map, const QString& naam, const QString& ext) {
    const QString pad = doelpad(map, naam);
    // Tests the typed name and not the joined path, so a dot in the folder's name does not pass
    // for an extension. Another extension the user typed is kept.
    return extensie(naam).isEmpty() ? pad + QLatin1Char('.') + ext : pad;
}
} // namespace

QString toernooidoelpad(const QString& map, const QString& naam) {
    return metextensie(map, naam, toernooiextensie());
}

QString csvdoelpad(const QString& map, const QString& naam) {
    return metextensie(map, naam, csvextensie());
}

QString xlsxdoelpad(const QString& map, const QString& naam) {
    return metextensie(map, naam, xlsxextensie());
}

} // namespace wp
