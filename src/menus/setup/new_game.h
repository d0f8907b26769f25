#pragma once

#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "menus/setup/look_picker.h"
#include "menus/setup/player_new_game.h"
#include "menus/setup/window_game_mod.h"
#include "widgets/toggle.h"

namespace Tessavon {

class ViewCards;

/// The set-up of a game on one device. The choices live in `Base` and `SettingPlayer`; the screen begins
/// with the stored ones, and only the start button stores them.
class NewGame final : public Component {
public:
    enum Page { ModePage = 0, SeatPage = 1, CataloguePage = 4, PageCount };
    static constexpr int modeCount = 3;
    static constexpr int additionCount = 5;
    static constexpr int optionCount = 2;
    /// The additions before this one each belong to the mode of their index.
    static constexpr int firstCommonAddition = 2;
    /// Where the common additions stand: beside a mode's own, and in the mode that has none.
    static constexpr Array<float, 3> posXAdd{-145, 235, 615};
    static constexpr Array<float, 3> posXAddMod2{-420, 35, 490};

    /// By `Page`; the other entries are absent.
    Array<Ref<Object>, PageCount> CanvasNewGame;
    Ref<ViewCards> catalogue;

    // The first page.
    Array<Ref<WindowGameMod>, modeCount> GameMods;
    Array<Ref<WindowGameMod>, additionCount> AdditionCards;
    Array<Ref<WindowGameMod>, optionCount> Options;
    Ref<ui::Group> AddWindows;

    // The seats.
    PerSeat<Ref<PlayerNewGame>> Player;
    /// On while the first player is drawn at random.
    Ref<Toggle> IconGamerPlay;
    Ref<ui::Button> StartGame;
    /// The label of the start button.
    Ref<ui::Text> StartGame1;
    /// Says why the game cannot start.
    Ref<ui::Text> SaveText;

    // The editor of a seat.
    Ref<Object> PlayerSettings;
    Ref<ui::Button> SaveBut;
    Ref<ui::TextInput> Name;
    Ref<LookPicker> look;
    /// The switch between person and computer; it points left when mirrored.
    Ref<Object> CompHuman;
    /// Under the word for a person, and that for a computer.
    Array<Ref<Object>, 2> Underline;
    /// The panel with the level of a computer player.
    Ref<Object> sliderWindows;
    Ref<ui::Slider> sliderBut;
    LevelStars StarBot;
    Ref<ui::Text> levelName;

    // The handlers of the pages; each plays the click.
    void SetGameMod(int mode);
    void SetAdditionCard(int addition);
    void SetOptions(int option);
    void NextNewGame();
    void BackNewGame();
    void OpenCanvasViewCards(int tab);
    void OpenViewCards(int tab);
    void BackViewCards();
    /// Turns back one page as the arrows do, without their click. False on the first page, which has none.
    bool stepBack();

    /// Shows the rows that are in use, each with its marks and buttons.
    void ResetPlayer();
    /// Follows a change of whether the first player is drawn at random.
    void ButSelectedRandomPlay() { ResetPlayer(); }
    void DeletePlayer(int seat);

    /// Fills the editor from the seat `SettingPlayer.selectedPlayer`, or with a proposal for a new one.
    void OpenEditingPlayer();
    /// Shows the editor's present choices.
    void showEditor();
    /// Lets a default name follow the icon, which is about to change to `icon`.
    void ButSelectedName(int icon);
    void savePlayer();
    void closeEditor();

private:
    void onFirstFrame() override;
    void onFrame() override;

    /// Shows the ticks; `first` also lays the additions out for the mode.
    void ResetGameMod(bool first);
    /// Fades the additions out after a change of mode, and those of the new mode in.
    void SetHightGameMod();
    void arrangeAdditions();
    void turnPage(Page from, Page to);
    void closeCatalogue();
    void refreshRows();
    void refreshStartButton();

    Ref<Object> LastCanvas;
    /// The opacity that the additions are fading towards.
    float setAlpha = 1;
};

} // namespace Tessavon
