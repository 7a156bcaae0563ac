#include "bestanden/toernooibinding.h"

#include "basis/heelbestand.h"
#include "basis/naad.h"
#include "bestanden/toernooicontrole.h"
#include "bestanden/toernooijournaal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include <algorithm>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wp {

namespace {

const QString soort = QStringLiteral("toernooibestand");
const QString journaalsoort = QStringLiteral("journaal");

QString slotpad(const QString& pad) {
    return pad + QStringLiteral(".lock");
}

// Tells a schedule made again from the one stored: the matches with their keys, the team lists,
// the settled ties, and the first and last rows' texts (a generation with other times or fields changes
// those). The program writes the whole file itself at every generation; this catches any other way.
std::size_t vingerafdruk(const std::optional<speelschema>& s) {
    if (!s)
        return 0;
    std::size_t h = qHash(s->rijen.size());
    if (!s->rijen.empty())
        for (const schemarij* r : {&s->rijen.front(), &s->rijen.back()})
            for (const QString& cel : *r)
                h = qHash(cel, h);
    for (const wedstrijdsleutel& k : s->sleutels)
        h = qHashMulti(h, k.poule, k.speler1, k.speler2, k.keer);
    for (const QStringList& l : s->teams)
        for (const QString& t : l)
            h = qHash(t, h);
    // A tie settled in the standings is part of the schedule: the whole file is written again.
    for (const gelijkbeslissing& b : s->beslist)
        for (const int t : b.volgorde)
            h = qHashMulti(h, b.poule, t);
    return h;
}

// The top-level keys whose value differs between two renderings of the file without schedule.
QByteArray zetregels(const QByteArray& oud, const QByteArray& nieuw) {
    const QJsonObject a = QJsonDocument::fromJson(oud).object();
    const QJsonObject b = QJsonDocument::fromJson(nieuw).object();
    QByteArray uit;
    for (auto it = b.begin(); it != b.end(); ++it) {
        const QString k = it.key();
        if (k == QStringLiteral("versie") || k == QStringLiteral("schema") ||
            k == QStringLiteral("uitslagen"))
            continue;
        if (a.value(k) != it.value())
            uit += zetrecord(k, it.value());
    }
    // A key the writer leaves out when it holds nothing (the last withdrawal taken back): null,
    // which the replay takes as the key gone.
    for (auto it = a.begin(); it != a.end(); ++it)
        if (!b.contains(it.key()))
            uit += zetrecord(it.key(), QJsonValue(QJsonValue::Null));
    return uit;
}

QString bezettekst(const QLockFile& slot) {
    qint64 pid = 0;
    QString host, programma;
    if (!slot.getLockInfo(&pid, &host, &programma))
        return QStringLiteral("het is al geopend in een ander exemplaar van het programma.");
    if (programma.isEmpty())
        programma = QStringLiteral("een ander programma");
    return QStringLiteral("het is al geopend in %1 (proces %2 op %3). Sluit het daar eerst; hier wordt het "
                          "niet geopend, zodat geen van beide de wijzigingen van de ander overschrijft.")
        .arg(programma, QString::number(pid), host.isEmpty() ? QStringLiteral("deze computer") : host);
}

// A lock on the file itself (its inode, not its name), which every name of it shares: a hard
// link too. Nothing when the file is not there or cannot be read; `bezet` when another holds it.
std::unique_ptr<QFile> grendel(const QString& pad, bool& bezet) {
    bezet = false;
    if (!QFileInfo(pad).isFile())
        return nullptr;
    auto f = std::make_unique<QFile>(pad);
    if (!f->open(QIODevice::ReadOnly))
        return nullptr;
    if (::flock(f->handle(), LOCK_EX | LOCK_NB) != 0) {
        bezet = errno == EWOULDBLOCK;
        return nullptr;
    }
    return f;
}

struct slotengrendel {
    std::unique_ptr<QLockFile> slot;
    std::unique_ptr<QFile> grendel;
};

// Takes the lock of `pad` for as long as it is bound: the lock file beside the file's own name
// (every link resolved) and a lock on the file itself. A lock left by a copy that is gone is
// taken over; where no lock file can be made (a folder nobody may write in) the file is opened
// without one, and every write there fails with its own reason. A lock file that is a link or
// another user's in a shared folder is refused, naming it.
leesuitkomst<slotengrendel> neemslot(const QString& pad, const QString& handeling) {
    using uitkomst = leesuitkomst<slotengrendel>;
    const QString spad = slotpad(bijnaampad(pad));
    if (const QString bezwaar = bijbestandbezwaar(spad, QStringLiteral("het slotbestand"));
        !bezwaar.isEmpty())
        return uitkomst::mislukt(bestandsfout(soort, pad, handeling, bezwaar));
    slotengrendel uit;
    uit.slot = std::make_unique<QLockFile>(spad);
    uit.slot->setStaleLockTime(0); // held for hours: only a holder that is gone makes it stale
    if (!uit.slot->tryLock(0)) {
        if (uit.slot->error() == QLockFile::LockFailedError)
            return uitkomst::mislukt(bestandsfout(soort, pad, handeling, bezettekst(*uit.slot)));
        uit.slot.reset();
    }
    bool bezet = false;
    uit.grendel = grendel(pad, bezet);
    if (bezet)
        return uitkomst::mislukt(bestandsfout(
            soort, pad, handeling,
            QStringLiteral(
                "het is al geopend in een ander exemplaar van het programma, onder een andere naam "
                "(een koppeling naar hetzelfde bestand). Sluit het daar eerst; hier wordt het niet "
                "geopend, zodat geen van beide de wijzigingen van de ander overschrijft.")));
    return uit;
}

using schrijfstapnaad = naad<schrijfstapafvoer>;

void meld(schrijfstap stap) {
    if (const schrijfstapafvoer& f = schrijfstapnaad::huidig())
        f(stap);
}

// Results that changed, each with its new value (none where it was removed).
using uitslagwijzigingen = std::vector<std::pair<wedstrijdsleutel, std::optional<uitslag>>>;

// Every result that differs between `oud` and `nieuw`.
uitslagwijzigingen alleverschillen(const uitslagen& oud, const uitslagen& nieuw) {
    uitslagwijzigingen veranderd;
    // Both are ordered by key: one walk finds every difference.
    auto a = oud.begin();
    auto b = nieuw.begin();
    while (a != oud.end() || b != nieuw.end()) {
        if (b == nieuw.end() || (a != oud.end() && a->first < b->first)) {
            veranderd.emplace_back(a->first, std::nullopt);
            ++a;
        } else if (a == oud.end() || b->first < a->first) {
            veranderd.emplace_back(b->first, b->second);
            ++b;
        } else {
            if (!(a->second == b->second))
                veranderd.emplace_back(b->first, b->second);
            ++a;
            ++b;
        }
    }
    return veranderd;
}

// The results of the matches `sleutels` that differ between `oud` and `nieuw`.
uitslagwijzigingen verschillenin(const uitslagen& oud, const uitslagen& nieuw,
                                 const std::vector<wedstrijdsleutel>& sleutels) {
    uitslagwijzigingen veranderd;
    for (const wedstrijdsleutel& k : sleutels) {
        const auto a = oud.find(k);
        const auto b = nieuw.find(k);
        const std::optional<uitslag> was = a == oud.end() ? std::nullopt : std::optional(a->second);
        const std::optional<uitslag> wordt = b == nieuw.end() ? std::nullopt : std::optional(b->second);
        if (was != wordt)
            veranderd.emplace_back(k, wordt);
    }
    return veranderd;
}

// The changes `veranderd` made in `u`.
void pastoe(uitslagen& u, const uitslagwijzigingen& veranderd) {
    for (const auto& [k, w] : veranderd) {
        if (w)
            u[k] = *w;
        else
            u.erase(k);
    }
}

} // namespace

schrijfstapafvoer zetschrijfstapafvoer(schrijfstapafvoer afvoer) {
    return schrijfstapnaad::zet(std::move(afvoer));
}

std::optional<bestandsstempel> stempelvan(const QString& pad) {
    struct stat s {};
    if (::stat(QFile::encodeName(pad).constData(), &s) != 0)
        return std::nullopt;
    return bestandsstempel{quint64(s.st_dev), quint64(s.st_ino), qint64(s.st_size),
                           qint64(s.st_mtim.tv_sec) * 1000000000 + qint64(s.st_mtim.tv_nsec)};
}

schrijfuitkomst schrijftoernooionderslot(const QString& pad, const toernooi& t, QString* melding) {
    const leesuitkomst<slotengrendel> slot = neemslot(pad, QStringLiteral("opgeslagen"));
    if (!slot)
        return schrijfuitkomst::mislukt(slot.fout());
    const QString sleutel = bijnaampad(pad);
    for (const auto& [p, wat] : {std::pair{journaalpad(sleutel), QStringLiteral("het journaal")},
                                 std::pair{journaalklaarpad(sleutel), QStringLiteral("het klaarbestand")}})
        if (const QString bezwaar = bijbestandbezwaar(p, wat); !bezwaar.isEmpty())
            return schrijfuitkomst::mislukt(bestandsfout(soort, pad, QStringLiteral("opgeslagen"), bezwaar));
    // What a damaged journal holds beyond what was applied is kept, not removed with it.
    if (const QString jpad = journaalpad(sleutel); QFileInfo::exists(jpad)) {
        const leesuitkomst<QByteArray> j = leesheel(jpad, journaalsoort, journaalgrens);
        if (const journaalrest rest = j ? journaalrestvan(*j) : journaalrest{}) {
            const leesuitkomst<QString> m = bewaarjournaalrest(pad, jpad, *j, rest);
            if (!m)
                return schrijfuitkomst::mislukt(m.fout());
            if (melding)
                *melding = *m;
        }
    }
    if (const schrijfuitkomst u = schrijftoernooi(pad, t); !u)
        return u;
    const bool journaalweg = QFile::remove(journaalpad(sleutel));
    const bool markweg = QFile::remove(journaalklaarpad(sleutel));
    if (journaalweg || markweg)
        syncmap(sleutel);
    return {};
}

toernooibinding::toernooibinding(bron b) : geefstaat(std::move(b)) {}

toernooibinding::~toernooibinding() {
    laatlos();
}

void toernooibinding::wachtintern() const {
    if (achtergrond.valid())
        achtergronduitkomst = achtergrond.get();
}

std::optional<schrijfuitkomst> toernooibinding::wacht() {
    wachtintern();
    return std::exchange(achtergronduitkomst, std::nullopt);
}

std::optional<schrijfuitkomst> toernooibinding::uitkomst() {
    if (achtergrond.valid() && achtergrond.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    return wacht();
}

void toernooibinding::laatlos() {
    wacht();
    journaal.reset();
    slot.reset();
    grendel_.reset();
    pad_.clear();
    sleutel_.clear();
    kop.clear();
    opgeslagen.clear();
    kleinbytes.clear();
    records_ = 0;
}

// What was stored last: the state just written whole or just read. Rendered without its two
// large parts (lent out meanwhile, not copied), so parts added to the format later are compared
// too.
void toernooibinding::onthoud(toernooi& t) {
    opgeslagen = t.uitslag;
    netwerkopgeslagen = t.netwerk.size();
    verloopopgeslagen = t.verloop.size();
    schemavingerafdruk = vingerafdruk(t.schema);
    std::optional<speelschema> schema = std::exchange(t.schema, std::nullopt);
    uitslagen u = std::exchange(t.uitslag, {});
    verloopstappen verloop = std::exchange(t.verloop, {});
    kleinbytes = toernooibytes(t);
    t.schema = std::move(schema);
    t.uitslag = std::move(u);
    t.verloop = std::move(verloop);
}

bool toernooibinding::weg() const {
    return gebonden() && !stempelvan(pad_);
}

QString toernooibinding::gewijzigdelders() const {
    if (weg())
        return bestandsfout(soort, pad_, QStringLiteral("opgeslagen"),
                            QStringLiteral("het is er niet meer (verwijderd of verplaatst sinds het hier het "
                                           "laatst is opgeslagen) en wordt daar niet opnieuw gemaakt."));
    return bestandsfout(soort, pad_, QStringLiteral("opgeslagen"),
                        QStringLiteral("het is buiten dit programma gewijzigd sinds het hier het laatst is "
                                       "opgeslagen en wordt niet overschreven."));
}

leesuitkomst<toernooi> toernooibinding::open(const QString& pad) {
    wacht();
    const QString sleutel = bijnaampad(pad);
    if (gebonden() && sleutel_ == sleutel)
        // Opened again: folded into the file and let go, then taken as any other. A failed write
        // leaves the journal beside it, which this opening applies.
        static_cast<void>(sluit());
    leesuitkomst<slotengrendel> nieuwslot = neemslot(pad, QStringLiteral("geopend"));
    if (!nieuwslot)
        return leesuitkomst<toernooi>::mislukt(nieuwslot.fout());
    leesuitkomst<toernooimetjournaal> l = leesmetjournaal(pad);
    if (!l)
        return leesuitkomst<toernooi>::mislukt(l.fout());
    toernooimetjournaal& gelezen = l.waarde();
    if (gelezen.bijnaam != sleutel) {
        // Left beside the name it was opened by, by the program before it named them after the
        // file: moved to where they now belong.
        for (const auto& [van, naar] :
             {std::pair{journaalpad(gelezen.bijnaam), journaalpad(sleutel)},
              std::pair{journaalklaarpad(gelezen.bijnaam), journaalklaarpad(sleutel)}})
            if (QFileInfo::exists(van) && !QFile::rename(van, naar))
                return leesuitkomst<toernooi>::mislukt(bestandsfout(
                    soort, pad, QStringLiteral("geopend"),
                    QStringLiteral(
                        "%1 hoort bij %2 en kan daar niet naast gezet worden; verplaats het naar %3.")
                        .arg(QDir::toNativeSeparators(van), QDir::toNativeSeparators(sleutel),
                             QDir::toNativeSeparators(naar))));
        syncmap(sleutel);
    }
    QString melding;
    if (gelezen.rest) {
        // Kept aside before anything is written; when that cannot be, nothing is opened.
        const leesuitkomst<QString> m =
            bewaarjournaalrest(sleutel, journaalpad(sleutel), gelezen.journaalbytes, gelezen.rest);
        if (!m)
            return leesuitkomst<toernooi>::mislukt(m.fout());
        melding = *m;
        gelezen.journaalbytes = QByteArray();
    }
    const bool metjournaal = gelezen.journaal;
    if (gelezen.verouderd && !metjournaal) {
        // A whole write got as far as replacing the file: what is left beside it is in it.
        QFile::remove(journaalpad(sleutel));
        QFile::remove(journaalklaarpad(sleutel));
        syncmap(sleutel);
    }
    leesuitkomst<toernooi> t(std::move(gelezen.t));
    // The bytes are not kept (see `kop` below): let go of them before the stored state is copied.
    gelezen.bestand = QByteArray();

    // The previous file let go; when its whole write fails its journal keeps every change for its
    // next opening, so nothing is lost by going on.
    if (gebonden())
        static_cast<void>(sluit());
    pad_ = pad;
    sleutel_ = sleutel;
    openmelding_ = melding;
    slot = std::move(nieuwslot.waarde().slot);
    grendel_ = std::move(nieuwslot.waarde().grendel);
    stempel = stempelvan(pad).value_or(bestandsstempel{});
    kop.clear(); // made at the first change: the hash of a large file is not paid for at opening
    onthoud(t.waarde());
    records_ = 0;
    sindsgeheel.start();
    if (metjournaal) {
        // Folded in now; when that fails the journal stays and keeps taking changes.
        records_ = 1;
        static_cast<void>(schrijfgeheel(t.waarde()));
    }
    return t;
}

schrijfuitkomst toernooibinding::bind(const QString& pad) {
    wacht();
    const QString sleutel = bijnaampad(pad);
    if (gebonden() && sleutel_ == sleutel)
        return herschrijf();
    leesuitkomst<slotengrendel> nieuwslot = neemslot(pad, QStringLiteral("opgeslagen"));
    if (!nieuwslot)
        return schrijfuitkomst::mislukt(nieuwslot.fout());
    toernooi t = geefstaat(true);
    if (const QString f = toernooifout(t); !f.isEmpty())
        return schrijfuitkomst::mislukt(bestandsfout(soort, pad, QStringLiteral("geschreven"), f));
    const QByteArray bytes = toernooibytes(t);
    if (const schrijfuitkomst u = schrijftoernooibytes(pad, bytes); !u)
        return u;
    // A journal left beside the new name belongs to another file by that name, now replaced.
    QFile::remove(journaalpad(sleutel));
    // As at opening: a failed write of the previous file leaves its journal for its next opening.
    if (gebonden())
        static_cast<void>(sluit());
    pad_ = pad;
    sleutel_ = sleutel;
    slot = std::move(nieuwslot.waarde().slot);
    bool bezet = false;
    grendel_ = grendel(pad, bezet); // the new bytes are a new file
    stempel = stempelvan(pad).value_or(bestandsstempel{});
    kop = journaalkop(bytes);
    onthoud(t);
    records_ = 0;
    sindsgeheel.start();
    return {};
}

schrijfuitkomst toernooibinding::herschrijf() {
    wacht();
    if (!gebonden())
        return {};
    if (stempelvan(pad_) != stempel)
        return schrijfuitkomst::mislukt(gewijzigdelders());
    toernooi t = geefstaat(true);
    return schrijfgeheel(t);
}

void toernooibinding::herschrijfopachtergrond(std::function<void()> klaar) {
    wacht();
    if (!gebonden())
        return;
    if (stempelvan(pad_) != stempel) {
        achtergronduitkomst = schrijfuitkomst::mislukt(gewijzigdelders());
        if (klaar)
            klaar();
        return;
    }
    // Taken now: the program goes on changing its own state meanwhile. Nothing else touches the
    // binding until the write is done, as every call waits for it first.
    toernooi klein = kleinestaat();
    auto werk = std::make_shared<std::function<schrijfuitkomst()>>(
        [this, klein = std::move(klein), t = geefstaat(true), klaar = std::move(klaar)]() mutable {
            QString fout;
            QByteArray nieuwklein;
            const QByteArray regels = kleinregels(klein, nieuwklein, fout);
            if (fout.isEmpty() && !regels.isEmpty() && voegtoe(regels)) {
                kleinbytes = nieuwklein;
                records_ += int(regels.count('\n'));
            }
            meld(schrijfstap::journaalbijgewerkt);
            const schrijfuitkomst u = schrijfgeheel(t);
            if (klaar)
                klaar();
            return u;
        });
    try {
        achtergrond = std::async(std::launch::async, [werk] { return (*werk)(); });
    } catch (const std::system_error&) {
        // No thread to be had: written here and now instead.
        achtergronduitkomst = (*werk)();
    }
}

schrijfuitkomst toernooibinding::sluit() {
    wacht();
    if (!gebonden())
        return {};
    // A change the journal did not take is still to be written: the whole write is tried (and says
    // why not), never skipped as if nothing were pending.
    const schrijfuitkomst u = records_ > 0 || journaal || allesvergelijken ? herschrijf() : schrijfuitkomst{};
    laatlos();
    return u;
}

schrijfuitkomst toernooibinding::schrijfgeheel(toernooi& t) {
    // What the reader would refuse is not written: the previous file and its journal stay.
    if (const QString f = toernooifout(t); !f.isEmpty()) {
        allesvergelijken = true;
        return schrijfuitkomst::mislukt(bestandsfout(soort, pad_, QStringLiteral("geschreven"), f));
    }
    const QByteArray bytes = toernooibytes(t);
    const QByteArray nieuwekop = journaalkop(bytes);
    const QString jpad = journaalpad(sleutel_);
    const bool metjournaal = journaal || QFileInfo::exists(jpad);
    if (metjournaal) {
        if (const schrijfuitkomst m =
                schrijfheel(journaalklaarpad(sleutel_), nieuwekop, journaalsoort, doelnaam::vast);
            !m) {
            allesvergelijken = true;
            return m;
        }
        meld(schrijfstap::markgeschreven);
    }
    if (const schrijfuitkomst u = schrijftoernooibytes(pad_, bytes); !u) {
        if (metjournaal)
            QFile::remove(journaalklaarpad(sleutel_));
        // The journal still extends the file as it was: the next change compares everything
        // (a schedule the file lacks is then written whole, never journaled by key).
        allesvergelijken = true;
        return u;
    }
    meld(schrijfstap::bestandvervangen);
    bool bezet = false;
    grendel_ = grendel(pad_, bezet); // the new bytes are a new file
    journaal.reset();
    if (metjournaal) {
        QFile::remove(jpad);
        QFile::remove(journaalklaarpad(sleutel_));
        syncmap(sleutel_);
    }
    stempel = stempelvan(pad_).value_or(bestandsstempel{});
    kop = nieuwekop;
    onthoud(t);
    records_ = 0;
    allesvergelijken = false;
    sindsgeheel.start();
    return {};
}

schrijfuitkomst toernooibinding::voegtoe(const QByteArray& regels) {
    const QString jpad = journaalpad(sleutel_);
    const auto fout = [&](const QString& reden) {
        return schrijfuitkomst::mislukt(
            bestandsfout(journaalsoort, jpad, QStringLiteral("geschreven"), reden));
    };
    bool nieuw = false;
    if (!journaal) {
        auto f = std::make_unique<QFile>(jpad);
        // A journal already there was left by a whole write that failed and belongs to the file;
        // a new one is made exclusively, so a link planted in its place is never followed.
        // A name the program chooses: a link planted there (to the user's shell start-up file,
        // say) is never appended to, before or after the open.
        const auto koppeling = [&jpad] { return QFileInfo(jpad).isSymLink(); };
        const QString geenkoppeling =
            QStringLiteral("het is een symbolische koppeling; het programma schrijft daar niet doorheen.");
        if (koppeling())
            return fout(geenkoppeling);
        nieuw = !QFileInfo::exists(jpad);
        if (!f->open(nieuw ? QIODevice::WriteOnly | QIODevice::NewOnly
                           : QIODevice::WriteOnly | QIODevice::Append))
            return fout(f->errorString());
        if (koppeling())
            return fout(geenkoppeling);
        // One planted in a shared folder since the file was opened is not written into either.
        if (const QString bezwaar = bijbestandbezwaar(jpad, QStringLiteral("het")); !bezwaar.isEmpty())
            return fout(bezwaar);
        journaal = std::move(f);
    }
    if (nieuw && kop.isEmpty()) {
        // The file is still the one opened (its stamp was checked by the caller).
        const leesuitkomst<QByteArray> b = leesheel(pad_, soort);
        if (!b) {
            journaal.reset();
            QFile::remove(jpad);
            return schrijfuitkomst::mislukt(b.fout());
        }
        kop = journaalkop(*b);
    }
    if (journaal->size() + regels.size() > journaalgrens)
        return fout(QStringLiteral("het is vol; sla het toernooi op met \"Opslaan\"."));
    const schrijfuitkomst u = voegtoeensync(*journaal, nieuw ? kop + regels : regels, jpad, journaalsoort);
    if (!u) {
        allesvergelijken = true;
        if (nieuw) {
            journaal.reset();
            QFile::remove(jpad);
        }
        return u;
    }
    if (nieuw)
        syncmap(jpad);
    return {};
}

toernooi toernooibinding::kleinestaat() const {
    toernooi klein = geefstaat(false);
    klein.schema.reset();
    klein.uitslag.clear();
    klein.verloop.clear(); // only ever added to, journaled a step a line like the network history
    return klein;
}

QByteArray toernooibinding::kleinregels(const toernooi& klein, QByteArray& nieuwklein, QString& fout) const {
    nieuwklein = toernooibytes(klein);
    if (nieuwklein == kleinbytes)
        return {};
    // Nothing goes into the journal that the reader would refuse after a crash.
    fout = toernooifout(klein);
    if (!fout.isEmpty())
        return {};
    return zetregels(kleinbytes, nieuwklein);
}

schrijfuitkomst toernooibinding::wijzig(const std::optional<speelschema>& schema, const uitslagen& u,
                                        const std::vector<wedstrijdsleutel>* gewijzigd,
                                        const netwerkgeschiedenis* netwerk, const verloopstappen* verloop) {
    wacht();
    if (!gebonden())
        return {};
    if (stempelvan(pad_) != stempel) {
        allesvergelijken = true; // the change is still to be stored
        return schrijfuitkomst::mislukt(gewijzigdelders());
    }
    const bool alles = gewijzigd == nullptr || allesvergelijken;
    if (alles && vingerafdruk(schema) != schemavingerafdruk)
        return herschrijf();

    const toernooi klein = kleinestaat();
    QByteArray nieuwklein;
    QString fout;
    QByteArray regels = kleinregels(klein, nieuwklein, fout);
    if (!fout.isEmpty())
        return schrijfuitkomst::mislukt(bestandsfout(soort, pad_, QStringLiteral("opgeslagen"), fout));

    const uitslagwijzigingen veranderd =
        alles ? alleverschillen(opgeslagen, u) : verschillenin(opgeslagen, u, *gewijzigd);
    for (const auto& [k, w] : veranderd)
        regels += uitslagrecord(k, w);
    const std::size_t netwerknu = netwerk ? netwerk->size() : netwerkopgeslagen;
    for (std::size_t i = netwerkopgeslagen; i < netwerknu; ++i)
        regels += netwerkrecord((*netwerk)[i]);
    const std::size_t verloopnu = verloop ? verloop->size() : verloopopgeslagen;
    for (std::size_t i = verloopopgeslagen; i < verloopnu; ++i)
        regels += verlooprecord((*verloop)[i]);
    if (regels.isEmpty())
        return {};
    if (const schrijfuitkomst s = voegtoe(regels); !s)
        return s;
    kleinbytes = nieuwklein;
    netwerkopgeslagen = std::max(netwerkopgeslagen, netwerknu);
    verloopopgeslagen = std::max(verloopopgeslagen, verloopnu);
    pastoe(opgeslagen, veranderd);
    if (alles)
        allesvergelijken = false;
    records_ += int(regels.count('\n'));
    if (records_ >= herschrijfnarecords || sindsgeheel.elapsed() >= herschrijfnams) {
        // The change is safe in the journal; a failed whole write is tried again later.
        static_cast<void>(herschrijf());
    }
    return {};
}

} // namespace wp
