/*
 * Saves an object with all its fields by making itself the running save, which `TypeInfo::Save`
 * then calls for each nested record it is asked to write.
 */
#include "engine/core/data/WholeSave.h"

#include <utility>

Json WholeSave::Of(const TypeInfo& i_Type, const void* i_Object, ReferenceWriter i_References)
{
    return Of(i_Type, i_Object, i_References, [](const TypeInfo&, void*, const std::string&) {});
}

Json WholeSave::Of(const TypeInfo& i_Type, const void* i_Object, ReferenceWriter i_References, Visitor i_Visitor)
{
    WholeSave save(i_Visitor);
    // The previous save is put back afterwards, so that one started by a visitor can nest inside
    // another.
    WholeSave* outer = std::exchange(s_Running, &save);
    Json saved = save.record(i_Type, i_Object, i_References);
    s_Running = outer;
    return saved;
}

Json WholeSave::record(const TypeInfo& i_Type, const void* i_Object, ReferenceWriter i_References)
{
    m_Visitor(i_Type, const_cast<void*>(i_Object), m_Path);
    if (i_Type.BeforeSave)
        i_Type.BeforeSave(const_cast<void*>(i_Object));

    Json saved = Json().Set(RecordMark, true);
    const size_t pathLength = m_Path.size();
    for (const TypeInfo::Field& field : i_Type.FieldList)
    {
        // While the codec runs, nested records see a path such as `Outer.Inner.`; cutting it back
        // to `Outer.` readies it for the next field.
        m_Path.append(field.Name).append(".");
        saved.Set(field.Name,
                  field.Codec->Save(static_cast<const char*>(i_Object) + field.Offset, nullptr, i_References));
        m_Path.resize(pathLength);
    }
    return saved;
}
