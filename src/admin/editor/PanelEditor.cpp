/*
 * Builds the form for one level's values, and converts between its controls and a record. Feeding
 * a level fills the controls, with the played defaults for attributes it lacks, and keeps both the
 * record as it came and a reading of the controls taken right after. Reading the level back
 * compares the controls with that first reading to tell which attributes are still absent. The
 * special rates share one input, so the full set lives in a field beside it. A chosen scene and a
 * typed rate are announced at once; the other values wait until the level is read.
 */
#include "admin/editor/PanelEditor.h"

#include "admin/editor/LevelCheck.h"
#include "admin/widgets/EditorUtils.h"
#include "admin/widgets/Fields.h"
#include "admin/widgets/SpriteUtils.h"
#include "game/data/Config.h"
#include "game/data/Settings.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/host/Host.h"

namespace vuzido::admin {

namespace {

// The two arrays run in parallel: a position in the mode list is also the position of its type, so
// a new mode needs an entry at the same place in both.
constexpr std::array<std::string_view, 2> MODE_NAMES{"Cleaner", "Compressor"};
constexpr std::array<std::string_view, 2> MODE_TYPES{LevelVO::CLEANER, LevelVO::COMPRESSOR};

// Two rows of controls, each under its caption.
constexpr Rect control(double x, int row, double width) {
    // Row 0 starts at 66 and row 1 at 126, which leaves room above each control for its caption.
    return {x, 66.0 + 60 * row, width, Theme::CONTROL_HEIGHT};
}
constexpr Rect SCENE = control(12, 0, 152);
constexpr Rect SPEED = control(172, 0, 72);
constexpr Rect MODE = control(274, 0, 126);
constexpr Rect DOWN_SPEED = control(408, 0, 72);
constexpr std::array THRESHOLDS{control(12, 1, 72), control(92, 1, 72), control(172, 1, 72)};
constexpr Rect SPECIAL = control(274, 1, 126);
constexpr Rect RATE = control(408, 1, 72);
constexpr Rect PLAY{350, 10, 130, Theme::CONTROL_HEIGHT};

// The control must already have its parent, because the caption becomes a child of that same
// parent.
template <class Control>
Ref<Control> captioned(std::string_view name, Ref<Control> control) {
    Fields::addCaption(*control, name);
    return control;
}

// Blanks around a value are cut, so " 5 " reads as "5" and a blank typed after a shown value does
// not make it an edit.
std::string valueOf(const TextInput& input) {
    return std::string(trim(input.text()));
}

/// The level with what the game plays in place of the attributes that it lacks, so that the panel shows no value that
/// nobody set. A lacking descent is played as 0, a row at every step.
LevelRecord asPlayed(LevelRecord level) {
    if (level.absent.contains("speed"))
        level.speed = numberToString(Config::DEFAULT_BALL_SPEED);
    if (level.absent.contains("type"))
        level.type = LevelVO::CLEANER;
    if (level.absent.contains("downSpeed"))
        level.downSpeed = "0";
    return level;
}

} // namespace

PanelEditor::PanelEditor(const Rect& valuesFrame, const Rect& cutScenesFrame) {
    const auto card = Theme::addCard(*this, valuesFrame);
    _heading = Theme::addHeading(*card, "");
    _scenes = captioned("Scene", Fields::addList(*card, SCENE));
    _scenes->addEventListener(Event::CHANGE, *this, [this] { dispatchEvent(CHANGE_SCENE); });
    // The list starts empty and disabled, until the editor tells how many scenes there are.
    updateScenes(0);
    addPace(*card);
    addThresholds(*card);
    addRates(*card);
    addPlayLink(*card);
    _cutScenes = add<CutSceneList>(cutScenesFrame);
}

void PanelEditor::addPace(Sprite& card) {
    _speed = captioned("Speed", Fields::addInput(card, SPEED, {.maxCharacters = LevelCheck::SPEED_CHARACTERS}));
    _modes = captioned("Mode", Fields::addList(card, MODE, MODE_NAMES));
    _modes->addEventListener(Event::CHANGE, *this, [this] { showDownSpeed(); });
    // The field's ground and caption are siblings of the input, not parts of it. A group around
    // all three lets `showDownSpeed` hide them together.
    _downSpeedGroup = card.add<Sprite>();
    _downSpeed = captioned(
        "Speed", Fields::addInput(*_downSpeedGroup, DOWN_SPEED, {.maxCharacters = LevelCheck::DOWN_SPEED_CHARACTERS}));
    // Captioning named this input "Speed" like the other one. The new name tells the two apart,
    // and the caption already written keeps its text.
    _downSpeed->name = "Down speed";
}

void PanelEditor::addThresholds(Sprite& card) {
    for (std::size_t star = 0; star < _thresholds.size(); ++star)
        _thresholds[star] = captioned(fmt::format("star {}", star + 1), Fields::addInput(card, THRESHOLDS[star]));
}

void PanelEditor::addRates(Sprite& card) {
    _specials = captioned("Special Rates", Fields::addList(card, SPECIAL, LevelCheck::RATE_NAMES));
    _rate = captioned("Rate", Fields::addInput(card, RATE));
    _specials->addEventListener(Event::CHANGE, *this, [this] { _rate->setText(_aSpecialRates[chosenRate()]); });
    _rate->addEventListener(Event::CHANGE, *this, [this] {
        // `rate` refers to the stored entry itself, so the text is kept even when it is no number
        // and `level` returns it as typed. Only the signal waits for a number.
        const std::string& rate = _aSpecialRates[chosenRate()] = valueOf(*_rate);
        if (parseNumber(rate))
            rateChanged.emit(chosenRate(), rate);
    });
}

void PanelEditor::addPlayLink(Sprite& card) {
    const auto button = card.addChild(EditorUtils::createButton("Play this Level", PLAY.width));
    button->setPosition(PLAY.topLeft());
    SpriteUtils::onClick(*button, *this, [this] { play(); });
}

void PanelEditor::feed(const LevelRecord& fed, int world, int index) {
    _currentWorld = world;
    setLevelIndex(index);
    const LevelRecord level = asPlayed(fed);

    _speed->setText(level.speed);
    // Cleared first, so that the mode of the level before does not linger when the type is in
    // neither entry of `MODE_TYPES`. The search then gives 2, one past the last item.
    _modes->clearSelection();
    _modes->setSelectedIndex(
        static_cast<int>(std::find(MODE_TYPES.begin(), MODE_TYPES.end(), level.type) - MODE_TYPES.begin()));
    // Called outright, so that the descent's visibility fits the mode just set whether or not
    // setting it dispatched a change.
    showDownSpeed();
    _downSpeed->setText(level.downSpeed);
    _thresholds[0]->setText(level.threshold1);
    _thresholds[1]->setText(level.threshold2);
    _thresholds[2]->setText(level.threshold3);
    _cutScenes->setupCutScenes(level.cutScenes);

    // A level with fewer rates than there are names gets the default set as a whole. The place
    // chosen in the list is then a valid index into the stored rates.
    const bool hasRates = level.specialRates.size() >= LevelCheck::RATE_NAMES.size();
    _aSpecialRates = hasRates ? level.specialRates : LevelRecord().specialRates;
    _specials->setSelectedIndex(0);
    _rate->setText(_aSpecialRates.front());
    _fed = fed;
    // Must come last, once each control is filled. Taken earlier, it would hold values of the
    // level before, and `level` would mistake the new ones for edits.
    _fedShown = shown();
}

void PanelEditor::setLevelIndex(int index) {
    _levelIndex = index;
    _heading->setText(index == ConstantesEditor::NO_LEVEL ? "No level yet" : fmt::format("Level {}", index + 1));
}

// Say the level came without a speed and the panel shows the default. Left alone, the two readings
// agree and the speed is marked absent again; with another number typed they differ, and it is
// kept as a value.
LevelRecord PanelEditor::level() const {
    LevelRecord level = shown();
    const auto now = level.attributes();
    const auto then = _fedShown.attributes();
    // A level made a Compressor here needs a descent of its own, whatever the one shown.
    const bool madeCompressor = level.type == LevelVO::COMPRESSOR && _fedShown.type != LevelVO::COMPRESSOR;
    // One index walks both lists, which relies on `attributes` giving the same names in the same
    // order for the two records.
    for (std::size_t attribute = 0; attribute < now.size(); ++attribute) {
        const auto& [name, value] = now[attribute];
        // Typing the shown value again counts as leaving it alone. A Cleaner that came without a
        // descent shows "0"; switched to Compressor, it keeps that "0" as a value of its own.
        if (_fed.absent.contains(name) && value == then[attribute].second && !(name == "downSpeed" && madeCompressor))
            level.absent.insert(name);
    }
    return level;
}

LevelRecord PanelEditor::shown() const {
    return {
        .id = _levelIndex,
        .speed = valueOf(*_speed),
        .type = type(),
        // A hidden descent goes back as it came, blanks and all.
        .downSpeed = type() == LevelVO::COMPRESSOR ? valueOf(*_downSpeed) : _downSpeed->text(),
        .threshold1 = valueOf(*_thresholds[0]),
        .threshold2 = valueOf(*_thresholds[1]),
        .threshold3 = valueOf(*_thresholds[2]),
        .specialRates = _aSpecialRates,
        .cutScenes = _cutScenes->cutScenes(),
    };
}

void PanelEditor::updateScenes(int count) {
    std::vector<ComboBox::Item> items;
    // Labels count from 1 and values from 0: "Scene 3" has the value 2, which is what
    // `currentScene` returns.
    for (int scene = 0; scene < count; ++scene)
        items.push_back({fmt::format("Scene {}", scene + 1), scene});
    _scenes->setItems(std::move(items));
    _scenes->setEnabled(count > 0);
}

// A negative index means that no mode is chosen. The empty type also keeps the descent hidden.
std::string PanelEditor::type() const {
    return _modes->selectedIndex() < 0 ? "" : std::string(MODE_TYPES[_modes->selectedIndex()]);
}

// The link carries only the level's place, counted from 0, so the third level goes out as 2.
// Values typed in the panel are not part of it.
void PanelEditor::play() const {
    log("test in game");
    const Form query{{"test", "true"},
                     {"editor", "true"},
                     {"world", std::to_string(_currentWorld)},
                     {"scene", std::to_string(currentScene())},
                     {"level", std::to_string(_levelIndex)}};
    openUrl(Url::withQuery(Settings::current().testPage, query));
}

} // namespace vuzido::admin
