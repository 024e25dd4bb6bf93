// The kept ground of a picture: what it paints from its rectangle and its key alone, so that the
// window paints it once into a pixmap it keeps (PictureView) and only the figures at a keystroke.
#pragma once

namespace diagramm {

// The parts of a picture: the ground (frame, scales, grid and fixed labels, which depend only on
// the rectangle and on the picture's key, its *_grund function) and the figures drawn on it.
enum class Layer { ground = 1, figures = 2, all = 3 };

constexpr bool has(Layer layer, Layer wanted) { return (static_cast<int>(layer) & static_cast<int>(wanted)) != 0; }

}  // namespace diagramm
