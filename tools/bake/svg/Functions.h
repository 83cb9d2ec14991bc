/// The functions that expressions may call: arithmetic, motion, colours, shapes, gradients and filters.
/// docs/art.md lists them.
#pragma once

#include "bake/svg/Value.h"

#include <map>

namespace vuzido::bake {

/// The gradients and filters made by expressions, as SVG text by id.
using Definitions = std::map<std::string, std::string>;

Value callFunction(const std::string& name, const std::vector<Value>& arguments, Definitions& definitions);

/// Progress from 0 to 1 along a named curve: linear, in, out, inOut, back, bounce, elastic or hold.
double ease(std::string_view curve, double progress);

} // namespace vuzido::bake
