#pragma once
// Team names as the files hold them: at most 25 characters. A longer name is cut once, where it
// enters the program, and the user is told; two teams of one pool must differ in what is kept.
#include "model/competitie.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace wp {

// Characters of a team name kept by every file (the width of speler1 and speler2).
constexpr int teamnaambreedte = 25;

// `naam` as a file keeps it: its first 25 characters, a character outside the Basic Multilingual
// Plane kept whole or not at all.
QString knipteamnaam(const QString& naam);

// The message for a name that was cut: "Teamnaam ingekort tot 25 tekens: ...".
QString ingekortmelding(const QString& voluit);

// Cuts every name longer than teamnaambreedte in `lijsten`; one message per distinct name cut,
// in the order met.
QStringList kortteamnamenin(const std::vector<QStringList*>& lijsten);

// The same for all seven pools of `c` and its seeds.
QStringList kortteamnamenin(competitie& c);

// Why the shown pools of `c` cannot be generated because two teams of one pool have the same
// stored name (cut to the record's width, trailing blanks removed); empty when they all differ.
QString dubbeleteamnaam(const competitie& c);

} // namespace wp
