// The pictures of the offer panel and the goodie shop: a coin, a video to watch, and each goodie.
#pragma once

#include "base/GoodieType.h"

#include <memory>

namespace engine {
class Texture;
} // namespace engine

namespace tarvo::ShopIcons {

std::shared_ptr<engine::Texture> Coin();
// White, to be tinted.
std::shared_ptr<engine::Texture> Video();
std::shared_ptr<engine::Texture> Goodie(GoodieType goodie);

} // namespace tarvo::ShopIcons
