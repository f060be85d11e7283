/*
 * Runs the game frame by frame for a script or the monkey, and remembers the first thing that went
 * wrong. RunScript feeds lines to RunLine, which finds the registered step and lets it call back
 * into the methods here. Input is only queued, and reaches the game when Step runs a frame. Each
 * frame also feeds a running recording and checks the log. After a failure Step does nothing more,
 * which is how waits, drags and scripts come to an end.
 */
#include "engine/playtest/Playtest.h"

#include "engine/core/text/Unicode.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Store.h"
#include "engine/playtest/PlaySteps.h"
#include "engine/playtest/UiProbe.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "engine/video/VideoEncoder.h"

#include <istream>

namespace
{
// Away from the ids that the monkey's tricks use, so a tap doesn't disturb a finger they left
// down.
constexpr int OwnFinger = 99;
constexpr float TapSeconds = 0.05f;
constexpr int VideoFrameRate = 30;

Json ListOf(const std::vector<std::string>& i_Texts)
{
    return Json::Array(std::vector<Json>(i_Texts.begin(), i_Texts.end()));
}

void MakeFolderFor(const std::filesystem::path& i_File)
{
    std::error_code ignored; // Writing the file will report it.
    std::filesystem::create_directories(i_File.parent_path(), ignored);
}
}

Playtest::Playtest(const HostOptions& i_Options, int i_FrameRate, std::ostream& i_Output)
    : m_Host(i_Options), m_FrameRate(i_FrameRate), m_Output(i_Output)
{
}

Playtest::~Playtest() = default;

bool Playtest::Start(std::string_view i_Scene)
{
    if (!m_Host.Start(i_Scene))
        return Fail("the game can't start");
    // Lets the first line find and tap things before any frame has run.
    UiSystem::Get().UpdateLayout();
    return checkLog();
}

bool Playtest::RunScript(std::istream& i_Script, std::string_view i_Name)
{
    int number = 0;
    // The count goes up after the line has run, so a failure in the third line leaves it at 3.
    // Comments and blank lines count too.
    for (std::string line; !HasFailed() && std::getline(i_Script, line); ++number)
        RunLine(line);
    // Also after a failure, so that the video up to there is finished.
    if (m_Recording)
        StopRecording();
    if (HasFailed())
        Log::Error("{}: line {}: {}", i_Name, number, m_Failure);
    return !HasFailed();
}

bool Playtest::RunLine(std::string_view i_Line)
{
    const std::string line = Unicode::Trim(i_Line);
    if (line.empty() || line.starts_with('#'))
        return !HasFailed();

    // Holds views into the trimmed line, which has to live until the step has run.
    StepArguments arguments(line);
    const std::string_view name = arguments.Word();
    const PlayStep* step = PlaySteps::Find(name);
    if (!step)
        return Fail(fmt::format("there is no step \"{}\"", name));
    // If the step failed for a reason of its own, Fail keeps that one and drops this.
    if (!step->Run(*this, arguments))
        Fail(fmt::format("write it as: {} {}", step->Name, step->Usage));
    return checkLog();
}

bool Playtest::Fail(std::string i_Reason)
{
    // Later failures are often consequences, so the first reason stays. The result is always
    // false, for callers to return directly.
    if (!HasFailed())
        m_Failure = std::move(i_Reason);
    return false;
}

bool Playtest::Step(float i_Seconds)
{
    if (HasFailed())
        return false;
    m_Host.Step(i_Seconds);
    // Goes by the game's frame number: at 60 frames a second, every second frame becomes a
    // picture.
    if (m_Recording && Time::Frame() % framesPerPicture() == 0)
        m_Recording->AddFrame(m_Host.Screenshot());
    return checkLog();
}

bool Playtest::Wait(float i_Seconds)
{
    int frames = Math::RoundToInt(i_Seconds * float(m_FrameRate));
    // A short wait still runs a frame: 0.001 s at 60 frames a second would round to none. Only a
    // wait of 0 runs none.
    if (i_Seconds > 0.0f)
        frames = std::max(frames, 1);
    while (frames > 0 && Step())
        --frames;
    return !HasFailed();
}

bool Playtest::Until(FunctionRef<bool()> i_Condition, std::string_view i_What, float i_Seconds)
{
    // The condition is tested before the first frame and once more after the last. With 2 s at 60
    // frames a second that is up to 120 frames, then the failure.
    for (int frames = Math::CeilToInt(i_Seconds * float(m_FrameRate)); !HasFailed() && !i_Condition(); --frames)
    {
        if (frames <= 0)
            return Fail(
                fmt::format("waited {} s for {} (open: {})", i_Seconds, i_What, ListOf(UiProbe::Screens()).Dump()));
        Step();
    }
    return !HasFailed();
}

void Playtest::Touch(int i_Finger, eTouchPhase i_Phase, const Vector2& i_Fraction)
{
    Input::QueueTouch(i_Finger, i_Phase, i_Fraction * Screen::Size());
}

bool Playtest::Tap(std::string_view i_Path)
{
    const SceneObject* object = UiProbe::Find(i_Path);
    return object ? Tap(*object) : Fail(fmt::format("no active UI object has a path that ends in \"{}\"", i_Path));
}

bool Playtest::Tap(const SceneObject& i_Object)
{
    // In pixels, while TapAt takes fractions. Without a point, the object that covers this one, if
    // any, explains why.
    const std::optional<Vector2> point = UiProbe::TapPoint(i_Object);
    if (point)
        return TapAt(*point / Screen::Size());
    const SceneObject* cover = UiProbe::Cover(i_Object);
    return Fail(cover ? fmt::format("\"{}\" is covered by \"{}\"", i_Object.Path(), cover->Path())
                      : fmt::format("\"{}\" is out of view or takes no touches", i_Object.Path()));
}

bool Playtest::TapAt(const Vector2& i_Fraction)
{
    Touch(OwnFinger, eTouchPhase::Began, i_Fraction);
    // The game needs frames between the two touches to see the finger held: 3 of them at 60 frames
    // a second. If this fails, so does the Step below.
    Wait(TapSeconds);
    Touch(OwnFinger, eTouchPhase::Ended, i_Fraction);
    return Step();
}

bool Playtest::Drag(const Vector2& i_From, const Vector2& i_To, float i_Seconds)
{
    const Vector2 path[] = {i_From, i_To};
    return Drag(path, i_Seconds);
}

bool Playtest::Drag(std::span<const Vector2> i_Path, float i_Seconds)
{
    if (i_Path.empty())
        return Step();
    Touch(OwnFinger, eTouchPhase::Began, i_Path.front());
    // At least 1, as a path of a single point would divide by zero.
    const int legs = std::max(int(i_Path.size()) - 1, 1);
    // The legs share the time equally, whatever their lengths. One second at 60 frames a second
    // over three points gives 30 frames to each of the two legs.
    const int frames = std::max(Math::RoundToInt(i_Seconds * float(m_FrameRate) / float(legs)), 1);
    for (size_t leg = 1; leg < i_Path.size(); ++leg)
        for (int frame = 1; Step() && frame <= frames; ++frame)
            Touch(OwnFinger, eTouchPhase::Moved, Lerp(i_Path[leg - 1], i_Path[leg], float(frame) / float(frames)));
    Touch(OwnFinger, eTouchPhase::Ended, i_Path.back());
    return Step();
}

bool Playtest::Shoot(const std::string& i_File)
{
    MakeFolderFor(i_File);
    return m_Host.SaveScreenshot(i_File) || Fail(fmt::format("no picture was written to {}", i_File));
}

bool Playtest::StartRecording(const std::string& i_File)
{
    if (m_Recording)
        return Fail("a recording is running already");
    MakeFolderFor(i_File);
    // The picture rate must match how often Step adds a picture, or the video would play at the
    // wrong speed.
    m_Recording =
        VideoEncoder::Open(i_File, Screen::Width(), Screen::Height(), m_FrameRate / framesPerPicture(), m_VideoQuality);
    return m_Recording || Fail(fmt::format("can't record to {}", i_File));
}

bool Playtest::StopRecording()
{
    // Taken out first, so that no recording is left running even if finishing it fails.
    const std::unique_ptr<VideoEncoder> recording = std::move(m_Recording);
    if (!recording)
        return Fail("nothing is being recorded");
    return recording->Finish() || Fail("the recording was not written");
}

Json Playtest::Dump() const
{
    Json store = Json::Object();
    // The store's values can be of several types, and each becomes the JSON of its own.
    for (const auto& [key, value] : Store::All())
        store.Set(key, std::visit([](const auto& i_Value) { return Json(i_Value); }, value));
    std::vector<std::string> tappable;
    for (const SceneObject* object : UiProbe::Tappables())
        tappable.push_back(object->Path());

    Json dump;
    dump.Set("frame", Time::Frame())
        .Set("time_scale", Time::Scale())
        .Set("screens", ListOf(UiProbe::Screens()))
        .Set("tappable", ListOf(tappable))
        .Set("objects", Scene::ObjectCount())
        .Set("store", std::move(store));
    // The registered functions come last and add to the same object, so scripts can expect their
    // fields like the ones above.
    for (const DumpFields fields : PlaySteps::AllDumpFields())
        fields(dump);
    return dump;
}

bool Playtest::checkLog()
{
    // An error logged anywhere fails the playtest at the next check, even if the step itself went
    // well.
    return Log::ErrorCount() == m_ErrorsAtStart ? !HasFailed() : Fail("an error was logged");
}

int Playtest::framesPerPicture() const
{
    // Whole frames only: 60 frames a second gives 2, and 144 gives 4, thus 36 pictures a second.
    // Below 30 the division gives 0, which is raised to 1.
    return std::max(m_FrameRate / VideoFrameRate, 1);
}
