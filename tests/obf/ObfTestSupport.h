#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

struct TPlafo;

namespace ObfTest {

// A 1 x 1 PNG and a short WAV, for pictures and sounds that must be real files.
QByteArray png();
QByteArray wav();

// Writes `plafo` as a board file (with its folders).
void desar(const TPlafo &plafo, const QString &path);
// The board file's model, read as the program reads it; fails the test when it is not a board.
TPlafo llegir(const QString &path);
// The bytes the board file holds for `plafo`, without the two lines that carry the time of
// writing.
QByteArray text(const TPlafo &plafo);
QByteArray senseHora(const QByteArray &boardFile);

// A zip of these entries, written with libzip.
using Entrades = std::vector<std::pair<QString, QByteArray>>;
void zip(const QString &path, const Entrades &entrades);

// Every file below `folder`, relative, sorted (hidden ones included).
QStringList fitxers(const QString &folder);

// The fixture set of three linked boards (tests/fixtures/obf/three) as entries of a package.
Entrades tres();

}  // namespace ObfTest
