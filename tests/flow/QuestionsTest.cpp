// The question, message and text-entry screens: the answers by button and by key, what each
// question does, and what the score entry stores.
#include "WindowsFixture.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "player/HighScores.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tarvo;
using testsupport::Shown;

// Puts the controller into a question, message or text-entry mode, steps the scene so that the
// screen follows, then answers with a key or a tap on a button. The outcome is read from the
// controller's mode and score flags, from the player record and high score tables, and from
// whether the screen's container is still shown. Ask does the set-up for the questions; ScoreEntry
// adds the same for the name entry after a game. The references gm and d point into s, so s has to
// stay declared before them.
class Questions : public ::testing::Test {
protected:
    testsupport::WindowsScene s;
    GameManager& gm = *s.gm;
    GameDialogs& d = s.Dialogs();

    // The mode `from` is set as the current mode and also handed over as the one to return to,
    // which the tests expect after an answer that doesn't end the game. The step at the end brings
    // the question up, so a tap or key may follow at once.
    void Ask(QUESTION question, GameMode from)
    {
        gm.Mode = from;
        gm.AskQuestion(question, from);
        s.Step();
    }
};

// One key and its expected effect. `after` does double duty: MODE_QUESTION means the key was no
// answer and the question must still be on screen, while another mode means it has closed.
struct KeyAnswer {
    const char* name;
    int key;
    GameMode after;
    bool cheesy;
};

class QuestionKeys : public Questions, public ::testing::WithParamInterface<KeyAnswer> {};

TEST_P(QuestionKeys, EscapeAnswersYesNAnswersNoAndAnyOtherKeyOnlyClearsTheCharacter)
{
    // Asking from MODE_PAUSE makes an answered question (MODE_PAUSE again) distinguishable from
    // one still open (MODE_QUESTION).
    Ask(QUESTION_CHEESEGAME, MODE_PAUSE);
    s.Key(GetParam().key);
    s.Step();
    EXPECT_EQ(gm.Mode, GetParam().after);
    EXPECT_EQ(gm.CheesyScore, GetParam().cheesy);
    // The character is used up even by a key that answers nothing, so 'y' must not linger for a
    // later frame.
    EXPECT_EQ(gm.LastChar, 0);
    EXPECT_EQ(Shown(d.QuestionContainer), GetParam().after == MODE_QUESTION);
}

// Escape counts as yes here and sets the cheesy flag, whereas the letter 'y' is no answer at all.
// The lambda turns `name` into a part of the test's name, so GoogleTest needs the names to be
// unique and free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Questions, QuestionKeys,
                         ::testing::Values(KeyAnswer{"Escape", engine::key::Escape, MODE_PAUSE, true},
                                           KeyAnswer{"N", 'n', MODE_PAUSE, false},
                                           KeyAnswer{"Y", 'y', MODE_QUESTION, false},
                                           KeyAnswer{"Keypad", engine::key::Keypad1 + 5, MODE_QUESTION, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Questions, EachQuestionShowsItsTextAndTheCheeseWarningsOnlyWhereTheyBelong)
{
    // Walks the enumeration by number, so the values from QUESTION_ABORT to QUESTION_RESETPLAYER
    // must stay contiguous and in the order of QuestionStr. No question is answered in between:
    // Ask sets the mode back to MODE_PAUSE and asks the next one over it.
    for (int type = QUESTION_ABORT; type <= QUESTION_RESETPLAYER; ++type) {
        const auto question = static_cast<QUESTION>(type);
        Ask(question, MODE_PAUSE);
        EXPECT_EQ(d.QuestionLabel->Text(), GameManager::QuestionStr[static_cast<std::size_t>(type)]);
        const bool warned =
            question == QUESTION_CHEESEGAME || question == QUESTION_CHEESEBETWEEN || question == QUESTION_MULLIGAN;
        EXPECT_EQ(Shown(&d.QuestionWarningLabels[0]->GetGameObject()), warned) << type;
        if (warned) {
            EXPECT_EQ(d.QuestionWarningLabels[1]->Text(), "and prevent you from submitting your score to our site.");
        }
    }
    // The last question of the loop, QUESTION_RESETPLAYER, has no warning, so this reads the text
    // of a hidden label that was filled for an earlier question. The mulligan must then replace
    // that text.
    EXPECT_EQ(d.QuestionWarningLabels[0]->Text(), "Using the Aimer will put a cheese icon by your score");
    Ask(QUESTION_MULLIGAN, MODE_PLAYGAME);
    EXPECT_EQ(d.QuestionWarningLabels[0]->Text(), "Taking a Mulligan will put a cheese icon by your score");
}

TEST_F(Questions, AQuestionTypeOutOfTheTableIsAskedAsTheEndOfTheGame)
{
    // Tries a value beyond each end of the table. The stored QuestionType has to change as well as
    // the text, because a yes must act on the question the player was shown.
    Ask(static_cast<QUESTION>(42), MODE_PAUSE);
    EXPECT_EQ(gm.QuestionType, QUESTION_ABORT);
    EXPECT_EQ(d.QuestionLabel->Text(), "Really end this game?");
    Ask(static_cast<QUESTION>(-1), MODE_PAUSE);
    EXPECT_EQ(gm.QuestionType, QUESTION_ABORT);
}

TEST_F(Questions, ClearingScoresEmptiesTheTenPlacesOfTheDifficultyAndReturnsToTheMenus)
{
    // The current difficulty selects the table to be cleared. The score in the easy table is the
    // control that must survive.
    PlayerData::difficulty.Set(DIFF_HARD);
    HighScores::Enter(DIFF_HARD, 500, "Zod", true);
    HighScores::Enter(DIFF_EASY, 300, "Geji", false);
    PlayerData::GamesPlayedDiff.Set(DIFF_HARD, 4);
    Ask(QUESTION_CLEARSCORES, MODE_POPUP_BEFORE_MENU);
    s.Tap(*d.QuestionYesButton.button);
    // Each place must hold the default entry, not just the one that was filled, and the count of
    // games played at this difficulty goes back to 0 with them.
    for (const HighScores::Entry& entry : HighScores::Read(DIFF_HARD)) {
        EXPECT_EQ(entry, (HighScores::Entry{0, "Nobody", false}));
    }
    EXPECT_EQ(HighScores::Read(DIFF_EASY)[0].name, "Geji");
    EXPECT_EQ(PlayerData::GamesPlayedDiff.Get(DIFF_HARD), 0);
    EXPECT_EQ(gm.Mode, MODE_POPUP_BEFORE_MENU);
    EXPECT_FALSE(Shown(d.QuestionContainer));
}

TEST_F(Questions, ClearingCheesyScoresKeepsTheOthersInTheirOrder)
{
    PlayerData::difficulty.Set(DIFF_EASY);
    HighScores::Enter(DIFF_EASY, 900, "Aimed", true);
    HighScores::Enter(DIFF_EASY, 700, "Jake", false);
    HighScores::Enter(DIFF_EASY, 600, "Helped", true);
    HighScores::Enter(DIFF_EASY, 100, "Zod", false);
    // Of 900, 700, 600 and 100 the first and third are cheesy, so 700 and 100 move up to places 0
    // and 1 and a default entry fills place 2. Escape gives the yes.
    Ask(QUESTION_CLEARCHEESY, MODE_POPUP_BEFORE_MENU);
    s.Key(engine::key::Escape);
    s.Step();
    const auto table = HighScores::Read(DIFF_EASY);
    EXPECT_EQ(table[0], (HighScores::Entry{700, "Jake", false}));
    EXPECT_EQ(table[1], (HighScores::Entry{100, "Zod", false}));
    EXPECT_EQ(table[2], (HighScores::Entry{0, "Nobody", false}));
}

TEST_F(Questions, ResettingAPlayerClearsItsStatisticsAndNameAndTheDefaultPlayerHasNoneToReset)
{
    // CurrentPlayer counts from 1 while the records count from 0, so player 3 owns index 2. The 5
    // games at index 0 belong to another player and must not be touched.
    PlayerData::CurrentPlayer.Set(3);
    PlayerData::PlayerNames.Set(2, "Mine");
    PlayerData::PlayerGamesPlayed.Set(2, 7);
    PlayerData::PlayerGamesWonDiff.Set(2, 9, 3);
    PlayerData::TournTies.Set(2, 2);
    PlayerData::PlayerGamesPlayed.Set(0, 5);
    Ask(QUESTION_RESETPLAYER, MODE_POPUP_BEFORE_MENU);
    s.Tap(*d.QuestionYesButton.button);
    // A reset name is not left empty but returns to the default name of that index.
    EXPECT_EQ(PlayerData::PlayerNames.Get(2), "Midoribe");
    EXPECT_EQ(PlayerData::PlayerGamesPlayed.Get(2), 0);
    EXPECT_EQ(PlayerData::PlayerGamesWonDiff.Get(2, 9), 0);
    EXPECT_EQ(PlayerData::TournTies.Get(2), 0);
    EXPECT_EQ(PlayerData::PlayerGamesPlayed.Get(0), 5);

    // Player 0 is the default player and has no record of its own. The yes still closes the
    // question and returns to the menus, but index 0, which is player 1's record, keeps its 5
    // games.
    PlayerData::CurrentPlayer.Set(0);
    Ask(QUESTION_RESETPLAYER, MODE_POPUP_BEFORE_MENU);
    s.Tap(*d.QuestionYesButton.button);
    EXPECT_EQ(PlayerData::PlayerGamesPlayed.Get(0), 5);
    EXPECT_EQ(gm.Mode, MODE_POPUP_BEFORE_MENU);
}

TEST_F(Questions, TheCheeseQuestionsNoTakesTheAimerAwayAndTheMenusOneGoesBackToTheMenus)
{
    PlayerData::UseAimer.Set(true);
    Ask(QUESTION_CHEESEBETWEEN, MODE_POPUP_BEFORE_MENU);
    // A no to this question switches the aimer off, so the game that follows can go without the
    // cheese mark; CheesyScore stays false.
    s.Tap(*d.QuestionNoButton.button);
    EXPECT_FALSE(PlayerData::UseAimer());
    EXPECT_FALSE(gm.CheesyScore);
    EXPECT_EQ(gm.Mode, MODE_POPUP_BEFORE_MENU);
}

TEST_F(Questions, QuittingFromTheQuestionEndsTheGameAndQuitsOnTheNextFrame)
{
    testsupport::TempDir folder;
    engine::HeadlessBackend backend(64, 48, s.screen);
    engine::Platform platform({folder.Path(), folder.Path()}, backend);
    // The scene merely borrows this pointer to a local object. It is set back to null at the end
    // because the scene is a fixture member and outlives the platform.
    s.services.platform = &platform;
    Ask(QUESTION_ABORTQUIT, MODE_PLAYGAME);
    s.Tap(*d.QuestionYesButton.button);
    // The tap changes no more than the mode as far as this test looks; the quit request is checked
    // after one further step in MODE_QUITTING.
    EXPECT_EQ(gm.Mode, MODE_QUITTING);
    s.Step();
    EXPECT_TRUE(platform.QuitRequested());
    s.services.platform = nullptr;
}

TEST_F(Questions, TheMessageShowsItsTwoLinesAndOkGoesBackOrToTheMenus)
{
    gm.MessageText = {"No mulligans left", "Play on!"};
    // The third argument is the mode that OK or Return goes back to, here the game.
    gm.SetMode(MODE_MESSAGE, SET_OLD_MODE_TO_NEW_MODE, MODE_PLAYGAME);
    s.Step();
    EXPECT_TRUE(Shown(d.MessageContainer));
    EXPECT_EQ(d.MessageLines[0]->Text(), "No mulligans left");
    EXPECT_EQ(d.MessageLines[1]->GetColor().r, 0.5f);
    s.Key(engine::key::Return);
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
    EXPECT_FALSE(Shown(d.MessageContainer));

    // A message over a message goes back to the menus.
    gm.SetMode(MODE_MESSAGE, SET_OLD_MODE_TO_NEW_MODE, MODE_MESSAGE);
    s.Step();
    s.Tap(*d.MessageOkButton.button);
    EXPECT_EQ(gm.Mode, MODE_POPUP_BEFORE_MENU);
}

// The score entry after a game that made place `rank` of the easy table.
class ScoreEntry : public Questions {
protected:
    // Fills in what a finished game leaves behind before the mode changes: the rank, counted from
    // 0, and the difficulty of its table. TextTarget is emptied so that no earlier text becomes
    // part of the name.
    void Enter(int rank)
    {
        PlayerData::LastRank.Set(rank);
        PlayerData::LastHighScoreDifficultyIndex.Set(DIFF_EASY);
        gm.TextTarget.clear();
        gm.SetMode(MODE_SCOREENTRY, SET_OLD_MODE_TO_NEW_MODE, MODE_POPUP_BEFORE_MENU);
        s.Step();
    }
    // Typed in one frame; the controller takes it in the next (its event system runs after it here).
    void Type(const std::string& text)
    {
        s.input.TypeText(text);
        s.Step();
        s.Step();
    }
};

TEST_F(ScoreEntry, AnEmptyNameIsStoredAsAnonymousAtTheRankMade)
{
    Enter(2);
    EXPECT_TRUE(Shown(d.TextEntryContainer));
    // The input field has the focus as soon as the screen is up, so the player can type without
    // tapping it first.
    EXPECT_EQ(s.events->Selected(), d.TextEntryInput);
    s.Key(engine::key::Return);
    EXPECT_EQ(PlayerData::scoreName.Get(DIFF_EASY, 2), "Anonymous");
    EXPECT_EQ(PlayerData::LastScoreName(), "Anonymous");
    // Confirming leads to the tables, not to the MODE_POPUP_BEFORE_MENU that Enter passed; Escape
    // is what goes there.
    EXPECT_EQ(gm.Mode, MODE_DISPLAY_HIGHSCORES_AFTER_GAME);
    EXPECT_FALSE(Shown(d.TextEntryContainer));
}

TEST_F(ScoreEntry, ANameIsCountedInCharactersAndOneLongerThan28IsNotTaken)
{
    Enter(0);
    // The two-byte characters at the ends show up a limit that counts bytes: the first 28 bytes
    // hold just the first character and the 26 letters, so the last character would be lost.
    const std::string name = "\xc3\x89" + std::string(26, 'a') + "\xc3\xa9"; // 28 characters, 30 bytes
    Type(name);
    Type("z"); // a 29th
    // The controller's text and the field's text are separate copies, and the 29th character has
    // to be refused in both.
    EXPECT_EQ(gm.TextTarget, name);
    EXPECT_EQ(d.TextEntryInput->Text(), name);
    s.Tap(*d.TextEntryOkButton.button);
    s.Step();
    EXPECT_EQ(PlayerData::scoreName.Get(DIFF_EASY, 0), name);
}

TEST_F(ScoreEntry, WithoutARankTheNameGoesNowhereAndEscapePutsTheTablesBack)
{
    // Index 9 is the last of the ten places, a likely victim if kNoRank were used as an index or
    // clamped to the table.
    PlayerData::scoreName.Set(DIFF_EASY, 9, "Kept");
    Enter(HighScores::kNoRank);
    Type("Mallory");
    s.Key(engine::key::Return);
    EXPECT_EQ(PlayerData::scoreName.Get(DIFF_EASY, 9), "Kept");
    // The name is still remembered as the last one used, although no table took it.
    EXPECT_EQ(PlayerData::LastScoreName(), "Mallory");

    HighScores::Enter(DIFF_EASY, 50, "Before", false);
    // The copy has to be taken before the new score goes in, since Escape restores it. With 80
    // entered above 50 the first place reads "New"; after Escape it reads "Before" again and the
    // rank is withdrawn.
    PlayerData::SaveTmpSavedLocalHighScoreData();
    HighScores::Enter(DIFF_EASY, 80, "New", false);
    Enter(0);
    s.Key(engine::key::Escape);
    EXPECT_EQ(HighScores::Read(DIFF_EASY)[0].name, "Before");
    EXPECT_EQ(PlayerData::LastRank(), HighScores::kNoRank);
    EXPECT_EQ(gm.Mode, MODE_POPUP_BEFORE_MENU);
}

TEST_F(ScoreEntry, ACommentTakesUpTo79Characters)
{
    // The comment shares TextTarget with the name but has its own limit. The text is plain ASCII,
    // so size() equals the number of characters: 79 fit and the 80th is dropped.
    gm.SetMode(MODE_COMMENTENTRY, SET_OLD_MODE_TO_NEW_MODE, MODE_POPUP_BEFORE_MENU);
    s.Step();
    Type(std::string(79, 'c'));
    EXPECT_EQ(gm.TextTarget.size(), 79u);
    Type("d");
    EXPECT_EQ(gm.TextTarget.size(), 79u);
    s.Key(engine::key::Escape);
    EXPECT_EQ(gm.Mode, MODE_POPUP_BEFORE_MENU);
}

} // namespace
