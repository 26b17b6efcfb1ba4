#pragma once

#include <QString>

// Plain text on the system clipboard; both directions are limited to 131,001 characters, the
// size of the buffer the rest of the program counts on.
namespace Clipboard {

constexpr int kMaxCharacters = 131001;

void CopiarTextAlPortaretalls(const QString &text);
QString LlegirTextDelPortaretalls();

}  // namespace Clipboard
