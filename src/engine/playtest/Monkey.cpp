/*
 * Plays randomly picked tricks on the game through a Playtest until the time is up or the playtest
 * fails. Run draws a trick by weight, plays it and waits for a moment, and that wait is where it
 * learns of a failure, as the tricks ignore the results of their own calls. Tricks and Run draw
 * from the same dice, so adding, removing or reordering a draw changes the rest of the run.
 * Positions are fractions of the screen, which keeps them valid after a resize.
 */
#include "engine/playtest/Monkey.h"

#include "engine/host/HostOptions.h"
#include "engine/platform/Screen.h"
#include "engine/playtest/Playtest.h"
#include "engine/playtest/UiProbe.h"

namespace
{
void DoubleTap(Monkey& io_Monkey)
{
    // Picked once, so that the second tap lands on the same spot even if the first one changed the
    // screen.
    const Vector2 point = io_Monkey.AnyButton();
    io_Monkey.Player().TapAt(point);
    io_Monkey.Player().TapAt(point);
}

void Drag(Monkey& io_Monkey)
{
    const Vector2 from = io_Monkey.AnyPoint();
    const Vector2 to = io_Monkey.AnyPoint();
    io_Monkey.Player().Drag(from, to, io_Monkey.Between(0.05f, 0.8f));
}

/// Fingers that come down in one frame and are lifted in one.
void TapTogether(Monkey& io_Monkey)
{
    // Two to four fingers. Their ids, 10 to 13, stay clear of Fidget's 0 to 2 and of the 99 that
    // TapAt and Drag use.
    std::vector<Vector2> points(2 + io_Monkey.Pick(3));
    std::ranges::generate(points, [&] { return io_Monkey.AnyButton(); });
    for (const eTouchPhase phase : {eTouchPhase::Began, eTouchPhase::Ended})
    {
        for (int finger = 0; finger < int(points.size()); ++finger)
            io_Monkey.Player().Touch(10 + finger, phase, points[finger]);
        io_Monkey.Player().Step();
    }
}

/// Leaves a finger down, or does something to one that was left, while other tricks go on.
void Fidget(Monkey& io_Monkey)
{
    const auto phase = std::array{eTouchPhase::Began, eTouchPhase::Moved, eTouchPhase::Ended, eTouchPhase::Canceled};
    const int finger = io_Monkey.Pick(3);
    const Vector2 point = io_Monkey.Pick(2) ? io_Monkey.AnyButton() : io_Monkey.AnyPoint();
    // The phase needn't suit the finger: it may move or lift one that was never down. No frame
    // runs here; the wait in Run delivers it.
    io_Monkey.Player().Touch(finger, phase[io_Monkey.Pick(phase.size())], point);
}

void Type(Monkey& io_Monkey)
{
    constexpr std::string_view texts[] = {"a", "Zed 9", "<b>{0}", "ÅßЖ日本", "0123456789012345678901234567890"};
    Input::QueueText(texts[io_Monkey.Pick(std::size(texts))]);
}

void Pause(Monkey& io_Monkey)
{
    World& world = io_Monkey.Player().GetHost().GetWorld();
    // Leaves and comes back without a frame in between. The time away is then one long frame.
    Input::QueueReleaseAll();
    world.SetFocused(false);
    world.SetPaused(true);
    world.SetPaused(false);
    world.SetFocused(true);
    io_Monkey.Player().Step(io_Monkey.Between(0.1f, 30.0f));
}

void Resize(Monkey& io_Monkey)
{
    constexpr Vector2Int sizes[] = {{540, 960}, {1080, 2400}, {768, 1024}, {360, 840}, {1125, 2436}, {960, 540}};
    Screen::SetSize(sizes[io_Monkey.Pick(std::size(sizes))]);
}

/// Another phone's density and notch, anywhere in the ranges that a playtest's options take.
void Reshape(Monkey& io_Monkey)
{
    // Pick leaves out its count, so the 1 added makes the greatest value possible too.
    Screen::SetDpi(float(io_Monkey.Pick(HostOptions::MostDpi + 1)));
    Screen::SetSafeInsets({0.0f, 0.0f, 0.0f, float(io_Monkey.Pick(HostOptions::MostNotch + 1))});
}

/// Sorted by name, so that a run doesn't depend on the order of linking.
std::vector<Monkey::Trick>& Tricks()
{
    // Inside a function, so that it exists when another file adds a trick at program start. New
    // entries must go in by name, as AddTrick searches a sorted list.
    static std::vector<Monkey::Trick> tricks{
        {"double tap", 10, DoubleTap},
        {"drag", 12, Drag},
        {"fidget", 12, Fidget},
        {"long frame", 3, [](Monkey& io_Monkey) { io_Monkey.Player().Step(io_Monkey.Between(0.1f, 3.0f)); }},
        {"pause", 2, Pause},
        {"reshape", 2, Reshape},
        {"resize", 2, Resize},
        {"tap anywhere", 10, [](Monkey& io_Monkey) { io_Monkey.Player().TapAt(io_Monkey.AnyPoint()); }},
        {"tap button", 40, [](Monkey& io_Monkey) { io_Monkey.Player().TapAt(io_Monkey.AnyButton()); }},
        {"tap together", 8, TapTogether},
        {"type", 3, Type},
        {"wait", 4, [](Monkey& io_Monkey) { io_Monkey.Player().Wait(io_Monkey.Between(0.3f, 2.0f)); }}};
    return tricks;
}
}

bool Monkey::AddTrick(const Trick& i_Trick)
{
    // This may move the list's items. Nothing may be added while Run is going, as it holds a
    // reference to one.
    Tricks().insert(std::ranges::upper_bound(Tricks(), i_Trick.Name, {}, &Trick::Name), i_Trick);
    return true;
}

Monkey::Monkey(Playtest& io_Playtest)
    : m_Playtest(io_Playtest), m_Dice(uint32_t(World::Options().Seed * 7919 + uint64_t(Time::Frame())))
{
}

bool Monkey::Run(float i_Seconds)
{
    // Copies of what Resize and Reshape change, to be put back at the end. The density may be none
    // at all.
    const Vector2Int size(Screen::Size());
    const std::optional<float> dpi = Screen::GivenDpi();
    const Vector4 insets = Screen::SafeInsets();
    const double end = Time::PreciseNow(eClock::Unscaled) + i_Seconds;
    while (Time::PreciseNow(eClock::Unscaled) < end)
    {
        const Trick& trick = pickTrick();
        trick.Play(*this);
        // Even the shortest wait runs one frame, so queued input gets through before the next
        // trick.
        if (!m_Playtest.Wait(Between(0.001f, 0.2f)))
        {
            Log::Info("The monkey's last trick was \"{}\", by frame {}", trick.Name, Time::Frame());
            return false;
        }
    }
    Input::QueueReleaseAll();
    Screen::SetSize(size);
    Screen::SetDpi(dpi);
    Screen::SetSafeInsets(insets);
    // Delivers the queued release of the fingers.
    return m_Playtest.Step();
}

int Monkey::Pick(int i_Count)
{
    // With nothing to choose from it gives 0 and throws no dice.
    return i_Count > 0 ? int(m_Dice() % uint32_t(i_Count)) : 0;
}

float Monkey::Between(float i_Least, float i_Most)
{
    // The greatest fraction is 65535/65536. From 0.3 to 2.0, a pick of 32768 gives 1.15.
    constexpr int steps = 1 << 16;
    return Math::Lerp(i_Least, i_Most, float(Pick(steps)) / steps);
}

Vector2 Monkey::AnyPoint()
{
    // Braces fix the order of the two draws, which the arguments of a plain call would not.
    return Vector2{Between(0.0f, 1.0f), Between(0.0f, 1.0f)};
}

Vector2 Monkey::AnyButton()
{
    const std::vector<SceneObject*> buttons = UiProbe::Tappables();
    // Relies on each tappable object having a tap point. That is in pixels, hence the division.
    return buttons.empty() ? AnyPoint() : *UiProbe::TapPoint(*buttons[Pick(int(buttons.size()))]) / Screen::Size();
}

const Monkey::Trick& Monkey::pickTrick()
{
    int total = 0;
    for (const Trick& trick : Tricks())
        total += trick.Weight;
    int roll = Pick(total);
    // Takes weights off the roll until it falls below zero. With 10 for "double tap" and 12 for
    // "drag", a roll of 21 goes to 11, then to -1, and picks "drag". Weights must not be negative;
    // one of 0 is never picked.
    return *std::ranges::find_if(Tricks(), [&](const Trick& i_Trick) { return (roll -= i_Trick.Weight) < 0; });
}
