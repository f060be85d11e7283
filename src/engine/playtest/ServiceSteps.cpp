/*
 * Lets playtest scripts and the random monkey change how the local ad and consent services behave,
 * and whether the device counts as offline. A script line reaches Service, which turns its words
 * into a value through Choose and writes that to the live service or the device. ServiceFault
 * changes the same ad behaviour or offline state for three taps, then puts back what it found.
 */
#include "engine/core/data/Fields.h"
#include "engine/platform/Device.h"
#include "engine/playtest/Monkey.h"
#include "engine/playtest/PlaySteps.h"
#include "engine/playtest/Playtest.h"
#include "engine/services/local/LocalAdService.h"
#include "engine/services/local/LocalConsentService.h"

namespace
{
/// The words are in the order of the values, from 0.
template <class T>
bool Choose(T& o_Value, std::string_view i_Word, std::initializer_list<std::string_view> i_Words)
{
    const auto* word = std::ranges::find(i_Words, i_Word);
    if (word != i_Words.end())
        o_Value = static_cast<T>(word - i_Words.begin());
    // An unknown word leaves o_Value untouched and answers false.
    return word != i_Words.end();
}

bool Service(Playtest&, StepArguments& io_Arguments)
{
    const std::string_view service = io_Arguments.Word();
    const std::string_view behaviour = io_Arguments.Rest();
    if (service == "ads")
        return Choose(World::Get<LocalAdService>().Behaviour, behaviour, {"ready", "unavailable", "fail", "cancel"});
    if (service == "consent")
        return Choose(World::Get<LocalConsentService>().Behaviour, behaviour, {"ask", "skip", "error", "silent"});

    // The flag means offline, so "on" at position 0 gives false and "off" at position 1 gives
    // true.
    bool isOffline = false;
    if (service != "online" || !Choose(isOffline, behaviour, {"on", "off"}))
        return false;
    Device::SetOffline(isOffline);
    return true;
}

/// A few taps while the ads misbehave or the connection is gone.
void ServiceFault(Monkey& io_Monkey)
{
    eAdBehaviour& ads = World::Get<LocalAdService>().Behaviour;
    const eAdBehaviour usualAds = ads;
    const bool wasOffline = Device::IsOffline();
    constexpr eAdBehaviour Faults[] = {eAdBehaviour::Unavailable, eAdBehaviour::Fail, eAdBehaviour::Cancel};
    // 0 to 2 pick an ad fault; the remaining value cuts the connection instead, so one run never
    // sets both.
    if (const int fault = io_Monkey.Pick(4); fault < 3)
        ads = Faults[fault];
    else
        Device::SetOffline(true);

    // The answers of the taps are ignored, so the restoring below is reached even once the
    // playtest has failed.
    for (int taps = 0; taps < 3; ++taps)
    {
        io_Monkey.Player().TapAt(io_Monkey.AnyButton());
        io_Monkey.Player().Wait(io_Monkey.Between(0.1f, 0.8f));
    }
    ads = usualAds;
    Device::SetOffline(wasOffline);
}

AT_PROGRAM_START(PlaySteps::Add(
    {"service", "ads ready|unavailable|fail|cancel, online on|off, consent ask|skip|error|silent", Service}));
AT_PROGRAM_START(Monkey::AddTrick({"service fault", 3, ServiceFault}));
}
