#pragma once

#include <QHostAddress>
#include <QString>
#include <QUrl>

// The cell editor's picture search: the pages it opens, which copied addresses it takes, and
// the names downloaded pictures get. No network and no window here.
namespace CercaImatges {

enum class Vigilancia { Cap, Arasaac, Web };

// The pictogram search page of ARASAAC for a caption.
QUrl PaginaArasaac(const QString &caption);
// A web search engine's picture results for a caption.
QUrl PaginaWeb(const QString &caption);
// The home page of the Global Symbols library.
QUrl PaginaGlobalSymbols();

// Addresses the editor may download from: https, a host name, and not a host of the local
// network (loopback, private, link-local or unique-local addresses, "localhost" and ".local"
// names). `xarxaLocal` lets in the tests' own server: plain http, and 127.0.0.1 itself (every
// other local address is still refused).
bool AdrecaPermesa(const QUrl &url, bool xarxaLocal = false);
// Loopback, private, link-local, unique-local, shared or unspecified: an address of this machine
// or of its local network.
bool AdrecaDeXarxaLocal(const QHostAddress &address);

// With the ARASAAC watch: a copied address ending in ".png" (any case) becomes the address of
// the 500-pixel picture (its last seven characters become "500.png"). Empty when the text is
// not such an address, or the address is not one the editor downloads from.
QUrl AdrecaArasaac500(const QString &clipboardText, bool xarxaLocal = false);
// With the web watch: a copied address whose end is ".png", ".jpg", ".jpeg" or ".bmp" (any
// case). Empty otherwise.
QUrl AdrecaImatgeWeb(const QString &clipboardText, bool xarxaLocal = false);

// The file part of an address (after the last "/" of its path), without its extension.
QString NomDeLAdreca(const QUrl &url);

// The name a downloaded picture is stored under in the board folder: the caption (else the
// address's file part, else "imatge") made safe, and the extension of what was downloaded
// ("png", "jpg", "bmp", "gif").
QString NomFitxerDescarregat(const QString &caption, const QUrl &url, const QString &tipus);

}  // namespace CercaImatges
