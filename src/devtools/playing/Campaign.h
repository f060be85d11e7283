#pragma once

#include "engine/core/FunctionRef.h"

#include <string_view>

class Playtest;
class SceneObject;

/// Plays the whole game by touch, as a sensible player would: agrees to what is asked, follows the tutorials, fights,
/// takes a video's reward when there is one, spends the coins, and tries each stage in turn.
class Campaign
{
public:
    explicit Campaign(Playtest& io_Playtest) : m_Playtest(io_Playtest) {}

    /// Until the main menu shows at that level or a later one, with no advertisement or prompt over it.
    bool PlayToLevel(int i_Level);
    /// The goal is tested between one tap or fight and the next. The playtest fails when the game stops advancing.
    bool PlayUntil(FunctionRef<bool()> i_IsReached);

private:
    void act();
    void fight();
    void claim();
    void leaveMenu();
    void chooseStage();

    Playtest& m_Playtest;
    bool m_HasShopped = false;    ///< Since the last fight.
    bool m_HasTriedVideo = false; ///< Since the last fight.
    int m_Fights = 0;
    int m_DefeatsInARow = 0;
};
