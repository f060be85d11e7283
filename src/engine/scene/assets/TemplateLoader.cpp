/*
 * Walks the JSON of a template: create makes or copies an object and passes it to shape, which
 * applies its keys and calls create again for its children. Component data is only queued in
 * m_Pending, and Load works through that queue once the whole tree stands. Objects whose own
 * template failed are noted in m_StandIns, which silences the errors that would merely follow from
 * that failure. The JSON must outlive Load, as the queue points into it.
 */
#include "engine/scene/assets/TemplateLoader.h"

#include "engine/core/data/Fields.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/assets/Resources.h"

namespace
{
bool IsTransformClass(const TypeInfo& i_Class)
{
    // Makes a sample and casts it to learn whether the class derives from Transform. A class that
    // can't be created counts as none.
    const std::unique_ptr<Authored> sample(i_Class.Create ? i_Class.Create() : nullptr);
    return dynamic_cast<Transform*>(sample.get()) != nullptr;
}

const TypeInfo* TransformClassOf(const Json& i_Object)
{
    // The transform's class is needed when the object is made, since shapeComponents refuses to
    // add a second transform later. The first such key wins.
    for (const std::string& key : i_Object.Keys())
        if (const TypeInfo* type = TypeInfo::Find(key); type && IsTransformClass(*type))
            return type;
    return nullptr;
}

Component* NthOfClass(const SceneObject& i_Object, const TypeInfo& i_Class, size_t i_Index)
{
    for (const auto& component : i_Object.Components())
        if (&component->ClassInfo() == &i_Class && i_Index-- == 0)
            return component.get();
    return nullptr;
}

void SetTag(SceneObject& io_Object, const DataReader& i_Tag)
{
    if (i_Tag.Expect(i_Tag.Value().IsText() && Layers::IsTag(i_Tag.Value().Text()), "the name of a tag"))
        io_Object.SetTag(i_Tag.Value().Text());
}
}

Template* TemplateLoader::Load(const DataReader& i_Data)
{
    if (!i_Data.Expect(i_Data.Value().IsObject(), "an object"))
        return nullptr;
    // Adopted before anything is built, so references to the file's own path find this template.
    // It also gives the template the name used for its root.
    m_Template = static_cast<Template*>(Resources::Adopt(std::make_unique<Template>(), m_File.File()));
    m_Template->m_IsLoading = true;
    const SceneObject* root = create(i_Data.Value(), nullptr, m_Template->Name());

    for (const auto& [target, data, place] : m_Pending)
    {
        // An override or a null may have destroyed the component after it was queued.
        if (!target)
            continue;
        m_File.SetScope(target->GetSceneObject(), standsIn(*target->GetSceneObject()));
        // The cast to void gives the start of the complete object, which a Component pointer need
        // not be under multiple inheritance.
        target->ClassInfo().Load(dynamic_cast<void*>(target.Get()), DataReader(*data, m_File, place));
    }

    const std::vector<Component*> components = root->GetComponentsInChildren<Component>(true);
    // Handles, because one component's OnEditorValidate may destroy another.
    for (const Handle<Component>& component : std::vector<Handle<Component>>(components.begin(), components.end()))
        if (component)
            component->OnEditorValidate();
    m_Template->m_IsLoading = false;
    return m_Template;
}

SceneObject* TemplateLoader::create(const Json& i_Data, SceneObject* i_Parent, const std::string& i_Name)
{
    // The object doesn't exist yet, so its place for error messages is put together from the
    // parent's path and the data.
    const std::string place = i_Parent ? i_Parent->Path() + "/" + i_Data["Name"].Text() : i_Name;
    const DataReader data(i_Data, m_File, place);
    const SceneObject* source = i_Data.Find("Template") ? placedTemplate(data.Member("Template")) : nullptr;

    SceneObject* object = nullptr;
    if (!i_Parent)
        object = source ? m_Template->CopyRoot(*source) : m_Template->CreateRoot(i_Name, TransformClassOf(i_Data));
    else if (source)
        object = Instantiate(source, i_Parent->GetTransform());
    else
    {
        const TypeInfo* named = TransformClassOf(i_Data);
        Transform* parent = i_Parent->GetTransform();
        // A child that names no transform class takes its parent's. It takes the layer too, which
        // its own "Layer" key can still change in shape.
        object = SceneObject::Create(i_Name, parent, named ? named : &parent->ClassInfo());
        object->SetLayer(i_Parent->Layer());
    }
    // A placed child keeps its template's name and a root takes its file's, until a "Name" key
    // replaces either.
    object->SetName(source && i_Parent ? source->Name() : i_Name);
    // Must come before shape, which already asks standsIn about this object.
    if (i_Data.Find("Template") && !source)
        m_StandIns.push_back(object);
    if (data.Expect(i_Data.IsObject(), "an object"))
        shape(*object, i_Data);
    return object;
}

const SceneObject* TemplateLoader::placedTemplate(const DataReader& i_Reference)
{
    const std::string& reference = i_Reference.Value().Text();
    if (!i_Reference.Expect(Resources::IsFileReference(reference), "the path of a template"))
        return nullptr;

    Handle<SceneObject> source;
    Codec<Handle<SceneObject>>::Load(source, i_Reference);
    // The codec has loaded the file by now, so this normally just looks it up. If A places B and B
    // places A, B finds A still loading here: copying it would copy a half-built tree. Mere
    // references to a loading template are allowed.
    const auto* file = dynamic_cast<Template*>(Resources::LoadFile(reference.substr(0, reference.find('#'))));
    if (!file || !file->m_IsLoading)
        return source;
    i_Reference.Error(fmt::format("\"{}\" contains itself", reference));
    return nullptr;
}

void TemplateLoader::shape(SceneObject& io_Object, const Json& i_Data)
{
    // Read ahead of the other keys, wherever it stands, so that the place in their errors has the
    // final name.
    if (const Json& name = i_Data["Name"]; name.IsText())
        io_Object.SetName(name.Text());
    const std::string place = io_Object.Path();
    const DataReader data(i_Data, m_File, place);

    for (size_t i = 0; i < i_Data.Size(); ++i)
    {
        const std::string& key = i_Data.Keys()[i];
        const DataReader member = data.Item(i);
        if (key == "Name" || key == "Template")
            member.Expect(member.Value().IsText(), "a text");
        else if (key == "Active")
            io_Object.SetActive(!member.Expect(member.Value().IsBool(), "true or false") || member.Value().Bool());
        else if (key == "Layer")
            io_Object.SetLayerRecursively(ReadLayer(member));
        else if (key == "Tag")
            SetTag(io_Object, member);
        else if (key == "Overrides")
            applyOverrides(io_Object, member);
        else if (key != "Children")
            shapeComponents(io_Object, member, key);
    }

    // Children are made last wherever the key stands, so they inherit the layer set above, and
    // this object's overrides run before they exist.
    if (const Json* children = i_Data.Find("Children");
        children && data.Member("Children").Expect(children->IsArray(), "a list"))
        for (const Json& child : children->Items())
            create(child, &io_Object, "Scene Object");
}

void TemplateLoader::applyOverrides(SceneObject& io_Object, const DataReader& i_Overrides)
{
    if (!i_Overrides.Expect(i_Overrides.Value().IsObject(), "an object"))
        return;
    for (size_t i = 0; i < i_Overrides.Value().Size(); ++i)
    {
        const DataReader change = i_Overrides.Item(i);
        SceneObject* target = io_Object.FindDescendant(i_Overrides.Value().Keys()[i]);
        // An override reaches only strictly below its object, never the object itself or something
        // outside it.
        if (!target || target == &io_Object || !target->IsWithin(&io_Object))
        {
            if (!standsIn(io_Object))
                change.Error("there is no such descendant");
        }
        else if (change.Value().IsNull())
            DestroyNow(target);
        else if (change.Expect(change.Value().IsObject(), "an object"))
            shape(*target, change.Value());
    }
}

bool TemplateLoader::standsIn(const SceneObject& i_Object) const
{
    return std::ranges::any_of(m_StandIns, [&](const Handle<SceneObject>& i_StandIn) {
        return i_StandIn && i_Object.IsWithin(i_StandIn.Get());
    });
}

void TemplateLoader::shapeComponents(SceneObject& io_Object, const DataReader& i_Data, const std::string& i_Class)
{
    const TypeInfo* type = TypeInfo::Find(i_Class);
    if (!type)
        return i_Data.Error("unknown class");

    const Json& value = i_Data.Value();
    // A single value acts as a list of one, and entry i goes to the i-th component of the class.
    // If a copied object has two and the list three entries, two are changed and one is added. An
    // empty list does nothing.
    const size_t count = value.IsArray() ? value.Size() : 1;
    for (size_t i = 0; i < count; ++i)
    {
        Component* component = NthOfClass(io_Object, *type, i);
        if (value.IsNull() && component == io_Object.GetTransform())
            return i_Data.Error("an object can't lose its transform");
        // Null in place of the whole value removes the first component of the class; a null inside
        // a list is queued like other data.
        if (value.IsNull())
            return DestroyNow(component);
        if (!component && IsTransformClass(*type))
            return i_Data.Error(fmt::format("the object has a {} already", io_Object.GetTransform()->ClassInfo().Name));
        if (!component)
            component = io_Object.AddComponent(*type);
        if (!component)
            return i_Data.Error("this class is not a component");
        m_Pending.push_back(
            {component, value.IsArray() ? &value.Items()[i] : &value, io_Object.Path() + "." + i_Class});
    }
}
