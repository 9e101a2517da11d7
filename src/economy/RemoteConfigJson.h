// JSON records carried in remote text values: the game-type list and the store's items.
#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// "GameTypeIdsJson": {"a": [0, 1, ...]}.
struct intArray {
    std::vector<int> a;
};

// "StoreItems": {"ItemAttributesArray": [{"order": "0", "imageURL": "...", "itemURL": "..."}, ...]};
// the entries keep the list's order, whatever their "order" says. The store slider adds the rest:
// the item's name, the date id that forces its picture to be fetched again, the loaded picture
// (none until it loads, or when it failed) and whether its load is over.
struct storeItem {
    std::string order;
    std::string imageURL;
    std::string itemURL;
    std::string itemName;
    int cacheDateID = 0;
    std::shared_ptr<engine::Texture> itemSprite;
    bool DoneLoading = false;
};
struct storeItemsArray {
    std::vector<storeItem> ItemAttributesArray;
};

// Nothing when the text is not such a record (a missing list or a member of another type).
std::optional<intArray> ParseIntArray(std::string_view text);
std::optional<storeItemsArray> ParseStoreItems(std::string_view text);

} // namespace tarvo
