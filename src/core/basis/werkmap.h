#pragma once
// The working directory: where the program reads its installation files (pairing tables,
// optie.dat, recht.fnt, cvrtf.dtf) and writes results.dat. One resolver decides it for the
// program and the command line alike.
#include <QString>

namespace wp {

class werkmap {
public:
    werkmap() = default;
    // Reads and writes in one folder (an explicit --werkmap, a test fixture).
    explicit werkmap(const QString& map);
    werkmap(const QString& datamap, const QString& schrijfmap);

    // Resolves the working directory:
    // 1. `expliciet` when not empty;
    // 2. otherwise `huidige` when it holds the installation files (optie.dat and recht.fnt) and
    //    is owned by the user who runs the program and writable by no one else: in a shared
    //    folder another user could have planted those files, and links among them;
    // 3. otherwise the installed data folder `<programmap>/../share/wedstrijdplanner`, with
    //    results.dat in `gebruikersmap` when the data folder cannot be written or lies in the
    //    system's shared data folders (an installed package, even when run as root).
    static werkmap bepaal(const QString& expliciet, const QString& huidige, const QString& programmap,
                          const QString& gebruikersmap);

    // Full path of an installation file.
    QString pad(const QString& naam) const;
    // Full path of results.dat.
    QString resultaten() const;

    const QString& datamap() const { return datamap_; }
    const QString& schrijfmap() const { return schrijfmap_; }

private:
    QString datamap_;
    QString schrijfmap_;
};

} // namespace wp
