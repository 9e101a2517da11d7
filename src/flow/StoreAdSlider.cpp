// The store slider's items and pictures, its strip of entries, their presses and the background's
// sweeping hue.
#include "flow/StoreAdSlider.h"

#include "economy/RemoteConfigSettings.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "flow/DownloadedPictures.h"
#include "flow/GameManager.h"
#include "flow/PanelParts.h"
#include "play/CachedDownload.h"
#include "services/AnalyticsComponent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tarvo {

namespace {

constexpr int kStripOrder = 20;
// Canvas units a second that the strip slides.
constexpr float kDriftSpeed = 30.0f;
constexpr float kCellSpacing = 12.0f;

// The address is taken by value, so the routine owns its copy and still has it after the waited
// frames, whatever has become of the entry it came from. The manager is held by reference and has
// to outlive the wait.
engine::Routine OpenAfterFrames(GameManager& gm, std::string url)
{
    co_await engine::WaitFrames{StoreAdEntry::kFramesBeforeOpening};
    gm.OpenAddress(url);
}

// An entry: its picture, the text that can stand in for it, and the press.
void MakeEntry(engine::GameObject& object)
{
    using namespace PanelParts;
    // The picture starts without a texture and the label without a text; SetupElement fills both
    // for each entry made from this template. The listener refers to the component itself, so a
    // press reads the address and name the entry holds at that moment.
    auto& entry = object.AddComponent<StoreAdEntry>();
    object.AddComponent<engine::RectTransform>();
    entry.StoreItemImage = &Picture(object, nullptr, {1.0f, 1.0f, 1.0f, 1.0f}, kStripOrder + 2);
    entry.TextInsteadOfImage =
        &Text(Child(object, "TextInsteadOfImage", {0.0f, 0.0f}, {1.0f, 1.0f}), "", kCream, 24.0f, kStripOrder + 3);
    object.AddComponent<engine::Button>().AddListener([&entry] { entry.OnClick(); });
}

} // namespace

// Turns a freshly made entry into either a picture or a text: a non-empty text hides the picture
// and shows the label, an empty one does the reverse. It must run before the entry can be pressed
// to any effect, because OnClick opens nothing while the manager is null.
void StoreAdEntry::SetupElement(std::shared_ptr<engine::Texture> picture, const std::string& url,
                                const std::string& text, const std::string& name, GameManager& gm)
{
    gameManager = &gm;
    StoreItemImage->SetTexture(std::move(picture));
    // A text entry keeps its picture's rectangle, which takes the press, but draws only the text.
    StoreItemImage->SetPictureShown(text.empty());
    TextInsteadOfImage->SetText(text);
    TextInsteadOfImage->GetGameObject().SetActive(!text.empty());
    itemStoreUrl = url.empty() ? RemoteConfigSettings::instance().TarvoGearUrl() : url;
    itemName = name;
}

// The click is reported at once, while the page opens only after kFramesBeforeOpening frames. The
// routine runs on the game manager and not on the entry.
void StoreAdEntry::OnClick()
{
    // The button's press has played the click sound.
    AnalyticsComponent::TarvoGearClick(itemName);
    if (gameManager) {
        gameManager->StartRoutine(OpenAfterFrames(*gameManager, itemStoreUrl));
    }
}

// Makes the band, its background and an empty one-row grid, then leaves the root inactive. No
// items are read here: that waits for the first OnEnable after the manager is stored.
void StoreAdSlider::Build(GameManager& gm)
{
    using namespace PanelParts;
    m_gm = &gm;
    engine::GameObject& root = GetGameObject();
    CanvasRoot(root);
    engine::GameObject& band = Child(root, "StoreAdSliderBand", {0.0f, 0.02f}, {1.0f, 0.24f});
    // At zero seconds the hue is 0 whatever the speed, so the background starts pure red and
    // Update takes it on from there.
    BgImage = &Picture(band, Solid(), BackgroundColour(0.0, colorChangeSpeed), kStripOrder);
    StoreAdSliderGrid = &Child(band, "StoreAdSliderGrid", {0.0f, 0.08f}, {1.0f, 0.92f});
    auto& grid = StoreAdSliderGrid->AddComponent<engine::GridLayoutGroup>();
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 1;
    grid.spacing = {kCellSpacing, 0.0f};
    storeAdEntryPrefab = MakeEntry;
    root.SetActive(false);
}

// An enable that comes before Build finds no manager and leaves the flag unset, so a later showing
// still fills the strip. The flag is set before the filling starts, so hiding and showing the
// slider again does not start a second set of downloads.
void StoreAdSlider::OnEnable()
{
    if (!m_populated && m_gm) {
        m_populated = true;
        populateItemAttributesArray(*m_gm);
    }
}

// A list that cannot be parsed leaves the current items untouched, while a parsed one replaces
// them. Unacceptable items are dropped one by one, so a bad entry does not cost the others their
// place.
void StoreAdSlider::populateItemAttributesArray(GameManager& gm)
{
    const auto parsed = ParseStoreItems(RemoteConfigSettings::instance().StoreItems());
    if (!parsed) {
        engine::Log::Warn("store slider: the remote store items are not a list of items; the slider stays as it is");
        return;
    }
    storeItems.clear();
    for (const storeItem& item : parsed->ItemAttributesArray) {
        // Pictures are fetched and links opened over https only; an empty link is the merchandise page.
        if (!DownloadedPictures::IsHttpsAddress(item.imageURL) ||
            (!item.itemURL.empty() && !DownloadedPictures::IsHttpsAddress(item.itemURL))) {
            engine::Log::Warn("store slider: left out an item whose picture or link is not an https address");
            continue;
        }
        // Downloads later find their item by its position in this filtered list, not in the remote
        // one: if the second of three items is left out, the third is loaded as index 1.
        storeItems.push_back(item);
    }
    fetchImages(gm);
}

// The list is complete before the first routine starts. A picture that is ready at once therefore
// still sees the later items as not loaded and cannot build the strip early.
void StoreAdSlider::fetchImages(GameManager& gm)
{
    if (storeItems.empty()) {
        return;
    }
    cleanupCacheDirectory();
    for (std::size_t i = 0; i < storeItems.size(); ++i) {
        AddItemImageToSpriteArray(gm, storeItems[i], static_cast<int>(i));
    }
}

void StoreAdSlider::cleanupCacheDirectory()
{
    const engine::Engine* services = GetScene().GetEngine();
    if (!services || !services->platform) {
        return;
    }
    // A negative limit is raised to 0 before the cast, since as an unsigned number it would turn
    // into a huge one and nothing would be trimmed.
    const auto maxFiles = RemoteConfigSettings::instance().MaxTarvoGearCacheFiles();
    if (const auto failure =
            DownloadedPictures::TrimCacheFolder(services->platform->DataFolder() / fileDirectory,
                                                static_cast<std::size_t>(std::max<std::int64_t>(maxFiles, 0)))) {
        engine::Log::Warn("store slider: the picture folder could not be emptied: ", *failure);
    }
}

void StoreAdSlider::AddItemImageToSpriteArray(GameManager& gm, const storeItem& item, int index)
{
    gm.StartRoutine(loadItemImageToSpriteArray(gm, item.imageURL, index, std::numeric_limits<double>::infinity(),
                                               item.cacheDateID));
}

// Waits for one picture and marks its item as done whether it arrived, failed or timed out, so one
// lost picture cannot hold the strip back. Whichever routine finishes last finds all items done
// and builds the strip.
engine::Routine StoreAdSlider::loadItemImageToSpriteArray(GameManager& gm, std::string url, int index,
                                                          double hoursUntilCacheRefresh,
                                                          int absoluteDateIDToRefreshCache)
{
    const auto download =
        getCachedWWW(gm, url, fileDirectory, url, hoursUntilCacheRefresh, absoluteDateIDToRefreshCache);
    std::shared_ptr<engine::Texture> picture;
    if (download) {
        if (!download->IsDone()) {
            // The frame keeps the download; the wait only looks at it, and gives up in time.
            const CachedDownload* const watched = download.get();
            const engine::Time* const time = &GetScene().GetTime();
            const double giveUpAt = time->RealtimeSinceStartup() + kPictureWaitSeconds;
            // A named wait: the compiler's coroutines free a temporary one's stored predicate twice.
            const engine::WaitUntil wait{
                [watched, time, giveUpAt] { return watched->IsDone() || time->RealtimeSinceStartup() >= giveUpAt; }};
            co_await wait;
        }
        if (download->Succeeded()) {
            picture = DownloadedPictures::Decode(download->Bytes(), "store slider: picture " + std::to_string(index));
        } else {
            engine::Log::Warn("store slider: picture ", index,
                              " did not arrive: ", download->IsDone() ? download->Error() : "it took too long");
        }
    }
    // The list may have been refilled during the wait, so the index is checked against its present
    // size before use.
    if (index < 0 || static_cast<std::size_t>(index) >= storeItems.size()) {
        co_return;
    }
    storeItem& item = storeItems[static_cast<std::size_t>(index)];
    item.DoneLoading = true;
    if (picture) {
        item.itemSprite = std::move(picture);
    }
    const bool allDone = std::ranges::all_of(storeItems, [](const storeItem& each) { return each.DoneLoading; });
    const bool anyPicture =
        std::ranges::any_of(storeItems, [](const storeItem& each) { return each.itemSprite != nullptr; });
    // When no item got a picture the strip is not built at all, not even with its text entries.
    if (allDone && anyPicture) {
        itemsReady = true;
        setupMerchList(gm);
    }
}

// Builds the strip once; MerchListSetup turns later calls away. Each pass adds the text entry and
// then the items that have a picture, so three pictures make a sequence of four entries and a
// strip of sixteen. Drift relies on all passes being the same length.
void StoreAdSlider::setupMerchList(GameManager& gm)
{
    if (MerchListSetup || !itemsReady || storeItems.empty()) {
        return;
    }
    ClearStoreItemEntriesGUI();
    const std::string merchandiseUrl = RemoteConfigSettings::instance().TarvoGearUrl();
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        AddStoreItem(merchandiseUrl, nullptr, kMerchandiseText, kMerchandiseName, gm);
        for (const storeItem& item : storeItems) {
            if (item.itemSprite) {
                AddStoreItem(item.itemURL, item.itemSprite, "", item.itemName, gm);
            }
        }
    }
    MerchListSetup = true;
}

void StoreAdSlider::AddStoreItem(const std::string& url, std::shared_ptr<engine::Texture> picture,
                                 const std::string& text, const std::string& name, GameManager& gm)
{
    engine::GameObject& object = GetScene().Instantiate(
        storeAdEntryPrefab, "StoreAdEntry" + std::to_string(storeAdEntries.size()), StoreAdSliderGrid);
    auto* entry = object.GetComponent<StoreAdEntry>();
    entry->SetupElement(std::move(picture), url, text, name, gm);
    storeAdEntries.push_back(entry);
}

// The list holds bare pointers to components of the destroyed objects, so it is emptied together
// with them.
void StoreAdSlider::ClearStoreItemEntriesGUI()
{
    for (const auto& child : StoreAdSliderGrid->Children()) {
        GetScene().Destroy(*child);
    }
    storeAdEntries.clear();
}

// The phase runs from 0 to 2 and is folded at 1, so the hue climbs and then returns without a
// jump. At 12 seconds and a speed of 0.1 the phase is 1.2 and the hue 0.8; that is 4.8 sixths,
// sector 4 with 0.8 rising, giving red 0.8, green 0 and blue 1.
engine::Color StoreAdSlider::BackgroundColour(double seconds, float speed)
{
    const double phase = std::fmod(std::abs(seconds * speed), 2.0);
    const double hue = phase <= 1.0 ? phase : 2.0 - phase;
    // Full saturation and value: two channels at the ends of each sixth of the circle.
    const double sixth = hue * 6.0;
    // A hue of exactly 1 gives 6 sixths; the remainder brings it back to sector 0, the same red as
    // hue 0.
    const int sector = static_cast<int>(sixth) % 6;
    const auto rising = static_cast<float>(sixth - std::floor(sixth));
    const float falling = 1.0f - rising;
    switch (sector) {
    case 0:
        return {1.0f, rising, 0.0f, 1.0f};
    case 1:
        return {falling, 1.0f, 0.0f, 1.0f};
    case 2:
        return {0.0f, 1.0f, rising, 1.0f};
    case 3:
        return {0.0f, falling, 1.0f, 1.0f};
    case 4:
        return {rising, 0.0f, 1.0f, 1.0f};
    default:
        return {1.0f, 0.0f, falling, 1.0f};
    }
}

void StoreAdSlider::Update()
{
    if (BgImage && BgImage->GetGameObject().ActiveInHierarchy()) {
        BgImage->SetColor(BackgroundColour(GetScene().GetTime().RealtimeSinceStartup(), colorChangeSpeed));
    }
    Drift();
}

// The cells are kept square at the grid's present height, so a resized strip changes its cell and
// sequence width in the same frame. With a side of 100 and four entries to a sequence, the width
// is 4 * 112 = 448 units.
void StoreAdSlider::Drift()
{
    auto* rect = StoreAdSliderGrid->GetComponent<engine::RectTransform>();
    auto* grid = StoreAdSliderGrid->GetComponent<engine::GridLayoutGroup>();
    const float side = rect->RectSize().y;
    grid->cellSize = {side, side};
    if (storeAdEntries.empty()) {
        rect->anchoredPosition.x = 0.0f;
        return;
    }
    // The strip repeats one sequence: sliding by its width shows the same entries again.
    const float sequence = static_cast<float>(storeAdEntries.size() / kRepeats) * (side + kCellSpacing);
    // Adding the sequence's width keeps the overshoot: -448.3 becomes -0.3 and not 0, so the wrap
    // does not show as a jerk.
    float x = rect->anchoredPosition.x - kDriftSpeed * GetScene().GetTime().UnscaledDeltaTime();
    if (sequence > 0.0f && x <= -sequence) {
        x += sequence;
    }
    rect->anchoredPosition.x = x;
}

} // namespace tarvo
