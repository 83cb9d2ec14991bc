/*
 * Runs the level editor: loads the levels document, shows one level at a time in the grid and the
 * panel, and posts the whole document on Save. `_document` is the working copy, `_base` the copy
 * last known to be in the file, and `_loaded` the fingerprint of that file's text. What is on
 * screen enters `_document` through `clickOut`; until then it is told apart by comparison with
 * `_shownLevel`. If the file has changed meanwhile, the designer either takes the new one or has
 * both merged, conflict by conflict.
 */
#include "admin/editor/Editor.h"

#include "admin/editor/DataManager.h"
#include "admin/editor/EditorAddresses.h"
#include "admin/editor/LevelCheck.h"
#include "admin/editor/SlotBubble.h"
#include "admin/widgets/EditorUtils.h"
#include "admin/widgets/Fields.h"
#include "admin/widgets/SpriteUtils.h"
#include "game/data/Config.h"
#include "platform/logger/Log.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Fingerprint.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/host/Host.h"
#include "platform/runtime/host/PageBridge.h"

namespace vuzido::admin {

namespace {

using namespace ConstantesEditor;

constexpr Point SIZE{1280, 720};
constexpr Rect TOOLBOX{12, 56, 124, 576};
constexpr Rect GRID{148, 56, 416, 576};
constexpr Rect VALUES{576, 56, 492, 172};
constexpr Rect LEVELS{1080, 56, 188, 172};
constexpr Rect CUT_SCENES{576, 240, 692, 392};
constexpr Rect LAYOUT_TEXT{12, 644, 1180, 64};
constexpr Rect SAVE{1204, 644, 64, 64};
constexpr Rect STATUS{900, 0, 364, Theme::TITLE_BAR_HEIGHT};

// Inside the toolbox.
constexpr Point FIRST_SWATCH{22, 11};
constexpr Point SWATCH_PITCH{CELL_SIZE + 4, CELL_SIZE + 3};
constexpr Rect WORLD_LIST{7, 509, 110, Theme::CONTROL_HEIGHT};
constexpr Rect ADD_ROW{7, 541, 110, Theme::CONTROL_HEIGHT};

constexpr Rgb STATUS_COLOR = 0x8CF0B4;
constexpr double STATUS_MS = 4000;
constexpr std::size_t LONGEST_LAYOUT = 10'000;

Ref<Sprite> makeBusyClip() {
    constexpr Rect FRAME{0, 0, 180, 60};
    auto clip = make<Sprite>();
    Theme::addLabel(*Theme::addCard(*clip, FRAME), FRAME, "Saving level...",
                    Theme::boldFormat(16, Theme::NAVY, HAlign::Center));
    return clip;
}

std::vector<ComboBox::Item> worldItems() {
    std::vector<ComboBox::Item> items{{"Tutorial Zone", TUTORIAL_ZONE}};
    for (int world = 0; world < std::ssize(Config::WORLDS_NAME); ++world)
        items.push_back({std::string(Config::WORLDS_NAME[world]), world});
    items.push_back({"Temporary", TEMPORARY});
    return items;
}

// Gives null for an index outside the list, including the negative values for "no level" and for
// the lists without a world. The pointer goes into the vector, so it must not be kept while the
// vector grows or is replaced.
template <class Item>
Item* itemAt(std::vector<Item>& items, int index) {
    return index >= 0 && index < std::ssize(items) ? &items[static_cast<std::size_t>(index)] : nullptr;
}

// Indexes count from 0 and names from 1: level 2 of scene 0 reads "Level 3 of scene 1".
std::string nameOf(const LevelMerge::Place& place) {
    const std::string level = fmt::format("Level {}", place.level + 1);
    if (place.world == TUTORIAL_ZONE)
        return level + " of the Tutorial Zone";
    if (place.world == TEMPORARY)
        return "Temporary level " + std::to_string(place.level + 1);
    return fmt::format("{} of scene {} of {}", level, place.scene + 1, Config::WORLDS_NAME[place.world]);
}

std::string levelCount(std::size_t count) {
    return fmt::format("{} {}", count, count == 1 ? "level" : "levels");
}

} // namespace

Editor::Editor() : Tool("Level editor", SIZE) {}

void Editor::start() {
    _screen = add<Sprite>();
    _status = Theme::addLabel(*this, STATUS, "", Theme::boldFormat(15, STATUS_COLOR, HAlign::Right));
    _busy = addChild(share(Busy::getInstance(Stage::getInstance(), makeBusyClip())));
    _popup = addChild(share(Popup::getInstance(Stage::getInstance())));

    const EditorAddresses addresses = EditorAddresses::current();
    log("Local : {}", addresses.local);
    DataManager& files = DataManager::getInstance();
    files.init(addresses.fileScript);
    files.addEventListener(DataManager::COMPLETE, *this, [this] { _onSent(); });
    files.addEventListener(DataManager::FAILED, *this,
                           [this] { _reportUnsaved("The server refused the levels, or could not be reached."); });
    files.addEventListener(DataManager::CHANGED, *this, [this] { _onChanged(); });
    everyFrame(*this, [this] { _watchUnsaved(); });
    // The screen is built only when both the document and the bubbles are there. Until then
    // `_grid` is null, which other methods take as the sign that there is nothing to lose.
    _fetch([this](LevelsDocument document, const std::string& text) {
        _adopt(std::move(document), text);
        EmbedEditor::load(
            *this, [this] { _buildScreen(); },
            [this](const std::string& path) { _popup->show("The bubbles could not be loaded.\n" + path, true); });
    });
}

void Editor::_fetch(std::function<void(LevelsDocument, const std::string&)> use) {
    const auto giveUp = [this](std::string_view why) {
        _merge.reset();
        // Once the screen stands, the edits on it are still to be kept.
        if (_grid)
            return _popup->show(fmt::format("The levels could not be loaded.\n{}\nYour edits are still here.", why));
        _popup->show(fmt::format("The levels could not be loaded.\n{}", why), true);
    };
    // The random number varies the address, so that a cached copy of the document is less likely
    // to be used.
    fetch(*this, {.url = fmt::format("{}?{}", EditorAddresses::current().document, randomSource().integer(0, 1001))},
          [giveUp, use = std::move(use)](const HttpResponse& response) {
              if (!response.ok()) {
                  error("{}error sending data", response.securityError ? "security " : "");
                  return giveUp(response.problem());
              }
              auto document = LevelsDocument::read(response.body);
              if (!document)
                  return giveUp("The file is no levels document.");
              // The raw text goes along with the parsed document, because the fingerprint has to
              // be that of the file as it stands, not of the document written anew.
              use(std::move(*document), response.body);
          });
}

void Editor::_adopt(LevelsDocument document, const std::string& text) {
    // Copied before the move below, which leaves the argument without its content.
    _base = document;
    _document = std::move(document);
    _loaded = fingerprintText(text);
    _documentChanged = false;
}

void Editor::_buildScreen() {
    _addToolbox();
    _grid = _screen->add<LayoutGrid>(GRID);

    // The panel covers this, but for a world without scenes.
    Theme::addLabel(*_screen, CUT_SCENES, "This world has no scenes.", Theme::format(16, Theme::MUTED, HAlign::Center));
    _panel = _screen->add<PanelEditor>(VALUES, CUT_SCENES);
    // `_currentScene` still holds the old scene here, since only `_openList` updates it; that is
    // how staying can put the selector back.
    _panel->addEventListener(PanelEditor::CHANGE_SCENE, *this, [this] {
        _leaveLevel([this] { _openList(); }, [this] { _panel->setCurrentScene(_currentScene); });
    });
    _panel->rateChanged.connect(*this, [this](auto special, const auto& rate) { _onRateChanged(special, rate); });

    _levels = _screen->add<LevelList>(LEVELS);
    _levels->levelClicked.connect(*this, [this](int index) { _leaveLevel([this, index] { _onLevelClick(index); }); });
    _levels->addClicked.connect(*this, [this] { _leaveLevel([this] { _onAddLevel(); }); });

    _addLayoutBar();
    // The text follows the painting, so that typing edits what is shown, and an undo of typing brings it back.
    _grid->painted.connect(*this, [this] { _layoutText->setText(_grid->layout()); });
    _openList();
}

void Editor::_addToolbox() {
    const auto card = Theme::addCard(*_screen, TOOLBOX);
    for (int index = 0; index < std::ssize(EmbedEditor::PALETTE); ++index) {
        SlotBubble& swatch = *card->add<SlotBubble>(index);
        // Two swatches to a row: index 5 lands in row 2, column 1, at 22 + 42 = 64 across and 11 +
        // 82 = 93 down.
        const int row = index / 2;
        swatch.setPosition(FIRST_SWATCH + Point{SWATCH_PITCH.x * (index % 2), SWATCH_PITCH.y * row});
        SpriteUtils::onClick(swatch, *this, [this, &swatch] { _grid->setBrush(EmbedEditor::PALETTE[swatch.color]); });
    }

    _worldList = Fields::addList(*card, WORLD_LIST);
    _worldList->name = "World";
    _worldList->setItems(worldItems());
    _worldList->addEventListener(Event::CHANGE, *this, [this] {
        // Taken by value now, because the question about unsaved changes may be answered much
        // later. Until `_onChangeWorld` runs, `_currentWorld` is the old world, to which staying
        // returns the list.
        const int world = _worldList->selectedValue();
        _leaveLevel([this, world] { _onChangeWorld(world); }, [this] { _worldList->setSelectedValue(_currentWorld); });
    });

    const auto addRow = card->addChild(EditorUtils::createButton("add row", ADD_ROW.width));
    addRow->setPosition(ADD_ROW.topLeft());
    SpriteUtils::onClick(*addRow, *this, [this] { _onAddRow(); });
}

void Editor::_addLayoutBar() {
    _layoutText = Fields::addInput(*_screen, LAYOUT_TEXT, {.multiline = true, .maxCharacters = LONGEST_LAYOUT});
    _layoutText->name = "Layout";
    _layoutText->addEventListener(Event::CHANGE, *this, [this] { clickIn(); });

    const auto save =
        _screen->add<FlatButton>("Save", Point{SAVE.width, SAVE.height},
                                 ButtonStyle{.color = Theme::RED, .fontSize = 16, .corner = SAVE.width / 2});
    save->setPosition(SAVE.topLeft());
    SpriteUtils::onClick(*save, *this, [this] { clickOut(); });
}

// Null when the document has no such world, or the world no such scene. The pointer leads into
// `_document`, so it is stale as soon as another document is adopted or merged.
std::vector<LevelRecord>* Editor::_currentList() {
    if (_currentWorld == TUTORIAL_ZONE)
        return &_document.tutorial;
    if (_currentWorld == TEMPORARY)
        return &_document.temporary;
    WorldRecord* world = itemAt(_document.worlds, _currentWorld);
    SceneRecord* scene = world ? itemAt(world->scenes, _currentScene) : nullptr;
    return scene ? &scene->levels : nullptr;
}

LevelRecord* Editor::_currentRecord() {
    std::vector<LevelRecord>* list = _currentList();
    return list ? itemAt(*list, _currentLevel) : nullptr;
}

void Editor::_onChangeWorld(int world) {
    _currentWorld = world;
    const WorldRecord* record = itemAt(_document.worlds, world);
    // The tutorial and temporary lists have no world record, so they get 0 scenes.
    _panel->updateScenes(record ? static_cast<int>(record->scenes.size()) : 0);
    _openList();
}

// `leave` runs at once when nothing would be lost, otherwise only if the designer agrees. `stay`
// puts back a control that has already moved on to the new choice. Dropping needs no undoing, as
// the edits on screen were not yet in `_document`.
void Editor::_leaveLevel(const std::function<void()>& leave, const std::function<void()>& stay) {
    if (!_levelChanged())
        return leave();
    _popup->ask(fmt::format("{} has changes that are not saved.\nDrop them?", _levelName()),
                {{"Keep editing", stay}, {"Drop the changes", leave}});
}

bool Editor::_levelChanged() {
    if (!_grid)
        return false;
    const LevelRecord now = _edited();
    std::string cutScenes, shownCutScenes;
    for (const CutSceneVO& cutScene : now.cutScenes)
        cutScenes += cutScene.xml();
    for (const CutSceneVO& cutScene : _shownLevel.cutScenes)
        shownCutScenes += cutScene.xml();
    // The cut scenes are compared by their XML, which covers all their lines in one go.
    return now.attributes() != _shownLevel.attributes() || now.data != _shownLevel.data || cutScenes != shownCutScenes;
}

void Editor::_watchUnsaved() {
    PageBridge* page = host().page();
    // Two kinds of unsaved work count: changes already in `_document` that the file lacks, and
    // edits that are still only on screen.
    const bool unsaved = _documentChanged || _levelChanged();
    // This runs on every frame, so the page is told only when the state flips.
    if (unsaved == _askingBeforeLeaving)
        return;
    log("unsaved changes : {}", unsaved);
    if (page)
        page->askBeforeLeaving(unsaved);
    _askingBeforeLeaving = unsaved;
}

std::string Editor::_levelName() const {
    return nameOf({_currentWorld, _currentScene, _currentLevel});
}

void Editor::_openList(int level) {
    // The scene has to be read first, because `_loadLevels` looks up the list by it.
    _currentScene = _panel->currentScene();
    _panel->clear();
    _loadLevels();
    const std::vector<LevelRecord>* list = _currentList();
    // A level that does not exist in this list falls back to the first; in an empty list,
    // `_onLevelClick` then turns 0 into "none".
    _onLevelClick(list && level < std::ssize(*list) ? level : 0);
}

void Editor::_loadLevels() {
    _panel->visible = _currentList() != nullptr;
    _levels->show(_currentList());
    _levels->select(_currentLevel);
}

void Editor::_onLevelClick(int index) {
    _currentLevel = index;
    const LevelRecord* level = _currentRecord();
    if (!level)
        _currentLevel = NO_LEVEL;
    _levels->select(_currentLevel);
    _panel->feed(level ? *level : LevelRecord(), _currentWorld, _currentLevel);
    _layoutText->setText(level ? level->data : "");
    clickIn();
    // Taken back from the controls after they are filled, not copied from the record.
    // `_levelChanged` reads the same controls, so a value that they present differently does not
    // count as an edit.
    _shownLevel = _edited();
}

/// The panel keeps its values, so that a new level starts out like the one before it. Until a Save gives the new level
/// those values, the panel still names that one, and its link still plays it: the game has no new level yet.
void Editor::_onAddLevel() {
    _layoutText->setText("");
    _grid->clear();
    std::vector<LevelRecord>& list = *_currentList();
    // The size before the append is the index of the new level: after four levels it is 4.
    _currentLevel = static_cast<int>(list.size());
    list.emplace_back();
    // The empty record is in the document from here on, so the file is out of date even if the
    // designer drops the values on screen.
    _documentChanged = true;
    _loadLevels();
    // The values carried over are the starting point, so leaving the new level untouched raises no
    // question.
    _shownLevel = _edited();
}

void Editor::_onAddRow() {
    _grid->addRows();
    _layoutText->setText(_grid->layout());
}

/// A rate stands at once, without a Save, in a level that has a whole list of them.
void Editor::_onRateChanged(std::size_t special, const std::string& rate) {
    LevelRecord* level = _currentRecord();
    if (level && level->specialRates.size() >= LevelCheck::RATE_NAMES.size()) {
        level->specialRates[special] = rate;
        // `absent` names attributes that the record lacks; without this the rates would still
        // count as missing.
        level->absent.erase("special");
        // Only the rates are taken over, so that they no longer count as an edit on screen while
        // other edits still do.
        _shownLevel.specialRates = _panel->level().specialRates;
        _documentChanged = true;
    }
}

// The panel supplies every value but the layout, which comes from the grid.
LevelRecord Editor::_edited() const {
    LevelRecord level = _panel->level();
    level.data = _grid->layout();
    return level;
}

void Editor::clickIn() {
    _grid->setLayout(_layoutText->text());
}

void Editor::clickOut() {
    log("try to save : {}", _currentLevel);
    LevelRecord* record = _currentRecord();
    if (!record)
        return;

    LevelRecord edited = _edited();
    // The text is set to the grid's own form of the layout, so the input, the clipboard and the
    // record agree.
    _layoutText->setText(edited.data);
    host().window().setClipboard(edited.data);
    // The check comes before anything is stored: a faulty level stays on screen as an edit, and
    // `_document` is left as it was.
    if (const auto fault = LevelCheck::findFault(edited))
        return _reportUnsaved(fmt::format("{}: {}", _levelName(), *fault));

    // A level that was just added lacks nothing, whatever the level before it lacked.
    std::erase_if(edited.absent, [record](const std::string& name) { return !record->absent.contains(name); });
    // Copied before the record takes the value by move. From here the level on screen no longer
    // counts as changed; `_documentChanged` carries the unsaved state until the server confirms.
    _shownLevel = edited;
    *record = std::move(edited);
    _documentChanged = true;
    _panel->setLevelIndex(_currentLevel);
    _loadLevels();
    _send();
}

void Editor::_send() {
    DataManager& files = DataManager::getInstance();
    // A document left in the client's buffer would be posted together with the next one.
    if (files.blocked()) {
        log("data sender blocked");
        return _reportUnsaved("The previous save is still under way.");
    }
    _lastSaveSent = true;
    _popup->hide();
    _status->setText("");
    _busy->show();
    // Editing may go on while the request is under way, so the state that was sent is kept apart;
    // `_onSent` makes it the new base.
    _sentDocument = _document;
    // The line break belongs to the text whose fingerprint `_onSent` takes, so it is added here,
    // and the client is told not to add one.
    _sent = _document.write() + '\n';
    files.add(_sent, false);
    files.send(EditorAddresses::current().fileName, false, _loaded);
}

void Editor::_onSent() {
    _busy->hide();
    // The file now holds what was sent, so base and fingerprint move on even if a later Save has
    // been turned down meanwhile.
    _loaded = fingerprintText(_sent);
    _base = std::move(_sentDocument);
    // Suppose a second Save was refused while the first was under way: the first one's success
    // must not mark the second one's edits as saved.
    if (!_lastSaveSent)
        return;
    _documentChanged = false;
    _watchUnsaved(); // At once: the page may be closed before the next frame.
    _status->setText("Saved");
    // Without this, the timer of an earlier save could wipe the new message too soon.
    _statusTimeout.cancel();
    _statusTimeout = setTimeout(*this, STATUS_MS, [this] { _status->setText(""); });
}

/// The edits stay in the editor until the designer chooses: onto the levels saved meanwhile, or dropped for them.
void Editor::_onChanged() {
    _lastSaveSent = false;
    _busy->hide();
    _status->setText("");
    const std::string edited = levelCount(LevelMerge::changed(_base, _document).size());
    _popup->ask(
        fmt::format("Nothing was saved: the levels file has changed since this page loaded or last saved it.\n\n"
                    "Keep my edits puts your edits of {} onto the levels in the file, and saves; where a "
                    "level was changed on both sides, you choose whose version stays.\n"
                    "Load the new levels drops your edits of {}.",
                    edited, edited),
        {{"Keep my edits",
          [this] {
              _popup->show("Loading the levels in the file...", true);
              _fetch([this](LevelsDocument theirs, const std::string& text) { _mergeOnto(std::move(theirs), text); });
          }},
         {"Load the new levels", [this] {
              _fetch([this](LevelsDocument document, const std::string& text) {
                  _adopt(std::move(document), text);
                  _showAgain();
              });
          }}});
}

void Editor::_showAgain() {
    const int level = _currentLevel;
    _worldList->setSelectedValue(_currentWorld);
    const WorldRecord* world = itemAt(_document.worlds, _currentWorld);
    const int scenes = world ? static_cast<int>(world->scenes.size()) : 0;
    _panel->updateScenes(scenes);
    // The file may have fewer scenes than before; the old one is selected again only if it still
    // exists.
    if (_currentScene < scenes)
        _panel->setCurrentScene(_currentScene);
    _openList(level);
}

void Editor::_mergeOnto(LevelsDocument theirs, const std::string& text) {
    // Worked out before `theirs` is moved into `_merge`.
    std::vector<LevelMerge::Place> conflicts = LevelMerge::conflicts(_base, _document, theirs);
    _merge = Merge{std::move(theirs), text, std::move(conflicts), {}};
    _askWhose(0);
}

// Asks about one conflict at a time, each answer calling this again with the next index. With two
// conflicts, "Mine" and then "The file's" leaves only the first in `keepMine`, and index 2 goes on
// to the merge. Without conflicts the merge follows at once.
void Editor::_askWhose(std::size_t conflict) {
    if (conflict < _merge->conflicts.size()) {
        const LevelMerge::Place place = _merge->conflicts[conflict];
        return _popup->ask(
            fmt::format("{} was changed both here and in the file.\nWhose version stays?", nameOf(place)),
            {{"Mine",
              [this, place, conflict] {
                  _merge->keepMine.insert(place);
                  _askWhose(conflict + 1);
              }},
             {"The file's", [this, conflict] { _askWhose(conflict + 1); }}});
    }
    Merge merge = std::move(*std::exchange(_merge, std::nullopt));
    // The merge needs the old base to tell which side changed a level, so `_base` is replaced only
    // afterwards.
    _document = LevelMerge::merge(_base, _document, merge.theirs, merge.keepMine);
    _base = std::move(merge.theirs);
    _loaded = fingerprintText(merge.text);
    // The merged document exists only here until the save below succeeds, so it counts as unsaved.
    _documentChanged = true;
    _showAgain();
    _send();
}

void Editor::_reportUnsaved(std::string_view reason) {
    // An earlier save may still be under way; this keeps its success from being shown as that of
    // the save refused here.
    _lastSaveSent = false;
    _busy->hide();
    _status->setText("");
    _popup->show(fmt::format("Nothing was saved.\n{}", reason));
}

} // namespace vuzido::admin
