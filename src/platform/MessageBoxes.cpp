/*
 * Holds the backend that MessageBoxes::current returns. It starts as one that prints every message
 * to standard error and answers No to every question. install swaps the backend, and nullptr goes
 * back to this default.
 */
#include "platform/MessageBoxes.h"

#include <cstdio>

namespace {

class StandardErrorBoxes final : public MessageBoxes {
 public:
  void Informacio(const QString &text) override { print(text); }
  void Simple(const QString &text) override { print(text); }
  Answer PreguntaSiNo(const QString &text) override {
    print(text);
    return Answer::No;
  }

 private:
  static void print(const QString &text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  }
};

StandardErrorBoxes standardErrorBoxes;
MessageBoxes *installed = &standardErrorBoxes;

}  // namespace

MessageBoxes &MessageBoxes::current() { return *installed; }

void MessageBoxes::install(MessageBoxes *boxes) {
  installed = boxes ? boxes : &standardErrorBoxes;
}
