/*
 * Waits while enabled for an address that could not be opened, then writes it into the text on the
 * same object.
 */
#include "engine/ui/controls/UrlNote.h"

#include "engine/core/data/Fields.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"

REGISTER_TYPE(UrlNote);

void UrlNote::Describe(Fields<UrlNote>& i_Fields)
{
    i_Fields.Add("Message", &UrlNote::m_Message);
}

void UrlNote::OnEnabled()
{
    if (Text* label = GetComponent<Text>())
        label->SetText("");
    Device::UrlNotOpened().Subscribe(this, &UrlNote::show);
}

void UrlNote::OnDisabled()
{
    Device::UrlNotOpened().Unsubscribe(this, &UrlNote::show);
}

void UrlNote::show(const std::string& i_Url)
{
    std::string message = m_Message;
    // Only the first "{}" is filled in; a message without one gets the address after a space.
    if (const size_t place = message.find("{}"); place != std::string::npos)
        message.replace(place, 2, i_Url);
    else
        message += " " + i_Url;
    if (Text* label = GetComponent<Text>())
        label->SetText(message);
}
