// The goodie shop's packs: three prices and sizes for each goodie from remote configuration, and the
// discount a pack's ribbon shows against the first pack.
#include "economy/GameInventory.h"

#include "economy/RemoteConfigSettings.h"

namespace tarvo {

void GameInventory::FillGoodieShopDicts()
{
    if (!GoodieShopPriceDict.empty()) {
        return;
    }
    RemoteConfigSettings& r = RemoteConfigSettings::Instance();
    GoodieShopPriceDict = {
        {Mulligan, {r.MulliganPack1Price(), r.MulliganPack2Price(), r.MulliganPack3Price()}},
        {Stone, {r.StonePack1Price(), r.StonePack2Price(), r.StonePack3Price()}},
        {WildCard, {r.WildcardPack1Price(), r.WildcardPack2Price(), r.WildcardPack3Price()}},
        {RowBuilder, {r.RowbuilderPack1Price(), r.RowbuilderPack2Price(), r.RowbuilderPack3Price()}},
    };
    GoodieShopAmountDict = {
        {Mulligan, {r.MulliganPack1Amount(), r.MulliganPack2Amount(), r.MulliganPack3Amount()}},
        {Stone, {r.StonePack1Amount(), r.StonePack2Amount(), r.StonePack3Amount()}},
        {WildCard, {r.WildcardPack1Amount(), r.WildcardPack2Amount(), r.WildcardPack3Amount()}},
        {RowBuilder, {r.RowbuilderPack1Amount(), r.RowbuilderPack2Amount(), r.RowbuilderPack3Amount()}},
    };
}

int GameInventory::GoodieShopDiscount(int price, int amount, int firstPrice, int firstAmount)
{
    // A zero or negative value would divide by zero or turn the comparison round.
    if (price <= 0 || amount <= 0 || firstPrice <= 0 || firstAmount <= 0) {
        return 0;
    }
    // In single precision, truncated toward zero, as the ribbons have always been worked out.
    const float perGoodie = static_cast<float>(price) / static_cast<float>(amount);
    const float firstPerGoodie = static_cast<float>(firstPrice) / static_cast<float>(firstAmount);
    const float share = perGoodie / firstPerGoodie * 100.0f;
    // A dearer pack has no discount (and a huge share would not fit an int).
    return share >= 100.0f ? 0 : 100 - static_cast<int>(share);
}

} // namespace tarvo
