#pragma once

#include "brask/view/button.h"
#include "engine/base/math.h"

namespace Glimmet::Vorn::Brask::Admin {

/// Gives a button of the admin page a face colour that its states keep (darker while pressed), and a text colour
/// for its label, if it has one.
void PaintButton(View::Button& button, Color face);
void PaintButton(View::Button& button, Color face, Color text);

}  // namespace Glimmet::Vorn::Brask::Admin
