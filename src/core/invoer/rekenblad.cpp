/*
 * Turns the bytes of a team list into a grid of text cells, whether they are plain text, CSV,
 * .xlsx or .ods. leesrekenbladbestand loads the file and leesrekenblad picks the reader from the
 * content, never from the extension; `pad` serves the messages only. The workbook readers unpack
 * their XML parts through zipmap and walk them with a stream reader, where each helper must stop
 * exactly at the end of the element it was given. All three readers finish with snoei. A workbook
 * with filled cells beyond the grid's bounds is refused, while the text reader leaves out what
 * lies beyond them.
 */
#include "invoer/rekenblad.h"

#include "basis/ansi.h"
#include "basis/heelbestand.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

#include <zip.h>

#include <memory>
#include <optional>

namespace wp {

namespace {

const QString soort = QStringLiteral("teambestand");

// Drops the empty rows after the last filled one, and each row's empty cells after its last.
void snoei(rekenblad& blad) {
    for (QStringList& rij : blad)
        while (!rij.isEmpty() && rij.back().isEmpty())
            rij.removeLast();
    // This needs the loop above to have run: a row of nothing but empty cells is an empty list by
    // now. Empty rows between filled ones stay, so the rows keep their places.
    while (!blad.empty() && blad.back().isEmpty())
        blad.pop_back();
}

// A tab anywhere in the line decides at once. Otherwise semicolons and commas outside quotes are
// counted: in `naam;"a,b,c"` that is one against none. A doubled quote flips `binnen` twice and so
// changes nothing.
QChar scheidingvan(QStringView eersteregel) {
    if (eersteregel.contains(u'\t'))
        return u'\t';
    int puntkomma = 0, komma = 0;
    bool binnen = false;
    for (QChar c : eersteregel) {
        if (c == u'"')
            binnen = !binnen;
        else if (!binnen && c == u';')
            ++puntkomma;
        else if (!binnen && c == u',')
            ++komma;
    }
    // A tie, also of none against none, goes to the semicolon.
    return komma > puntkomma ? u',' : u';';
}

// The first line, not counting line breaks inside quotes.
QStringView eersteregel(QStringView tekst) {
    // The result is a view into `tekst`, valid only as long as that text lives.
    bool binnen = false;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        if (c == u'"')
            binnen = !binnen;
        else if (!binnen && (c == u'\n' || c == u'\r'))
            return tekst.left(i);
    }
    return tekst;
}

} // namespace

// Goes through the text once, character by character. `cel` and `rij` hold what is not finished
// yet; eindcel and eindrij move them on and clear them for the next.
rekenblad leestekstblad(const QString& tekst) {
    const QChar scheiding = scheidingvan(eersteregel(tekst));
    rekenblad blad;
    QStringList rij;
    QString cel;
    // `binnen` says that a quote is open now; `gequoot` that this cell has had its opening quote,
    // which lasts until the cell ends.
    bool binnen = false, gequoot = false;
    const auto eindcel = [&] {
        // A cell past the last column is dropped but still cleared, or its text would run on into
        // the next row.
        if (rij.size() < maxbladkolommen)
            rij.append(cel);
        cel.clear();
        gequoot = false;
    };
    const auto eindrij = [&] {
        // The last cell has no separator after it, so the row's end closes it: `a;` gives two
        // cells, the second empty.
        eindcel();
        if (int(blad.size()) < maxbladrijen)
            blad.push_back(rij);
        rij.clear();
    };
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = tekst.at(i);
        if (binnen) {
            if (c != u'"')
                cel.append(c);
            else if (i + 1 < n && tekst.at(i + 1) == u'"') {
                // Within quotes a doubled quote stands for one: `"a""b"` becomes a"b. The second
                // is skipped, or it would be taken as the closing one.
                cel.append(c);
                ++i;
            } else
                binnen = false;
        } else if (c == u'"' && cel.isEmpty() && !gequoot) {
            // A quote opens only at the very start of a cell; in `maat 5"` it is ordinary text.
            binnen = gequoot = true;
        } else if (c == scheiding) {
            eindcel();
        } else if (c == u'\r' || c == u'\n') {
            // CR LF counts as one line end; taken as two, it would put an empty row after every
            // line.
            if (c == u'\r' && i + 1 < n && tekst.at(i + 1) == u'\n')
                ++i;
            eindrij();
        } else {
            cel.append(c);
        }
    }
    // Closes a last line that has no line end. After a final line end nothing is pending, so no
    // extra row appears.
    if (!cel.isEmpty() || !rij.isEmpty() || gequoot)
        eindrij();
    snoei(blad);
    return blad;
}

// A byte order mark settles the encoding and is cut off, so it does not end up in the first cell.
// Without one, the bytes are UTF-8 if they are wholly valid as such, else they go through vanansi.
QString tekstvanbytes(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.mid(2));
    // Stateless makes a sequence cut off at the end an error instead of waiting for more bytes: a
    // text ending in the single byte E9 is not UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The type must be QString, not auto: decode() does its work only on conversion, and
    // hasError() below would otherwise be asked too early.
    QString tekst = utf8.decode(bytes);
    if (!utf8.hasError())
        return tekst;
    return vanansi(bytes);
}

namespace {

// A workbook's zip, opened over bytes held by the caller.
class zipmap {
public:
    explicit zipmap(const QByteArray& bytes) {
        zip_error_t fout;
        zip_error_init(&fout);
        // The 0 tells libzip not to free the buffer. It makes no copy either, so `bytes` must
        // outlive this object.
        zip_source_t* bron =
            zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &fout);
        if (bron) {
            z = zip_open_from_source(bron, ZIP_RDONLY, &fout);
            // A successful open takes over the source; after a failed one it is still ours to
            // free.
            if (!z)
                zip_source_free(bron);
        }
        zip_error_fini(&fout);
    }
    ~zipmap() {
        // Closes the archive without writing anything back.
        if (z)
            zip_discard(z);
    }
    // A copy would discard the same `z` twice.
    zipmap(const zipmap&) = delete;
    zipmap& operator=(const zipmap&) = delete;

    // To be asked before heeft() or deel(), which hand `z` to libzip unchecked.
    bool open() const { return z != nullptr; }
    bool heeft(const QString& naam) const { return zip_name_locate(z, naam.toUtf8().constData(), 0) >= 0; }
    // The part unpacked, or nothing when it is missing, damaged or larger than maxbladdeelbytes.
    std::optional<QByteArray> deel(const QString& naam, QString& reden) const {
        const zip_int64_t index = zip_name_locate(z, naam.toUtf8().constData(), 0);
        if (index < 0) {
            reden = QStringLiteral("het deel %1 ontbreekt.").arg(naam);
            return std::nullopt;
        }
        // Closes the part on every way out of the loop below.
        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> f(zip_fopen_index(z, zip_uint64_t(index), 0),
                                                            zip_fclose);
        if (!f) {
            reden = QStringLiteral("het deel %1 kan niet uitgepakt worden.").arg(naam);
            return std::nullopt;
        }
        // The stated size is not trusted: read until the end, never beyond the bound.
        QByteArray uit;
        char blok[65536];
        for (;;) {
            const zip_int64_t n = zip_fread(f.get(), blok, sizeof blok);
            if (n < 0) {
                reden = QStringLiteral("het deel %1 is beschadigd.").arg(naam);
                return std::nullopt;
            }
            if (n == 0)
                return uit;
            // Tested before the block is added, so `uit` never grows past the bound, however far a
            // small part unpacks.
            if (uit.size() + n > maxbladdeelbytes) {
                reden = QStringLiteral("het deel %1 is uitgepakt groter dan %2 bytes.")
                            .arg(naam, QString::number(maxbladdeelbytes));
                return std::nullopt;
            }
            uit.append(blok, qsizetype(n));
        }
    }

private:
    zip_t* z = nullptr;
};

// A number as its shortest text: "3", "2.5".
QString getaltekst(const QString& waarde) {
    // Fifteen digits hide the rounding of binary fractions: 2.2999999999999998 becomes "2.3". Text
    // that is no number, the empty text included, comes back as it is, so an empty cell stays
    // empty.
    bool ok = false;
    const double d = waarde.toDouble(&ok);
    return ok ? QString::number(d, 'g', 15) : waarde;
}

// Column index (0-based) of a cell reference like "AB12"; -1 when it has no letters.
int kolomvan(QStringView ref) {
    // Base 26 with digits 1 to 26: for "AB12", A gives 1, B gives 1 * 26 + 2 = 28, and less one
    // that is 27.
    int k = 0, letters = 0;
    for (QChar c : ref) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            break;
        // More than three letters is no column; stopping here also keeps `k` small.
        if (++letters > 3)
            return -1;
        k = k * 26 + (u - u'A' + 1);
    }
    return letters == 0 ? -1 : k - 1;
}

// The row of a cell reference, counted from 0: "AB12" gives 11. Without a number of at least 1 it
// is -1, and the caller keeps the row it was on.
int rijvan(QStringView ref) {
    qsizetype i = 0;
    while (i < ref.size() && ref.at(i).isLetter())
        ++i;
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    return ok && r >= 1 ? r - 1 : -1;
}

// Puts `tekst` at row `r`, column `k` of `blad`, growing it; false beyond the bounds.
bool zetcel(rekenblad& blad, int r, int k, const QString& tekst) {
    if (r < 0 || r >= maxbladrijen || k < 0 || k >= maxbladkolommen)
        return false;
    // An empty text within the bounds succeeds without growing the grid, so a sheet with many
    // blank cells costs no memory.
    if (tekst.isEmpty())
        return true;
    if (int(blad.size()) <= r)
        blad.resize(std::size_t(r) + 1);
    QStringList& rij = blad[std::size_t(r)];
    // Fills the gap up to column `k` with empty cells, so cells may come in any order.
    while (rij.size() <= k)
        rij.append(QString());
    rij[k] = tekst;
    return true;
}

// The sheet's id attribute is looked up by this namespace, so the prefix the workbook gives it
// does not matter.
const QString ns_r = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

// The text of an element whose children hold text runs (<t>), phonetic runs (<rPh>) left out.
QString runtekst(QXmlStreamReader& x) {
    // Starts just after the element's start tag and returns with its end tag read. Formatted text
    // comes in several runs, which are joined: "Jan" and "sen" give "Jansen".
    QString uit;
    int diepte = 1;
    bool fonetisch = false;
    while (diepte > 0 && !x.atEnd()) {
        switch (x.readNext()) {
        case QXmlStreamReader::StartElement:
            ++diepte;
            if (x.name() == u"rPh")
                fonetisch = true;
            else if (x.name() == u"t" && !fonetisch) {
                uit += x.readElementText(QXmlStreamReader::IncludeChildElements);
                --diepte; // its end was read with it
            }
            break;
        case QXmlStreamReader::EndElement:
            --diepte;
            if (x.name() == u"rPh")
                fonetisch = false;
            break;
        default:
            break;
        }
    }
    return uit;
}

QString xmlfout(const QString& deel, const QXmlStreamReader& x) {
    return QStringLiteral("het deel %1 is geen goede XML (regel %2: %3).")
        .arg(deel, QString::number(x.lineNumber()), x.errorString());
}

// Where the first sheet of an .xlsx lives: through the workbook and its relations.
QString eerstebladdeel(const zipmap& zip) {
    // The first sheet need not be sheet1.xml. The first <sheet> of the workbook gives an id, and
    // the relation with that id gives the part. When a step fails, this usual name is returned,
    // and a missing part is reported once leesxlsx reads it.
    const QString terugval = QStringLiteral("xl/worksheets/sheet1.xml");
    QString reden;
    const auto boek = zip.deel(QStringLiteral("xl/workbook.xml"), reden);
    const auto relaties = zip.deel(QStringLiteral("xl/_rels/workbook.xml.rels"), reden);
    if (!boek || !relaties)
        return terugval;
    QString id;
    for (QXmlStreamReader x(*boek); !x.atEnd() && id.isEmpty();)
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"sheet")
            id = x.attributes().value(ns_r, QStringLiteral("id")).toString();
    for (QXmlStreamReader x(*relaties); !x.atEnd() && !id.isEmpty();)
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"Relationship" &&
            x.attributes().value(QStringLiteral("Id")) == id) {
            const QString doel = x.attributes().value(QStringLiteral("Target")).toString();
            // A target is relative to xl/ unless it starts with a slash: "worksheets/sheet2.xml"
            // becomes "xl/worksheets/sheet2.xml", while "/xl/a.xml" only loses its slash.
            return doel.startsWith(u'/') ? doel.mid(1) : QStringLiteral("xl/") + doel;
        }
    return terugval;
}

// Reads the shared texts first, because text cells hold only an index into them, and then the
// cells of the first sheet.
leesuitkomst<rekenblad> leesxlsx(const zipmap& zip, const QString& pad) {
    using uit = leesuitkomst<rekenblad>;
    const auto mis = [&](const QString& reden) {
        return uit::mislukt(bestandsfout(soort, pad, QStringLiteral("gelezen"), reden));
    };
    QString reden;
    QStringList gedeeld;
    // A workbook may do without shared texts, so a missing part is no error; one that is there but
    // unreadable is.
    if (zip.heeft(QStringLiteral("xl/sharedStrings.xml"))) {
        const auto deel = zip.deel(QStringLiteral("xl/sharedStrings.xml"), reden);
        if (!deel)
            return mis(reden);
        QXmlStreamReader x(*deel);
        // Each <si> adds one entry, an empty one too, or the indexes after it would shift.
        while (!x.atEnd())
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"si")
                gedeeld.append(runtekst(x));
        // atEnd() is also true after an error, so the loop ending does not yet mean that the part
        // was sound.
        if (x.hasError())
            return mis(xmlfout(QStringLiteral("xl/sharedStrings.xml"), x));
    }
    const QString bladnaam = eerstebladdeel(zip);
    const auto deel = zip.deel(bladnaam, reden);
    if (!deel)
        return mis(reden);
    rekenblad blad;
    QXmlStreamReader x(*deel);
    // Both start before the first, as rows and cells may leave out their reference and then follow
    // the one before.
    int r = -1, k = -1;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (x.name() == u"row") {
            const int genoemd = x.attributes().value(QStringLiteral("r")).toInt();
            // A missing "r" reads as 0, and the row then comes right after the previous one.
            r = genoemd >= 1 ? genoemd - 1 : r + 1;
            k = -1;
        } else if (x.name() == u"c") {
            const QXmlStreamAttributes a = x.attributes();
            const QStringView ref = a.value(QStringLiteral("r"));
            const int kk = kolomvan(ref);
            k = kk >= 0 ? kk : k + 1;
            if (const int rr = rijvan(ref); rr >= 0)
                r = rr;
            const QString type = a.value(QStringLiteral("t")).toString();
            QString waarde;
            bool inline_ = false;
            int diepte = 1;
            // Each child is read up to its own end tag, so only the cell's end brings `diepte` to
            // 0. Other children, such as a formula, are skipped; the value stored beside it is
            // what counts.
            while (diepte > 0 && !x.atEnd()) {
                const auto t = x.readNext();
                if (t == QXmlStreamReader::EndElement) {
                    --diepte;
                } else if (t == QXmlStreamReader::StartElement) {
                    if (x.name() == u"v") {
                        waarde = x.readElementText();
                    } else if (x.name() == u"is") {
                        waarde = runtekst(x);
                        inline_ = true;
                    } else {
                        x.skipCurrentElement();
                    }
                }
            }
            QString tekst;
            if (type == u"s") {
                bool ok = false;
                const int i = waarde.toInt(&ok);
                // value() gives an empty text for an index outside the list.
                tekst = ok ? gedeeld.value(i) : QString();
            } else if (type == u"b") {
                tekst = waarde.trimmed() == u"1" ? QStringLiteral("ja") : QString();
            } else if (type == u"str" || type == u"inlineStr" || inline_ || type == u"e") {
                // Text stored in the cell itself, and error values such as "#N/A", are taken
                // literally.
                tekst = waarde;
            } else {
                tekst = getaltekst(waarde);
            }
            if (!zetcel(blad, r, k, tekst))
                return mis(QStringLiteral("het eerste blad is groter dan %1 rijen of %2 kolommen.")
                               .arg(QString::number(maxbladrijen), QString::number(maxbladkolommen)));
        }
    }
    if (x.hasError())
        return mis(xmlfout(bladnaam, x));
    snoei(blad);
    return blad;
}

// Elements are matched by namespace and local name together, since a prefix is the file's own
// choice.
const QString ns_table = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString ns_office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString ns_text = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

// The text of an ODF paragraph: spans, spaces (<text:s text:c="n"/>), tabs and line breaks.
QString odftekst(QXmlStreamReader& x) {
    // Spans are simply entered: they raise `diepte`, and their characters are added like the
    // paragraph's own.
    QString uit;
    int diepte = 1;
    while (diepte > 0 && !x.atEnd()) {
        switch (x.readNext()) {
        case QXmlStreamReader::StartElement:
            ++diepte;
            // A missing count reads as 0 and is raised to 1, so a bare <text:s/> is one space. The
            // upper limit stops a huge count from filling memory.
            if (x.namespaceUri() == ns_text && x.name() == u"s")
                uit += QString(
                    std::clamp(x.attributes().value(ns_text, QStringLiteral("c")).toInt(), 1, 1000), u' ');
            else if (x.namespaceUri() == ns_text && x.name() == u"tab")
                uit += u'\t';
            else if (x.namespaceUri() == ns_text && x.name() == u"line-break")
                uit += u'\n';
            else if (x.namespaceUri() == ns_office && x.name() == u"annotation") {
                // A note attached to the text is not part of it. Skipping reads its end tag as
                // well, hence the step back in `diepte`.
                x.skipCurrentElement();
                --diepte;
            }
            break;
        case QXmlStreamReader::Characters:
            uit += x.text();
            break;
        case QXmlStreamReader::EndElement:
            --diepte;
            break;
        default:
            break;
        }
    }
    return uit;
}

// A cell's text: its value for numbers and truth values, its paragraphs otherwise.
QString odfcel(QXmlStreamReader& x) {
    // Kept before reading on, because the reader drops an element's attributes when it moves;
    // `type` is a view into them.
    const QXmlStreamAttributes a = x.attributes();
    const QStringView type = a.value(ns_office, QStringLiteral("value-type"));
    QStringList alineas;
    int diepte = 1;
    while (diepte > 0 && !x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::EndElement)
            --diepte;
        else if (t == QXmlStreamReader::StartElement) {
            // Only paragraphs directly in the cell count; notes and drawings are passed over.
            if (x.namespaceUri() == ns_text && x.name() == u"p")
                alineas.append(odftekst(x));
            else
                x.skipCurrentElement();
        }
    }
    // The stored value is used, not the text shown: a cell showing 50% holds 0.5 and gives "0.5".
    // This comes after the loop so that the reader stands at the cell's end in every case.
    if (type == u"float" || type == u"percentage" || type == u"currency")
        return getaltekst(a.value(ns_office, QStringLiteral("value")).toString());
    if (type == u"boolean")
        return a.value(ns_office, QStringLiteral("boolean-value")) == u"true" ? QStringLiteral("ja")
                                                                              : QString();
    return alineas.join(u'\n');
}

// How often a row or cell repeats; a missing or senseless count is 1.
int herhaling(const QXmlStreamAttributes& a, const QString& naam) {
    return std::max(1, a.value(ns_table, naam).toInt());
}

leesuitkomst<rekenblad> leesods(const zipmap& zip, const QString& pad) {
    using uit = leesuitkomst<rekenblad>;
    const auto mis = [&](const QString& reden) {
        return uit::mislukt(bestandsfout(soort, pad, QStringLiteral("gelezen"), reden));
    };
    QString reden;
    const auto deel = zip.deel(QStringLiteral("content.xml"), reden);
    if (!deel)
        return mis(reden);
    const QString tegroot = QStringLiteral("het eerste blad is groter dan %1 rijen of %2 kolommen.")
                                .arg(QString::number(maxbladrijen), QString::number(maxbladkolommen));
    rekenblad blad;
    QXmlStreamReader x(*deel);
    int tabellen = 0; // open tables; only the first sheet's own rows count
    bool eerstegehad = false;
    // Rows and cells may repeat a million times (an empty tail); only filled ones are expanded.
    int r = 0;
    while (!x.atEnd()) {
        const auto t = x.readNext();
        const bool tabel = x.namespaceUri() == ns_table && x.name() == u"table";
        if (t == QXmlStreamReader::EndElement && tabel) {
            // The first sheet is complete, so the rest of the part is not parsed.
            if (--tabellen == 0)
                break;
            continue;
        }
        if (t != QXmlStreamReader::StartElement)
            continue;
        if (tabel) {
            if (tabellen == 0 && eerstegehad)
                break;
            ++tabellen;
            eerstegehad = true;
            continue;
        }
        // Every element passes through here, so rows inside header or group elements are found
        // too. A row in a nested table has `tabellen` at 2 and is left out.
        if (tabellen != 1 || x.namespaceUri() != ns_table || x.name() != u"table-row")
            continue;
        const int rijen = herhaling(x.attributes(), QStringLiteral("number-rows-repeated"));
        QStringList rij;
        int k = 0;
        int diepte = 1;
        while (diepte > 0 && !x.atEnd()) {
            const auto s = x.readNext();
            if (s == QXmlStreamReader::EndElement) {
                --diepte;
                continue;
            }
            if (s != QXmlStreamReader::StartElement)
                continue;
            if (x.namespaceUri() == ns_table &&
                (x.name() == u"table-cell" || x.name() == u"covered-table-cell")) {
                // Cells covered by a merged one are counted as well, or the cells after them would
                // move to the left.
                const int kolommen = herhaling(x.attributes(), QStringLiteral("number-columns-repeated"));
                const QString tekst = odfcel(x);
                if (!tekst.isEmpty()) {
                    if (k + kolommen > maxbladkolommen)
                        return mis(tegroot);
                    // Empty cells moved `k` on without being added. After three of them `k` is 3,
                    // so three blanks are put in and the text lands in the fourth column.
                    while (rij.size() < k)
                        rij.append(QString());
                    for (int i = 0; i < kolommen; ++i)
                        rij.append(tekst);
                }
                // Stopping one past the bound is enough: a filled cell after it still fails the
                // test above.
                k = std::min(k + kolommen, maxbladkolommen + 1);
            } else {
                x.skipCurrentElement();
            }
        }
        if (!rij.isEmpty()) {
            if (r + rijen > maxbladrijen)
                return mis(tegroot);
            // Adds the empty rows passed over so far. It never cuts, because `r` is at least the
            // number of rows in `blad`.
            blad.resize(std::size_t(r));
            for (int i = 0; i < rijen; ++i)
                blad.push_back(rij);
        }
        // Added in 64 bits, since the repeat count may be near the limit of int, then held at one
        // past the bound so that a later filled row is still refused.
        r = int(std::min<qint64>(qint64(r) + rijen, maxbladrijen + 1));
    }
    if (x.hasError())
        return mis(xmlfout(QStringLiteral("content.xml"), x));
    snoei(blad);
    return blad;
}

} // namespace

leesuitkomst<rekenblad> leesrekenblad(const QByteArray& bytes, const QString& pad) {
    using uit = leesuitkomst<rekenblad>;
    const auto mis = [&](const QString& reden) {
        return uit::mislukt(bestandsfout(soort, pad, QStringLiteral("gelezen"), reden));
    };
    // Checked here too, because the bytes need not come from leesrekenbladbestand.
    if (bytes.size() > maxbladbytes)
        return mis(QStringLiteral("het is %1 bytes groot; een teamlijst is hoogstens %2 bytes.")
                       .arg(QString::number(bytes.size()), QString::number(maxbladbytes)));
    if (bytes.startsWith("\xD0\xCF\x11\xE0"))
        return mis(QStringLiteral("het is een oud Excel-bestand (.xls); bewaar het als .xlsx, .ods of CSV."));
    if (bytes.startsWith("PK\x03\x04")) {
        // Reads straight from `bytes`, which stays alive for the whole call.
        const zipmap zip(bytes);
        if (!zip.open())
            return mis(QStringLiteral("het zip-bestand is beschadigd."));
        if (zip.heeft(QStringLiteral("xl/workbook.xml")))
            return leesxlsx(zip, pad);
        if (zip.heeft(QStringLiteral("content.xml")))
            return leesods(zip, pad);
        return mis(QStringLiteral("het is geen werkmap (.xlsx of .ods)."));
    }
    // Text has no zero bytes, except UTF-16, where "A" is 41 00 in little-endian order; that is
    // accepted only with its byte order mark.
    if (bytes.contains('\0') && !bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF"))
        return mis(QStringLiteral("het is geen tekst, CSV of werkmap."));
    return leestekstblad(tekstvanbytes(bytes));
}

leesuitkomst<rekenblad> leesrekenbladbestand(const QString& pad) {
    // The limit goes along to leesheel, whose own message is passed on unchanged when it fails.
    const leesuitkomst<QByteArray> bytes = leesheel(pad, soort, maxbladbytes);
    if (!bytes)
        return leesuitkomst<rekenblad>::mislukt(bytes.fout());
    return leesrekenblad(*bytes, pad);
}

} // namespace wp
