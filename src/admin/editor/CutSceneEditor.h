/// The lines of one character's cut scene: a speaker and a text each. "+" adds a line; the first speaker is fixed.
#pragma once

#include "game/data/CutSceneVO.h"
#include "platform/display/controls/ComboBox.h"
#include "platform/display/controls/TextInput.h"

namespace vuzido::admin {

class CutSceneEditor final : public Sprite {
public:
    /// Sent after "+" has added a line.
    static constexpr std::string_view ADD = "onAddLine";
    static constexpr double LINE_HEIGHT = 25;

    /// Without `speech` it has one empty line, spoken by `character`.
    explicit CutSceneEditor(double width, int character = 0, const std::vector<SpeechVO>* speech = nullptr);

    std::vector<SpeechVO> lines() const;
    int nbLines() const { return static_cast<int>(_lines.size()); }

private:
    struct Line {
        Ref<ComboBox> speaker;
        Ref<TextInput> text;
    };

    void addLine(const SpeechVO& speech);

    double _width;
    std::vector<Line> _lines;
};

} // namespace vuzido::admin
