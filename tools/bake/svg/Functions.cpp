/*
 * Implements the functions that expressions can call, looked up by name in a table. Each receives
 * its arguments through a small wrapper that checks their presence and converts them. Calculations
 * and colour changes return plain values. Gradients and filters instead store an SVG element among
 * the definitions and return a url() reference to it, which makes the result usable directly as a
 * fill or filter. The easing curves stand in a second table, which is also reachable from C++
 * through ease().
 */
#include "bake/svg/Functions.h"

#include "bake/svg/Color.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace vuzido::bake {
namespace {

constexpr double PI = std::numbers::pi;
constexpr double DEGREE = PI / 180;

// Gives the functions checked access to their arguments. It only holds references, so it must not
// outlive the call that it was made for.
struct Call {
    const std::vector<Value>& arguments;
    Definitions& definitions;

    // All access to single arguments ends up here, so a missing one raises an error instead of
    // reading past the vector.
    const Value& value(std::size_t index) const {
        if (index >= arguments.size())
            throw std::runtime_error("a function is given too few arguments");
        return arguments[index];
    }
    double operator[](std::size_t index) const { return value(index).number(); }
    // The fallback stands in only for a missing argument; one that is present must convert.
    double number(std::size_t index, double fallback) const { return has(index) ? (*this)[index] : fallback; }
    Color color(std::size_t index) const { return Color::parse(value(index).text()); }
    Color color(std::size_t index, Color fallback) const { return has(index) ? color(index) : fallback; }
    bool has(std::size_t index) const { return index < arguments.size(); }

    /// Named after its content, so that equal definitions are one and a picture's text depends on nothing else.
    Value define(std::string_view element, const std::string& attributes, const std::string& content) const {
        // The same content gives the same id within a build of the tool, so repeating a call
        // writes the same entry again instead of adding another.
        const std::string id = fmt::format("d{:x}", std::hash<std::string>()(attributes + content));
        definitions[id] = fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", element, id, attributes, content);
        return "url(#" + id + ")";
    }
};

/// The arguments from `first` on are colours, spread evenly unless a number after a colour places it.
std::string stops(const Call& call, std::size_t first) {
    // Each colour waits here with an optional place, since the even spacing depends on how many
    // colours there are in the end.
    std::vector<std::pair<Color, std::optional<double>>> colors;
    for (std::size_t index = first; call.has(index); ++index) {
        // A number places the colour before it. A number in front of all colours has nothing to
        // place, so it is read as a colour and fails there.
        if (const auto offset = call.value(index).asNumber(); offset && !colors.empty())
            colors.back().second = offset;
        else
            colors.emplace_back(call.color(index), std::nullopt);
    }
    std::string text;
    for (std::size_t index = 0; index < colors.size(); ++index) {
        const auto& [color, offset] = colors[index];
        // Three colours land at 0, 0.5 and 1. Placing one does not move the others: red, 0.2, blue
        // gives 0.2 and 1. The lower bound of 1 keeps a single colour from dividing zero by zero.
        text += fmt::format(R"(<stop offset="{:.3f}" stop-color="{}"/>)",
                            offset.value_or(index / std::max(1.0, colors.size() - 1.0)), color.text());
    }
    return text;
}

Value linear(const Call& call, double degrees, std::size_t firstColor) {
    // Half a unit each way from the centre of the shape's box: 0 degrees runs from (0, 0.5) to (1,
    // 0.5), and 90 degrees from (0.5, 0) to (0.5, 1), which is downwards in SVG.
    const double x = std::cos(degrees * DEGREE) / 2, y = std::sin(degrees * DEGREE) / 2;
    return call.define(
        "linearGradient",
        fmt::format(R"(x1="{:.3f}" y1="{:.3f}" x2="{:.3f}" y2="{:.3f}")", .5 - x, .5 - y, .5 + x, .5 + y),
        stops(call, firstColor));
}

Value filter(const Call& call, const std::string& primitives) {
    // The region reaches 60% beyond the box on each side, because blurs, shadows and outlines draw
    // outside the shape and are cut at its border. Without sRGB, filters would calculate in linear
    // light and shift the colours.
    return call.define("filter", R"(x="-60%" y="-60%" width="220%" height="220%" color-interpolation-filters="sRGB")",
                       primitives);
}

/// Colours the shape that `primitives` make of the picture's outline and lays the picture over it.
Value underlay(const Call& call, const std::string& primitives, const Color& color) {
    // The primitives must name their outcome "shape". The flood is cut to it, and the last
    // composite takes that as its second input below the picture.
    return filter(call, fmt::format(R"({}<feFlood flood-color="{}"/><feComposite in2="shape" operator="in"/>)"
                                    R"(<feComposite in="SourceGraphic"/>)",
                                    primitives, color.text()));
}

// Blurs and moves the picture's alpha only, so its own colours do not matter. A glow is the same
// thing without an offset.
Value shadow(const Call& call, double x, double y, double blur, const Color& color) {
    return underlay(call,
                    fmt::format(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{}"/>)"
                                R"(<feOffset dx="{}" dy="{}" result="shape"/>)",
                                blur, x, y),
                    color);
}

/// A blur cut off where it has fallen to about 5%: unlike a dilation, it keeps corners round.
Value outline(const Call& call) {
    // With slope 14 and intercept -0.3, alpha up to about 0.02 becomes 0 and from about 0.09
    // becomes 1, which leaves a narrow soft edge. Dividing by 1.6 turns the wanted width into a
    // blur radius, so 8 gives a deviation of 5.
    return underlay(call,
                    fmt::format(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{}"/><feComponentTransfer )"
                                R"(result="shape"><feFuncA type="linear" slope="14" intercept="-0.3"/>)"
                                R"(</feComponentTransfer>)",
                                call[0] / 1.6),
                    call.color(1));
}

// Takes x, y, blur and colour. The colour fills what the moved shape leaves uncovered, and "atop"
// keeps only the part within the picture. Moving the shape down by 4 therefore colours a band
// along the inner top edge.
Value inset(const Call& call) {
    return filter(call, fmt::format(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{}"/>)"
                                    R"(<feOffset dx="{}" dy="{}" result="shape"/><feFlood flood-color="{}"/>)"
                                    R"(<feComposite in2="shape" operator="out"/>)"
                                    R"(<feComposite in2="SourceGraphic" operator="atop"/>)",
                                    call[2], call[0], call[1], call.color(3).text()));
}

// "atop" keeps the picture's own alpha, so only what is already drawn gets coloured. The optional
// second argument sets the strength and covers fully if left out.
Value tint(const Call& call) {
    return filter(call, fmt::format(R"(<feFlood flood-color="{}" flood-opacity="{}"/>)"
                                    R"(<feComposite in2="SourceGraphic" operator="atop"/>)",
                                    call.color(0).text(), call.number(1, 1)));
}

Value star(const Call& call) {
    std::string path;
    const int corners = 2 * static_cast<int>(call[0]);
    for (int corner = 0; corner < corners; ++corner) {
        // Even corners take the radius in the second argument and odd ones that in the third. Five
        // points make ten corners, 36 degrees apart, starting straight up because y is the
        // negative cosine.
        const double angle = 2 * PI * corner / corners, radius = call[1 + corner % 2];
        path += fmt::format("{}{:.2f} {:.2f}", corner ? 'L' : 'M', radius * std::sin(angle), -radius * std::cos(angle));
    }
    return path + "Z";
}

Value random(const Call& call) {
    // The seed depends on the first argument alone, so the same argument gives the same number in
    // every bake. It is rounded to thousandths, so arguments closer than that can share a result.
    std::seed_seq seed{std::lround(call[0] * 1000)};
    // Dividing by 2 to the power of 32 maps the generator's output to 0 up to but not including 1,
    // before it is stretched to the optional bounds.
    return std::lerp(call.number(1, 0), call.number(2, 1), std::mt19937(seed)() / 4294967296.0);
}

Value pick(const Call& call) {
    // Demands at least one choice, since the remainder below would otherwise divide by zero.
    call.value(1);
    const long choices = static_cast<long>(call.arguments.size()) - 1;
    // The index wraps in both directions. With three choices, -1 has the remainder -1, which
    // becomes 2 and picks the last one.
    return call.value(1 + (std::lround(std::floor(call[0])) % choices + choices) % choices);
}

// The first argument decides whether numbers or colours are mixed, and the second must be of the
// same kind. The amount is not clamped, so values outside 0 to 1 extrapolate.
Value mix(const Call& call) {
    if (call.value(0).asNumber())
        return std::lerp(call[0], call[1], call[2]);
    return call.color(0).mixed(call.color(1), call[2]).text();
}

Value withAlpha(const Call& call) {
    Color color = call.color(0);
    color.alpha = call[1];
    return color.text();
}

using Args = const Call&;
// sin and cos take degrees, whereas wave and pulse take whole turns and so repeat for each unit of
// time. pulse rises from 0 to 1 at half a turn and falls back, while wave swings between -1 and 1.
// In clamp the upper bound is applied last and wins if the bounds are reversed. pad fills with
// zeros from the left, so the text "7" padded to 3 is "007".
const std::map<std::string, Value (*)(Args)> FUNCTIONS = {
    {"sin", [](Args a) -> Value { return std::sin(a[0] * DEGREE); }},
    {"cos", [](Args a) -> Value { return std::cos(a[0] * DEGREE); }},
    {"abs", [](Args a) -> Value { return std::abs(a[0]); }},
    {"floor", [](Args a) -> Value { return std::floor(a[0]); }},
    {"round", [](Args a) -> Value { return std::round(a[0]); }},
    {"sqrt", [](Args a) -> Value { return std::sqrt(a[0]); }},
    {"pow", [](Args a) -> Value { return std::pow(a[0], a[1]); }},
    {"min", [](Args a) -> Value { return std::min(a[0], a[1]); }},
    {"max", [](Args a) -> Value { return std::max(a[0], a[1]); }},
    {"clamp", [](Args a) -> Value { return std::min(std::max(a[0], a.number(1, 0)), a.number(2, 1)); }},
    {"wave", [](Args a) -> Value { return std::sin(2 * PI * a[0]); }},
    {"pulse", [](Args a) -> Value { return (1 - std::cos(2 * PI * a[0])) / 2; }},
    {"ease", [](Args a) -> Value { return ease(a.value(0).text(), a[1]); }},
    {"pad", [](Args a) -> Value { return fmt::format("{:0>{}}", a.value(0).text(), std::lround(std::abs(a[1]))); }},
    {"random", random},
    {"pick", pick},
    {"mix", mix},
    {"star", star},
    {"alpha", withAlpha},
    {"lighter", [](Args a) -> Value { return a.color(0).lighter(a[1]).text(); }},
    {"darker", [](Args a) -> Value { return a.color(0).darker(a[1]).text(); }},
    {"hue", [](Args a) -> Value { return a.color(0).hueShifted(a[1]).text(); }},
    {"saturate", [](Args a) -> Value { return a.color(0).saturated(a[1]).text(); }},
    {"vertical", [](Args a) { return linear(a, 90, 0); }},
    {"horizontal", [](Args a) { return linear(a, 0, 0); }},
    {"linear", [](Args a) { return linear(a, a[0], 1); }},
    {"radial", [](Args a) { return a.define("radialGradient", "", stops(a, 0)); }},
    {"sphere", [](Args a) { return a.define("radialGradient", R"(cx=".38" cy=".3" r=".75")", stops(a, 0)); }},
    {"blur", [](Args a) { return filter(a, fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", a[0])); }},
    {"shadow",
     [](Args a) {
         return shadow(a, a[0], a[1], a[2], a.color(3, {0, 0.05, 0.2, 0.4}));
     }},
    {"glow", [](Args a) { return shadow(a, 0, 0, a[0], a.color(1)); }},
    {"outline", outline},
    {"inset", inset},
    {"tint", tint},
};

// Each curve starts at 0 and ends at 1, so an eased movement meets its end points exactly. Between
// them, back and elastic overshoot: back is at about 1.1 for 0.6. hold stays at 0 until the very
// end and then jumps.
const std::map<std::string_view, double (*)(double)> CURVES = {
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"inOut", [](double t) { return t * t * (3 - 2 * t); }},
    {"back", [](double t) { return 1 + (t - 1) * (t - 1) * (2.7 * t - 1); }},
    {"bounce", [](double t) { return 1 - std::abs(std::cos(2.5 * PI * t)) * (1 - t) * (1 - t); }},
    {"elastic", [](double t) { return 1 - std::cos(4.5 * PI * t) * std::pow(1 - t, 3); }},
    {"hold", [](double t) { return std::floor(t); }},
};

} // namespace

// The wrapper is a temporary that refers to the caller's arguments and definitions, which is
// enough because the functions return values that own their content.
Value callFunction(const std::string& name, const std::vector<Value>& arguments, Definitions& definitions) {
    const auto function = FUNCTIONS.find(name);
    if (function == FUNCTIONS.end())
        throw std::runtime_error(fmt::format("there is no function \"{}\"", name));
    return function->second({arguments, definitions});
}

double ease(std::string_view curve, double progress) {
    const auto found = CURVES.find(curve);
    if (found == CURVES.end())
        throw std::runtime_error(fmt::format("there is no easing \"{}\"", curve));
    // Progress before the start or after the end rests at the end points, and the curves need no
    // care for input outside 0 to 1.
    return found->second(std::clamp(progress, 0.0, 1.0));
}

} // namespace vuzido::bake
