#pragma once

#include "engine/scene/assets/Asset.h"
#include "framework/services/Singleton.h"

/// Services and assets that content may name, and that hold nothing.
namespace Ravix::Game::Helpers
{
class CardIconPreviewData final : public RavixSDK::Singleton<CardIconPreviewData>
{
};

class ItemPreviewData final : public RavixSDK::Singleton<ItemPreviewData>
{
};

class AnimationCollection final : public Asset
{
};

class CardCreator final : public Asset
{
};

class CardStrikeCollection final : public Asset
{
};
}

namespace RavixSDK
{
/// The place for a game's own kinds of pool item.
class PoolItems
{
};
}
