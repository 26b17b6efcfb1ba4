#pragma once

#include <QStringList>

#include "platform/MessageBoxes.h"

// Test double: remembers every box instead of showing it, and answers questions with a
// preset answer. Installs itself for its lifetime.
class RecordingMessageBoxes final : public MessageBoxes {
 public:
  RecordingMessageBoxes() { install(this); }
  ~RecordingMessageBoxes() override { install(nullptr); }

  void Informacio(const QString &text) override { shown.append(text); }
  void Simple(const QString &text) override { shown.append(text); }
  Answer PreguntaSiNo(const QString &text) override {
    shown.append(text);
    return answer;
  }

  QStringList shown;
  Answer answer = Answer::No;
};
