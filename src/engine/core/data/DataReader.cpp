/*
 * Walks from a JSON value to its members and items, each step keeping a pointer to the reader it
 * came from, so that an error can spell out the whole path to the value.
 */
#include "engine/core/data/DataReader.h"

#include "engine/core/Log.h"

DataReader DataReader::Member(std::string_view i_Key) const
{
    DataReader member(m_Value[i_Key], m_Context, i_Key);
    member.m_Parent = this;
    return member;
}

DataReader DataReader::Item(size_t i_Index) const
{
    DataReader item(m_Value.Items()[i_Index], m_Context);
    item.m_Parent = this;
    item.m_Index = i_Index;
    if (m_Value.IsObject())
        item.m_Label = m_Value.Keys()[i_Index];
    return item;
}

void DataReader::Error(std::string_view i_Problem) const
{
    const std::string where = place();
    Log::Error("{}: {}{}{}", m_Context.File(), where, where.empty() ? "" : ": ", i_Problem);
}

bool DataReader::Expect(bool i_Condition, std::string_view i_Form) const
{
    if (!i_Condition)
        Error(fmt::format("expected {}, found {:.60}", i_Form, m_Value.Dump()));
    return i_Condition;
}

// Recurses to the root, then joins labels with dots on the way back: item 2 of member `Keys` in
// member `Fade`, under an unlabelled root, reads `Fade.Keys[2]`.
std::string DataReader::place() const
{
    if (!m_Parent)
        return std::string(m_Label);
    const std::string outer = m_Parent->place();
    if (m_Label.empty())
        return fmt::format("{}[{}]", outer, m_Index);
    return fmt::format("{}{}{}", outer, outer.empty() ? "" : ".", m_Label);
}
