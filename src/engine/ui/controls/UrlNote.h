#pragma once

#include "engine/scene/Component.h"

/// Tells the player an address that a link couldn't open on this system, so that it can be visited elsewhere. It
/// writes into the text beside it, which reads empty until then, and again each time it is shown.
class UrlNote : public Component
{
public:
    static void Describe(Fields<UrlNote>& i_Fields);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void show(const std::string& i_Url);

    std::string m_Message = "No browser could open it. Visit\n{}"; ///< "{}" stands for the address.
};
