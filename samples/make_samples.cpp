// Draws the sample boards' pictures from the colour-emoji font (or, on a machine without it,
// as a coloured disc with the picture's initial) and copies the boards beside them.
// Usage: make_samples PICTURES_LIST BOARDS_DIR OUT_DIR
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <cstdio>

namespace {

QImage draw(const QString &emoji, const QString &name, bool haveEmojiFont) {
  constexpr int kSize = 160;
  QImage image(kSize, kSize, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (haveEmojiFont) {
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(kSize * 3 / 4);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, emoji);
  } else {
    // The hash taken modulo 360 gives a hue from 0 to 359, the range fromHsv expects.
    const QColor colour = QColor::fromHsv(int(qHash(name) % 360), 140, 230);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(10, 10, kSize - 20, kSize - 20));
    QFont font;
    font.setPixelSize(kSize / 2);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The name is never empty here, because main skips any line whose '=' comes first.
    painter.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, name.left(1).toUpper());
  }
  return image;
}

}  // namespace

int main(int argc, char **argv) {
  // The offscreen platform lets the tool run with no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_samples PICTURES_LIST BOARDS_DIR OUT_DIR\n");
    return 64;
  }
  const QString list = QString::fromLocal8Bit(argv[1]);
  const QDir boards(QString::fromLocal8Bit(argv[2]));
  const QDir out(QString::fromLocal8Bit(argv[3]));
  QDir().mkpath(out.path());

  // The font is looked up once and the result is used for every picture.
  const bool haveEmojiFont =
      QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji"));
  QFile file(list);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "make_samples: cannot read %s\n", argv[1]);
    return 1;
  }
  QTextStream in(&file);
  // The list is read as UTF-8 so the emoji sequences arrive intact.
  in.setEncoding(QStringConverter::Utf8);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    // The line is split at its first '=', so the picture part may itself contain '='. The part
    // before it is used as the output file name unchanged and is always written as PNG.
    const qsizetype eq = line.indexOf(u'=');
    // Lines with no '=' or an empty name are skipped silently.
    if (eq <= 0) continue;
    const QString name = line.left(eq);
    if (!draw(line.mid(eq + 1), name, haveEmojiFont).save(out.filePath(name), "PNG")) {
      std::fprintf(stderr, "make_samples: cannot write %s\n", qPrintable(out.filePath(name)));
      // The first write failure ends the run with 1, and the PNGs already written stay.
      return 1;
    }
  }
  for (const QString &board : boards.entryList({QStringLiteral("*.pla")}, QDir::Files)) {
    // The old copy is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(out.filePath(board));
    // A failed copy ends the run with 1 without a message.
    if (!QFile::copy(boards.filePath(board), out.filePath(board))) return 1;
  }
  return 0;
}
