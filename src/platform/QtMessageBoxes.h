/*
 * Declares the Qt implementation of MessageBoxes used by the running program; each method shows a
 * modal box and returns only after the user has answered it or closed it.
 */
#pragma once

#include "platform/MessageBoxes.h"

// The real message boxes: QMessageBox, modal, caption "Morvek 2022 - VOSTRIMAL".
class QtMessageBoxes final : public MessageBoxes {
 public:
  void Informacio(const QString &text) override;
  void Simple(const QString &text) override;
  void Avis(const QString &text) override;
  Answer PreguntaSiNo(const QString &text) override;
  Answer PreguntaSubstituir(const QString &text, bool ambCancel) override;
  void Error(const QString &caption, const QString &text) override;
  void InformacioAmbTitol(const QString &caption, const QString &text) override;
  void AvisAmbTitol(const QString &titol, const QString &text, bool error) override;
};
