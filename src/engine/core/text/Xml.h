#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi
{
class xml_document;
struct xml_node_struct;
}

/// An element of an XmlDocument, valid while that lives. Every operation on an empty one is harmless.
class XmlElement
{
public:
    XmlElement() = default;
    explicit operator bool() const { return m_Node != nullptr; }

    std::string Name() const;
    std::string Text() const;
    void SetText(const std::string& i_Text);

    /// With a namespace address, the name is the local one, under whichever prefix the document gives that namespace.
    std::optional<std::string> Attribute(std::string_view i_Name, std::string_view i_Namespace = {}) const;
    /// False when the document does not declare the namespace.
    bool SetAttribute(std::string_view i_Name, const std::string& i_Value, std::string_view i_Namespace = {});

    std::vector<XmlElement> Children() const;
    XmlElement AddChild(const std::string& i_Name);

private:
    friend class XmlDocument;
    explicit XmlElement(pugi::xml_node_struct* i_Node) : m_Node(i_Node) {}

    pugi::xml_node_struct* m_Node = nullptr;
};

/// An XML document that keeps its comments and layout through a load and a save. Failures are logged.
class XmlDocument
{
public:
    XmlDocument();
    ~XmlDocument();

    bool Load(const std::filesystem::path& i_File);
    bool Parse(std::string_view i_Text);
    bool Save(const std::filesystem::path& i_File) const;
    std::string ToString() const;

    XmlElement Root() const;
    /// Starts the document afresh.
    XmlElement CreateRoot(const std::string& i_Name);

    /// Lets Select's paths name a namespace by this prefix, whatever the root element calls it.
    void BindPrefix(std::string i_Prefix, std::string i_Namespace);
    /// The first element that an XPath query finds from the root element.
    XmlElement Select(std::string_view i_Path) const;

private:
    struct Binding
    {
        std::string Prefix;
        std::string Namespace;
    };

    std::string withDocumentPrefixes(std::string_view i_Path) const;

    std::unique_ptr<pugi::xml_document> m_Document;
    std::vector<Binding> m_Bindings;
};
