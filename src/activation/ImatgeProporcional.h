#pragma once

#include <QRect>
#include <QSize>

// "Imatge proporcional" for a message-bar slot: the picture element keeps the picture's
// proportions inside its box and is centred in it.
namespace ImatgeProporcional {

// `element`: the picture element's box; `picture`: the picture's size. Without a picture size,
// or with an element of no height, the element becomes a square of its shorter side centred
// along the longer one. Sizes round to nearest with halves to even; centring uses half the
// freed space, in integers.
QRect Ajustar(const QRect &element, const QSize &picture);

}  // namespace ImatgeProporcional
