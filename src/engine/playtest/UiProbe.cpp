/*
 * Answers questions about the live UI by walking the active scene objects and by hit testing
 * screen points. Collect does the walking for the searches by name, path or tappability, each of
 * which passes its own filter. Whether something can be reached is decided by TapPoint, which asks
 * UiSystem what lies at a few points and lets LandsOn judge the hit. Nothing is cached, so each
 * answer holds only for the moment of the call.
 */
#include "engine/playtest/UiProbe.h"

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/events/PointerHandlers.h"

namespace
{
using Filter = FunctionRef<bool(SceneObject&)>;

void Collect(const std::vector<SceneObject*>& i_Objects, Filter i_Filter, std::vector<SceneObject*>& o_Found)
{
    for (SceneObject* object : i_Objects)
    {
        // Skipping an inactive object skips its whole subtree. Testing the object's own flag is
        // therefore enough, as its ancestors have all passed already.
        if (!object->IsActiveSelf())
            continue;
        if (i_Filter(*object))
            o_Found.push_back(object);
        Collect(object->Children(), i_Filter, o_Found);
    }
}

std::vector<SceneObject*> ActiveObjects(Filter i_Filter)
{
    std::vector<SceneObject*> found;
    Collect(Scene::Roots(), i_Filter, found);
    return found;
}

bool PathEndsIn(const SceneObject* i_Object, std::string_view i_Path)
{
    // Names are matched from the last one upwards: for "Shop/Buy" the object must be called Buy,
    // and its parent is then tested against "Shop". Without a slash, npos + 1 wraps to 0 and the
    // whole path is the name. A path longer than the chain of parents ends at null and fails.
    const size_t slash = i_Path.rfind('/');
    if (!i_Object || i_Object->Name() != i_Path.substr(slash + 1))
        return false;
    return slash == std::string_view::npos || PathEndsIn(i_Object->Parent(), i_Path.substr(0, slash));
}

/// The first of its components' classes, or else its own name, that passes the test; null when none does.
const std::string* NameWhere(const SceneObject& i_Object, FunctionRef<bool(const std::string&)> i_Test)
{
    for (const auto& component : i_Object.Components())
    {
        if (i_Test(component->ClassInfo().Name))
            return &component->ClassInfo().Name;
    }
    return i_Test(i_Object.Name()) ? &i_Object.Name() : nullptr;
}

/// Also true on a button's label, whose press is the button's.
bool LandsOn(const UiHit& i_Hit, SceneObject& i_Object)
{
    if (!i_Hit.Object)
        return false;
    // If the object takes presses itself, the hit must have the same receiver, so a separate
    // button nested inside it does not count. If its presses go to another object, a hit anywhere
    // inside it counts too. If nothing takes them, only being inside matters.
    const SceneObject* receiver = UiHit{i_Hit.Object}.Receiver();
    const SceneObject* own = UiHit{&i_Object}.Receiver();
    return own ? receiver == own || (own != &i_Object && i_Hit.Object->IsWithin(&i_Object))
               : i_Hit.Object->IsWithin(&i_Object);
}
}

bool UiProbe::IsOpen(std::string_view i_Screen)
{
    const auto isIt = [&](const std::string& i_Name) { return i_Name == i_Screen; };
    return !ActiveObjects([&](SceneObject& i_Each) { return NameWhere(i_Each, isIt) != nullptr; }).empty();
}

std::vector<std::string> UiProbe::Screens()
{
    const auto isScreen = [](const std::string& i_Name) { return i_Name.starts_with("Screen_"); };
    std::vector<std::string> names;
    // The filter keeps only objects for which NameWhere finds a name, so the second call cannot
    // give null.
    for (const SceneObject* screen :
         ActiveObjects([&](SceneObject& i_Each) { return NameWhere(i_Each, isScreen) != nullptr; }))
        names.push_back(*NameWhere(*screen, isScreen));
    return names;
}

SceneObject* UiProbe::Find(std::string_view i_Path)
{
    const std::vector<SceneObject*> matches =
        ActiveObjects([&](SceneObject& i_Each) { return RectTransform::Of(i_Each) && PathEndsIn(&i_Each, i_Path); });
    for (SceneObject* match : matches)
    {
        if (TapPoint(*match))
            return match;
    }
    // A match that no finger can reach is still returned, so null means that no active UI object
    // has this path.
    return matches.empty() ? nullptr : matches.front();
}

std::optional<Vector2> UiProbe::TapPoint(const SceneObject& i_Object)
{
    const RectTransform* rect = RectTransform::Of(i_Object);
    if (!rect)
        return std::nullopt;
    // Something may cover the middle, so four points halfway from it to each edge are tried next.
    for (const Vector2& fraction : {Vector2(0.5f, 0.5f), {0.5f, 0.25f}, {0.5f, 0.75f}, {0.25f, 0.5f}, {0.75f, 0.5f}})
    {
        const Vector2 point = rect->LocalToScreen(rect->GetRect().PointAt(fraction));
        if (LandsOn(UiSystem::Get().HitTest(point), *rect->GetSceneObject()))
            return point;
    }
    return std::nullopt;
}

SceneObject* UiProbe::Cover(const SceneObject& i_Object)
{
    const RectTransform* rect = RectTransform::Of(i_Object);
    return rect ? UiSystem::Get().HitTest(rect->ScreenRect().Center()).Object.Get() : nullptr;
}

bool UiProbe::IsTappable(const SceneObject& i_Object)
{
    const std::optional<Vector2> point = TapPoint(i_Object);
    // The receiver may be another object than i_Object: a label is tappable when the button that
    // takes its press is interactable.
    const SceneObject* receiver = point ? UiSystem::Get().HitTest(*point).Receiver() : nullptr;
    return receiver && IsInteractable(*receiver);
}

std::vector<SceneObject*> UiProbe::Tappables()
{
    return ActiveObjects([](SceneObject& i_Each) {
        // Requiring the object to be its own receiver keeps a button from being listed again for
        // its label.
        return RectTransform::Of(i_Each) && UiHit{&i_Each}.Receiver() == &i_Each && IsTappable(i_Each);
    });
}
