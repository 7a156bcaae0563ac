#pragma once
// A device that passes the first `limiet` bytes on to the real file and then fails, installed
// around every whole-file writer for as long as a `faalna` object lives. Proves that a short write
// anywhere is reported and leaves the previous file as it was.
#include "basis/heelbestand.h"
#include "basis/naad.h"

#include <QIODevice>

#include <memory>

namespace wp::proef {

class faalapparaat : public QIODevice {
public:
    faalapparaat(QIODevice& doel, qint64 limiet) : doel(doel), rest(limiet) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 lengte) override {
        const qint64 deel = std::min(lengte, rest);
        if (deel > 0 && doel.write(data, deel) != deel)
            return -1;
        rest -= deel;
        if (deel < lengte) {
            setErrorString(QStringLiteral("schijf vol (proef)"));
            return deel > 0 ? deel : -1;
        }
        return lengte;
    }

private:
    QIODevice& doel;
    qint64 rest;
};

// While alive, every writer fails after `limiet` bytes.
class faalna {
public:
    explicit faalna(qint64 limiet)
        : wissel(zetapparaatomhulling, [limiet](QIODevice& doel) -> std::unique_ptr<QIODevice> {
              return std::make_unique<faalapparaat>(doel, limiet);
          }) {}

private:
    naadwissel<apparaatomhulling> wissel;
};

} // namespace wp::proef
