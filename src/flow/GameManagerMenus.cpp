// The menus' operations: the list menus' screens and highlights, the options' values, the
// difficulty steps, the mode buttons and the leaderboard's controls.
#include "flow/GameManager.h"

#include "audio/AudioManager.h"
#include "audio/GameSounds.h"
#include "economy/RemoteConfigSettings.h"
#include "engine/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/TextFormat.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollSnap.h"
#include "flow/GameDialogs.h"
#include "flow/Leaderboards.h"
#include "flow/SelectCharacter.h"
#include "flow/SettingsScreens.h"
#include "flow/TutorialManager.h"
#include "flow/menus/ClassicPopup.h"
#include "flow/menus/LeftMenuScript.h"
#include "flow/menus/MenuObjects.h"
#include "flow/ui/ButtonExt.h"
#include "play/DrawingRoutines.h"
#include "player/PlayerData.h"
#include "services/AnalyticsComponent.h"

namespace tarvo {

namespace {

// Carries out the player's choices in the menus: moving highlights, stepping options, starting
// games and working the leaderboard. Button handlers change the stored difficulty or a menu index
// and then pass control on through SetMode, SetCurrentMenu or a redraw. The index setters own the
// highlight, so an index should change through them to keep paint, focus and number in step.
// optionMenuToggleButton acts on whatever optionMenuIndex holds, so the option handlers select
// their item first, and they refresh the texts afterwards because toggling does not.
constexpr int kClassicCount = DIFF_EVIL + 1;
constexpr std::string_view kShareText = "I just played Tarvo! It's time for you to catch up!\n{0}";

void Click()
{
    PlayEffect(&AudioManager::SOUND_CLICK);
}

void Paint(const DialogKit::WoodButton& label, const std::array<float, 4>& colour)
{
    label.caption->SetColor(MainMenu::ItemColor(colour));
}

// Below 0 the last label; then round the labels. An empty list has only index 0.
int Wrapped(int v, std::size_t labels)
{
    // With 4 labels, 4 gives 0 and 5 gives 1, while -1 and -3 both give 3. The empty list is
    // handled apart because a remainder by zero is undefined.
    const int count = static_cast<int>(labels);
    if (count == 0) {
        return 0;
    }
    return (v < 0 ? count - 1 : v) % count;
}

Difficulty StepGameType(Difficulty d, bool forward)
{
    // A value outside the known range is handed back unchanged.
    if (d > DIFF_ARMAGEDDON || d < DIFF_CHILD) {
        return d;
    }
    // All classic difficulties count as one stop. Forward the round is classic, puzzle, time
    // attack, journey and classic again; backward it is the reverse.
    if (IsClassicDifficulty(d)) {
        return forward ? DIFF_PUZZLE : DIFF_JOURNEY;
    }
    switch (d) {
    case DIFF_PUZZLE:
        // Coming back to classic restores the difficulty last chosen there, so a trip round the
        // game types does not lose it.
        return forward ? DIFF_TIME_ATTACK : PlayerData::LastSelectedClassicDifficulty();
    case DIFF_JOURNEY:
        return forward ? PlayerData::LastSelectedClassicDifficulty() : DIFF_TIME_ATTACK;
    default: // time attack, and Armageddon with it
        return forward ? DIFF_JOURNEY : DIFF_PUZZLE;
    }
}

} // namespace

void GameManager::SetCurrentMenu(MenuScreen menu)
{
    SetMainMenuIndex(0);
    SetOptionMenuIndex(0);
    // Compares with the screen being left, so currentMenu may only be updated at the end of this
    // method.
    if (currentMenu == MenuScreen_SelectCharacters && menu != MenuScreen_SelectCharacters) {
        SelectCharacter::Of(*this).Show(false);
    }
    switch (menu) {
    case MenuScreen_SelectCharacters:
        // Shown, the chooser starts from the stored character.
        SelectCharacter::Of(*this).Show(true);
        break;
    case MenuScreen_Options:
        // Comes after the index reset above, because the colour of the difficulty label depends on
        // which item is highlighted.
        setOptionScreenValues();
        break;
    case MenuScreen_Main:
        // There may be no audio manager yet; the menu then opens without starting its track.
        if (AudioManager* audio = AudioManager::Existing()) {
            audio->PlayMainMenuTrack();
        }
        break;
    case MenuScreen_HighScores:
        break;
    }
    currentMenu = menu;
}

void GameManager::SetMainMenuIndex(int v)
{
    const MenuObjects& o = MainMenu::Objects(*this);
    int index = Wrapped(v, o.mainMenuLabels.size());
    // Index 1 is never selected. A caller that wants to step past it has to jump itself, as
    // StepMainMenuIndex does.
    if (index == 1) {
        index = 0;
    }
    mainMenuIndex = index;
    if (!o.mainMenuLabels.empty()) {
        setSelectedUiObject(o.mainMenuLabels[static_cast<std::size_t>(index)].button);
    }
}

void GameManager::SetOptionMenuIndex(int v)
{
    const MenuObjects& o = MainMenu::Objects(*this);
    const std::vector<DialogKit::WoodButton>& labels = o.optionMenuLabels;
    if (labels.empty()) {
        optionMenuIndex = 0;
        return;
    }
    // The stored index is clamped because it is used to index the labels; the list is known not to
    // be empty here.
    const auto old = static_cast<std::size_t>(std::clamp(optionMenuIndex, 0, static_cast<int>(labels.size()) - 1));
    // The old label is painted first, so choosing the same index again still ends with it
    // highlighted.
    Paint(labels[old], unSelectedMenuItemColor);
    if (v < 0) {
        v = static_cast<int>(labels.size()) - 1;
    }
    // The difficulty item is dead while no classic difficulty is selected.
    if (v == 1 && !IsClassicDifficulty(PlayerData::difficulty())) {
        // The old index tells the direction: from 0 the highlight moves on to 2, and from a later
        // item it goes back to 0.
        v = optionMenuIndex <= 0 ? 2 : 0;
    }
    optionMenuIndex = Wrapped(v, labels.size());
    const DialogKit::WoodButton& label = labels[static_cast<std::size_t>(optionMenuIndex)];
    Paint(label, selectedMenuItemColor);
    setSelectedUiObject(label.button);
}

void GameManager::SetPauseMenuIndex(int index)
{
    GameDialogs& d = Dialogs();
    const std::vector<DialogKit::WoodButton>& labels = d.pauseMenuLabels;
    if (labels.empty()) {
        pauseMenuIndex = 0;
        return;
    }
    // Same order as in the options menu: clear the old highlight, then paint the new one, which
    // may be the same label.
    Paint(labels[static_cast<std::size_t>(std::clamp(pauseMenuIndex, 0, static_cast<int>(labels.size()) - 1))],
          unSelectedMenuItemColor);
    pauseMenuIndex = Wrapped(index, labels.size());
    const DialogKit::WoodButton& label = labels[static_cast<std::size_t>(pauseMenuIndex)];
    Paint(label, selectedMenuItemColor);
    setSelectedUiObject(label.button);
}

std::string GameManager::GetStringFriendlyDifficulty(Difficulty difficulty) const
{
    const int index = static_cast<int>(difficulty);
    // A value outside the table gives an empty name instead of reading past the array.
    return index >= 0 && index < kDifficultyCount ? difficultyNames[static_cast<std::size_t>(index)] : std::string();
}

void GameManager::setOptionScreenValues()
{
    const MenuObjects& o = MainMenu::Objects(*this);
    const Difficulty d = PlayerData::difficulty();
    const std::string lastClassic = GetStringFriendlyDifficulty(PlayerData::LastSelectedClassicDifficulty());
    engine::Label& difficultyLabel = *o.optionMenuLabels[1].caption;
    // These game types have no classic difficulty of their own, so the last classic one is shown
    // in the disabled colour.
    if (d == DIFF_TIME_ATTACK || d == DIFF_PUZZLE || d == DIFF_JOURNEY) {
        o.OptionGameTypeValue->SetText(d == DIFF_TIME_ATTACK ? "Time Attack" : d == DIFF_PUZZLE ? "Puzzle" : "Journey");
        o.OptionDifficultyValue->SetText(lastClassic);
        o.OptionDifficultyValue->SetColor(MainMenu::ItemColor(disabledMenuItemColor));
        difficultyLabel.SetColor(MainMenu::ItemColor(disabledMenuItemColor));
    } else if (IsClassicDifficulty(d)) {
        o.OptionGameTypeValue->SetText("Classic");
        o.OptionDifficultyValue->SetText(GetStringFriendlyDifficulty(d));
        // Keeps the highlight when the difficulty item is the selected one; a fixed colour would
        // wipe it out on each refresh.
        difficultyLabel.SetColor(
            MainMenu::ItemColor(optionMenuIndex == 1 ? selectedMenuItemColor : unSelectedMenuItemColor));
        o.OptionDifficultyValue->SetColor(MainMenu::ItemColor(unSelectedMenuItemColor));
    } else if (d == DIFF_ARMAGEDDON) {
        o.OptionDifficultyValue->SetText(lastClassic);
    }
    o.OptionSoundValue->SetText(getSoundValueText());
}

void GameManager::optionMenuToggleButton(bool toggleForward)
{
    // In the character chooser a toggle presses its left or right button, so keys and clicks take
    // the same path.
    if (currentMenu == MenuScreen_SelectCharacters) {
        SelectCharacter& chooser = SelectCharacter::Of(*this);
        (toggleForward ? chooser.RightButton : chooser.LeftButton)->InvokeClick();
        return;
    }
    if (currentMenu != MenuScreen_Options) {
        return;
    }
    const Difficulty d = PlayerData::difficulty();
    switch (optionMenuIndex) {
    case 2:
        Click();
        if (AudioManager* audio = AudioManager::Existing()) {
            audio->ToggleSound(toggleForward);
        }
        break;
    case 1:
        Click();
        if (IsClassicDifficulty(d)) {
            // A backward step adds the count less one, which keeps the sum from going negative.
            // With a count of 5, stepping back from 0 gives (0 + 4) % 5 = 4.
            PlayerData::difficulty.Set(
                static_cast<Difficulty>((static_cast<int>(d) + (toggleForward ? 1 : kClassicCount - 1)) % kClassicCount));
        }
        break;
    case 0:
        Click();
        // Only the stored difficulty changes here; the option texts keep their old values until
        // setOptionScreenValues runs.
        PlayerData::difficulty.Set(StepGameType(d, toggleForward));
        break;
    default:
        break;
    }
    // Setting the same index again repaints the highlight and gives the focus back to its button.
    SetOptionMenuIndex(optionMenuIndex);
}

Difficulty GameManager::IncrementDifficulty(Difficulty current, int inc, int MaxDifficulty)
{
    // A negative maximum stands for the full number of difficulties.
    if (MaxDifficulty < 0) {
        MaxDifficulty = kDifficultyCount;
    }
    // With no maximum the sum stands as it is (its name then reads empty).
    if (MaxDifficulty == 0) {
        return static_cast<Difficulty>(static_cast<int>(current) + inc);
    }
    int next = (static_cast<int>(current) + inc) % MaxDifficulty;
    // In C++ a remainder keeps the sign of the dividend: from 0 with a step of -1 and a maximum of
    // 5 it is -1, and adding 5 gives 4.
    if (next < 0) {
        next += MaxDifficulty;
    }
    return static_cast<Difficulty>(next);
}

void GameManager::difficultySignClick()
{
    int next = (static_cast<int>(PlayerData::difficulty()) + 1) % kDifficultyCount;
    if (next == DIFF_ARMAGEDDON) {
        // Armageddon is passed over on the sign. The second remainder brings the value back to 0
        // if Armageddon is the last one.
        next = (next + 1) % kDifficultyCount;
    }
    // The robot's figure, which would show the sign's difficulty, is not drawn in this game.
    PlayerData::difficulty.Set(static_cast<Difficulty>(next));
}

void GameManager::OnNewGameButtonClick()
{
    Click();
    SetMode(MODE_NEWGAME, DONT_SET_OLD_MODE, MODE_NEWGAME);
}

void GameManager::OnMobileClassicButtonClicked()
{
    Click();
    MainMenu::Objects(*this).classicPopup->ShowClassicPopup();
}

namespace {

void NewGameAt(GameManager& gm, Difficulty difficulty)
{
    Click();
    // Stored before the mode changes, so that the new game finds the difficulty that was pressed.
    PlayerData::difficulty.Set(difficulty);
    gm.SetMode(MODE_NEWGAME, DONT_SET_OLD_MODE, MODE_NEWGAME);
}

} // namespace

void GameManager::OnMobilePuzzleButtonClicked()
{
    NewGameAt(*this, DIFF_PUZZLE);
}

void GameManager::OnMobileTimeAttackButtonClicked()
{
    NewGameAt(*this, DIFF_TIME_ATTACK);
}

void GameManager::OnMobileJourneyButtonClicked()
{
    NewGameAt(*this, DIFF_JOURNEY);
}

void GameManager::OnStartChildTourneyButtonClick()
{
    // The tourney buttons pass their difficulty as an argument; the handlers themselves neither
    // store it nor change the mode.
    seams.socialTourney->StartTourney(*this, DIFF_CHILD);
}

void GameManager::OnStartEasyTourneyButtonClick()
{
    seams.socialTourney->StartTourney(*this, DIFF_EASY);
}

void GameManager::OnStartMediumTourneyButtonClick()
{
    seams.socialTourney->StartTourney(*this, DIFF_MEDIUM);
}

void GameManager::OnStartHardTourneyButtonClick()
{
    seams.socialTourney->StartTourney(*this, DIFF_HARD);
}

void GameManager::OnStartEvilTourneyButtonClick()
{
    seams.socialTourney->StartTourney(*this, DIFF_EVIL);
}

void GameManager::OnStartArmageddonTourneyButtonClick()
{
    seams.socialTourney->StartTourney(*this, DIFF_ARMAGEDDON);
}

void GameManager::OnOptionsButtonClick()
{
    Click();
    // Selecting the screen fills in its values, so this comes before the menu objects are shown.
    SetCurrentMenu(MenuScreen_Options);
    DrawingRoutines::Instance().ShowMenuObjects(true, *this);
}

void GameManager::OnSelectCharacterButtonClick()
{
    Click();
    SetCurrentMenu(MenuScreen_SelectCharacters);
    DrawingRoutines::Instance().ShowMenuObjects(true, *this);
}

void GameManager::OnHighscoressButtonClick()
{
    Click();
    SetMainMenuIndex(0);
    SetOptionMenuIndex(0);
    currentMenu = MenuScreen_HighScores;
    DrawingRoutines::Instance().ShowMenuObjects(true, *this);
    DrawAfterGameLeaderboard(*this);
    // The current mode is kept as the old one, and OnLeaderboardPlayButtonClick reads it to decide
    // where to return.
    SetMode(MODE_DISPLAY_HIGHSCORES_AFTER_GAME, SET_OLD_MODE_TO_CURRENT_MODE, MODE_DISPLAY_HIGHSCORES_AFTER_GAME);
}

void GameManager::OptionsBack()
{
    SetCurrentMenu(MenuScreen_Main);
}

void GameManager::OnOptionsGameTypeButtonClick()
{
    // Selects the game type first, so that the toggle steps this item and not the one highlighted
    // before.
    SetOptionMenuIndex(0);
    optionMenuToggleButton(true);
    setOptionScreenValues();
}

void GameManager::OnOptionDifficultyButtonClick()
{
    // Needed because SetOptionMenuIndex(1) would move on to another item here, and the toggle
    // would then change that one.
    if (!IsClassicDifficulty(PlayerData::difficulty())) {
        return;
    }
    SetOptionMenuIndex(1);
    optionMenuToggleButton(true);
    setOptionScreenValues();
}

void GameManager::OnOptionsMusicButtonClick()
{
    SetOptionMenuIndex(2);
    optionMenuToggleButton(true);
    setOptionScreenValues();
}

void GameManager::OnDifficultySignClick()
{
    Click();
    AnalyticsComponent::DifficultySignClick();
    // The step comes before the screen is tracked, so the report names the new difficulty.
    difficultySignClick();
    AnalyticsComponent::TrackScreenMainMenu(PlayerData::difficulty());
}

void GameManager::OnShowHighscores()
{
    Click();
    AnalyticsComponent::ShowLeaderboardUI();
}

void GameManager::OnLeaderboardDifficultySignClick()
{
    Click();
    AnalyticsComponent::LeaderboardDifficultySignClick();
    difficultySignClick();
    if (Leaderboards* board = GetScene().FindComponent<Leaderboards>()) {
        // Drawn again because the difficulty has just changed and the open board still shows the
        // previous one.
        board->DrawFBLeaderBoard(*this);
    }
}

void GameManager::OnLeaderboardShareClick()
{
    Click();
    // The share address takes the place of {0}; if formatting gives no result, the text is used
    // with its placeholder.
    const std::string text =
        engine::FormatIndexed(kShareText, {RemoteConfigSettings::instance().ShareUrl()}).value_or(std::string(kShareText));
    // Sharing needs both an engine and a platform. Without them the call is skipped, and the text
    // is still shown to the player below.
    if (engine::Engine* services = GetScene().GetEngine(); services && services->platform) {
        services->platform->Share(text);
    }
    // The desktop has no share sheet: the player sees the text that went to the clipboard.
    ShowUnopenedAddress(UnopenedAddress::kNoShareSheet, text);
}

void GameManager::OnLeaderboardPlayButtonClick()
{
    Click();
    AnalyticsComponent::LeaderboardPlayButtonClick();
    // Outside the high-score mode the button simply starts a new game. In that mode it closes the
    // board and goes on to what follows the finished game.
    if (Mode != MODE_DISPLAY_HIGHSCORES_AFTER_GAME) {
        CloseLeftMenu(*this);
        SetMode(MODE_NEWGAME, DONT_SET_OLD_MODE, MODE_NEWGAME);
        return;
    }
    HideAfterGameLeaderboard();
    // If the board was opened over the popup or while quitting, that mode is resumed; from
    // elsewhere the popup comes next.
    if (OldMode == MODE_POPUP_BEFORE_MENU || OldMode == MODE_QUITTING) {
        SetMode(OldMode, Set_MODE_TO_OLD_MODE, OldMode);
    } else {
        SetMode(MODE_POPUP_BEFORE_MENU, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
    }
    // The tutorial plays at hard, so this end of it at child is never reached.
    if (IsGameWon() && PlayerData::difficulty() == DIFF_CHILD && TutorialManager::IsInTutorialFlow()) {
        PlayerData::TutorialCompleted.Set(true);
        AnalyticsComponent::TutorialComplete();
        SetMode(MODE_POPUP_BEFORE_MENU, DONT_SET_OLD_MODE, MODE_POPUP_BEFORE_MENU);
    }
}

void GameManager::OnMobileGoldBalanceButtonPressed()
{
    Click();
    MainMenu::Objects(*this).MainPagePanels->GoToScreen(MenuObjects::kCoinsPanel);
}

void GameManager::OnMainSettingsClicked()
{
    Click();
    MainSettingsScreen::Of(*this).ShowMainSettingsScreen();
}

} // namespace tarvo
