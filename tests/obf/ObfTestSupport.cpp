/*
 * Helpers shared by the Open Board tests. They write and read board files through BoardFile as the
 * program does, and strip the time-of-writing lines so two writes can be compared. They also zip
 * entries with ObzWriter and turn a fixture folder into package entries. tres() relies on
 * fitxers() for sorted relative names, and text() relies on senseHora().
 */
#include "ObfTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "TestSupport.h"
#include "board/BoardFile.h"
#include "board/FitxerIniPla.h"
#include "board/TPlafo.h"
#include "obf/ObzArchive.h"

namespace ObfTest {

QByteArray png() {
  return QByteArray::fromBase64(
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGNgOMEAAAGUAMlBGJ3rAAAAAElFTkSuQmC"
      "C");
}

QByteArray wav() {
  return TestSupport::readBytes(TestSupport::fixture(QStringLiteral("obf/three/sounds/hello.wav")));
}

void desar(const TPlafo &plafo, const QString &path) {
  // The folders are made first because the path may name folders that do not exist yet, such as
  // b/index.pla.
  QDir().mkpath(QFileInfo(path).absolutePath());
  TestSupport::writeBytes(path, BoardFile::TextPla(plafo));
}

TPlafo llegir(const QString &path) {
  TPlafo plafo;
  FitxerIniPla file;
  EXPECT_EQ(BoardFile::LlegirPla(plafo, file, path), BoardFile::ReadResult::Read)
      << path.toStdString();
  plafo.Carregant = false;
  return plafo;
}

QByteArray text(const TPlafo &plafo) {
  return senseHora(BoardFile::TextPla(plafo));
}

QByteArray senseHora(const QByteArray &boardFile) {
  QByteArray out;
  for (const QByteArray &line : boardFile.split('\n'))
    if (!line.startsWith("Date .pla=") && !line.startsWith("Time .pla=")) out += line + '\n';
  return out;
}

void zip(const QString &path, const Entrades &entrades) {
  ObzWriter w;
  // ASSERT_TRUE in a void helper returns only from zip, not from the calling test, so a failed zip
  // shows up as missing entries later.
  ASSERT_TRUE(w.open(path)) << w.error().toStdString();
  for (const auto &[name, bytes] : entrades) ASSERT_TRUE(w.add(name, bytes));
  ASSERT_TRUE(w.close()) << w.error().toStdString();
}

QStringList fitxers(const QString &folder) {
  QStringList out;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) out << QDir(folder).relativeFilePath(it.next());
  out.sort();
  return out;
}

Entrades tres() {
  const QString root = TestSupport::fixture(QStringLiteral("obf/three"));
  Entrades out;
  for (const QString &f : fitxers(root))
    out.emplace_back(f, TestSupport::readBytes(root + u'/' + f));
  return out;
}

}  // namespace ObfTest
