#pragma once

namespace Glimmet {

/// How a tween's progress follows its time. After `Linear` they come in threes: in, out, and in-out.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// Exactly 0 at `t` = 0 and 1 at `t` = 1; some curves leave that range in between.
float Evaluate(Ease ease, float t);

}  // namespace Glimmet
