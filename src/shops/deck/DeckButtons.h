#pragma once

#include "engine/scene/Component.h"

namespace RavixSDK
{
class BasicButton;
}

namespace Ravix::Game::Shops::Decks
{
/// Gives a button one fixed job.
class TDeckControl : public Component
{
public:
    static void Describe(Fields<TDeckControl>& i_Fields);

    void OnEnabled() override;

private:
    virtual void onPressed() = 0;

    Handle<RavixSDK::BasicButton> m_Button;
};

/// Opens the deck for browsing.
class DeckButton : public TDeckControl
{
    void onPressed() override;
};

/// Opens the deck's video, once the tutorials' levels are over.
class DeckVideo : public TDeckControl
{
    void onPressed() override;
};
}
