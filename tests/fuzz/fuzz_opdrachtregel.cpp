// The command line's parsing: the input is the argument list, one argument per line.
#include "opdrachtregel/opdrachtregel.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t lengte) {
    const QString tekst = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(lengte));
    QStringList argumenten = tekst.split(QLatin1Char('\n'));
    if (!argumenten.isEmpty() && argumenten.last().isEmpty())
        argumenten.removeLast();
    const wp::leesuitkomst<wp::opdracht> o = wp::ontleedopdracht(argumenten);
    if (!o && o.fout().isEmpty())
        __builtin_trap();
    if (o && !o->help && !o->versie && o->bestand.isNull())
        __builtin_trap();
    return 0;
}
