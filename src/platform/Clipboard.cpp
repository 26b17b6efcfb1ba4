/*
 * Both directions keep only the first kMaxCharacters characters. Without a clipboard, copying does
 * nothing and reading gives an empty string.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Clipboard {

void CopiarTextAlPortaretalls(const QString &text) {
  if (QClipboard *clipboard = QGuiApplication::clipboard())
    clipboard->setText(text.left(kMaxCharacters));
}

QString LlegirTextDelPortaretalls() {
  QClipboard *clipboard = QGuiApplication::clipboard();
  return clipboard ? clipboard->text().left(kMaxCharacters) : QString();
}

}  // namespace Clipboard
