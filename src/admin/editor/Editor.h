/// The level editor (docs/tools.md). It holds the levels document in memory, shows one level of it on the grid and in
/// the panel, and at every Save posts the whole document to the file script.
#pragma once

#include "admin/editor/LayoutGrid.h"
#include "admin/editor/LevelList.h"
#include "admin/editor/LevelMerge.h"
#include "admin/editor/PanelEditor.h"
#include "admin/widgets/Busy.h"
#include "admin/widgets/Popup.h"
#include "admin/widgets/Tool.h"

namespace vuzido {
struct HttpResponse;
}

namespace vuzido::admin {

class Editor final : public Tool {
public:
    Editor();

private:
    void start() override;
    /// Fetches the levels document, and hands it with its text to `use`.
    void _fetch(std::function<void(LevelsDocument, const std::string&)> use);
    /// Makes the document the one that the page works on, as loaded from that text.
    void _adopt(LevelsDocument document, const std::string& text);

    void _buildScreen();
    void _addToolbox();
    void _addLayoutBar();

    /// Null when the document lacks the world or the scene.
    std::vector<LevelRecord>* _currentList();
    /// Null when no level is selected.
    LevelRecord* _currentRecord();

    void _onChangeWorld(int world);
    /// Goes on at once when the level shown has no changes; else asks, and goes on only if the designer drops them.
    void _leaveLevel(const std::function<void()>& leave, const std::function<void()>& stay = {});
    /// The level as the panel and the grid have it now.
    LevelRecord _edited() const;
    /// Whether the grid or the panel differ from the level as it was shown.
    bool _levelChanged();
    /// Tells the page whether leaving it would lose work.
    void _watchUnsaved();
    /// "Level 2 of scene 1 of aquafalls", for messages.
    std::string _levelName() const;
    /// Shows the current list, on that level when the list holds it, else on its first.
    void _openList(int level = 0);
    void _loadLevels();
    void _onLevelClick(int index);
    void _onAddLevel();
    void _onAddRow();
    void _onRateChanged(std::size_t special, const std::string& rate);

    void clickIn();
    void clickOut();
    void _send();
    void _onSent();
    void _onChanged();
    void _reportUnsaved(std::string_view reason);
    /// Goes on in the same world, scene and level, as far as the document holds them.
    void _showAgain();
    /// Puts the edits onto the document saved meanwhile, asks about each level changed on both sides, and saves.
    void _mergeOnto(LevelsDocument theirs, const std::string& text);
    void _askWhose(std::size_t conflict);

    LevelsDocument _document;
    /// The document as it was loaded or last saved, from which the edits are told apart.
    LevelsDocument _base;
    /// The fingerprint of that document, which a Save names.
    std::string _loaded;
    /// What the last send posted.
    LevelsDocument _sentDocument;
    std::string _sent;
    /// While edits are put onto the document saved meanwhile: that document, its text, and the answers so far.
    struct Merge {
        LevelsDocument theirs;
        std::string text;
        std::vector<LevelMerge::Place> conflicts;
        std::set<LevelMerge::Place> keepMine;
    };
    std::optional<Merge> _merge;
    /// The document holds changes that are not saved: rates that stood at once, a level added or refused at the script.
    bool _documentChanged = false;
    /// The level shown, as the panel and the grid gave it when it was shown or saved.
    LevelRecord _shownLevel;
    bool _askingBeforeLeaving = false;

    int _currentWorld = ConstantesEditor::TUTORIAL_ZONE;
    /// The scene of the list shown; the panel's scene list may already show another, until the designer confirms.
    int _currentScene = 0;
    int _currentLevel = ConstantesEditor::NO_LEVEL;
    /// False once a Save has been turned down: the end of an earlier send is then no reason to say "Saved".
    bool _lastSaveSent = false;

    Ref<Sprite> _screen;
    Ref<ComboBox> _worldList;
    Ref<LayoutGrid> _grid;
    Ref<PanelEditor> _panel;
    Ref<LevelList> _levels;
    Ref<TextInput> _layoutText;
    Ref<TextField> _status;
    Ref<Busy> _busy;
    Ref<Popup> _popup;
    Binding _statusTimeout;
};

} // namespace vuzido::admin
