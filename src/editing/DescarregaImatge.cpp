#include "editing/DescarregaImatge.h"

#include <QBuffer>
#include <QHostInfo>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "display/LimitPixels.h"
#include "editing/CercaImatges.h"

DescarregaImatge::DescarregaImatge(QObject *parent) : DescarregaImatge(Limits{}, parent) {}

DescarregaImatge::DescarregaImatge(const Limits &limits, QObject *parent)
    : QObject(parent), limits_(limits), xarxa_(new QNetworkAccessManager(this)) {
  rellotge_.setSingleShot(true);
  connect(&rellotge_, &QTimer::timeout, this, [this] {
    if (consultant_ && !reply_) {
      const QUrl adreca = consultada_;
      Cancellar();
      emit acabada({Error::TempsEsgotat, {}, {}, adreca});
      return;
    }
    acabar(Error::TempsEsgotat);
  });
  resoldre = [this](const QString &host, Resposta resposta) {
    QHostInfo::lookupHost(host, this, [resposta = std::move(resposta)](const QHostInfo &info) {
      resposta(info.addresses());
    });
  };
}

DescarregaImatge::~DescarregaImatge() {
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();
  }
}

void DescarregaImatge::Cancellar() {
  rellotge_.stop();
  consultant_ = false;
  ++consulta_;
  if (!reply_) return;
  QNetworkReply *r = reply_;
  reply_.clear();
  r->disconnect(this);
  r->abort();
  r->deleteLater();
  dades_.clear();
}

void DescarregaImatge::Descarregar(const QUrl &url) {
  Cancellar();
  redireccions_ = 0;
  if (!CercaImatges::AdrecaPermesa(url, limits_.xarxaLocal)) {
    // Answered from the event loop, as every other outcome is.
    QMetaObject::invokeMethod(
        this,
        [this, url] {
          emit acabada({Error::Adreca, {}, {}, url});
        },
        Qt::QueuedConnection);
    return;
  }
  demanar(url);
  rellotge_.start(limits_.timeoutMs);
}

void DescarregaImatge::demanar(const QUrl &url) {
  const QString host = url.host();
  // Literal addresses were checked with the address; so was the tests' own server.
  if (!QHostAddress(host).isNull()) {
    enviar(url);
    return;
  }
  consultant_ = true;
  consultada_ = url;
  const int consulta = ++consulta_;
  resoldre(host, [this, url, consulta](const QList<QHostAddress> &addresses) {
    if (consulta != consulta_) return;  // cancelled, or another download since
    consultant_ = false;
    for (const QHostAddress &a : addresses)
      if (CercaImatges::AdrecaDeXarxaLocal(a)) {
        refusar(url);
        return;
      }
    // A name that gives no address fails as the request would.
    enviar(url);
  });
}

void DescarregaImatge::refusar(const QUrl &url) {
  Cancellar();
  emit acabada({Error::Adreca, {}, {}, url});
}

void DescarregaImatge::enviar(const QUrl &url) {
  QNetworkRequest request(url);
  // Redirects are followed here, not by the network layer, so that each new address is checked
  // before any request goes to it: a redirect into the local network is never sent.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Vostrimal"));
  dades_.clear();
  reply_ = xarxa_->get(request);
  QNetworkReply *r = reply_;
  connect(r, &QNetworkReply::metaDataChanged, this, [this, r] {
    if (r != reply_ || redireccio(r).isValid()) return;
    const QVariant length = r->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > limits_.maxBytes) acabar(Error::MassaGran);
  });
  connect(r, &QNetworkReply::readyRead, this, [this, r] {
    if (r == reply_ && !redireccio(r).isValid()) llegir();
  });
  connect(r, &QNetworkReply::finished, this, [this, r] {
    if (r != reply_) return;
    const QUrl seguent = redireccio(r);
    if (seguent.isValid()) {
      // Never from https down to http, never to the local network, at most so many hops.
      if (++redireccions_ > limits_.maxRedirects ||
          !CercaImatges::AdrecaPermesa(seguent, limits_.xarxaLocal) ||
          (r->url().scheme() == u"https" && seguent.scheme() != u"https")) {
        acabar(Error::Adreca);
        return;
      }
      reply_.clear();
      r->disconnect(this);
      r->deleteLater();
      demanar(seguent);
      return;
    }
    llegir();
    if (!reply_) return;  // stopped while reading
    if (r->error() != QNetworkReply::NoError) {
      acabar(Error::Xarxa);
      return;
    }
    acabar(Error::Cap);
  });
}

QUrl DescarregaImatge::redireccio(QNetworkReply *r) {
  const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status != 301 && status != 302 && status != 303 && status != 307 && status != 308) return {};
  const QUrl target = r->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
  // A redirect without a place to go is an answer like any other (and not a picture).
  if (target.isEmpty()) return {};
  const QUrl seguent = r->url().resolved(target);
  // A place that makes no address is still a redirect: one that no check lets through.
  return seguent.isValid() ? seguent : QUrl(QStringLiteral("invalid:"));
}

void DescarregaImatge::llegir() {
  if (!reply_) return;
  const qint64 room = limits_.maxBytes + 1 - dades_.size();
  dades_ += reply_->read(std::max<qint64>(0, room));
  if (dades_.size() > limits_.maxBytes) acabar(Error::MassaGran);
}

void DescarregaImatge::acabar(Error error) {
  if (!reply_) return;
  Resultat result;
  result.adreca = reply_->url();
  QByteArray dades = std::move(dades_);
  Cancellar();
  result.error = error;
  if (error == Error::Cap) {
    result.tipus = TipusDImatge(dades);
    if (result.tipus.isEmpty())
      result.error = Error::NoEsImatge;
    else
      result.dades = std::move(dades);
  }
  emit acabada(result);
}

QString DescarregaImatge::TipusDImatge(const QByteArray &bytes) {
  QString tipus;
  if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
    tipus = QStringLiteral("png");
  else if (bytes.startsWith("\xFF\xD8\xFF"))
    tipus = QStringLiteral("jpg");
  else if (bytes.startsWith("BM"))
    tipus = QStringLiteral("bmp");
  else if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
    tipus = QStringLiteral("gif");
  else
    return {};
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, tipus == u"jpg" ? QByteArray("jpeg") : tipus.toLatin1());
  const QSize size = reader.size();
  if (!size.isValid() || !LimitPixels::dins(size.width(), size.height())) return {};
  if (reader.read().isNull()) return {};
  return tipus;
}
