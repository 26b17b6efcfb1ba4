#include "editing/DescarregaImatge.h"

#include <QBuffer>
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
  connect(&rellotge_, &QTimer::timeout, this, [this] { acabar(Error::TempsEsgotat); });
}

DescarregaImatge::~DescarregaImatge() {
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();
  }
}

void DescarregaImatge::Cancellar() {
  rellotge_.stop();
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
  QNetworkRequest request(url);
  // Never from https down to http. Each hop is checked as the first address was, and the
  // download abandoned at a redirect to the local network. (Qt 6.4's user-verified redirects
  // stop after two or three hops, so the check runs as each redirect is announced.)
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(limits_.maxRedirects);
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Vostrimal"));
  reply_ = xarxa_->get(request);
  QNetworkReply *r = reply_;
  connect(r, &QNetworkReply::redirected, this, [this](const QUrl &to) {
    if (++redireccions_ > limits_.maxRedirects ||
        !CercaImatges::AdrecaPermesa(to, limits_.xarxaLocal)) {
      acabar(Error::Adreca);
      return;
    }
    dades_.clear();
  });
  connect(r, &QNetworkReply::metaDataChanged, this, [this, r] {
    const QVariant length = r->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > limits_.maxBytes) acabar(Error::MassaGran);
  });
  connect(r, &QNetworkReply::readyRead, this, &DescarregaImatge::llegir);
  connect(r, &QNetworkReply::finished, this, [this, r] {
    if (r != reply_) return;
    llegir();
    if (!reply_) return;  // stopped while reading
    if (r->error() != QNetworkReply::NoError) {
      acabar(r->error() == QNetworkReply::TooManyRedirectsError ? Error::Adreca : Error::Xarxa);
      return;
    }
    acabar(Error::Cap);
  });
  rellotge_.start(limits_.timeoutMs);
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
