/*
 * Holds two providers that contact no outside service and keep flags and a count instead, which
 * IsStarted and Activations let a caller read back.
 */
#pragma once

#include "engine/scene/World.h"
#include "engine/services/IAnalytics.h"

/// Only records that it was called.
class LocalAttribution final : public System, public IAttribution
{
public:
    void SetDebugMode(bool i_IsOn) override { m_IsLogging = i_IsOn; }
    void Initialize(const std::string&, const std::string&, Handle<IConversionListener>) override
    {
        m_IsInitialized = true;
    }
    // Calling this before Initialize leaves it false, and a later Initialize doesn't make up for
    // it: Start has to be called again.
    void Start() override { m_IsStarted = m_IsInitialized; }
    Json ParseConversion(std::string_view i_Data) const override;
    void WriteLog(std::string_view i_Subject, std::string_view i_Text) override;

    bool IsStarted() const { return m_IsStarted; }

private:
    bool m_IsLogging = false;
    bool m_IsInitialized = false;
    bool m_IsStarted = false;
};

/// Only records that it was called.
class LocalSocialPlatform final : public System, public Tracked, public ISocialPlatform
{
public:
    // Turns true only when the delayed completion runs, not when Initialize returns.
    bool IsInitialized() const override { return m_IsInitialized; }
    void Initialize(Callback<> i_OnComplete) override;
    void ActivateApp() override { ++m_Activations; }

    int Activations() const { return m_Activations; }

private:
    bool m_IsInitialized = false;
    int m_Activations = 0;
};
