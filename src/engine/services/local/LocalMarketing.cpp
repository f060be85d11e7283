/*
 * Covers what the local attribution and social providers do beyond keeping flags: parsing,
 * optional logging and a delayed completion.
 */
#include "engine/services/local/LocalMarketing.h"

#include "engine/core/Routine.h"

IAttribution& IAttribution::Get()
{
    return World::Get<LocalAttribution>();
}

Json LocalAttribution::ParseConversion(std::string_view i_Data) const
{
    const std::optional<Json> data = Json::Parse(i_Data);
    // Broken text and JSON that is no object, such as [1], both give an empty object.
    return data && data->IsObject() ? *data : Json::Object();
}

void LocalAttribution::WriteLog(std::string_view i_Subject, std::string_view i_Text)
{
    if (m_IsLogging)
        Log::Info("Attribution: {} {}", i_Subject, i_Text);
}

ISocialPlatform& ISocialPlatform::Get()
{
    return World::Get<LocalSocialPlatform>();
}

void LocalSocialPlatform::Initialize(Callback<> i_OnComplete)
{
    const auto finish = [this, i_OnComplete] {
        // Set first, so that the callback already finds the platform initialised.
        m_IsInitialized = true;
        i_OnComplete();
    };
    CallAfter(0.0f, {this, finish}, eClock::Unscaled);
}
