// Deep links handled by the controller: a bonus pack's coins and goodies (only amounts within
// bounds), whose link it is, a promotion code used once, the piece sets a link may switch to, and
// grants from the player's mailbox handled once through the game's own start-up.
#include "OnlineFixture.h"
#include "base/KeyValueParser.h"
#include "economy/GameInventory.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RichTextMarkup.h"
#include "flow/GameDialogs.h"
#include "play/DateIds.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using tarvo::GameInventory;
using tarvo::PlayerData;

// The balances a link may change.
struct Balances {
    // Each field starts at zero, so a case such as {.coins = 5} also claims that the other four
    // balances stayed where they were.
    int coins = 0;
    int mulligan = 0;
    int stone = 0;
    int wildcard = 0;
    int rowBuilder = 0;

    // Reads the inventory's live balances, so one call before a link and one after it give what
    // the link changed by subtraction.
    static Balances Now()
    {
        return {GameInventory::currencyBalance(), GameInventory::productBalance(tarvo::Mulligan),
                GameInventory::productBalance(tarvo::Stone), GameInventory::productBalance(tarvo::WildCard),
                GameInventory::productBalance(tarvo::RowBuilder)};
    }
    // The defaulted comparison takes in a new field by itself, but Now, the printing operator and
    // the subtraction in the bonus pack test name their fields by hand and have to be extended
    // with it.
    bool operator==(const Balances&) const = default;
};

// GoogleTest prints both sides of a failed comparison through this operator. It has to stay in the
// namespace of Balances to be found by argument-dependent lookup; otherwise a failure shows only
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Balances& b)
{
    return out << "coins " << b.coins << ", mulligan " << b.mulligan << ", stone " << b.stone << ", wildcard "
               << b.wildcard << ", row builder " << b.rowBuilder;
}

class DeepLinkTest : public ::testing::Test {
protected:
    // The inventory is static and outlives the fixture, so it is reset here to keep coins and
    // goodies granted by one test out of the next one's balances.
    ~DeepLinkTest() override { GameInventory::Reset(); }

    // Turns the link's text into a dictionary and returns the controller's answer. Both checks are
    // off by default, so a test about amounts depends neither on who the player is nor on
    // promotion codes used before.
    bool Handle(const std::string& link, bool checkPromo = false, bool checkUser = false)
    {
        // The fixed last argument asks for a window on a refused link; tests that need it off call
        // the controller directly.
        return m_game.gm->HandleDeepLink(tarvo::KeyValueStringToDict(link), checkPromo, checkUser, true);
    }
    // Today's date id moved by `days`.
    static std::string Day(int days) { return std::to_string(PlayerData::UtcNow().AddDays(days).DateId()); }

    // GoogleTest builds the fixture anew for each test, so every test gets its own scene and
    // controller.
    startuptest::StartupScene m_game;
};

TEST_F(DeepLinkTest, ABonusPackGivesTheAmountsItNamesWithinBoundsAndAnswersForItsLastItem)
{
    // `result` and `given` are separate because a link can answer false and still have granted
    // something on the way.
    struct Case {
        const char* link;
        bool result;
        Balances given;
    };
    // The answer belongs to the last item, and nothing already given is taken back:
    // coins=10&stone=abc adds 10 coins and still answers false. Gold goes into the same balance as
    // coins, so coins=5&gold=2 adds 7. Values are percent-decoded first, so %35 is the digit 5.
    // The caps are inclusive: 1000 stones pass and 1001 do not, and 1000000 coins pass.
    const Case cases[] = {
        {"url_type=bonuspack&coins=5", true, {.coins = 5}},
        // The type's name is matched exactly; its value without blanks, in any case.
        {"URL_TYPE=bonuspack&coins=5", false, {}},
        {"url_type=%20BonusPack%20&coins=5", true, {.coins = 5}},
        {"url_type=load_game&mulligan=2&wildcard=1&row_builder=3",
         true,
         {.mulligan = 2, .wildcard = 1, .rowBuilder = 3}},
        {"url_type=bonuspack&coins=abc", false, {}},
        {"url_type=bonuspack&coins=10&stone=abc", false, {.coins = 10}},
        {"url_type=bonuspack&stone=1&coins=%35", true, {.coins = 5, .stone = 1}},
        {"url_type=bonuspack&coins=5&gold=2&stone=1", true, {.coins = 7, .stone = 1}},
        // A name of the list that is no goodie gives nothing but counts as acted on.
        {"url_type=bonuspack&revive=3", true, {}},
        // Amounts that are no grant: none, negative, past the caps.
        {"url_type=bonuspack&coins=0", false, {}},
        {"url_type=bonuspack&coins=-5", false, {}},
        {"url_type=bonuspack&coins=2147483647", false, {}},
        {"url_type=bonuspack&gold=-2147483648", false, {}},
        {"url_type=bonuspack&stone=1001", false, {}},
        {"url_type=bonuspack&stone=1000&coins=1000000", true, {.coins = 1'000'000, .stone = 1000}},
        {"url_type=bonuspack&coins=99999999999999999999", false, {}},
        {"url_type=bonus%zzpack&coins=5", false, {}},
        {"url_type=%&coins=%", false, {}},
        {"coins=5", false, {}},
        {"url_type=nothing&coins=5", false, {}},
    };
    for (const Case& c : cases) {
        // The inventory is not reset between the cases, so each one is measured against a fresh
        // snapshot instead of against zero.
        const Balances before = Balances::Now();
        EXPECT_EQ(Handle(c.link), c.result) << c.link;
        const Balances after = Balances::Now();
        // The values are positional and must follow the order in which Balances declares its
        // fields.
        const Balances given{after.coins - before.coins, after.mulligan - before.mulligan, after.stone - before.stone,
                             after.wildcard - before.wildcard, after.rowBuilder - before.rowBuilder};
        // Compares all five balances at once, so a link that gives the right coins and also an
        // unwanted goodie fails here.
        EXPECT_EQ(given, c.given) << c.link;
    }
}

TEST_F(DeepLinkTest, ALinkForOnePlayerIsActedOnOnlyByThatPlayer)
{
    // The install id stays the same through all the cases while the backend id changes, which lets
    // the first case show that a player without a backend id is recognised by the install id.
    PlayerData::userId.Set("install-1");
    struct Case {
        std::string backendId;
        std::string userID;
        bool result;
    };
    // With no backend id, install-1 matches the install id; with backend-1 set, a link for
    // backend-1 matches that. In the fourth case the link's id and the backend id are both empty
    // and therefore equal, yet the link has to be refused.
    const Case cases[] = {
        {"", "install-1", true},
        {"backend-1", "backend-1", true},
        {"backend-1", "someone-else", false},
        // An empty id is nobody's, not even a player's who has no backend id yet.
        {"", "", false},
        {"backend-1", "", false},
    };
    for (const Case& c : cases) {
        // Set before the link is handled, because the owner is looked up while the link is being
        // handled.
        PlayerData::BackendAuthUserId.Set(c.backendId);
        const int coins = GameInventory::currencyBalance();
        // Only the user check is on. The id is appended last, so an empty one leaves a link that
        // ends in "userID=", with the name present and no value.
        EXPECT_EQ(Handle("url_type=bonuspack&coins=5&userID=" + c.userID, false, true), c.result) << c.userID;
        // The coins are compared as well as the answer, so a link refused for its owner is also
        // shown to have paid nothing.
        EXPECT_EQ(GameInventory::currencyBalance() - coins, c.result ? 5 : 0) << c.userID;
    }
}

TEST_F(DeepLinkTest, APromotionCodeIsAcceptedOnceUntilItsDayHasPassedAndNeverAfterItsExpiry)
{
    // The day lies 30 days ahead, so when the second use is refused the reason can't be the date.
    const std::string spring = "url_type=bonuspack&coins=5&promocode=SPRING&expirationDate=" + Day(30);
    EXPECT_TRUE(Handle(spring, true));
    EXPECT_FALSE(Handle(spring, true));
    // Starts out false so that the true found afterwards must have been written by the call.
    bool used = false;
    // The return value is true for a code already used as well as for one past its day; `used`
    // tells the two apart. SPRING has 30 days left, so here it can only be the earlier use.
    EXPECT_TRUE(tarvo::GameManager::HasPromoExpired(tarvo::KeyValueStringToDict(spring), false, used));
    EXPECT_TRUE(used);
    // Two attempts paid 5 coins once.
    EXPECT_EQ(GameInventory::currencyBalance(), 5);

    // Set to true on purpose: the false expected below shows that the call writes `used` also when
    // the code was never used.
    used = true;
    const auto yesterday = tarvo::KeyValueStringToDict("promocode=OLD&expirationDate=" + Day(-1));
    EXPECT_TRUE(tarvo::GameManager::HasPromoExpired(yesterday, true, used));
    EXPECT_FALSE(used);
    // A code turned down for its date is not remembered as used, so the lookup still answers with
    // the value for an unknown code.
    EXPECT_EQ(PlayerData::GetLastUsedExpirationDateIDForPromoCode("OLD"), PlayerData::kUnknownPromoCode);
    EXPECT_FALSE(Handle("url_type=bonuspack&coins=5&promocode=OLD&expirationDate=" + Day(-1), true));
    // A code expiring today is still good today.
    EXPECT_TRUE(Handle("url_type=bonuspack&coins=5&promocode=TODAY&expirationDate=" + Day(0), true));
    // A date nine days ahead is not enough by itself: a link without a promotion code is reported
    // as expired.
    EXPECT_TRUE(
        tarvo::GameManager::HasPromoExpired(tarvo::KeyValueStringToDict("expirationDate=" + Day(9)), true, used));
    // 5 coins came from SPRING and 5 from TODAY; the repeated SPRING and the outdated OLD added
    // nothing.
    EXPECT_EQ(GameInventory::currencyBalance(), 10);
}

TEST_F(DeepLinkTest, APieceSetLinkIsStoredOnlyWithAnHttpsAddressPlainNamesAndPngPictures)
{
    // Points at a folder of the fixture on the local disk, the one WriteSet fills further down, so
    // the accepted link needs no network.
    const std::string base = "urlBase=file://" + (m_game.dir / "sets").string() + "/&fileExtension=png";
    struct Case {
        std::string link;
        bool result;
    };
    // The links fail in turn on an empty address, plain http, a name that decodes to ../up, an exe
    // extension, a missing expiration date, a slash in the name and an empty name. The last two go
    // through tarvosetfromname, so the rule on names is checked for both link types.
    const Case cases[] = {
        {"url_type=remotetarvoset&urlBase=&tarvosetName=spring&fileExtension=png&tarvosetExpirationDate=20991231",
         false},
        {"url_type=remotetarvoset&urlBase=http://example.org/&tarvosetName=spring&fileExtension=png"
         "&tarvosetExpirationDate=20991231",
         false},
        {"url_type=remotetarvoset&" + base + "&tarvosetName=..%2Fup&tarvosetExpirationDate=20991231", false},
        {"url_type=remotetarvoset&urlBase=https://example.org/&tarvosetName=spring&fileExtension=exe"
         "&tarvosetExpirationDate=20991231",
         false},
        {"url_type=remotetarvoset&" + base + "&tarvosetName=spring", false},
        {"url_type=tarvosetfromname&tarvosetName=a/b&tarvosetExpirationDate=20991231", false},
        {"url_type=tarvosetfromname&tarvosetName=&tarvosetExpirationDate=20991231", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Handle(c.link), c.result) << c.link;
        // Type and name must still be empty after each refusal, so a link that fails on a later
        // field has not left the earlier ones stored.
        EXPECT_EQ(PlayerData::DynamicLinkRemoteTarvoSetType(), "") << c.link;
        EXPECT_EQ(PlayerData::DynamicLinkRemoteTarvoSetName(), "") << c.link;
    }

    // Written under the same folder and name that the next link carries. The refused links above
    // ran before any such set existed.
    startuptest::WriteSet(m_game.dir / "sets", "spring", 16);
    EXPECT_TRUE(Handle("url_type=remotetarvoset&" + base + "&tarvosetName=spring&tarvosetExpirationDate=20991231"));
    // The stored type records where the set comes from: LoadFromLink for an address in the link,
    // LoadByName for a set among the game's own resources.
    EXPECT_EQ(PlayerData::DynamicLinkRemoteTarvoSetType(), "LoadFromLink");
    EXPECT_EQ(PlayerData::DynamicLinkRemoteTarvoSetName(), "spring");
    EXPECT_EQ(PlayerData::DynamicLinkRemoteTarvoSetfileExtension(), "png");
    // The date is kept as a whole number with the same digits as in the link.
    EXPECT_EQ(PlayerData::DynamicLinkRemoteTarvoSetExpirationDateID(), 20991231);

    // A set chosen by name has no address in its link, so it is written into the game's resources
    // folder instead of the folder used above.
    startuptest::WriteSet(m_game.dir / "resources" / "Sprites" / "tarvosets", "autumn", 16);
    // The first link's values, with the date 20991231, are still stored when this one arrives, so
    // the checks below also show that a later link replaces them.
    EXPECT_TRUE(Handle("url_type=tarvosetfromname&tarvosetName=autumn&tarvosetExpirationDate=soon"));
    EXPECT_EQ(PlayerData::DynamicLinkRemoteTarvoSetType(), "LoadByName");
    EXPECT_EQ(PlayerData::DynamicLinkRemoteTarvoSetName(), "autumn");
    // An expiration that is no number counts as none.
    EXPECT_EQ(PlayerData::DynamicLinkRemoteTarvoSetExpirationDateID(), 0);
}

TEST_F(DeepLinkTest, TheRichTextWindowCongratulatesOnAGrantAndTellsWhyALinkIsRefusedWhenAskedTo)
{
    PlayerData::userId.Set("install-1");
    // Marks USED as spent with the same day its link will carry, so the case below is refused for
    // reuse without having to be accepted first.
    PlayerData::SaveLastUsedExpirationDateIDForPromoCode("USED", std::stoi(Day(30)));
    const std::string invalid = "Invalid Bonus\n\nSorry this bonus is invalid";
    const std::string usedOnce = "Invalid Bonus\n\nSorry this bonus can only be used once";
    const std::string expired = "Invalid Bonus\n\nSorry this bonus has expired";
    const std::string added = "Your bonus has been added to your account.";
    struct Case {
        std::string link;
        bool checkPromo;
        bool checkUser;
        bool showErrors;
        // Empty means that the window must stay closed; a present value is the exact text it must
        // show, markup included.
        std::optional<std::string> shown;
    };
    // A refusal opens the window only with showErrors on, while a congratulation follows from
    // showMessage=1 even with it off. The value true does not count as 1, so that grant stays
    // silent. In the last case %2B03 decodes to +03, is read as the number 3 and is shown as X 3.
    const Case cases[] = {
        {"url_type=bonuspack&coins=5&userID=someone-else", false, true, true, invalid},
        {"url_type=bonuspack&coins=5&userID=someone-else", false, true, false, std::nullopt},
        {"url_type=bonuspack&coins=5&promocode=USED&expirationDate=" + Day(30), true, false, true, usedOnce},
        {"url_type=bonuspack&coins=5&promocode=OLD&expirationDate=" + Day(-1), true, false, true, expired},
        {"url_type=bonuspack&coins=5&promocode=OLD&expirationDate=" + Day(-1), true, false, false, std::nullopt},
        {"url_type=nothing", false, false, true, expired},
        {"url_type=nothing", false, false, false, std::nullopt},
        // Coins have no line; gold comes before the stone, as the inventory lists them.
        {"url_type=bonuspack&coins=5&stone=1&gold=2&showMessage=1", false, false, false,
         "<b>Congratulations</b>\n\n" + added +
             "\n\n<sprite name=gold>  <color=white>X 2</color>\n<sprite name=stone>  <color=white>X 1</color>"},
        {"url_type=bonuspack&coins=5", false, false, true, std::nullopt},
        {"url_type=bonuspack&coins=5&showMessage=true", false, false, true, std::nullopt},
        // A grant of nothing is not congratulated; an amount is shown as the number given.
        {"url_type=bonuspack&coins=-5&showMessage=1", false, false, true, std::nullopt},
        {"url_type=bonuspack&stone=%2B03&showMessage=1", false, false, true,
         "<b>Congratulations</b>\n\n" + added + "\n\n<sprite name=stone>  <color=white>X 3</color>"},
    };
    tarvo::GameDialogs& d = m_game.gm->Dialogs();
    for (const Case& c : cases) {
        // Closed before each link, because a window left open by the case before would look like
        // an answer to this one.
        d.InfoContainerTextMesh->SetActive(false);
        // Calls the controller directly because the Handle helper has showErrors fixed to true.
        m_game.gm->HandleDeepLink(tarvo::KeyValueStringToDict(c.link), c.checkPromo, c.checkUser, c.showErrors);
        // Stops the test on a mismatch, since the label of a window that did not open would still
        // hold an earlier case's text.
        ASSERT_EQ(d.InfoContainerTextMesh->ActiveSelf(), c.shown.has_value()) << c.link;
        if (c.shown) {
            EXPECT_EQ(d.InfoLabelTextMesh->Text(), *c.shown) << c.link;
            EXPECT_EQ(d.InfoOkButtonTextMesh.caption->Text(), "OK");
            // The window is a plain notice, so the second button has to be hidden and OK is the
            // only choice.
            EXPECT_FALSE(d.InfoNoButtonTextMesh.object->ActiveSelf());
        }
    }
}

TEST_F(DeepLinkTest, ACongratulationShowsTheLinksOwnTitleAndDescriptionAsTextTagsAndAll)
{
    // Decoded, the title is <color=red>Free</color> and the description is
    // a</noparse><sprite=0><link=x>gift. Both are written as markup, including a closing noparse
    // tag, to see whether any of it takes effect.
    EXPECT_TRUE(Handle("url_type=bonuspack&wildcard=2&showMessage=1&messageTitleKey=%3Ccolor%3Dred%3EFree%3C%2Fcolor%3E"
                       "&messageDescription=a%3C%2Fnoparse%3E%3Csprite%3D0%3E%3Clink%3Dx%3Egift"));
    std::string text;
    // Runs the label's text through the engine's own rich text parser and judges the resulting
    // spans, so the check is on what would be drawn and not on how the window escapes the link's
    // words.
    for (const engine::RichSpan& span : engine::ParseRichText(m_game.gm->Dialogs().InfoLabelTextMesh->Text())) {
        // Only the window's own tags style anything: the title's bold and the line's white.
        if (span.sprite) {
            // The grant's own picture is the only one allowed; the sprite=0 from the description
            // would turn up here under another name.
            EXPECT_EQ(span.spriteName, "wildcard");
        }
        EXPECT_TRUE(span.link.empty()) << span.text;
        // Only the amount may carry a colour, so the red asked for in the title must not appear on
        // any span.
        EXPECT_TRUE(!span.color || span.text == "X 2") << span.text;
        text += span.text;
    }
    // The link's tags come back as readable characters, while the window's own tags are gone. The
    // two blanks before X 2 are the gap between the picture and the amount.
    EXPECT_EQ(text, "<color=red>Free</color>\n\na</noparse><sprite=0><link=x>gift\n\n  X 2");
}

// Grants from the mailbox, through the start-up of the game's own controller.
class MailboxTest : public ::testing::Test {
protected:
    // Accepting the policy comes before the frames are run, so start-up already finds it accepted.
    // The tests then begin with a running game and drop grants into the mailbox.
    MailboxTest()
    {
        PlayerData::AcceptedPrivacyPolicy.Set(true);
        m_game.StepUntilTheFirstGame();
        m_game.Frames(3);
    }
    ~MailboxTest() override { GameInventory::Reset(); }
    // Collects the `success` value of each grant report in the order recorded, so one comparison
    // checks the number of reports, their order and their outcomes.
    std::vector<std::int64_t> Reports() const
    {
        std::vector<std::int64_t> outcomes;
        for (const auto& event : m_game.analytics.Named("goodies_granted_from_rt_db")) {
            outcomes.push_back(event.Integer("success"));
        }
        return outcomes;
    }

    onlinetest::OnlineScene m_game;
};

TEST_F(MailboxTest, AGrantIsGivenOnceReportedAndRemovedAndARefusedOneIsRemovedToo)
{
    // The frames that follow do the work: the test never calls the link handler itself, so the
    // grant has to travel through the mailbox and the started game.
    m_game.Grant("url_type=bonuspack&coins=5&stone=1&showMessage=1");
    m_game.Frames(3);
    EXPECT_EQ(GameInventory::currencyBalance(), 5);
    EXPECT_EQ(GameInventory::productBalance(tarvo::Stone), 1);
    EXPECT_FALSE(m_game.Mailbox());

    // Nothing here asks for the promotion check, yet the code expired yesterday has to be refused,
    // so grants from the mailbox are checked for it as well.
    m_game.Grant("url_type=bonuspack&coins=5&promocode=OLD&expirationDate=" +
                 std::to_string(PlayerData::UtcNow().AddDays(-1).DateId()));
    m_game.Frames(3);
    // Put in only after the previous grant has had its frames, so the two refusals are handled and
    // reported one by one.
    m_game.Grant("url_type=bonuspack&coins=-5");
    m_game.Frames(3);
    EXPECT_EQ(GameInventory::currencyBalance(), 5);
    EXPECT_FALSE(m_game.Mailbox());
    // One success followed by two refusals; a grant handled twice would add a fourth entry.
    EXPECT_EQ(Reports(), (std::vector<std::int64_t>{1, 0, 0}));
}

TEST_F(MailboxTest, AGrantWrittenWhileAnotherIsGivenIsGivenNext)
{
    bool written = false;
    // The balance changes while the first grant is being given, so this handler writes the second
    // grant into the mailbox at just that moment.
    GameInventory::onCurrencyBalanceChangedEvent.Subscribe([this, &written](int) {
        // std::exchange sets the flag and returns its old value, so only the first change writes a
        // grant. Otherwise the 7 coins would change the balance again and order another 7, without
        // end.
        if (!std::exchange(written, true)) {
            m_game.Grant("url_type=bonuspack&coins=7");
        }
    });
    m_game.Grant("url_type=bonuspack&coins=5");
    // Twice the three frames that the other tests allow for one grant, because two are handled
    // here.
    m_game.Frames(6);
    EXPECT_TRUE(written);
    // 5 + 7 = 12: clearing away the first grant must not take the second one with it.
    EXPECT_EQ(GameInventory::currencyBalance(), 12);
    EXPECT_FALSE(m_game.Mailbox());
}

TEST_F(MailboxTest, AGrantArrivingWithNoGameWaitsForTheNextOne)
{
    // From here until a new controller is assigned, m_game.gm refers to a destroyed object and
    // must not be used.
    m_game.scene.Destroy(m_game.gm->GetGameObject());
    m_game.Frames(1);
    m_game.Grant("url_type=bonuspack&coins=5");
    m_game.Frames(3);
    // The grant has to remain in the mailbox, since removing it with no game to receive it would
    // lose the coins.
    EXPECT_TRUE(m_game.Mailbox());
    EXPECT_EQ(GameInventory::currencyBalance(), 0);

    // The replacement gets what the first controller had: a component in the scene, its wiring and
    // then the start-up flag, all before the next frame is run.
    m_game.gm = &m_game.scene.CreateObject("GameManager").AddComponent<tarvo::GameManager>();
    m_game.wiring.Wire(*m_game.gm);
    m_game.gm->startsUpWithScene = true;
    m_game.StepUntilTheFirstGame();
    m_game.Frames(3);
    // The waiting grant is paid once by the new game, and only then does the mailbox become empty.
    EXPECT_EQ(GameInventory::currencyBalance(), 5);
    EXPECT_FALSE(m_game.Mailbox());
}

} // namespace
