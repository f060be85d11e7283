#pragma once

#include "engine/core/FunctionRef.h"
#include "engine/core/Json.h"
#include "engine/host/Host.h"
#include "engine/platform/Input.h"
#include "engine/video/VideoEncoder.h"

#include <iosfwd>
#include <span>

class SceneObject;

/// Plays the game on a stepped clock, through touches and typed text alone. The first failure, or the first error in
/// the log, sticks: from then on no frame runs and every action answers false.
class Playtest
{
public:
    static constexpr float Patience = 60.0f; ///< Seconds that a wait for something may take.

    /// Steps print to i_Output.
    Playtest(const HostOptions& i_Options, int i_FrameRate, std::ostream& i_Output);
    ~Playtest();

    bool Start(std::string_view i_Scene = Host::MainScene);

    /// Runs a script's lines until one fails, and logs that one's number and reason.
    bool RunScript(std::istream& i_Script, std::string_view i_Name);
    bool RunLine(std::string_view i_Line);

    /// Always answers false.
    bool Fail(std::string i_Reason);
    bool HasFailed() const { return !m_Failure.empty(); }
    const std::string& Failure() const { return m_Failure; }

    float FrameTime() const { return 1.0f / float(m_FrameRate); }
    bool Step() { return Step(FrameTime()); }
    bool Step(float i_Seconds);
    bool Wait(float i_Seconds);
    /// Runs frames until the condition holds; the text says what was waited for when it never does.
    bool Until(FunctionRef<bool()> i_Condition, std::string_view i_What, float i_Seconds = Patience);

    /// Queues what a finger does in the next frame, at fractions of the screen.
    void Touch(int i_Finger, eTouchPhase i_Phase, const Vector2& i_Fraction);
    /// These use a finger of their own, and run the frames that they take.
    bool Tap(std::string_view i_Path);
    bool Tap(const SceneObject& i_Object);
    bool TapAt(const Vector2& i_Fraction);
    bool Drag(const Vector2& i_From, const Vector2& i_To, float i_Seconds);
    /// Through each point in turn, each leg taking an equal share of the time.
    bool Drag(std::span<const Vector2> i_Path, float i_Seconds);

    bool Shoot(const std::string& i_File);
    /// From 0 to `VideoEncoder::BestQuality`, for the recordings to come.
    void SetVideoQuality(int i_Quality) { m_VideoQuality = i_Quality; }
    bool StartRecording(const std::string& i_File);
    bool StopRecording();

    /// What a script can `expect` of the game.
    Json Dump() const;

    Host& GetHost() { return m_Host; }
    std::ostream& Output() { return m_Output; }

private:
    bool checkLog();
    int framesPerPicture() const;

    int m_ErrorsAtStart = Log::ErrorCount();
    Host m_Host;
    int m_FrameRate;
    std::ostream& m_Output;
    std::string m_Failure;
    std::unique_ptr<VideoEncoder> m_Recording;
    int m_VideoQuality = VideoEncoder::UsualQuality;
};
