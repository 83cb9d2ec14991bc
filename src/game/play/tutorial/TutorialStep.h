/// What each coach mark says, and where.
#pragma once

#include <string_view>

namespace vuzido {

struct TutorialStep final {
    /// The picture behind the text.
    enum class Bubble { Short, Tall };
    enum class Anchor { Top, Center, Bottom };

    /// Where the speech stands: which of its edges, and at what share of the screen's height.
    struct Place {
        Anchor anchor;
        double share;
    };

    int id;
    /// `{0}` and `{1}` stand for the stars and the world of the request.
    std::string_view text;
    Bubble bubble;
    Place place;
    /// The step that follows by itself; 0 for none.
    int next = 0;

    /// Null for an id that has nothing to say.
    static const TutorialStep* find(int id);
    /// The second half of the power meter's step.
    static const TutorialStep SPECIAL_BUBBLE;
};

} // namespace vuzido
