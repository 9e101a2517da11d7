// JSON records carried in remote text values: the game-type list and the store's items.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo {

// "GameTypeIdsJson": {"a": [0, 1, ...]}.
struct intArray {
    std::vector<int> a;
};

// "StoreItems": {"ItemAttributesArray": [{"order": "0", "imageURL": "...", "itemURL": "..."}, ...]}.
struct storeItem {
    std::string order;
    std::string imageURL;
    std::string itemURL;
};
struct storeItemsArray {
    std::vector<storeItem> ItemAttributesArray;
};

// Nothing when the text is not such a record (a missing list or a member of another type).
std::optional<intArray> ParseIntArray(std::string_view text);
std::optional<storeItemsArray> ParseStoreItems(std::string_view text);

} // namespace tarvo
