#pragma once

#include "menus/tutorials/TTutorial.h"

namespace Ravix::Game::Tutorials
{
/// A walk through a shop, which opens on the main menu of one level and ends, at the latest, when the shop closes.
class ShopTutorial : public TTutorial
{
public:
    void OnActivate() override { validateTutorial(); }
    void OnGameReset() override { validateTutorial(); }

    bool IsTutorialLevel() const;
    /// Clears the stored flag.
    virtual void Finish() = 0;
    /// Null when none is authored.
    virtual const Component* ShopScreen() const = 0;

protected:
    ShopTutorial(int i_Level, std::string_view i_ScreenName) : m_Level(i_Level), m_ScreenName(i_ScreenName) {}

    virtual bool isPending() const = 0;
    /// Whether the item that the walk leads to is there to be equipped, and isn't yet.
    virtual bool canBeFollowed() const = 0;

private:
    void validateTutorial();

    int m_Level;
    std::string_view m_ScreenName;
};
}
