/*
 * Keeps the copies of one template in two lists, ready and running. `Pick` moves a copy to the
 * running list and `Restore` moves it back. Copies destroyed elsewhere read as null, so `Pick` and
 * `TopUp` sweep both lists before relying on them.
 */
#include "sequencing/runners/RunnerPool.h"

#include "engine/scene/Scene.h"
#include "sequencing/runners/Runner.h"

namespace Ravix::Commands
{
// A negative count becomes 0 before the cast, which would otherwise make it huge.
RunnerPool::RunnerPool(SceneObject& i_Template, int i_PrewarmCounter)
    : m_Template(&i_Template), m_PrewarmCounter(static_cast<std::size_t>(std::max(i_PrewarmCounter, 0)))
{
    i_Template.SetActive(false);
    m_ReadyList.reserve(m_PrewarmCounter);
    m_RunningList.reserve(m_PrewarmCounter);
    TopUp();
}

Runner* RunnerPool::Pick()
{
    std::erase(m_ReadyList, nullptr);
    std::erase(m_RunningList, nullptr);
    if (m_ReadyList.empty())
        m_ReadyList.emplace_back(CreateInstance());

    // Without a template this entry is null; the next sweep removes it.
    SceneObject* copy = m_RunningList.emplace_back(m_ReadyList.back());
    m_ReadyList.pop_back();
    // Room for every copy to come back, so that giving one back allocates nothing.
    m_ReadyList.reserve(m_ReadyList.size() + m_RunningList.size());
    return copy ? copy->GetComponent<Runner>() : nullptr;
}

void RunnerPool::Restore(SceneObject* i_Copy)
{
    // A second return of the same copy finds nothing to erase and stops here, so a copy is not
    // listed as ready twice.
    if (!i_Copy || !m_Template || std::erase(m_RunningList, i_Copy) == 0)
        return;
    i_Copy->GetTransform()->SetParent(m_Template->GetTransform()->Parent());
    i_Copy->GetTransform()->SetLocalPose(Zero, Identity);
    i_Copy->SetActive(false);
    m_ReadyList.emplace_back(i_Copy);
}

void RunnerPool::TopUp()
{
    std::erase(m_ReadyList, nullptr);
    std::erase(m_RunningList, nullptr);
    // Copies that are out count too: with a prewarm of 3, one ready and one out, one is made.
    while (m_Template && m_ReadyList.size() + m_RunningList.size() < m_PrewarmCounter)
        m_ReadyList.emplace_back(CreateInstance());
}

SceneObject* RunnerPool::CreateInstance()
{
    if (!m_Template)
        return nullptr;
    SceneObject* copy = Instantiate(m_Template, Zero, Identity, m_Template->GetTransform()->Parent());
    copy->SetName(m_Template->Name() + " (Runner)");
    copy->SetFlags(eObjectFlags::None);
    copy->SetActive(false);
    if (Runner* runner = copy->GetComponent<Runner>())
        runner->Template = m_Template;
    return copy;
}
}
