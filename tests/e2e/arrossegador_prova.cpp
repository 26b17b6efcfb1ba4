// The file manager of the drag-and-drop end-to-end test: a window that, when pressed, drags
// the file named on its command line to wherever the button is released (XDND, text/uri-list),
// as a desktop file manager does. Writes "dropped ACTION" to standard output once the drag ends.
// Usage: vostrimal-test-arrossegador FILE
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <cstdio>

namespace {

class Origen : public QLabel {
 public:
  explicit Origen(const QString &file) : file_(file) {
    setText(QStringLiteral("Arrossega'm:\n") + file);
    setAlignment(Qt::AlignCenter);
    setWindowTitle(QStringLiteral("Arrossegador de prova"));
    resize(220, 160);
  }

 protected:
  void mousePressEvent(QMouseEvent *event) override {
    if (event->button() != Qt::LeftButton) return;
    auto *drag = new QDrag(this);
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(file_)});
    drag->setMimeData(data);
    const Qt::DropAction action = drag->exec(Qt::CopyAction);
    std::printf("dropped %d\n", int(action));
    std::fflush(stdout);
  }

 private:
  QString file_;
};

}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  Origen w(QString::fromLocal8Bit(argv[1]));
  w.show();
  return app.exec();
}
