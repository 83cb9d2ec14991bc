/*
 * Lays out rows of a speaker list and a text input, and reads them back as speeches. `addLine`
 * builds a row for the constructor and for "+" alike, and takes its position from the number of
 * rows so far.
 */
#include "admin/editor/CutSceneEditor.h"

#include "admin/widgets/Fields.h"
#include "admin/widgets/FlatButton.h"
#include "admin/widgets/SpriteUtils.h"
#include "game/data/Config.h"

namespace vuzido::admin {

namespace {

constexpr std::array<std::string_view, 5> SPEAKERS{Config::CHARACTERS[0], Config::CHARACTERS[1], Config::CHARACTERS[2],
                                                   Config::CHARACTERS[3], "sorcerer"};
constexpr double SPEAKER_WIDTH = 90;
constexpr double CONTROL_HEIGHT = CutSceneEditor::LINE_HEIGHT - 2;
constexpr double GAP = 6;

} // namespace

CutSceneEditor::CutSceneEditor(double width, int character, const std::vector<SpeechVO>* speech) : _width(width) {
    // A null `speech` gives one empty line, whereas a pointer to an empty vector gives none at
    // all.
    for (const SpeechVO& line : speech ? *speech : std::vector<SpeechVO>{{character, ""}})
        addLine(line);

    const auto plus = add<FlatButton>("+", Point{CONTROL_HEIGHT, CONTROL_HEIGHT}, ButtonStyle{.fontSize = 17});
    plus->x = width - CONTROL_HEIGHT;
    SpriteUtils::onClick(*plus, *this, [this] {
        addLine({});
        // Listeners hear of the new line before it gets the focus, so they can make room for it
        // first.
        dispatchEvent(ADD);
        _lines.back().text->setFocus();
    });
}

std::vector<SpeechVO> CutSceneEditor::lines() const {
    std::vector<SpeechVO> speech;
    // Lines without text are returned too.
    for (const Line& line : _lines)
        speech.push_back({line.speaker->selectedValue(), line.text->text()});
    return speech;
}

void CutSceneEditor::addLine(const SpeechVO& speech) {
    const double top = LINE_HEIGHT * nbLines();
    const double textLeft = SPEAKER_WIDTH + GAP;
    // The text takes what the speaker, two gaps and the "+" column leave: width - 90 - 6 - 6 - 23.
    const Line line{Fields::addList(*this, {0, top, SPEAKER_WIDTH, CONTROL_HEIGHT}, SPEAKERS),
                    Fields::addInput(*this, {textLeft, top, _width - textLeft - GAP - CONTROL_HEIGHT, CONTROL_HEIGHT})};
    line.speaker->setSelectedValue(speech.character);
    line.text->setText(speech.speech);
    // This must run before the push: `_lines` is empty only for the first line, whose speaker is
    // thereby locked.
    line.speaker->setEnabled(!_lines.empty());
    _lines.push_back(line);
}

} // namespace vuzido::admin
