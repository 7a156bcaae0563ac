#pragma once
// The one shape of every reader's and writer's outcome. A reader gives its value or a message; a
// writer gives success or a message. Messages are for the user: they name the file (its path as
// given) and say what is wrong, always through bestandsfout().
#include <QString>
#include <QTextStream>

#include <optional>
#include <utility>

namespace wp {

// "Het <soort> <pad> kan niet <handeling> worden: <reden>", for instance
// "Het wedstrijdbestand /tmp/a.wed kan niet geopend worden: de lengte ...". Without a reason the
// sentence ends after "worden".
QString bestandsfout(const QString& soort, const QString& pad, const QString& handeling,
                     const QString& reden = {});

// What both outcomes share: the message, empty on success, and how a failure is made.
template <typename U> class uitkomstbasis {
public:
    static U mislukt(QString fout) {
        U u;
        static_cast<uitkomstbasis&>(u).fout_ = std::move(fout);
        return u;
    }
    explicit operator bool() const { return static_cast<const U&>(*this).gelukt(); }
    const QString& fout() const { return fout_; }

protected:
    QString fout_;
};

// Outcome of an operation that gives no value (writing a file, printing, starting a window):
// success, or the message.
class [[nodiscard]] uitkomst : public uitkomstbasis<uitkomst> {
public:
    uitkomst() = default; // success
    bool gelukt() const { return fout_.isEmpty(); }
};

// Outcome of writing. After a failure the previous file is always as it was.
using schrijfuitkomst = uitkomst;

// True when `u` (a reader's or a writer's outcome) succeeded; otherwise its message goes to `fout`
// as one line.
template <typename U> bool gemeld(const uitkomstbasis<U>& u, QTextStream& fout) {
    if (!u)
        fout << u.fout() << '\n';
    return bool(u);
}

// Outcome of reading: the value, or the message (never both).
template <typename T> class [[nodiscard]] leesuitkomst : public uitkomstbasis<leesuitkomst<T>> {
public:
    leesuitkomst(T waarde) : w(std::move(waarde)) {} // NOLINT: a value converts to success
    bool gelukt() const { return w.has_value(); }
    const T& waarde() const& { return *w; }
    T& waarde() & { return *w; }
    T&& waarde() && { return std::move(*w); }
    const T& operator*() const& { return *w; }
    const T* operator->() const { return &*w; }

private:
    friend class uitkomstbasis<leesuitkomst>;
    leesuitkomst() = default;
    std::optional<T> w;
};

} // namespace wp
