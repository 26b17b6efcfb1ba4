#pragma once

#include <QList>
#include <QPair>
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

  // Answers from `answers` first, in order, then `answer`.
  Answer PreguntaSubstituir(const QString &text, bool ambCancel) override {
    shown.append(text);
    lastHadCancel = ambCancel;
    if (!answers.isEmpty()) return answers.takeFirst();
    return answer;
  }

  // Boxes with the error icon, as (caption, text); their text is in `shown` too.
  void Error(const QString &caption, const QString &text) override {
    shown.append(text);
    errors.append({caption, text});
  }

  QStringList shown;
  QList<QPair<QString, QString>> errors;
  Answer answer = Answer::No;
  QList<Answer> answers;
  bool lastHadCancel = false;
};
