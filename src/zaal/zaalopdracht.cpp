#include "zaal/zaalopdracht.h"

#include "model/wedstrijdoverzicht.h"
#include "zaal/zaalbestand.h"
#include "zaal/zaalsite.h"
#include "zaalserver/zaalserver.h"

#include <QCoreApplication>
#include <QNetworkInterface>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTime>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace wp {

namespace {

// The handler writes to end 1 and the notifier reads end 0. They are global because a signal
// handler is given nothing but the signal's number.
int signaalpijp[2] = {-1, -1};

void opsignaal(int) {
    const char c = 1;
    // write may be called inside a signal handler, where Qt's own functions may not.
    [[maybe_unused]] const ssize_t n = ::write(signaalpijp[1], &c, 1);
}

// SIGINT and SIGTERM end the loop through a pipe, so the file is written outside the handler. Null
// when the pipe cannot be made.
std::unique_ptr<QSocketNotifier> vangsignalen() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signaalpijp) != 0)
        return nullptr;
    auto melder = std::make_unique<QSocketNotifier>(signaalpijp[0], QSocketNotifier::Read);
    QObject::connect(melder.get(), &QSocketNotifier::activated, [] { QCoreApplication::quit(); });
    struct sigaction sa {};
    sa.sa_handler = opsignaal;
    sigemptyset(&sa.sa_mask);
    // A system call that the signal interrupts is resumed where possible instead of failing with
    // EINTR.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    return melder;
}

// The default handling returns before the ends are closed; the other way round, a late signal
// would write to a closed descriptor.
void laatsignalenlos() {
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    ::close(signaalpijp[0]);
    ::close(signaalpijp[1]);
}

} // namespace

QList<QHostAddress> lanadressen() {
    QList<QHostAddress> uit;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (!(i.flags() & QNetworkInterface::IsUp) || (i.flags() & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol)
                uit.append(e.ip());
    }
    if (uit.isEmpty())
        uit.append(QHostAddress(QHostAddress::LocalHost));
    return uit;
}

QStringList zaallinks(const zaalsite& site, const QString& basis, const std::vector<int>& velden) {
    // A link whose secret is known here only by its verifier (the file came from another
    // computer) is left out: it still works, but cannot be shown.
    QStringList uit{QStringLiteral("Scorebord: %1/").arg(basis)};
    if (!site.codes().code(zaalcodes::organisator).isEmpty())
        uit.append(QStringLiteral("Organisator: %1%2").arg(basis, site.link(zaalcodes::organisator)));
    for (const int v : velden)
        if (v >= 1 && v <= maxvelden && !site.codes().code(v).isEmpty())
            uit.append(QStringLiteral("Veld %1: %2%3").arg(v).arg(basis, site.link(v)));
    return uit;
}

namespace {

// The links of every field with matches, for each address the server is reached at.
std::vector<int> veldenvan(const zaalbestand& bestand) {
    return bestand.avond().schema() ? veldenmetwedstrijden(bestand.avond().overzicht()) : std::vector<int>{};
}

// "http://192.168.1.10:8080" for each address the server is reached at.
QStringList basissen(const QHostAddress& adres, quint16 poort) {
    const QList<QHostAddress> adressen =
        adres == QHostAddress(QHostAddress::AnyIPv4) || adres == QHostAddress(QHostAddress::Any)
            ? lanadressen()
            : QList<QHostAddress>{adres};
    QStringList uit;
    for (const QHostAddress& a : adressen) {
        const QString host =
            a.protocol() == QAbstractSocket::IPv6Protocol ? u'[' + a.toString() + u']' : a.toString();
        uit.append(QStringLiteral("http://%1:%2").arg(host).arg(poort));
    }
    return uit;
}

void druklinks(const zaalsite& site, const zaalbestand& bestand, const QHostAddress& adres, quint16 poort,
               QTextStream& uit) {
    const std::vector<int> velden = veldenvan(bestand);
    for (const QString& basis : basissen(adres, poort))
        for (const QString& regel : zaallinks(site, basis, velden))
            uit << regel << '\n';
}

// The field sheets' links, on the first address printed.
std::vector<std::pair<int, QString>> veldbladlinks(const zaalsite& site, const zaalbestand& bestand,
                                                   const QHostAddress& adres, quint16 poort) {
    std::vector<std::pair<int, QString>> uit;
    const QStringList b = basissen(adres, poort);
    for (const int v : veldenvan(bestand))
        if (v >= 1 && v <= maxvelden && !b.isEmpty())
            uit.emplace_back(v, b.first() + site.link(v));
    return uit;
}

} // namespace

int serveer(const QString& pad, const QHostAddress& adres, quint16 poort, QTextStream& uit, QTextStream& fout,
            const veldbladschrijver& veldbladen) {
    zaalbestand bestand;
    if (!gemeld(bestand.open(pad), fout))
        return 2;
    if (!bestand.openmelding().isEmpty())
        fout << bestand.openmelding() << '\n' << Qt::flush;
    zaalsite site(bestand);
    zaalserver server([&](const httpverzoek& v, const QHostAddress& a) {
        httpantwoord antwoord = site.behandel(v, a);
        if (!bestand.laatste())
            fout << bestand.laatste().fout() << '\n' << Qt::flush;
        return antwoord;
    });
    if (const QString f = server.start(adres, poort); !f.isEmpty()) {
        fout << f << '\n';
        if (const schrijfuitkomst gesloten = bestand.sluit(); !gesloten)
            fout << gesloten.fout() << '\n';
        return 2;
    }
    const std::unique_ptr<QSocketNotifier> melder = vangsignalen();
    if (!melder) {
        fout << "Kan de signalen niet opvangen.\n";
        return 2;
    }
    // The links of the run before, until "Nieuwe codes": the sheets on the tables stay good.
    if (const schrijfuitkomst c =
            bestand.neemcodes(site.codes(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                              adres.toString(), server.poort());
        !c)
        fout << c.fout() << '\n' << Qt::flush;
    druklinks(site, bestand, adres, server.poort(), uit);
    if (!site.codes().bekend())
        uit << "De codes van de veldbladen zijn op deze computer niet bekend; de links van de veldbladen "
               "werken nog. Maak nieuwe codes in het programma om de bladen opnieuw af te drukken.\n";
    if (veldbladen) {
        if (const QString f =
                veldbladen(veldbladlinks(site, bestand, adres, server.poort()), bestand.toernooiregel());
            !f.isEmpty()) {
            fout << f << '\n';
            server.stop();
            laatsignalenlos();
            if (const schrijfuitkomst gesloten = bestand.sluit(); !gesloten)
                fout << gesloten.fout() << '\n';
            return 2;
        }
    }
    uit << "Stoppen: Ctrl+C.\n" << Qt::flush;

    // The live evening on the clock: at the start and just after every whole minute the calls due
    // are made, so a break ends and a rest runs out without a result coming in.
    QTimer klok;
    klok.setSingleShot(true);
    const auto tik = [&] {
        bestand.tik();
        klok.start(60000 - QTime::currentTime().msecsSinceStartOfDay() % 60000 + 50);
    };
    QObject::connect(&klok, &QTimer::timeout, tik);
    tik();

    QCoreApplication::exec();

    server.stop();
    laatsignalenlos();
    bestand.gestopt();
    // Said as it is: what the file did not take on the way was told to the phones as not stored,
    // and the exit status says a write failed even when the last whole write took it after all.
    const schrijfuitkomst gesloten = bestand.sluit();
    const qsizetype onderweg = site.nietopgeslagen().size();
    if (!gesloten) {
        fout << gesloten.fout() << '\n';
        uit << "Gestopt; het toernooi is NIET opgeslagen in " << pad << ".\n";
        return 2;
    }
    if (onderweg > 0) {
        uit << "Gestopt; het toernooi is opgeslagen in " << pad << ", maar " << onderweg
            << (onderweg == 1 ? " uitslag" : " uitslagen")
            << " van het netwerk kon onderweg niet worden bewaard; de telefoons kregen \"Niet opgeslagen\" "
               "te zien.\n";
        return 2;
    }
    uit << "Gestopt; alles is opgeslagen in " << pad << ".\n";
    return 0;
}

} // namespace wp
