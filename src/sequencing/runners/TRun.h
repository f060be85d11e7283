#pragma once

#include "engine/core/data/WrapperCodec.h"
#include "sequencing/runners/Runner.h"

namespace Ravix::Commands
{
/// What an asset holds of something runnable: the authored value, which is never run itself, and the template from
/// which each run gets its copy. It is authored as the value. Copies of a holder share both, and the template goes
/// with the last of them.
template <class T>
class TRun
{
public:
    virtual ~TRun() = default;

    T& Value() const { return *m_Value; }
    T& AuthoredValue() { return *m_Value; }

    /// Made on first use.
    virtual SceneObject* Template() const = 0;

protected:
    explicit TRun(std::shared_ptr<T> i_Value = std::make_shared<T>()) : m_Value(std::move(i_Value)) {}

    template <class R>
    SceneObject* templateOf() const
    {
        Handle<SceneObject>& object = m_Template->Object;
        if (!object)
        {
            Runner::DestroyTemplate(object);
            object = TRunner<T>::template CreateTemplate<R>(m_Value);
        }
        return object;
    }

private:
    struct OwnedTemplate
    {
        ~OwnedTemplate() { Runner::DestroyTemplate(Object); }

        Handle<SceneObject> Object;
    };

    std::shared_ptr<T> m_Value;
    std::shared_ptr<OwnedTemplate> m_Template = std::make_shared<OwnedTemplate>();
};
}
