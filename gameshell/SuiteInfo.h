#pragma once

#include <QString>
#include <QUrl>
#include <vector>

namespace mm {

// What the About boxes tell about the suite.

// The suite's version, from the build.
QString suiteVersion();
// The licence of every program of the suite, in the language of the installed catalogue.
QString suiteLicence();

// The web address the games' logo opens, set at build time (MM_MAKER_SITE); empty when none is set.
QUrl makerSite();
// An http or https address with a host; empty for anything else.
QUrl webAddress(const QString& text);

// Work of others the suite ships (dictionaries, voices, sound font, fonts), from credits.tsv at the
// root of the sources: one line per work, tab-separated, after a heading line.
struct Credit {
    QString part; // Dictionaries, Voices, Sound font or Fonts
    QString name;
    QString package; // the Debian package it comes from
    QString licence;
    QString home;
};
std::vector<Credit> suiteCredits();
// The credits of the work of others this program ships: those of suiteCredits whose Debian package the
// program's build lists in ":/program/ships.txt" (one package a line; mm_add_program_credits). None
// without that list.
std::vector<Credit> programCredits();

} // namespace mm
