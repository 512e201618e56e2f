#include "brask/admin/admin_paint.h"

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace Glimmet::Vorn::Brask::Admin {
namespace {

constexpr float kPressedShade = 0.8f;

}  // namespace

void PaintButton(View::Button& button, Color face) {
  const Color pressed{face.r * kPressedShade, face.g * kPressedShade, face.b * kPressedShade, face.a};
  button.SetColors({.normal = face, .highlighted = face, .pressed = pressed, .selected = face, .disabled = face});
  if (const Ref<Graphic> graphic = button.TargetGraphic()) graphic->SetColor(face);
}

void PaintButton(View::Button& button, Color face, Color text) {
  PaintButton(button, face);
  if (const Ref<Label> label = button.GetNode().GetInChildren<Label>()) label->SetColor(text);
}

}  // namespace Glimmet::Vorn::Brask::Admin
