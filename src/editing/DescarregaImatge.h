#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches one picture by its address into memory, within limits: only addresses the picture
// search accepts (redirects included, at most `maxRedirects` of them), at most `maxBytes`, at
// most `timeoutMs` in all. The answer is a picture that decodes, or why there is none; nothing
// is written anywhere.
class DescarregaImatge : public QObject {
  Q_OBJECT

 public:
  struct Limits {
    qint64 maxBytes = 20LL * 1024 * 1024;
    int timeoutMs = 30000;
    int maxRedirects = 5;
    bool xarxaLocal = false;  // tests serve pictures from 127.0.0.1
  };
  enum class Error { Cap, Adreca, Xarxa, TempsEsgotat, MassaGran, NoEsImatge };
  struct Resultat {
    Error error = Error::Cap;
    QByteArray dades;
    QString tipus;  // "png", "jpg", "bmp" or "gif": what the bytes are, not what the name says
    QUrl adreca;    // where the picture came from at last
  };

  explicit DescarregaImatge(QObject *parent = nullptr);
  explicit DescarregaImatge(const Limits &limits, QObject *parent = nullptr);
  ~DescarregaImatge() override;

  // Starts fetching; a fetch already running is abandoned. `acabada` follows once, also for an
  // address that is refused at once.
  void Descarregar(const QUrl &url);
  void Cancellar();
  // For the next fetch.
  void setLimits(const Limits &limits) { limits_ = limits; }
  bool enCurs() const { return !reply_.isNull() || consultant_; }

  // How a host name becomes addresses: the system's resolver. A name that gives an address of
  // the local network is refused before any request (tests answer for names of their own).
  using Resposta = std::function<void(const QList<QHostAddress> &)>;
  std::function<void(const QString &host, Resposta)> resoldre;

  // What picture kind the bytes are, from their signature ("png", "jpg", "bmp", "gif"), and
  // whether they decode within the pixel budget. Empty when not a picture.
  static QString TipusDImatge(const QByteArray &bytes);

 signals:
  void acabada(const DescarregaImatge::Resultat &resultat);

 private:
  void acabar(Error error);
  void llegir();
  // One request, after its host name is looked up; redirects come back here after their
  // address is checked.
  void demanar(const QUrl &url);
  void enviar(const QUrl &url);
  // Ends with the address refused, with or without a request under way.
  void refusar(const QUrl &url);
  // Where a redirect answer points, resolved against the address asked; invalid otherwise.
  static QUrl redireccio(QNetworkReply *r);

  Limits limits_;
  QNetworkAccessManager *xarxa_ = nullptr;
  QPointer<QNetworkReply> reply_;
  QTimer rellotge_;
  QByteArray dades_;
  int redireccions_ = 0;
  bool consultant_ = false;  // a host name is being looked up
  int consulta_ = 0;         // the lookup whose answer is awaited
  QUrl consultada_;          // the address whose host is looked up
};
