#pragma once

#include "framework/services/SingletonAsset.h"
#include "framework/settings/AudioVariablesEditor.h"
#include "framework/settings/DebugVariablesEditor.h"
#include "framework/settings/GamePlayVariableEditor.h"
#include "framework/settings/HUDVariablesEditor.h"
#include "framework/settings/InputVariablesEditor.h"
#include "framework/settings/LevelVariablesEditor.h"
#include "framework/settings/MenuVariablesEditor.h"
#include "framework/settings/PlayerVariablesEditor.h"

namespace RavixSDK
{
class GameConfig;

// Sections that have no settings yet.
struct CameraVariablesEditorBase
{
};

struct CameraVariablesEditor : CameraVariablesEditorBase
{
};

struct HapticVariablesEditorBase
{
};

struct HapticsVariablesEditor : HapticVariablesEditorBase
{
};

class GameConfigBase : public SingletonAsset<GameConfig>
{
};

/// The game's tunable values: content/resources/GameConfig.json.
class GameConfig : public GameConfigBase
{
public:
    GameConfig();
    static void Describe(Fields<GameConfig>& i_Fields);

    /// An empty one stands in for each file of items that is missing.
    void OnCreated() override;
    /// Checks the sections that can be wrong as a whole, such as the opponents' pools.
    void OnValidate() override;

    DebugVariablesEditor Debug;
    InputVariablesEditor Input;
    LevelVariablesEditor Levels;
    GamePlayVariableEditor GamePlay;
    HUDVariablesEditor HUD;
    MenuVariablesEditor Menus;
    PlayerVariablesEditor Player;
    CameraVariablesEditor Camera;
    HapticsVariablesEditor Haptic;
    AudioVariablesEditor Audio;
    std::shared_ptr<Ravix::Game::Shops::ShopEditor> Shops;
};
}
