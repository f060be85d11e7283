/*
 * Turns Json into XML text and back. Objects become "record" elements, arrays "list" and
 * everything else "value", nested as in the Json, and reading relies on those tags to rebuild it.
 * ReadXml then hands the rebuilt value to the caller's loader.
 */
#include "framework/extensions/XmlCopy.h"

#include "engine/core/Log.h"
#include "engine/core/text/Xml.h"

namespace RavixSDK::SelvorNeededExtensions
{
namespace
{
/// XML text stands alone: it can name no object and no palette colour.
class NoSurroundings final : public LoadContext
{
    const std::string& File() const override { return m_File; }
    const Color* NamedColor(std::string_view) override { return nullptr; }

    // The taker is never called, so the reference's target stays as it was.
    void Resolve(const DataReader& i_Reference, const std::type_info&, ReferenceTaker) override
    {
        i_Reference.Error("a reference can't be read from XML");
    }

    std::string m_File = "XML text";
};

const char* TagOf(const Json& i_Value)
{
    return i_Value.IsObject() ? "record" : (i_Value.IsArray() ? "list" : "value");
}

void Write(const Json& i_Value, XmlElement o_Element)
{
    // A leaf is stored as JSON text, so the string "5" keeps its quotes and stays apart from the
    // number 5.
    if (!i_Value.IsObject() && !i_Value.IsArray())
        o_Element.SetText(i_Value.Dump());
    for (size_t i = 0; i < i_Value.Size(); ++i)
    {
        XmlElement child = o_Element.AddChild(TagOf(i_Value.Items()[i]));
        // List items need no name, as their order is enough.
        if (i_Value.IsObject())
            child.SetAttribute("name", i_Value.Keys()[i]);
        Write(i_Value.Items()[i], child);
    }
}

Json Read(const XmlElement& i_Element)
{
    // Text that doesn't parse as JSON becomes a default Json.
    if (i_Element.Name() == "value")
        return Json::Parse(i_Element.Text()).value_or(Json());

    // Any tag other than "value" and "list" is read as a record.
    Json value = i_Element.Name() == "list" ? Json::Array() : Json::Object();
    for (const XmlElement& child : i_Element.Children())
    {
        if (value.IsArray())
            value.Append(Read(child));
        else
            value.Set(child.Attribute("name").value_or(""), Read(child));
    }
    return value;
}
}

std::string ToXml(const Json& i_Value)
{
    XmlDocument document;
    Write(i_Value, document.CreateRoot(TagOf(i_Value)));
    return document.ToString();
}

bool ReadXml(std::string_view i_Text, FunctionRef<void(const DataReader&)> i_Load)
{
    XmlDocument document;
    if (!document.Parse(i_Text))
        return false;
    // The loader returns nothing, so success means that no error was logged while it ran.
    const int errorsBefore = Log::ErrorCount();
    const Json value = Read(document.Root());
    NoSurroundings context;
    i_Load(DataReader(value, context));
    return Log::ErrorCount() == errorsBefore;
}
}
