#pragma once

#include <QImage>
#include <QWidget>

class QLabel;

// The guessing game's asking window: no border, centred on the screen, the target's caption
// (`LabelCaption`, blue, bold, centred) above its picture (`ImagePictograma`, stretched into its
// panel). It never takes the focus, so keys and switches stay with the board. It also carries
// the text told when a board has nothing to ask (`LabelSenseText`, never shown), so that the
// text follows the interface language with the window's other captions.
class TFormJocDeSaberQuinEs : public QWidget {
  Q_OBJECT

 public:
  explicit TFormJocDeSaberQuinEs(QWidget *parent = nullptr);

  // Shows the window with the caption and/or the picture and draws it at once.
  void Mostrar(const QString &caption, const QImage &pictograma, bool ambCaption,
               bool ambPictograma);
  QString TextSenseCasellesAmbText() const;

  QLabel *LabelCaption = nullptr;
  QLabel *ImagePictograma = nullptr;
  QWidget *PanelPictograma = nullptr;
  QLabel *LabelSenseText = nullptr;
};
