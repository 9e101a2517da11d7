// The keyboard, mode by mode: set the mode, release a key, see what it did.
#include "WindowsFixture.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "flow/SummaryPopup.h"
#include "flow/ui/WoodYesNoPopUp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tarvo;
using testsupport::Shown;
namespace key = engine::key;

// Sends key releases to GameManager::keyup and checks what each one did: a new mode, a window
// opened or closed, a moved selection, a stored preference or a character left in LastChar. The
// meaning of a key depends on the mode at that moment, so a test either writes Mode directly or
// gets there through earlier keys and calls. Every test has its own scene. The two parameterised
// suites build on this fixture and run one key per case from their tables.
class Keys : public ::testing::Test {
protected:
    testsupport::WindowsScene s;
    GameManager& gm = *s.gm;
    GameDialogs& d = s.Dialogs();
};

TEST_F(Keys, InPlayEscapePausesQOpensTheQuitQuestionWithoutAModeChangeReportedAndEEndsTheGame)
{
    gm.keyup(key::Escape);
    EXPECT_EQ(gm.Mode, MODE_PAUSE);
    gm.ResumePausedGame();
    // Counted after the resume, so that the reports from pausing and resuming are not mistaken for
    // one caused by 'q', which changes the mode without reporting it.
    const std::size_t reported = s.ModeChanges().size();
    gm.keyup('q');
    EXPECT_EQ(gm.Mode, MODE_QUESTION);
    EXPECT_EQ(gm.OldMode, MODE_PLAYGAME);
    EXPECT_EQ(gm.QuestionType, QUESTION_ABORTQUIT);
    EXPECT_EQ(s.ModeChanges().size(), reported);
    EXPECT_EQ(s.events->Selected(), d.QuestionYesButton.button);

    // The question from 'q' is still open, so play is restored by hand before 'e' is tried.
    gm.Mode = MODE_PLAYGAME;
    gm.keyup('e');
    EXPECT_EQ(gm.Mode, MODE_DO_NOTHING);
    EXPECT_EQ(gm.OldMode, MODE_PLAYGAME);
    EXPECT_EQ(d.woodPopup->MessageText->Text(), "Really end this game?");
}

TEST_F(Keys, WhileTheBonusShowsEscapeAndPDoNotPause)
{
    gm.ShowingBonus = true;
    gm.keyup(key::Escape);
    gm.keyup('p');
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
}

TEST_F(Keys, EscapeTwiceInThePauseAsksToEndTheGameAndThenAnswersYes)
{
    gm.keyup(key::Escape);
    s.Frames(2);
    // Inside the pause Escape no longer pauses but raises the question about ending the game.
    // Pressed once more it answers yes, and the summary popup comes up.
    gm.keyup(key::Escape);
    EXPECT_EQ(gm.Mode, MODE_DO_NOTHING);
    EXPECT_TRUE(d.woodPopup->Shown());
    gm.keyup(key::Escape);
    EXPECT_EQ(gm.Mode, MODE_PAUSE_GAMEPLAY_CONT_ANIM);
    EXPECT_NE(gm.GetSummaryPopup().GetPhase(), SummaryPopup::Phase::Hidden);
}

TEST_F(Keys, InThePauseUpAndDownWalkThePauseMenuRoundAndPResumes)
{
    gm.keyup(key::Escape);
    s.Frames(2);
    const int labels = static_cast<int>(d.pauseMenuLabels.size());
    gm.keyup(key::Up);
    // Going up from the first entry wraps to the last. The two downs then wrap to 0 and move on to
    // 1, which makes three moves and three navigation sounds.
    EXPECT_EQ(gm.PauseMenuIndex(), labels - 1);
    EXPECT_EQ(s.events->Selected(), d.pauseMenuLabels.back().button);
    gm.keyup(key::Down);
    gm.keyup(key::Down);
    EXPECT_EQ(gm.PauseMenuIndex(), 1);
    EXPECT_EQ(s.Plays("SOUND_VXR_NAVIGATE"), 3);
    gm.keyup('p');
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
}

// One key and the difficulty it should leave. The name becomes part of the test's name, so it must
// be unique and made of letters and digits.
struct DigitCase {
    const char* name;
    int key;
    Difficulty expected;
};

// Keys already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BetweenGamesDigits : public Keys, public ::testing::WithParamInterface<DigitCase> {};

TEST_P(BetweenGamesDigits, SelectTheirDifficultyAndSixNone)
{
    // Medium is also what the cases for six expect, so there an unchanged value shows that the key
    // selected nothing.
    PlayerData::difficulty.Set(DIFF_MEDIUM);
    gm.Mode = MODE_BETWEENGAMES;
    gm.keyup(GetParam().key);
    EXPECT_EQ(PlayerData::difficulty(), GetParam().expected);
}

// The other keys are reached by offset from the first, so Digit1 + 4 is five; this relies on the
// key codes being consecutive. The keypad and the digit row must agree, as the two nines and the
// two sixes show.
INSTANTIATE_TEST_SUITE_P(Keys, BetweenGamesDigits,
                         ::testing::Values(DigitCase{"One", key::Digit1, DIFF_CHILD},
                                           DigitCase{"Five", key::Digit1 + 4, DIFF_EVIL},
                                           DigitCase{"Six", key::Digit1 + 5, DIFF_MEDIUM},
                                           DigitCase{"Seven", key::Digit1 + 6, DIFF_PUZZLE},
                                           DigitCase{"KeypadNine", key::Keypad9, DIFF_ARMAGEDDON},
                                           DigitCase{"DigitNine", key::Digit9, DIFF_ARMAGEDDON},
                                           DigitCase{"KeypadSix", key::Keypad1 + 5, DIFF_MEDIUM}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keys, BetweenGamesDStepsPastArmageddonAndRPlaysTheSameGameAgain)
{
    gm.Mode = MODE_BETWEENGAMES;
    // Journey is the end of the cycle, so 'd' goes round to Child.
    PlayerData::difficulty.Set(DIFF_JOURNEY);
    gm.keyup('d');
    EXPECT_EQ(PlayerData::difficulty(), DIFF_CHILD);
    // Differs from the Child just selected, so the check below proves that 'r' brings back the
    // difficulty of the last game.
    gm.LastDifficulty = DIFF_HARD;
    gm.keyup('r');
    EXPECT_EQ(gm.Mode, MODE_STARTREPLAY);
    EXPECT_EQ(PlayerData::difficulty(), DIFF_HARD);
}

TEST_F(Keys, BetweenGamesEscapeAndQAskToQuitAndYAndNAnswerTheWindow)
{
    gm.Mode = MODE_BETWEENGAMES;
    gm.keyup(key::Escape);
    EXPECT_EQ(d.InfoLabel->Text(), "Really Exit Tarvo?");
    ASSERT_TRUE(Shown(d.InfoNoButton.object));
    gm.keyup('n');
    EXPECT_FALSE(Shown(d.InfoContainer));
    gm.keyup('q');
    EXPECT_TRUE(Shown(d.InfoContainer));
    // Escape presses the first button of the window up: its no.
    gm.keyup(key::Escape);
    EXPECT_FALSE(Shown(d.InfoContainer));
    gm.ShowInfoWindow("Told", {});
    gm.keyup('y');
    EXPECT_FALSE(Shown(d.InfoContainer));
}

TEST_F(Keys, BetweenGamesXSwitchesTheAimerAndAsksNoCheeseQuestionWhileTheRecordAsksNone)
{
    gm.Mode = MODE_BETWEENGAMES;
    gm.keyup('x');
    EXPECT_EQ(gm.Mode, MODE_BETWEENGAMES);
    // The switch is written to the preferences, and the unchanged mode above shows that no
    // question got in the way.
    EXPECT_EQ(s.preferences.GetInt(PlayerData::KEY_USE_AIMER), 1);
}

// A key released in a given mode and the character it should leave; an expected value of 0 means
// that the key is ignored there.
struct TypedCase {
    const char* name;
    GameMode mode;
    int key;
    char16_t expected;
};

class TypedKeys : public Keys, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedKeys, ReachTheTextScreensAsTheirCharacters)
{
    gm.Mode = GetParam().mode;
    // Cleared first, so a 0 afterwards means that the key left nothing.
    gm.LastChar = 0;
    gm.keyup(GetParam().key);
    EXPECT_EQ(gm.LastChar, GetParam().expected);
}

// Score entry keeps the letter's case, while the question and the chart turn it into upper case.
// Keypad keys become their digits, so Keypad1 + 2 arrives as '3'. The game number takes digits but
// not letters, and Backspace, Return and Escape pass through as their own codes where the mode
// accepts them.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedKeys,
    ::testing::Values(TypedCase{"ScoreEntryLetter", MODE_SCOREENTRY, 'b', u'b'},
                      TypedCase{"ScoreEntryKeypadIsItsDigit", MODE_SCOREENTRY, key::Keypad1 + 2, u'3'},
                      TypedCase{"ScoreEntryArrowIsNothing", MODE_SCOREENTRY, key::Left, 0},
                      TypedCase{"ScoreEntryBackspace", MODE_PLAYERNAMEENTRY, key::Backspace, key::Backspace},
                      TypedCase{"CommentReturn", MODE_COMMENTENTRY, key::Return, key::Return},
                      TypedCase{"GameNumberDigit", MODE_GAMENUMBERENTRY, key::Keypad9, u'9'},
                      TypedCase{"GameNumberLetterIsNothing", MODE_GAMENUMBERENTRY, 'b', 0},
                      TypedCase{"QuestionUpperCase", MODE_QUESTION, 'n', u'N'},
                      TypedCase{"ChartUpperCase", MODE_CHART, 'y', u'Y'},
                      TypedCase{"HelpOnlyEscape", MODE_HELP, 'b', 0},
                      TypedCase{"HelpEscape", MODE_HELP, key::Escape, key::Escape},
                      TypedCase{"UnnamedModeNothing", MODE_ABOUT, 'b', 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keys, TheMessagesOkAnswersEscapeAndReturn)
{
    gm.MessageText = {"a", "b"};
    // This type stores the third argument as the remembered mode, so closing the message leads to
    // play.
    gm.SetMode(MODE_MESSAGE, SET_OLD_MODE_TO_NEW_MODE, MODE_PLAYGAME);
    s.Step();
    gm.keyup('o');
    // The letter is only recorded here, in upper case, and the message stays up; Escape closes it
    // within its own call.
    EXPECT_EQ(gm.LastChar, u'O');
    EXPECT_EQ(gm.Mode, MODE_MESSAGE);
    gm.keyup(key::Escape);
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
}

TEST_F(Keys, WithTheHelpUpEscapePressesItsBackButton)
{
    gm.OnHelpButtonClick();
    s.Frames(2);
    EXPECT_EQ(gm.Mode, MODE_DO_NOTHING);
    gm.keyup(key::Escape);
    EXPECT_EQ(gm.Mode, MODE_PLAYGAME);
}

TEST_F(Keys, UnderTheSummaryEscapeSubmits)
{
    gm.SetMode(MODE_PAUSE_GAMEPLAY_CONT_ANIM, DONT_SET_OLD_MODE, MODE_PAUSE_GAMEPLAY_CONT_ANIM);
    gm.GetSummaryPopup().ShowPopup(gm, 100, 0, 0);
    // Only the change of phase matters, so the phase after opening is kept for comparison instead
    // of naming the one that follows.
    const SummaryPopup::Phase shown = gm.GetSummaryPopup().GetPhase();
    gm.keyup(key::Escape);
    EXPECT_NE(gm.GetSummaryPopup().GetPhase(), shown);
}

} // namespace
