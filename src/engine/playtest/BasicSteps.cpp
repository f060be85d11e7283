/*
 * Registers the built-in steps of playtest scripts at program start. Each handler takes its
 * arguments from the line, then drives or inspects the Playtest it is given. A handler that
 * returns false without failing the playtest itself makes RunLine report the usage text, so badly
 * written arguments are turned down before any input is queued or frame run. Expect looks a key up
 * in the playtest's JSON dump and compares the value there with the script's text.
 */
#include "engine/core/data/Fields.h"
#include "engine/playtest/Monkey.h"
#include "engine/playtest/PlaySteps.h"
#include "engine/playtest/Playtest.h"
#include "engine/playtest/UiProbe.h"

#include <charconv>
#include <ostream>

namespace
{
// Takes one number and nothing after it: "1.5" passes, while "-1" and "1 2" give nothing.
std::optional<float> Duration(StepArguments& io_Arguments)
{
    const std::optional<float> seconds = io_Arguments.Number();
    return seconds && *seconds >= 0.0f && io_Arguments.AtEnd() ? seconds : std::nullopt;
}

/// Follows member names and list indices joined by dots. A member's own name may hold dots.
const Json* Lookup(const Json& i_Value, std::string_view i_Key)
{
    // The whole key goes first, at every level of the recursion, so that a name with dots in it is
    // found before it is split.
    if (const Json* member = i_Value.Find(i_Key))
        return member;
    const std::string_view first = i_Key.substr(0, i_Key.find('.'));
    const Json* next = i_Value.Find(first);
    // The index starts out of range. An empty or overflowing one leaves it untouched, and so finds
    // nothing.
    if (size_t index = i_Value.Size(); i_Value.IsArray())
    {
        const bool isIndex = std::from_chars(first.data(), first.data() + first.size(), index).ptr == first.end();
        next = isIndex && index < i_Value.Size() ? &i_Value.Items()[index] : nullptr;
    }
    // For "tappable.0" the first round finds the list and the second, with "0", its first item.
    return next && first.size() < i_Key.size() ? Lookup(*next, i_Key.substr(first.size() + 1)) : next;
}

bool Matches(const Json& i_Value, std::string_view i_Wanted)
{
    // Text is compared as it stands, so a script needs no JSON quotes around it.
    if (i_Value.IsText())
        return i_Value.Text() == i_Wanted;
    const std::optional<Json> wanted = Json::Parse(i_Wanted);
    if (wanted && wanted->IsNumber() && i_Value.IsNumber())
        return std::abs(wanted->Number() - i_Value.Number()) < 1e-4;
    // Words that aren't JSON leave this empty, which equals no value.
    return wanted == i_Value;
}

bool Wait(Playtest& io_Playtest, StepArguments& io_Arguments)
{
    const std::optional<float> seconds = Duration(io_Arguments);
    return seconds && io_Playtest.Wait(*seconds);
}

bool Until(Playtest& io_Playtest, StepArguments& io_Arguments)
{
    const std::string_view kind = io_Arguments.Word();
    const std::string_view name = io_Arguments.Rest();
    // Runs again before each frame, so the object is looked up anew and may appear or go away
    // meanwhile.
    const auto isSo = [&] {
        if (kind != "tappable")
            return UiProbe::IsOpen(name) == (kind == "screen");
        const SceneObject* object = UiProbe::Find(name);
        return object && UiProbe::IsTappable(*object);
    };
    // Checked before waiting, since a misspelt kind would otherwise be taken for "closed".
    const bool isKnown = kind == "screen" || kind == "closed" || kind == "tappable";
    return isKnown && !name.empty() && io_Playtest.Until(isSo, fmt::format("{} \"{}\"", kind, name));
}

bool Tap(Playtest& io_Playtest, StepArguments& io_Arguments)
{
    return !io_Arguments.AtEnd() && io_Playtest.Tap(io_Arguments.Rest());
}

bool TouchScreen(Playtest& io_Playtest, StepArguments& io_Arguments)
{
    const std::optional<float> finger = io_Arguments.Number();
    const std::string_view action = io_Arguments.Word();
    const std::optional<float> x = io_Arguments.Number();
    const std::optional<float> y = io_Arguments.Number();
    if (!finger || !x || !y || !io_Arguments.AtEnd() || (action != "down" && action != "move" && action != "up"))
        return false;
    const eTouchPhase phase = action == "down"   ? eTouchPhase::Began
                              : action == "move" ? eTouchPhase::Moved
                                                 : eTouchPhase::Ended;
    // The position is in fractions of the screen. The finger stays down over later lines until an
    // "up" with the same number.
    io_Playtest.Touch(Math::RoundToInt(*finger), phase, {*x, *y});
    return io_Playtest.Step();
}

bool Type(Playtest& io_Playtest, StepArguments& io_Arguments)
{
    Input::QueueText(io_Arguments.Rest());
    return io_Playtest.Step();
}

bool RunMonkey(Playtest& io_Playtest, StepArguments& io_Arguments)
{
    const std::optional<float> seconds = Duration(io_Arguments);
    // Each step makes a new monkey, whose dice depend on the frame it starts at.
    return seconds && Monkey(io_Playtest).Run(*seconds);
}

bool Expect(Playtest& io_Playtest, StepArguments& io_Arguments)
{
    const std::string_view key = io_Arguments.Word();
    if (io_Arguments.AtEnd())
        return false;
    const std::string_view wanted = io_Arguments.Rest();
    // Kept in a variable because the found value points into it.
    const Json dump = io_Playtest.Dump();
    const Json* found = Lookup(dump, key);
    // Fail returns false, and its reason outlasts the usage text that RunLine then offers.
    return Matches(found ? *found : Json(), wanted) ||
           io_Playtest.Fail(fmt::format("{} is {}, not {}", key, found ? found->Dump() : "missing", wanted));
}

bool Shot(Playtest& io_Playtest, StepArguments& io_Arguments)
{
    return !io_Arguments.AtEnd() && io_Playtest.Shoot(std::string(io_Arguments.Rest()));
}

bool Record(Playtest& io_Playtest, StepArguments& io_Arguments)
{
    const std::string file(io_Arguments.Rest());
    // An empty name is false without a failure, which brings up the usage text.
    return file == "stop" ? io_Playtest.StopRecording() : !file.empty() && io_Playtest.StartRecording(file);
}

bool Dump(Playtest& io_Playtest, StepArguments& io_Arguments)
{
    if (io_Arguments.AtEnd())
        io_Playtest.Output() << io_Playtest.Dump().Dump() << std::endl;
    return io_Arguments.AtEnd();
}

// These run before main in no order to rely on; Add sorts them by name.
AT_PROGRAM_START(PlaySteps::Add({"wait", "SECONDS", Wait}));
AT_PROGRAM_START(PlaySteps::Add({"until", "screen NAME | closed NAME | tappable PATH", Until}));
AT_PROGRAM_START(PlaySteps::Add({"tap", "PATH", Tap}));
AT_PROGRAM_START(PlaySteps::Add({"touch", "ID down|move|up X Y", TouchScreen}));
AT_PROGRAM_START(PlaySteps::Add({"type", "TEXT", Type}));
AT_PROGRAM_START(PlaySteps::Add({"monkey", "SECONDS", RunMonkey}));
AT_PROGRAM_START(PlaySteps::Add({"expect", "KEY VALUE", Expect}));
AT_PROGRAM_START(PlaySteps::Add({"shot", "FILE.png", Shot}));
AT_PROGRAM_START(PlaySteps::Add({"record", "FILE.ogv | stop", Record}));
AT_PROGRAM_START(PlaySteps::Add({"dump", "", Dump}));
}
