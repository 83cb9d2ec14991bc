/// Shows and edits all of a level but its layout: speed, mode, star thresholds, special rates and cut scenes. It also
/// holds the world's scene list, and the link that plays the level.
#pragma once

#include "admin/editor/ConstantesEditor.h"
#include "admin/editor/CutSceneList.h"
#include "game/data/LevelsDocument.h"

#include <array>

namespace vuzido::admin {

class PanelEditor final : public Sprite {
public:
    /// The designer chose another scene; `currentScene` already holds it.
    static constexpr std::string_view CHANGE_SCENE = "onChangeScene";

    PanelEditor(const Rect& valuesFrame, const Rect& cutScenesFrame);

    /// Shows a level, which is the one at `index` of the current scene of `world`.
    void feed(const LevelRecord& level, int world, int index);
    /// From now on the values that are shown stand for another level of the same list.
    void setLevelIndex(int index);
    /// The level as the panel has it now, unchecked and without a layout. Its type is empty while no mode is chosen.
    /// An attribute that the level lacked and that the designer left as it was shown is still absent.
    LevelRecord level() const;

    /// Lists that many scenes, and makes the first one current.
    void updateScenes(int count);
    int currentScene() const { return _scenes->selectedValue(); }
    /// Shows that scene as chosen, without a word to the editor.
    void setCurrentScene(int scene) { _scenes->setSelectedValue(scene); }

    /// Hides "Create CutScene", until the next level is fed.
    void clear() { _cutScenes->clear(); }

    /// A number was typed for the rate at that place of the list.
    Signal<std::size_t, const std::string&> rateChanged;

private:
    void addPace(Sprite& card);
    void addThresholds(Sprite& card);
    void addRates(Sprite& card);
    void addPlayLink(Sprite& card);

    /// The fields as they read now.
    LevelRecord shown() const;
    std::string type() const;
    std::size_t chosenRate() const { return static_cast<std::size_t>(_specials->selectedValue()); }
    void showDownSpeed() { _downSpeedGroup->visible = type() == LevelVO::COMPRESSOR; }
    void play() const;

    Ref<TextField> _heading;
    Ref<ComboBox> _scenes;
    Ref<TextInput> _speed;
    Ref<ComboBox> _modes;
    Ref<Sprite> _downSpeedGroup;
    Ref<TextInput> _downSpeed;
    std::array<Ref<TextInput>, 3> _thresholds;
    Ref<ComboBox> _specials;
    Ref<TextInput> _rate;
    Ref<CutSceneList> _cutScenes;

    std::vector<std::string> _aSpecialRates = LevelRecord().specialRates;
    /// The level last fed, and the fields as they read just after.
    LevelRecord _fed;
    LevelRecord _fedShown;
    int _currentWorld = ConstantesEditor::TUTORIAL_ZONE;
    int _levelIndex = ConstantesEditor::NO_LEVEL;
};

} // namespace vuzido::admin
