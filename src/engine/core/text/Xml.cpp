/*
 * Reads, edits and writes XML through pugixml, which has no notion of namespaces. An XmlElement is
 * a bare pointer into the tree that its XmlDocument owns, and its methods rebuild a pugixml handle
 * from it; a null pointer makes an empty handle, on which calls do nothing. Namespaces are
 * resolved here by searching the xmlns: attributes from an element upwards. Select uses the same
 * search to rewrite the prefixes of a path before pugixml runs it.
 */
#include "engine/core/text/Xml.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace
{
// The full set keeps comments, processing instructions, the declaration and the doctype. The
// second flag keeps text that is only white space, which is the indentation between elements.
constexpr unsigned ParseOptions = pugi::parse_full | pugi::parse_ws_pcdata;
constexpr std::string_view Declaration = "xmlns:";

/// The prefix under which the element or an ancestor declares the namespace.
std::optional<std::string> PrefixOf(pugi::xml_node i_Element, std::string_view i_Namespace)
{
    // The innermost declaration wins. A default namespace, declared by plain xmlns, has no prefix
    // and is not found.
    for (; i_Element; i_Element = i_Element.parent())
        for (const pugi::xml_attribute attribute : i_Element.attributes())
            if (const std::string_view name = attribute.name();
                name.starts_with(Declaration) && attribute.value() == i_Namespace)
                return std::string(name.substr(Declaration.size()));
    return std::nullopt;
}

// With xmlns:a="urn:x" in reach, "name" in "urn:x" becomes "a:name". Without a namespace the name
// is returned as given, and an undeclared one gives nothing.
std::optional<std::string> QualifiedName(pugi::xml_node i_Element, std::string_view i_Name,
                                         std::string_view i_Namespace)
{
    if (i_Namespace.empty())
        return std::string(i_Name);
    const std::optional<std::string> prefix = PrefixOf(i_Element, i_Namespace);
    return prefix ? std::optional(fmt::format("{}:{}", *prefix, i_Name)) : std::nullopt;
}

/// The length of the path's first name, quoted text or other single character.
std::size_t TokenLength(std::string_view i_Path)
{
    // For 'ab'/c the closing quote is at 3, so the token is 4 bytes long. A quote that is never
    // closed takes the rest of the path.
    if (i_Path.front() == '\'' || i_Path.front() == '"')
        return std::min(i_Path.find(i_Path.front(), 1), i_Path.size() - 1) + 1;
    const auto inName = [](unsigned char i_Byte) { return std::isalnum(i_Byte) || i_Byte == '-' || i_Byte == '_'; };
    // At least one byte, so that a caller which removes token after token always moves on. The
    // path must not be empty.
    return std::max<std::size_t>(std::find_if_not(i_Path.begin(), i_Path.end(), inName) - i_Path.begin(), 1);
}
}

std::string XmlElement::Name() const
{
    return pugi::xml_node(m_Node).name();
}

std::string XmlElement::Text() const
{
    // The first text child only: "x" for an element that holds x, a child element and then y.
    // SetText overwrites that same piece.
    return pugi::xml_node(m_Node).text().get();
}

void XmlElement::SetText(const std::string& i_Text)
{
    pugi::xml_node(m_Node).text().set(i_Text.c_str());
}

std::optional<std::string> XmlElement::Attribute(std::string_view i_Name, std::string_view i_Namespace) const
{
    const pugi::xml_node element(m_Node);
    // An undeclared namespace turns into an empty name, which no parsed attribute has, so the
    // result is nothing.
    const pugi::xml_attribute attribute =
        element.attribute(QualifiedName(element, i_Name, i_Namespace).value_or("").c_str());
    return attribute ? std::optional<std::string>(attribute.value()) : std::nullopt;
}

bool XmlElement::SetAttribute(std::string_view i_Name, const std::string& i_Value, std::string_view i_Namespace)
{
    pugi::xml_node element(m_Node);
    const std::optional<std::string> name = QualifiedName(element, i_Name, i_Namespace);
    if (!name)
        return false;
    // An attribute that exists keeps its place, and a new one goes last. On an empty element both
    // handles are empty and the result is false.
    pugi::xml_attribute attribute = element.attribute(name->c_str());
    return (attribute ? attribute : element.append_attribute(name->c_str())).set_value(i_Value.c_str());
}

std::vector<XmlElement> XmlElement::Children() const
{
    std::vector<XmlElement> children;
    // Text, white space and comments are nodes too and are passed over.
    for (const pugi::xml_node child : pugi::xml_node(m_Node))
        if (child.type() == pugi::node_element)
            children.push_back(XmlElement(child.internal_object()));
    return children;
}

XmlElement XmlElement::AddChild(const std::string& i_Name)
{
    return XmlElement(pugi::xml_node(m_Node).append_child(i_Name.c_str()).internal_object());
}

XmlDocument::XmlDocument() : m_Document(std::make_unique<pugi::xml_document>()) {}

// Defined here because the header only declares pugi::xml_document, and the unique_ptr needs the
// whole type to delete it.
XmlDocument::~XmlDocument() = default;

bool XmlDocument::Load(const std::filesystem::path& i_File)
{
    // The old tree is dropped before the file is read, so elements taken from it are invalid even
    // when loading fails.
    const pugi::xml_parse_result result = m_Document->load_file(i_File.c_str(), ParseOptions);
    if (!result)
        Log::Error("{}: {}", i_File.string(), result.description());
    return result;
}

bool XmlDocument::Parse(std::string_view i_Text)
{
    // The text is copied, so it need not outlive the call.
    const pugi::xml_parse_result result = m_Document->load_buffer(i_Text.data(), i_Text.size(), ParseOptions);
    if (!result)
        Log::Error("Malformed XML at byte {}: {}", result.offset, result.description());
    return result;
}

bool XmlDocument::Save(const std::filesystem::path& i_File) const
{
    const bool saved = Files::Write(i_File.string(), ToString());
    if (!saved)
        Log::Error("{} could not be written", i_File.string());
    return saved;
}

std::string XmlDocument::ToString() const
{
    std::ostringstream text;
    // White space outside the root element is not kept by the parser.
    for (const pugi::xml_node node : *m_Document)
    {
        // Raw format adds no indentation, since the original one is in the tree as text.
        node.print(text, "", pugi::format_raw);
        text << '\n';
    }
    return text.str();
}

XmlElement XmlDocument::Root() const
{
    return XmlElement(m_Document->document_element().internal_object());
}

XmlElement XmlDocument::CreateRoot(const std::string& i_Name)
{
    // Invalidates all elements taken earlier. Bound prefixes stay.
    m_Document->reset();
    return XmlElement(m_Document->append_child(i_Name.c_str()).internal_object());
}

void XmlDocument::BindPrefix(std::string i_Prefix, std::string i_Namespace)
{
    // When a prefix is bound twice, the first binding is the one used.
    m_Bindings.push_back({std::move(i_Prefix), std::move(i_Namespace)});
}

XmlElement XmlDocument::Select(std::string_view i_Path) const
{
    try
    {
        const pugi::xpath_node found = m_Document->document_element().select_node(withDocumentPrefixes(i_Path).c_str());
        // A path that selects an attribute gives an empty element.
        return XmlElement(found.node().internal_object());
    }
    catch (const pugi::xpath_exception& error)
    {
        Log::Error("'{}' is not an XML path: {}", i_Path, error.what());
        return {};
    }
}

std::string XmlDocument::withDocumentPrefixes(std::string_view i_Path) const
{
    std::string path;
    while (!i_Path.empty())
    {
        const std::string_view token = i_Path.substr(0, TokenLength(i_Path));
        i_Path.remove_prefix(token.size());

        // A bound prefix counts only before a single colon, as "::" follows an axis name. With "p"
        // bound to what the root calls "a", p:b[@c='p:d'] becomes a:b[@c='p:d'], the quoted text
        // being one token. The word "undeclared" keeps the path well formed, so it finds nothing
        // unless the document uses that very prefix.
        const auto binding = std::ranges::find(m_Bindings, token, &Binding::Prefix);
        if (binding != m_Bindings.end() && i_Path.starts_with(':') && !i_Path.starts_with("::"))
            path += PrefixOf(m_Document->document_element(), binding->Namespace).value_or("undeclared");
        else
            path += token;
    }
    return path;
}
