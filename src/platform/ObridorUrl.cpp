/*
 * Opens only http and https addresses through the desktop's handler; any other scheme returns
 * false without asking it.
 */
#include "platform/ObridorUrl.h"

#include <QDesktopServices>

bool ObridorUrlEscriptori::Obrir(const QUrl &url) {
  const QString scheme = url.scheme().toLower();
  if (scheme != u"http" && scheme != u"https") return false;
  return QDesktopServices::openUrl(url);
}
