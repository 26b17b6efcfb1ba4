// A receiving program for the end-to-end tests of sending to another window: a window with a
// text box that writes its whole text to OUT after every change, and, whenever a paste brings
// a picture, a line "image WIDTHxHEIGHT edges RRGGBB RRGGBB RRGGBB RRGGBB" (the colours at the
// middle of its left, top, right and bottom edges) to OUT.images and the picture to OUT.png. Text
// it copies to the clipboard (the board reads the receiving window through Ctrl+Insert) goes to
// OUT.copied. Usage: vostrimal-test-receptor OUT [TITLE]
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSaveFile>

namespace {

class TextRebut : public QPlainTextEdit {
 public:
  explicit TextRebut(const QString &out) : out_(out) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] { desar(); });
    desar();
  }

 protected:
  bool canInsertFromMimeData(const QMimeData *source) const override {
    return source->hasImage() || QPlainTextEdit::canInsertFromMimeData(source);
  }
  void insertFromMimeData(const QMimeData *source) override {
    if (source->hasImage()) {
      const QImage image = qvariant_cast<QImage>(source->imageData());
      const int w = image.width(), h = image.height();
      auto colour = [&](int x, int y) {
        return QStringLiteral("%1").arg(image.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
      };
      QString line = QStringLiteral("image %1x%2").arg(w).arg(h);
      if (w > 0 && h > 0)
        line += QStringLiteral(" edges %1 %2 %3 %4")
                    .arg(colour(0, h / 2), colour(w / 2, 0), colour(w - 1, h / 2),
                         colour(w / 2, h - 1));
      QFile images(out_ + QStringLiteral(".images"));
      if (images.open(QIODevice::Append | QIODevice::Text)) images.write((line + u'\n').toUtf8());
      image.save(out_ + QStringLiteral(".png"));
      return;
    }
    QPlainTextEdit::insertFromMimeData(source);
  }
  void keyPressEvent(QKeyEvent *event) override {
    QPlainTextEdit::keyPressEvent(event);
    if (event->matches(QKeySequence::Copy) ||
        (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ControlModifier)) {
      QFile copied(out_ + QStringLiteral(".copied"));
      if (copied.open(QIODevice::WriteOnly | QIODevice::Truncate))
        copied.write(QGuiApplication::clipboard()->text().toUtf8());
    }
  }

 private:
  void desar() {
    QSaveFile file(out_);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(toPlainText().toUtf8());
    file.commit();
  }
  QString out_;
};

}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  TextRebut text(QString::fromLocal8Bit(argv[1]));
  text.setWindowTitle(argc > 2 ? QString::fromUtf8(argv[2]) : QStringLiteral("Receptor de prova"));
  text.resize(500, 300);
  text.show();
  return app.exec();
}
