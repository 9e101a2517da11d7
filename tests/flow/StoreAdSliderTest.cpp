// The store slider over fixture pictures served from local files: which entries the strip holds,
// the https-only items, the cache folder's limit, the wait that gives up, the presses that open
// their pages five frames later, and the background's hue.
#include "StartupFixture.h"

#include "engine/core/Log.h"
#include "engine/net/FileCache.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/StoreAdSlider.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

namespace {

using namespace tarvo;

// Answers https addresses from local files, at once; a "hanging" address answers only when the
// fetcher goes, as a transfer cut short.
class LocalFilesFetcher final : public engine::Fetcher {
public:
    std::map<std::string, std::filesystem::path> files;
    std::set<std::string> hanging;
    std::vector<std::string> asked;

    // Requests still hanging get their failure here, so a callback can run after the test body has
    // ended. The fixture declares the fetcher after the scene, which means the scene still exists
    // at that point.
    ~LocalFilesFetcher() override
    {
        for (const Failed& failed : m_pending) {
            failed("cancelled");
        }
    }

    // Apart from hanging addresses, a callback runs before Fetch returns, so these tests need
    // neither a worker nor real pauses. The address is noted first, which puts hanging and missing
    // ones in asked as well.
    void Fetch(engine::FetchRequest request, Done done, Failed failed) override
    {
        asked.push_back(request.url);
        if (hanging.contains(request.url)) {
            m_pending.push_back(std::move(failed));
            return;
        }
        const auto found = files.find(request.url);
        // An unknown address becomes an empty path, which fails to open and so takes the same "not
        // found" branch as a file that is gone from the disk.
        std::ifstream in(found == files.end() ? std::filesystem::path() : found->second, std::ios::binary);
        if (!in) {
            failed("not found");
            return;
        }
        done(engine::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }

private:
    std::vector<Failed> m_pending;
};

constexpr const char* kShirt = "https://shop.example/pictures/shirt.png";
constexpr const char* kMug = "https://shop.example/pictures/mug.png";
constexpr const char* kShirtPage = "https://shop.example/shirt";
constexpr const char* kMugPage = "https://shop.example/mug";

std::string Item(const std::string& picture, const std::string& link)
{
    // The strings go into the JSON unescaped, so a picture address or link given here must not
    // contain a quote or a backslash.
    return R"({"order":"0","imageURL":")" + picture + R"(","itemURL":")" + link + R"("})";
}

std::string Items(const std::vector<std::string>& items)
{
    std::string list;
    for (const std::string& item : items) {
        list += (list.empty() ? "" : ",") + item;
    }
    return R"({"ItemAttributesArray":[)" + list + "]}";
}

class StoreAdSliderTest : public ::testing::Test {
protected:
    StoreAdSliderTest()
    {
        std::filesystem::create_directories(folders.data);
        s.services.platform = &platform;
        s.services.fetcher = &fetcher;
        s.services.dispatcher = &dispatcher;
        RemoteConfigSettings::Reset();
        RemoteConfigSettings::instance().Bind(&remote, &dispatcher);
        remote.FetchAndActivate({});
        startuptest::WritePng(pictures / "shirt.png", 200);
        startuptest::WritePng(pictures / "mug.png", 40);
        // This address answers with bytes that are no image, so the fetch succeeds and the
        // decoding fails, unlike an address missing from the map, where the fetch itself fails.
        std::ofstream(pictures / "broken.png") << "not a picture";
        fetcher.files = {{kShirt, pictures / "shirt.png"},
                         {kMug, pictures / "mug.png"},
                         {"https://shop.example/pictures/broken.png", pictures / "broken.png"}};
        m_previousSink =
            engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    // The sink writes to log through this, and the settings are bound to remote and dispatcher.
    // Both ties are cut in the body, before the members they point to are destroyed.
    ~StoreAdSliderTest() override
    {
        engine::Log::SetSink(m_previousSink);
        RemoteConfigSettings::Reset();
    }

    // A slider as the start-up makes one, shown for the first time over these items.
    StoreAdSlider& Show(const std::string& items)
    {
        remote.values["StoreItems"] = items;
        // The counter gives each slider its own name, as a test may show several in one scene. The
        // items are set beforehand because the slider reads them when it is first shown; with a
        // fetcher that answers at once, a single frame then fills the strip.
        auto& slider = s.scene.CreateObject("Slider" + std::to_string(++m_sliders)).AddComponent<StoreAdSlider>();
        slider.Build(*s.gm);
        slider.GetGameObject().SetActive(true);
        s.Step();
        return slider;
    }

    // The strip as letters: T a text entry, P a picture entry.
    static std::string Strip(const StoreAdSlider& slider)
    {
        std::string strip;
        for (const StoreAdEntry* entry : slider.storeAdEntries) {
            strip += entry->TextInsteadOfImage->GetGameObject().ActiveSelf() ? 'T' : 'P';
        }
        return strip;
    }

    std::vector<std::string> Opened() const
    {
        std::vector<std::string> opened;
        for (const std::string& line : log) {
            if (line.starts_with("headless: would open ")) {
                opened.push_back(line.substr(std::string_view("headless: would open ").size()));
            }
        }
        return opened;
    }

    std::filesystem::path CacheFolder() const { return folders.data / StoreAdSlider::fileDirectory; }

    // The order of the members matters: the backend is built on s.screen, the platform on folders
    // and backend, and pictures and folders on dir. Destruction runs the other way, so the scene
    // goes last.
    testsupport::GameManagerScene s;
    testsupport::TempDir dir;
    std::filesystem::path pictures = [this] {
        std::filesystem::create_directories(dir / "pictures");
        return dir / "pictures";
    }();
    engine::DataFolders folders{dir / "data", dir / "config"};
    engine::HeadlessBackend backend{64, 64, s.screen};
    engine::Platform platform{folders, backend};
    engine::Dispatcher dispatcher;
    LocalFilesFetcher fetcher;
    flowtest::ScriptedRemoteConfig remote;
    std::vector<std::string> log;

private:
    engine::Log::Sink m_previousSink;
    int m_sliders = 0;
};

TEST_F(StoreAdSliderTest, TheStripHoldsTheMerchandiseTextAndEveryPictureThatLoadedFourTimesInListOrder)
{
    // The strip is one text entry plus the loaded pictures, repeated four times: two pictures give
    // 3 x 4 = 12 letters, one gives 2 x 4 = 8. With no picture at all the text is left out too and
    // the strip stays empty.
    struct Case {
        const char* what;
        std::vector<std::string> items;
        const char* strip;
        std::vector<std::string> links;
    };
    const Case cases[] = {
        {"two pictures", {Item(kShirt, kShirtPage), Item(kMug, kMugPage)}, "TPPTPPTPPTPP", {kShirtPage, kMugPage}},
        {"one of two missing",
         {Item("https://shop.example/gone.png", kShirtPage), Item(kMug, kMugPage)},
         "TPTPTPTP",
         {kMugPage}},
        {"one of two no picture",
         {Item(kShirt, kShirtPage), Item("https://shop.example/pictures/broken.png", kMugPage)},
         "TPTPTPTP",
         {kShirtPage}},
        {"a picture over http",
         {Item("http://shop.example/pictures/shirt.png", kShirtPage), Item(kMug, kMugPage)},
         "TPTPTPTP",
         {kMugPage}},
        {"a link that is not https",
         {Item(kShirt, "javascript:alert(1)"), Item(kMug, kMugPage)},
         "TPTPTPTP",
         {kMugPage}},
        {"no picture loads", {Item("https://shop.example/gone.png", kShirtPage)}, "", {}},
        {"an empty list", {}, "", {}},
    };
    for (const Case& c : cases) {
        // Without this, a picture cached by an earlier case could fill the strip in a case where
        // it should be fetched or missing.
        std::filesystem::remove_all(CacheFolder());
        fetcher.asked.clear();
        StoreAdSlider& slider = Show(Items(c.items));
        EXPECT_EQ(Strip(slider), c.strip) << c.what;
        EXPECT_EQ(slider.MerchListSetup, !std::string(c.strip).empty()) << c.what;
        std::vector<std::string> links;
        for (const StoreAdEntry* entry : slider.storeAdEntries) {
            // The first entry is the merchandise text. The pictures of the first round follow it
            // directly, so collecting stops once as many links are gathered as the case expects;
            // the three repeated rounds are skipped.
            if (entry == slider.storeAdEntries.front()) {
                EXPECT_EQ(entry->TextInsteadOfImage->Text(), "Get\nTarvo\nGear!");
                EXPECT_EQ(entry->itemName, "TarvoGear");
            } else if (links.size() < c.links.size()) {
                links.push_back(entry->itemStoreUrl);
                EXPECT_NE(entry->StoreItemImage->GetTexture(), nullptr);
            }
        }
        EXPECT_EQ(links, c.links) << c.what;
        for (const std::string& url : fetcher.asked) {
            EXPECT_TRUE(url.starts_with("https://")) << c.what << ": fetched " << url;
        }
    }
}

TEST_F(StoreAdSliderTest, TheGamesOwnSliderFillsFromTheRemoteItemsWhenItFirstShowsAndOnlyThen)
{
    // The default items' pictures, served from the fixture files.
    const auto defaults = ParseStoreItems(RemoteConfigSettings::instance().StoreItems());
    ASSERT_TRUE(defaults && defaults->ItemAttributesArray.size() == 2);
    // With no scripted value the settings fall back to their default items, whose pictures are
    // both served from the shirt file. The slider below is the one the game scene built, not one
    // made by Show.
    remote.values.erase("StoreItems");
    for (const storeItem& item : defaults->ItemAttributesArray) {
        fetcher.files[item.imageURL] = pictures / "shirt.png";
    }
    StoreAdSlider& slider = *s.scene.FindComponent<StoreAdSlider>();
    s.Step();
    EXPECT_TRUE(fetcher.asked.empty()) << "nothing is fetched before the slider shows";
    slider.GetGameObject().SetActive(true);
    s.Step();
    EXPECT_EQ(Strip(slider), "TPPTPPTPPTPP");
    EXPECT_EQ(slider.storeAdEntries[1]->itemStoreUrl, defaults->ItemAttributesArray[0].itemURL);

    slider.GetGameObject().SetActive(false);
    slider.GetGameObject().SetActive(true);
    s.Step();
    // The count is still the two fetches of the first showing, and the strip still has 3 x 4 = 12
    // entries: showing again must neither load nor append.
    EXPECT_EQ(fetcher.asked.size(), 2u) << "a second showing fetches nothing again";
    EXPECT_EQ(slider.storeAdEntries.size(), 12u);
}

TEST_F(StoreAdSliderTest, ACacheFolderPastItsLimitIsEmptiedBeforeTheLoads)
{
    struct Case {
        int cached;
        std::size_t left; // cached copies after the load of the two pictures
    };
    // Twenty-one files are past the limit, so the folder is emptied and just the two new pictures
    // remain. Twenty are within it and stay, giving 20 + 2 = 22.
    for (const Case c : {Case{21, 2}, Case{20, 22}}) {
        std::filesystem::remove_all(CacheFolder());
        engine::FileCache cache(CacheFolder());
        for (int i = 0; i < c.cached; ++i) {
            ASSERT_TRUE(cache.Put("old " + std::to_string(i), engine::Bytes{1, 2, 3}));
        }
        Show(Items({Item(kShirt, kShirtPage), Item(kMug, kMugPage)}));
        EXPECT_EQ(cache.FileCount(), c.left) << c.cached << " cached";
    }
}

TEST_F(StoreAdSliderTest, APictureThatNeverArrivesIsGivenUpAndTheStripFillsWithTheOthers)
{
    fetcher.hanging.insert(kMug);
    StoreAdSlider& slider = Show(Items({Item(kShirt, kShirtPage), Item(kMug, kMugPage)}));
    EXPECT_EQ(Strip(slider), "");
    // The shirt has arrived, but the strip waits for every answer or for the time limit. The test
    // clock stops two seconds short of the limit, leaving room for the frames already run; three
    // more seconds then end up one second past it.
    s.clock.Advance(std::chrono::seconds(static_cast<int>(StoreAdSlider::kPictureWaitSeconds) - 2));
    s.Step();
    EXPECT_EQ(Strip(slider), "") << "still waiting";
    s.clock.Advance(std::chrono::seconds(3));
    s.Step();
    EXPECT_EQ(Strip(slider), "TPTPTPTP");
}

TEST_F(StoreAdSliderTest, APressOpensItsPageFiveFramesLaterAndAnEmptyLinkOpensTheMerchandisePage)
{
    StoreAdSlider& slider = Show(Items({Item(kShirt, ""), Item(kMug, kMugPage)}));
    ASSERT_EQ(Strip(slider), "TPPTPPTPPTPP");
    struct Case {
        std::size_t entry;
        std::string opens;
        std::string name;
    };
    const std::string merchandise = RemoteConfigSettings::instance().TarvoGearUrl();
    // In TPPTPP, entry 0 is the text, 1 the shirt with its empty link, and 5 the mug in the second
    // round, so a repeated entry is shown to open its own page. An empty link keeps its picture,
    // unlike a link that is not https.
    for (const Case& c : {Case{0, merchandise, "TarvoGear"}, Case{1, merchandise, ""}, Case{5, kMugPage, ""}}) {
        log.clear();
        s.analytics.events.clear();
        slider.storeAdEntries[c.entry]->GetGameObject().GetComponent<engine::Button>()->Invoke();
        const auto clicks = s.analytics.Named("tarvo_gear_click");
        ASSERT_EQ(clicks.size(), 1u) << c.entry;
        // The level, and the entry's name when it has one.
        EXPECT_EQ(clicks[0].parameters.size(), c.name.empty() ? 1u : 2u) << c.entry;
        // Runs one frame fewer than the delay, so nothing may have opened yet; the single step
        // after it is the frame that opens the page. The click event was already recorded at the
        // press.
        for (int frame = 1; frame < StoreAdEntry::kFramesBeforeOpening; ++frame) {
            s.Step();
        }
        EXPECT_TRUE(Opened().empty()) << c.entry;
        s.Step();
        EXPECT_EQ(Opened(), std::vector<std::string>{c.opens}) << c.entry;
    }
}

TEST_F(StoreAdSliderTest, TheBackgroundsHueSweepsForthInTenSecondsAndBack)
{
    struct Case {
        double seconds;
        engine::Color colour;
    };
    // At a speed of 0.1 the hue is a tenth of the seconds: 2.5 gives 0.25, a yellow-green, and 5
    // gives 0.5, cyan. Past ten seconds it runs back, so 15 gives 2 - 1.5 = 0.5, cyan again.
    for (const Case c : {Case{0.0, {1.0f, 0.0f, 0.0f, 1.0f}}, Case{2.5, {0.5f, 1.0f, 0.0f, 1.0f}},
                         Case{5.0, {0.0f, 1.0f, 1.0f, 1.0f}}, Case{10.0, {1.0f, 0.0f, 0.0f, 1.0f}},
                         Case{15.0, {0.0f, 1.0f, 1.0f, 1.0f}}, Case{20.0, {1.0f, 0.0f, 0.0f, 1.0f}}}) {
        const engine::Color got = StoreAdSlider::BackgroundColour(c.seconds, 0.1f);
        EXPECT_NEAR(got.r, c.colour.r, 1e-4) << c.seconds;
        EXPECT_NEAR(got.g, c.colour.g, 1e-4) << c.seconds;
        EXPECT_NEAR(got.b, c.colour.b, 1e-4) << c.seconds;
    }

    // On screen the strip drifts and its background follows the clock; the picture shows it.
    StoreAdSlider& slider = Show(Items({Item(kShirt, kShirtPage), Item(kMug, kMugPage)}));
    // Show has already run one frame and the next Step adds another, so two frames of 16.666667 ms
    // are taken off to land on five seconds, where the hue is cyan.
    s.clock.Advance(std::chrono::milliseconds(5000) - std::chrono::nanoseconds(16'666'667 * 2));
    s.Step();
    const engine::Color cyan = slider.BgImage->GetColor();
    EXPECT_NEAR(cyan.r, 0.0f, 0.02f);
    EXPECT_NEAR(cyan.b, 1.0f, 0.02f);
    s.screen.SetSize(1280, 720);
    engine::HeadlessBackend screenBackend(1280, 720, s.screen);
    // Lets the scene take up the new screen size before it is drawn; the fixture's own backend is
    // just 64 x 64, hence the second one for the picture.
    s.Step();
    engine::Renderer& renderer = screenBackend.GetRenderer();
    ASSERT_TRUE(renderer.RenderScene(s.scene));
    // Setting this variable keeps the screenshot at a path of one's choice; otherwise it goes into
    // the test's temporary folder.
    const char* shotPath = std::getenv("TARVO_STORE_SLIDER_SHOT");
    EXPECT_TRUE(renderer.SaveScreenshot(shotPath ? std::filesystem::path(shotPath) : dir / "slider.png"));
}

} // namespace
