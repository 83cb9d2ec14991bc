/// The curves that a tween can follow.
#pragma once

namespace vuzido {

enum class Ease { Linear, InQuad, OutQuad, OutExpo, OutBack, OutBounce, OutElastic };

/// The progress at `time`, which runs from 0 to 1. Every curve starts at exactly 0 and ends at exactly 1.
double eased(Ease ease, double time);

} // namespace vuzido
