/// The level editor (docs/tools.md). It holds the levels document in memory, shows one level of it on the grid and in
/// the panel, and at every Save posts the whole document to the file script.
#pragma once

#include "admin/editor/LayoutGrid.h"
#include "admin/editor/LevelList.h"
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
    void _onDocument(const HttpResponse& response);

    void _buildScreen();
    void _addToolbox();
    void _addLayoutBar();

    /// Null when the document lacks the world or the scene.
    std::vector<LevelRecord>* _currentList();
    /// Null when no level is selected.
    LevelRecord* _currentRecord();

    void _onChangeWorld(int world);
    void _openList();
    void _loadLevels();
    void _onLevelClick(int index);
    void _onAddLevel();
    void _onAddRow();
    void _onRateChanged(std::size_t special, const std::string& rate);

    void clickIn();
    void clickOut();
    void _send();
    void _onSent();
    void _reportUnsaved(std::string_view reason);

    LevelsDocument _document;
    int _currentWorld = ConstantesEditor::TUTORIAL_ZONE;
    int _currentLevel = ConstantesEditor::NO_LEVEL;
    /// False once a Save has been turned down: the end of an earlier send is then no reason to say "Saved".
    bool _lastSaveSent = false;

    Ref<Sprite> _screen;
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
