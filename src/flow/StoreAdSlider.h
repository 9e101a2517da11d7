// The store advertisement slider: a strip of merchandise entries from the remote "StoreItems", their
// pictures downloaded through a cache folder, drifting sideways over a background whose hue sweeps
// forth and back; pressing an entry opens its shop page a few frames later.
#pragma once

#include "economy/RemoteConfigJson.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/render/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Label;
class RectTransform;
class Texture;
} // namespace engine

namespace tarvo {

class GameManager;

// One entry of the strip: a picture, or a text in its place.
class StoreAdEntry final : public engine::Component {
public:
    // Frames between the press and the opening of the page.
    static constexpr int kFramesBeforeOpening = 5;

    engine::Image* StoreItemImage = nullptr;
    engine::Label* TextInsteadOfImage = nullptr;
    std::string itemStoreUrl;
    std::string itemName;
    GameManager* gameManager = nullptr;

    // With a text the label shows instead of the picture; an empty url is the merchandise page.
    void SetupElement(std::shared_ptr<engine::Texture> picture, const std::string& url, const std::string& text,
                      const std::string& name, GameManager& gm);
    void OnClick();
};

class StoreAdSlider final : public engine::Component {
public:
    static constexpr const char* fileDirectory = "merchandiseImages";
    // The strip is the text entry and the pictures, this many times in a row.
    static constexpr int kRepeats = 4;
    // Real seconds a picture may take to arrive; after them its item goes without one.
    static constexpr double kPictureWaitSeconds = 45.0;
    static constexpr const char* kMerchandiseText = "Get\nTarvo\nGear!";
    static constexpr const char* kMerchandiseName = "TarvoGear";

    std::vector<storeItem> storeItems;
    bool itemsReady = false;
    bool MerchListSetup = false;
    float colorChangeSpeed = 0.1f;
    engine::Prefab storeAdEntryPrefab;
    engine::GameObject* StoreAdSliderGrid = nullptr;
    std::vector<StoreAdEntry*> storeAdEntries;
    engine::Image* BgImage = nullptr;

    // Makes the strip (inactive: the menus show it) and its entry template.
    void Build(GameManager& gm);

    // From the remote "StoreItems"; items whose picture or link is not an https address are left out.
    void populateItemAttributesArray(GameManager& gm);
    void fetchImages(GameManager& gm);
    void cleanupCacheDirectory();
    void AddItemImageToSpriteArray(GameManager& gm, const storeItem& item, int index);
    engine::Routine loadItemImageToSpriteArray(GameManager& gm, std::string url, int index,
                                               double hoursUntilCacheRefresh, int absoluteDateIDToRefreshCache);
    void setupMerchList(GameManager& gm);
    void AddStoreItem(const std::string& url, std::shared_ptr<engine::Texture> picture, const std::string& text,
                      const std::string& name, GameManager& gm);
    void ClearStoreItemEntriesGUI();

    // The background's colour `seconds` after start-up: full saturation and value, the hue
    // rising from 0 to 1 and falling back at `speed` per second.
    static engine::Color BackgroundColour(double seconds, float speed);

    // The first showing fills the strip.
    void OnEnable() override;
    void Update() override;

private:
    // Slides the strip left, one sequence's width and round again.
    void Drift();

    GameManager* m_gm = nullptr;
    bool m_populated = false;
};

} // namespace tarvo
