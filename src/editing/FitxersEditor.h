#pragma once

#include <QImage>
#include <QString>

// How the editors put pictures and sounds beside a board. Every write replaces its file
// atomically: a failure leaves the old file as it was.
namespace FitxersEditor {

// Both names refer to the same file on disk.
bool MateixFitxer(const QString &a, const QString &b);

// Copies the bytes of `from` over `to`. False when `from` cannot be read or `to` written.
bool CopiarFitxer(const QString &from, const QString &to);

// Stores a picture at `to`, in the kind its name says (by the last three characters). A
// picture held only in memory (`pasted` not null) is encoded; a file of the same kind is
// copied byte for byte; a file of another kind is decoded and encoded again, so that the
// stored file is what its name says (a kind that cannot be encoded here, such as a metafile,
// is copied as it is).
bool DesarImatge(const QString &from, const QImage &pasted, const QString &to);

}  // namespace FitxersEditor
