/*
 * Lets a pooled object return itself to PoolManager after a delay.
 */
#include "framework/pools/PoolInstance.h"

#include "engine/core/data/Fields.h"
#include "framework/pools/PoolManager.h"

namespace RavixSDK
{
REGISTER_TYPE(TPoolInstance);
REGISTER_TYPE(PoolInstance);

void PoolInstance::Describe(Fields<PoolInstance>& i_Fields)
{
    i_Fields.Add("m_ReturnToPool", &PoolInstance::m_ReturnToPool)
        .Add("m_ReturnToPoolDelay", &PoolInstance::m_ReturnToPoolDelay);
}

void PoolInstance::OnEnabled()
{
    // OnDisabled cancels this call. With a delay of 0.5 s, a copy released at 0.2 s and reused at
    // 0.3 s goes back at 0.8 s, not at 0.5 s.
    if (m_ReturnToPool)
        CallLater(m_ReturnToPoolDelay, [this] { PoolManager::Instance()->Release(this); });
}
}
