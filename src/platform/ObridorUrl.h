#pragma once

#include <QUrl>

// Opens a web page in the user's browser. Tests put a pretend browser here.
class ObridorUrl {
 public:
  virtual ~ObridorUrl() = default;
  // False when no browser could be asked.
  virtual bool Obrir(const QUrl &url) = 0;
};

// The desktop's own handler of web addresses (xdg-open on Linux desktops), never a shell.
class ObridorUrlEscriptori : public ObridorUrl {
 public:
  bool Obrir(const QUrl &url) override;
};
