// Saving and restoring the global drawing state around composite draws.
#include "platform/draw_state_scope.h"

DrawStateScope::DrawStateScope() : blend(GetBlend()), alpha(GetAlpha()), rotation(GetRotation()), font(GetImageFont()) {
  GetColor(r, g, b);
  GetScale(scaleX, scaleY);
}

DrawStateScope::~DrawStateScope() {
  SetBlend(blend);
  SetColor(r, g, b);
  SetAlpha(alpha);
  SetRotation(rotation);
  SetScale(scaleX, scaleY);
  SetImageFont(font);
}
