#pragma once

namespace Glimmet {

class DrawList;

/// Has every enabled renderer add its shapes to the list, in the order and under the masks that `Renderer` describes.
void PaintScene(DrawList& list);

}  // namespace Glimmet
